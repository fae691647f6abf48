// What every control tells its peer until its native control is needed: the place, visibility,
// text and font are recorded, and when asked the face's peer is made in that state (what only
// one kind has, each kind of control records and gives itself). Peers raise nothing, so neither
// recording nor handing over runs a handler. Names no platform type.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/Peer.h"

namespace velmarot {

class RecordingPeer {
public:
    using Maker = std::function<std::unique_ptr<face::ControlPeer>(face::InitialState)>;
    explicit RecordingPeer(Maker make) : make_(std::move(make)) {}

    bool Made() const { return made_ != nullptr; }
    // The face's peer, made in the recorded state if it is not yet.
    face::ControlPeer& Native();

    void SetBounds(const Box& pixels);
    Box Bounds() const;
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetText(const std::string& text);
    std::string Text() const;
    void SetFont(const TFont& font);
    void SetFocus() { Native().SetFocus(); }
    bool Focused() const { return Made() && made_->Focused(); }
    TSize CaptionSize() { return Native().CaptionSize(); }

private:
    Maker make_;
    std::unique_ptr<face::ControlPeer> made_;
    Box bounds_;
    std::optional<bool> visible_;
    std::optional<bool> enabled_;
    std::optional<std::string> text_;
    std::optional<TFont> font_;
};

}  // namespace velmarot
