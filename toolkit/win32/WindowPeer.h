// The base of the peers that are windows the system makes (edits and buttons), with their window
// procedure subclassed so each kind sees its messages first. The toolkit makes a peer when its
// native control is first needed, all of a form's together in the order they were created: the
// order the focus takes among them.
#pragma once

#include <string>
#include <utility>

#include "toolkit/Guard.h"
#include "toolkit/win32/Win32Accessible.h"
#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

// A window the system makes (an edit or a button), with its procedure subclassed.
class WindowPeer : public Win32Peer {
public:
    WindowPeer(TControl& owner, Container& container, const face::InitialState& state, const wchar_t* windowClass,
               DWORD style, DWORD extendedStyle = 0)
        : Win32Peer(owner, container)
    {
        Take(state);
        // Made in its final place, text and styles: each change after its making would be a
        // round of the window system's messages. Windows of one container take the focus in the
        // order they were made, as a new window goes below its siblings.
        handle_ = CreateWindowExW(extendedStyle, windowClass, Wide(state.text.value_or(std::string())).c_str(),
                                  WS_CHILD | style | StateStyle(state), bounds_.left, bounds_.top, bounds_.width,
                                  bounds_.height, container.Window(), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (handle_ == nullptr)
            ThrowWindowNotMade();
        SetPeerOfWindow(handle_, this);
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclassed)));
        container.Adopt(this);
    }
    ~WindowPeer() override
    {
        container_.Forget(this);
        DestroyWindow(handle_);
    }

    HWND Handle() const override { return handle_; }

    void SetBounds(const Box& b) override
    {
        bounds_ = b;
        MoveWindow(handle_, b.left, b.top, b.width, b.height, TRUE);
    }
    Box Bounds() const override { return bounds_; }
    void SetVisible(bool visible) override
    {
        visible_ = visible;
        ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
    }
    void SetEnabled(bool enabled) override
    {
        enabled_ = enabled;
        EnableWindow(handle_, enabled ? TRUE : FALSE);
    }
    void SetText(const std::string& text) override { SetWindowTextW(handle_, Wide(text).c_str()); }
    std::string Text() const override { return Narrow(WideText()); }
    void SetFont(const TFont& font) override
    {
        // The window lets go of the old font before it is freed.
        const OwnedFont previous = std::exchange(font_, MakeFont(font, container_.Font()));
        colour_ = font.Color;
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    }
    // Whether Tab stops at it (each focusable kind's SetTabStop).
    void SetTabStop(bool stop)
    {
        const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
        const LONG_PTR wanted = stop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        if (wanted != style)
            SetWindowLongPtrW(handle_, GWL_STYLE, wanted);
    }
    void SetFocus() override { ::SetFocus(handle_); }
    bool Focused() const override { return GetFocus() == handle_; }
    TSize CaptionSize() const override
    {
        const SIZE size = TextExtent(Font(), WideText(), DT_SINGLELINE | DT_NOPREFIX);
        return {size.cx, size.cy};
    }

    // What the subclass sees before the system's own procedure; handled messages stop there.
    virtual bool Intercept(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/)
    {
        return false;
    }
    // What a screen reader is told beyond what the system's object for the window says.
    virtual AccessibleFacts Facts() const { return {}; }
    LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return CallWindowProcW(original_, handle_, message, wParam, lParam);
    }

protected:
    std::wstring WideText() const
    {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
        return text;
    }

private:
    DWORD StateStyle(const face::InitialState& state) const
    {
        const bool tabStop = state.tabStop.value_or(false);
        return (visible_ ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED) | (tabStop ? WS_TABSTOP : 0);
    }

    static LRESULT CALLBACK Subclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* peer = static_cast<WindowPeer*>(OwnPeerOfWindow(window));
        LRESULT result = 0;
        bool handled = false;
        Guarded([&] {
            if (message == WM_GETOBJECT)
                result = AnswerGetObject(window, wParam, lParam, peer->Facts(), handled);
            else
                handled = peer->Intercept(message, wParam, lParam, result);
        });
        return handled ? result : peer->CallOriginal(message, wParam, lParam);
    }

    HWND handle_ = nullptr;
    WNDPROC original_ = nullptr;
};

}  // namespace velmarot::win32
