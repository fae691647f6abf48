// A control's peer until its native control is needed: it records what the control tells it,
// and when asked makes the face's peer and gives it the recorded state. Peers raise nothing, so
// neither recording nor handing over runs a handler. Names no platform type.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/Peer.h"

namespace velmarot {

class RecordingPeer {
public:
    using Maker = std::function<std::unique_ptr<face::ControlPeer>()>;
    explicit RecordingPeer(Maker make) : make_(std::move(make)) {}

    bool Made() const { return made_ != nullptr; }
    // The face's peer, made and given the recorded state if it is not yet; the control it names
    // the caption of (a label's) is given once that control is made too (LinkMade).
    face::ControlPeer& Native();
    void LinkMade();

    void SetBounds(const Box& pixels);
    Box Bounds() const;
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetText(const std::string& text);
    std::string Text() const;
    void SetChecked(bool checked);
    bool Checked() const;
    void SetFont(const TFont& font);
    void SetTabStop(bool stop);
    void SetFocus() { Native().SetFocus(); }
    bool Focused() const { return Made() && made_->Focused(); }
    TSize CaptionSize() { return Native().CaptionSize(); }
    void SetWordWrap(bool wrap);
    void SetLinkLook();
    void SetFocusControl(RecordingPeer& control);
    void SetMaxLength(int length);
    void SetMasked(bool masked);

private:
    Maker make_;
    std::unique_ptr<face::ControlPeer> made_;
    Box bounds_;
    std::optional<bool> visible_;
    std::optional<bool> enabled_;
    std::optional<std::string> text_;
    bool checked_ = false;
    std::optional<TFont> font_;
    std::optional<bool> tabStop_;
    std::optional<bool> wordWrap_;
    bool linkLook_ = false;
    RecordingPeer* focusControl_ = nullptr;
    std::optional<int> maxLength_;
    std::optional<bool> masked_;
};

}  // namespace velmarot
