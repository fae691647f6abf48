// Group boxes on the Win32 face: painted by their container while empty; a container window of
// their own, made just before the first control they hold, once they hold any.
#pragma once

#include <string>

#include "toolkit/Exceptions.h"
#include "toolkit/win32/Win32Accessible.h"
#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

// A frame: painted by its container until it holds controls; then a container window of its own.
class FramePeer final : public Win32Peer, public Container, public PaintedPeer, public face::FramePeer {
public:
    FramePeer(TGroupBox& owner, Container& container, const face::InitialState& state)
        : Win32Peer(owner, container), caption_(Wide(state.text.value_or(std::string())))
    {
        Take(state);
        container.Adopt(this);
        container.Repaint(bounds_);
    }
    ~FramePeer() override
    {
        container_.Forget(this);
        if (window_ != nullptr)
            DestroyWindow(window_);
    }

    HWND Handle() const override { return window_; }
    // Asking for the window makes it if need be; MadeWindow and Handle only report it and may
    // return null.
    HWND Window() override { return EnsureWindow(); }
    HWND MadeWindow() const override { return window_; }
    HFONT Font() const override { return Win32Peer::Font(); }
    std::wstring Caption() const override { return caption_; }

    // A frame that holds controls is a window too, made just before the first of them; an empty
    // frame is painted by its container.
    void HoldWindows()
    {
        // Set first, so Painted() already answers false when EnsureWindow asks the container to
        // repaint.
        holdsWindows_ = true;
        EnsureWindow();
    }

    HWND EnsureWindow()
    {
        if (window_ != nullptr)
            return window_;
        // Shown and enabled as it is from its making; below the windows made before it.
        const DWORD state = (visible_ ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED);
        window_ = CreateWindowExW(WS_EX_CONTROLPARENT, FrameClass, L"", WS_CHILD | WS_CLIPCHILDREN | state,
                                  bounds_.left, bounds_.top, bounds_.width, bounds_.height, container_.Window(),
                                  nullptr, GetModuleHandleW(nullptr), static_cast<Container*>(this));
        if (window_ == nullptr)
            ThrowWindowNotMade();
        SetPeerOfWindow(window_, this);
        container_.Repaint(bounds_);
        return window_;
    }

    void SetBounds(const Box& b) override
    {
        // The old area is repainted before bounds_ changes and the new one after; otherwise a
        // painted frame would leave its old outline behind.
        container_.Repaint(bounds_);
        bounds_ = b;
        if (window_ != nullptr)
            MoveWindow(window_, b.left, b.top, b.width, b.height, TRUE);
        container_.Repaint(bounds_);
    }
    Box Bounds() const override { return bounds_; }
    void SetVisible(bool visible) override
    {
        visible_ = visible;
        if (window_ != nullptr)
            ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
        container_.Repaint(bounds_);
    }
    void SetEnabled(bool enabled) override
    {
        enabled_ = enabled;
        if (window_ != nullptr)
            EnableWindow(window_, enabled ? TRUE : FALSE);
    }
    void SetText(const std::string& text) override
    {
        caption_ = Wide(text);
        container_.Repaint(bounds_);
        if (window_ != nullptr)
            InvalidateRect(window_, nullptr, TRUE);
    }
    std::string Text() const override { return Narrow(caption_); }
    void SetFont(const TFont& font) override
    {
        // With no face names or no positive height in the font, MakeFont keeps those of the
        // container's font.
        font_ = MakeFont(font, container_.Font());
    }
    void SetFocus() override {}
    bool Focused() const override { return false; }
    TSize CaptionSize() const override
    {
        const SIZE size = TextExtent(Font(), caption_, DT_SINGLELINE | DT_NOPREFIX);
        return {size.cx, size.cy};
    }

    // Here the origin is the container's, so the frame starts at its bounds; in its own window
    // PaintBackground starts at 0, 0.
    void PaintOn(HDC dc) override { PaintFrame(dc, bounds_.left, bounds_.top); }
    bool Painted() const override { return !holdsWindows_; }
    long PaintedRole() const override { return static_cast<long>(AccessibleRole::Grouping); }
    std::wstring PaintedText() const override { return caption_; }

protected:
    void PaintBackground(HDC dc) override
    {
        RECT all{0, 0, bounds_.width, bounds_.height};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        PaintFrame(dc, 0, 0);
    }

private:
    // The etched line with the caption standing in a gap of its top edge.
    void PaintFrame(HDC dc, int left, int top)
    {
        const Selected font(dc, Font());
        const SIZE text = TextExtent(Font(), caption_, DT_SINGLELINE | DT_NOPREFIX);
        // The top edge runs through the middle of the caption: with top 0 and text 16 high, it
        // lies at y = 8.
        RECT line{left, top + text.cy / 2, left + bounds_.width, top + bounds_.height};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_RECT);
        // Filled after the edge is drawn and before the text, to break the line. With left 10 and
        // text 40 wide, the gap spans 16 to 60 and the caption 18 to 58, two pixels clear on each
        // side.
        RECT gap{left + 6, top, left + 6 + text.cx + 4, top + text.cy};
        FillRect(dc, &gap, GetSysColorBrush(COLOR_BTNFACE));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(enabled_ ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        RECT caption{left + 8, top, left + 8 + text.cx, top + text.cy};
        DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &caption,
                  DT_SINGLELINE | DT_NOPREFIX);
    }

    HWND window_ = nullptr;
    std::wstring caption_;
    // Never goes back to false: once a frame has held controls, its container no longer paints it.
    bool holdsWindows_ = false;
};

}  // namespace velmarot::win32
