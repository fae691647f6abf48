// The base of the peers that are windows the system makes (edits and buttons): made with the
// other windows of their form when first needed, recording what they are told till then, with
// their window procedure subclassed so each kind sees its messages first.
#pragma once

#include <string>
#include <utility>

#include "toolkit/Exceptions.h"
#include "toolkit/Guard.h"
#include "toolkit/win32/Win32Accessible.h"
#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

// A window the system makes (an edit or a button), with its procedure subclassed. It is made
// with the other windows of its form, when they are first needed; until then the peer records
// what it is told.
class WindowPeer : public Win32Peer {
public:
    WindowPeer(TControl& owner, Container& container, const wchar_t* windowClass, DWORD style,
               DWORD extendedStyle = 0)
        : Win32Peer(owner, container), class_(windowClass), style_(style), extendedStyle_(extendedStyle)
    {
        container.Adopt(this);
        // Windows of one form are made in the order their controls were, the order the focus
        // takes among them; after the form's windows are made, a new control's at once.
        if (container.FormWindowsMade())
            MakeWindow();
        else
            container.Root().Enlist(this);
    }
    ~WindowPeer() override
    {
        container_.Forget(this);
        container_.Root().Unlist(this);
        if (handle_ != nullptr)
            DestroyWindow(handle_);
    }

    HWND Handle() const override
    {
        if (handle_ == nullptr)
            container_.MakeFormWindows();
        return handle_;
    }
    HWND MadeHandle() const override { return handle_; }
    bool Windowless() const override { return false; }
    void MakeWindow() override
    {
        if (handle_ != nullptr)
            return;
        const DWORD style = WS_CHILD | style_ | (visible_ ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED)
                            | (tabStop_ ? WS_TABSTOP : 0);
        handle_ = CreateWindowExW(extendedStyle_, class_, text_.c_str(), style, bounds_.left, bounds_.top,
                                  bounds_.width, bounds_.height, container_.Window(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        if (handle_ == nullptr)
            ThrowWindowNotMade();
        SetPeerOfWindow(handle_, this);
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        SetWindowPos(handle_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclassed)));
        WindowMade();
    }

    void SetBounds(const Box& b) override
    {
        bounds_ = b;
        if (handle_ != nullptr)
            MoveWindow(handle_, b.left, b.top, b.width, b.height, TRUE);
    }
    Box Bounds() const override { return bounds_; }
    void SetVisible(bool visible) override
    {
        visible_ = visible;
        if (handle_ != nullptr)
            ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
    }
    void SetEnabled(bool enabled) override
    {
        enabled_ = enabled;
        if (handle_ != nullptr)
            EnableWindow(handle_, enabled ? TRUE : FALSE);
    }
    void SetText(const std::string& text) override
    {
        text_ = Wide(text);
        if (handle_ != nullptr)
            SetWindowTextW(handle_, text_.c_str());
    }
    std::string Text() const override { return Narrow(WideText()); }
    void SetFont(const TFont& font) override
    {
        // The window lets go of the old font before it is freed.
        const OwnedFont previous = std::exchange(font_, MakeFont(font, container_.Font()));
        colour_ = font.Color;
        if (handle_ != nullptr)
            SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    }
    // Whether Tab stops at it (each focusable kind's SetTabStop).
    void SetTabStop(bool stop)
    {
        tabStop_ = stop;
        if (handle_ == nullptr)
            return;
        LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
        style = stop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(handle_, GWL_STYLE, style);
    }
    void SetFocus() override { ::SetFocus(Handle()); }
    bool Focused() const override { return handle_ != nullptr && GetFocus() == handle_; }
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
    // The recorded state that only a kind of window has, given to it once it is made.
    virtual void WindowMade() {}
    // The text as the window holds it once made (the user types into it), as recorded before.
    std::wstring WideText() const
    {
        if (handle_ == nullptr)
            return text_;
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
        return text;
    }

private:
    static LRESULT CALLBACK Subclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* peer = static_cast<WindowPeer*>(PeerOfWindow(window));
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

    const wchar_t* class_;
    DWORD style_;
    DWORD extendedStyle_;
    std::wstring text_;
    bool tabStop_ = false;
    HWND handle_ = nullptr;
    WNDPROC original_ = nullptr;
};

}  // namespace velmarot::win32
