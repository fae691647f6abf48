// Labels on the Win32 face: painted by their container, beneath its windowed controls; wrapped
// as the designs assume; a link underlined in blue with a pointing hand over it.
#include <algorithm>

#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32Accessible.h"

namespace velmarot::win32 {
namespace {

// Labels: painted by their container, beneath its windowed controls.
class LabelPeer final : public Win32Peer, public PaintedPeer, public ClickablePeer, public face::LabelPeer {
public:
    LabelPeer(TLabel& owner, Container& container, const face::InitialState& state)
        : Win32Peer(owner, container), text_(Wide(state.text.value_or(std::string())))
    {
        Take(state);
        container.Adopt(this);
        container.Repaint(bounds_);
    }
    ~LabelPeer() override { container_.Forget(this); }

    void SetBounds(const Box& b) override
    {
        container_.Repaint(bounds_);
        bounds_ = b;
        container_.Repaint(bounds_);
    }
    Box Bounds() const override { return bounds_; }
    void SetVisible(bool visible) override
    {
        visible_ = visible;
        container_.Repaint(bounds_);
    }
    void SetEnabled(bool enabled) override
    {
        enabled_ = enabled;
        container_.Repaint(bounds_);
    }
    void SetText(const std::string& text) override
    {
        text_ = Wide(text);
        container_.Repaint(bounds_);
        if (named_ != nullptr)
            named_->SetSpokenName(text_);
    }
    std::string Text() const override { return Narrow(text_); }
    void SetFocusControl(face::ControlPeer& control) override
    {
        // A screen reader names the edit by the label that names it on screen.
        named_ = dynamic_cast<NamedPeer*>(&PeerOf(control));
        if (named_ != nullptr)
            named_->SetSpokenName(text_);
    }
    void SetFont(const TFont& font) override
    {
        font_ = MakeFont(font, container_.Font());
        colour_ = font.Color;
        container_.Repaint(bounds_);
    }
    void SetFocus() override {}
    bool Focused() const override { return false; }
    TSize CaptionSize() const override
    {
        if (wrap_)
            return WrappedSize();
        const SIZE size = TextExtent(Font(), text_.empty() ? L" " : text_, Format());
        return {text_.empty() ? bounds_.width : size.cx, size.cy};
    }
    void SetWordWrap(bool wrap) override { wrap_ = wrap; }
    void SetLinkLook() override { link_ = true; }

    bool Painted() const override { return true; }
    void PaintOn(HDC dc) override
    {
        const Selected font(dc, Font());
        RECT r = RectOf(bounds_);
        const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
        if (link_) {
            // A link lying over the same words in a sentence hides just those words: its
            // background goes under its own text only.
            const SIZE text = TextExtent(Font(), text_, Format());
            RECT under{r.left, r.top, std::min(r.right, r.left + static_cast<LONG>(text.cx)), r.bottom};
            FillRect(dc, &under, face);
        } else {
            FillRect(dc, &r, face);
        }
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, enabled_ ? ColourOf(colour_, GetSysColor(COLOR_WINDOWTEXT))
                                  : GetSysColor(COLOR_GRAYTEXT));
        if (wrap_) {
            const int lineHeight = TextHeightOf(Font());
            RECT line = r;
            for (const std::wstring& text : WrappedLines(dc, text_, bounds_.width)) {
                DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line,
                          DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP);
                line.top += lineHeight;
            }
        } else {
            DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &r, Format());
        }
    }
    void Clicked() override { static_cast<TLabel&>(owner_).PeerClicked(); }
    bool ShowsHand() const override { return link_; }
    long PaintedRole() const override { return static_cast<long>(AccessibleRole::StaticText); }
    std::wstring PaintedText() const override { return text_; }

private:
    // The lines as they are painted at the label's width: the widest, and all of them together.
    TSize WrappedSize() const
    {
        int widest = 0, lines = 0;
        {
            const Measuring measuring(Font());
            for (const std::wstring& line : WrappedLines(measuring.Context(), text_, bounds_.width)) {
                // Spaces left at a line's end draw nothing.
                widest = std::max(widest, WidthOf(measuring.Context(), line.substr(0, line.find_last_not_of(L' ') + 1)));
                ++lines;
            }
        }
        return {widest, lines * TextHeightOf(Font())};
    }
    UINT Format() const
    {
        // Plain text: runs of spaces stay and an ampersand is no mnemonic.
        return DT_LEFT | DT_TOP | DT_NOPREFIX | (wrap_ ? DT_WORDBREAK : DT_SINGLELINE);
    }

    std::wstring text_;
    bool wrap_ = false;
    bool link_ = false;
    NamedPeer* named_ = nullptr;
};

}  // namespace

std::unique_ptr<face::LabelPeer> MakeLabelPeer(TLabel& owner, Container& place, const face::InitialState& state)
{
    return std::make_unique<LabelPeer>(owner, place, state);
}

}  // namespace velmarot::win32
