// Scroll boxes on the Win32 face: a sunken container window with a vertical scroll bar, whose
// controls the bar and the wheel move up and down, and which brings the focused one into view.
#pragma once

#include <algorithm>
#include <string>

#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

// Keeps the contents' scroll position in offset_ and moves the child windows to match it. Bar
// messages, the wheel and ShowChild each work out a wanted position and hand it to ScrollTo, which
// clamps it, shifts the children and sets the bar. The window is made by the first call of
// Window(); until then bounds, visibility, enabling and content height are only recorded, and
// EnsureWindow applies them. ShowScrollRange has to follow a change of content or client height,
// because the bar's range and page come from these two.
class ScrollBoxPeer final : public Win32Peer, public Container, public face::ScrollBoxPeer {
public:
    ScrollBoxPeer(TScrollBox& owner, Container& container) : Win32Peer(owner, container) { container.Adopt(this); }
    ~ScrollBoxPeer() override
    {
        container_.Forget(this);
        if (window_ != nullptr)
            DestroyWindow(window_);
    }

    HWND Handle() const override { return window_; }
    HWND Window() override { return EnsureWindow(); }
    HWND MadeWindow() const override { return window_; }
    HFONT Font() const override { return Win32Peer::Font(); }
    std::wstring Caption() const override { return name_; }

    void SetContentHeight(int pixels) override
    {
        // Done before the height changes: the children move back by the old offset to their
        // unscrolled places, and 0 is in range for any height.
        ScrollTo(0);
        contentHeight_ = pixels;
        ShowScrollRange();
    }
    // A control of its own, by its box before scrolling, brought wholly into view.
    void ShowChild(const Box& child)
    {
        // With offset 0 and room 300, a child at 500 that is 20 high ends at 520, so the offset
        // becomes 220 and its lower edge meets the window's.
        const int room = ClientHeight();
        if (child.top < offset_)
            ScrollTo(child.top);
        else if (child.top + child.height > offset_ + room)
            ScrollTo(child.top + child.height - room);
    }

    void SetBounds(const Box& b) override
    {
        bounds_ = b;
        if (window_ != nullptr)
            MoveWindow(window_, b.left, b.top, b.width, b.height, TRUE);
        // After the move, since the page is read from the window's new client area.
        ShowScrollRange();
    }
    Box Bounds() const override { return bounds_; }
    void SetVisible(bool visible) override
    {
        visible_ = visible;
        if (window_ != nullptr)
            ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
    }
    void SetEnabled(bool enabled) override
    {
        enabled_ = enabled;
        if (window_ != nullptr)
            EnableWindow(window_, enabled ? TRUE : FALSE);
    }
    // What a screen reader calls the list.
    void SetText(const std::string& text) override { name_ = Wide(text); }
    std::string Text() const override { return Narrow(name_); }
    void SetFont(const TFont& font) override { font_ = MakeFont(font, container_.Font()); }
    void SetFocus() override {}
    bool Focused() const override { return false; }
    TSize CaptionSize() const override { return {0, 0}; }

protected:
    bool Scrolled(HWND, UINT message, WPARAM wParam) override
    {
        switch (message) {
        case WM_VSCROLL:
            ScrollTo(PositionFor(LOWORD(wParam)));
            return true;
        case WM_MOUSEWHEEL:
            ScrollTo(offset_ - MulDiv(static_cast<short>(HIWORD(wParam)), LineHeight() * 3, WHEEL_DELTA));
            return true;
        default:
            return false;
        }
    }

private:
    HWND EnsureWindow()
    {
        if (window_ != nullptr)
            return window_;
        // Made hidden, so that its place in the z-order and its enabled state are settled before
        // it shows. The creation parameter is the Container base, whose address may differ from
        // this, so it must be read back as a Container pointer.
        window_ = CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE, FrameClass, L"",
                                  WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL, bounds_.left, bounds_.top, bounds_.width,
                                  bounds_.height, container_.Window(), nullptr, GetModuleHandleW(nullptr),
                                  static_cast<Container*>(this));
        if (window_ == nullptr)
            ThrowWindowNotMade();
        SetPeerOfWindow(window_, this);
        SetWindowPos(window_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (!enabled_)
            EnableWindow(window_, FALSE);
        if (visible_)
            ShowWindow(window_, SW_SHOWNA);
        ShowScrollRange();
        return window_;
    }

    int ClientHeight() const
    {
        RECT client{};
        if (window_ != nullptr)
            GetClientRect(window_, &client);
        return client.bottom - client.top;
    }
    int LineHeight() const { return std::max<int>(1, TextExtent(Font(), L"Ag", DT_SINGLELINE).cy); }
    int LastOffset() const { return std::max(0, contentHeight_ - ClientHeight()); }

    // The bar's range is the column; its page the part in view, so it shows only when needed.
    void ShowScrollRange()
    {
        if (window_ == nullptr)
            return;
        // The range's end is inclusive, hence the 1 taken off: content 500 and page 300 give 0 to
        // 499, and the bar stops at 200, the same as LastOffset().
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, contentHeight_ - 1),
                        static_cast<UINT>(ClientHeight()), offset_, 0};
        SetScrollInfo(window_, SB_VERT, &info, TRUE);
    }

    int PositionFor(WORD request) const
    {
        switch (request) {
        case SB_LINEUP:
            return offset_ - LineHeight();
        case SB_LINEDOWN:
            return offset_ + LineHeight();
        case SB_PAGEUP:
            return offset_ - ClientHeight();
        case SB_PAGEDOWN:
            return offset_ + ClientHeight();
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return LastOffset();
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The message itself carries only 16 bits of the thumb's position; the scroll info
            // gives all 32.
            SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(window_, SB_VERT, &info);
            return info.nTrackPos;
        }
        default:
            return offset_;
        }
    }

    // Its controls moved so that the column shows from `position` down.
    void ScrollTo(int position)
    {
        // Callers may pass positions beyond either end, such as a page up from near the top.
        const int to = std::clamp(position, 0, LastOffset());
        if (to == offset_ || window_ == nullptr)
            return;
        // Uses the old offset, so offset_ is set afterwards: going from 40 to 100 shifts the
        // children by -60, upwards.
        ScrollWindowEx(window_, 0, offset_ - to, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        offset_ = to;
        SetScrollPos(window_, SB_VERT, offset_, TRUE);
    }

    HWND window_ = nullptr;
    std::wstring name_;
    int contentHeight_ = 0;
    int offset_ = 0;  // how far the column is scrolled up, in pixels
};

}  // namespace velmarot::win32
