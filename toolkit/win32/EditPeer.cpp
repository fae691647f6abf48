// Edits on the Win32 face: the system's edit control, subclassed to report clicks and typed
// characters one whole character at a time; a masked edit holds an eye that shows its text,
// pressed by a click or by its key from the field.
#include <algorithm>
#include <cmath>

#include "toolkit/FacePolicy.h"
#include "toolkit/Texts.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/WindowPeer.h"

#include <commctrl.h>

namespace velmarot::win32 {
namespace {

// The modifier keys held as the character's message was sent.
face::HeldKeys HeldNow()
{
    return {GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_MENU) < 0};
}

class EditPeer final : public WindowPeer, public NotifyingPeer, public NamedPeer, public face::EditPeer {
public:
    EditPeer(TEdit& owner, Container& container, const face::InitialState& state)
        : WindowPeer(owner, container, state, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE),
          spokenName_(container.Caption())  // an edit in a frame is named by the frame, till a label names it
    {
    }
    ~EditPeer() override
    {
        if (tip_ != nullptr)
            DestroyWindow(tip_);
    }

    void SetText(const std::string& text) override
    {
        quiet_ = true;
        WindowPeer::SetText(text);
        quiet_ = false;
    }
    void SetBounds(const Box& b) override
    {
        WindowPeer::SetBounds(b);
        PlaceReveal();
    }
    void SetTabStop(bool stop) override { WindowPeer::SetTabStop(stop); }
    void SetMaxLength(int length) override { SendMessageW(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0); }
    void SetMasked(bool masked) override
    {
        masked_ = masked;
        shown_ = false;
        ShowMask();
    }
    void SetRevealed(bool revealed) override
    {
        shown_ = revealed;
        ApplyMask();
    }
    void SelectAll() override { SendMessageW(Handle(), EM_SETSEL, 0, -1); }
    void SetSpokenName(const std::wstring& name) override { spokenName_ = name; }
    AccessibleFacts Facts() const override { return {0, spokenName_, false, false}; }
    void Command(WORD code) override
    {
        if (code == EN_CHANGE && !quiet_)
            static_cast<TEdit&>(owner_).PeerChanged();
    }

    bool Intercept(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        auto& edit = static_cast<TEdit&>(owner_);
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // the second press of a double click
            click_.Press(face::MouseButton::Left);
            return false;
        case WM_LBUTTONUP: {
            result = CallOriginal(message, wParam, lParam);
            RECT inside;
            GetClientRect(Handle(), &inside);
            const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            if (click_.Release(face::MouseButton::Left, PtInRect(&inside, at) != FALSE))
                edit.PeerClicked();
            return true;
        }
        case WM_CHAR:
        case WM_IME_CHAR:
            return edit.OnKeyPress && Filter(static_cast<wchar_t>(wParam), lParam, result);
        case WM_SYSKEYDOWN:
            // The system's own handling still sees the key, so a later release of Alt does not
            // open the menu bar.
            if (IsRevealKey(wParam, lParam) && masked_)
                edit.PeerRevealPressed();
            return false;
        case WM_COMMAND:
            if (reveal_ != nullptr && reinterpret_cast<HWND>(lParam) == reveal_) {
                edit.PeerRevealPressed();  // the toolkit raises the field's click, then reveals
                return true;
            }
            return false;
        case WM_DRAWITEM:
            DrawEye(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return true;
        default:
            return false;
        }
    }

private:
    // Alt+F8 alone: the context bit says Alt is down; Control and Shift are not.
    static bool IsRevealKey(WPARAM key, LPARAM flags)
    {
        return key == VK_F8 && (flags & (1 << 29)) != 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0;
    }

    // Masked text is never cleared on its own; the eye inside the field shows it. Only a field
    // that has been masked holds an eye.
    void ShowMask()
    {
        if (masked_ && reveal_ == nullptr)
            MakeReveal();
        ApplyMask();
        if (reveal_ != nullptr)
            ShowWindow(reveal_, masked_ ? SW_SHOWNA : SW_HIDE);
        SendMessageW(Handle(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, masked_ ? RevealWidth() + 2 : 0));
    }

    // A character goes to the filter once whole: the two halves of a surrogate pair together.
    bool Filter(wchar_t unit, LPARAM lParam, LRESULT& result)
    {
        char32_t typed = unit;
        if (IS_HIGH_SURROGATE(unit)) {
            pendingHigh_ = unit;
            result = 0;
            return true;
        }
        if (IS_LOW_SURROGATE(unit) && pendingHigh_ != 0)
            typed = 0x10000 + ((static_cast<char32_t>(pendingHigh_) - 0xD800) << 10) + (unit - 0xDC00);
        pendingHigh_ = 0;
        if (!face::ReachesKeyFilter(typed, HeldNow()))
            return false;
        const char32_t kept = static_cast<TEdit&>(owner_).PeerKeyTyped(typed);
        if (kept != 0) {
            if (kept < 0x10000) {
                CallOriginal(WM_CHAR, static_cast<WPARAM>(kept), lParam);
            } else {
                CallOriginal(WM_CHAR, static_cast<WPARAM>(0xD800 + ((kept - 0x10000) >> 10)), lParam);
                CallOriginal(WM_CHAR, static_cast<WPARAM>(0xDC00 + ((kept - 0x10000) & 0x3FF)), lParam);
            }
        }
        result = 0;
        return true;
    }

    void ApplyMask()
    {
        SendMessageW(Handle(), EM_SETPASSWORDCHAR, masked_ && !shown_ ? 0x25CF : 0, 0);
        InvalidateRect(Handle(), nullptr, TRUE);
        if (reveal_ != nullptr) {
            // Named for what a press will do, with its key, as a screen reader says it and the
            // tooltip shows it.
            std::wstring name = Wide(texts::RevealName(shown_));
            SetWindowTextW(reveal_, name.c_str());
            if (tip_ != nullptr) {
                TOOLINFOW tool = Tool(name);
                SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
            }
            InvalidateRect(reveal_, nullptr, TRUE);
        }
    }
    TOOLINFOW Tool(std::wstring& text) const
    {
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the common controls
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(reveal_);
        tool.lpszText = text.data();
        return tool;
    }
    void MakeTip()
    {
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (tip_ == nullptr)
            return;  // a field without a tooltip still works; the eye's name says the same
        std::wstring name = Wide(texts::RevealName(shown_));
        TOOLINFOW tool = Tool(name);
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // The eye: a button inside the field that is no tab stop and never takes the focus, so the
    // caret stays in the field and typing goes on after a press.
    void MakeReveal()
    {
        reveal_ = CreateWindowExW(WS_EX_NOACTIVATE, L"BUTTON", Wide(texts::RevealName(false)).c_str(), WS_CHILD | BS_OWNERDRAW, 0, 0,
                                  0, 0, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SetPropW(reveal_, L"VelmarotRevealProcedure",
                 reinterpret_cast<HANDLE>(SetWindowLongPtrW(reveal_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RevealProcedure))));
        SetPropW(reveal_, L"VelmarotRevealPeer", this);
        MakeTip();
        PlaceReveal();
    }
    static LRESULT CALLBACK RevealProcedure(HWND reveal, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const auto original = reinterpret_cast<WNDPROC>(GetPropW(reveal, L"VelmarotRevealProcedure"));
        switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_SETFOCUS:
            ::SetFocus(GetParent(reveal));  // the field keeps the caret
            return 0;
        case WM_GETOBJECT: {
            // A toggle, checked while the text is shown, that never keeps the focus, with its key.
            const auto* peer = static_cast<const EditPeer*>(GetPropW(reveal, L"VelmarotRevealPeer"));
            bool handled = false;
            const LRESULT result = AnswerGetObject(reveal, wParam, lParam,
                                                   {static_cast<long>(AccessibleRole::PushButton), {}, true,
                                                    peer != nullptr && peer->shown_, false, Wide(texts::RevealShortcut)},
                                                   handled);
            if (handled)
                return result;
            break;
        }
        case WM_NCDESTROY:
            SetWindowLongPtrW(reveal, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            RemovePropW(reveal, L"VelmarotRevealProcedure");
            RemovePropW(reveal, L"VelmarotRevealPeer");
            break;
        default:
            break;
        }
        return CallWindowProcW(original, reveal, message, wParam, lParam);
    }
    int RevealWidth() const { return std::max(12, bounds_.height - 4); }
    void PlaceReveal()
    {
        if (reveal_ == nullptr)
            return;
        RECT inside;
        GetClientRect(Handle(), &inside);
        const int width = RevealWidth();
        MoveWindow(reveal_, inside.right - width, 0, width, inside.bottom, TRUE);
    }
    // The eye drawn at the window's own pixels, its lines as thick as the DPI makes them: open
    // while the text is masked, struck through while it is shown (the picture of what a press does).
    void DrawEye(const DRAWITEMSTRUCT& item)
    {
        HDC dc = item.hDC;
        const RECT r = item.rcItem;
        FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
        const int cx = static_cast<int>(r.left + r.right) / 2, cy = static_cast<int>(r.top + r.bottom) / 2;
        const int w = static_cast<int>(r.right - r.left) / 2 - 1, h = std::max(2, static_cast<int>(r.bottom - r.top) / 4);
        const int line = std::max(1, static_cast<int>(std::lround(1.25 * Dpi() / 96.0)));
        const COLORREF ink = RGB(60, 60, 60);
        const OwnedPen pen(CreatePen(PS_SOLID, line, ink));
        const Selected outline(dc, pen.get());
        {
            const Selected hollow(dc, GetStockObject(NULL_BRUSH));
            Ellipse(dc, cx - w, cy - h, cx + w, cy + h);
        }
        {
            const Selected filled(dc, GetStockObject(DC_BRUSH));
            SetDCBrushColor(dc, ink);
            Ellipse(dc, cx - h / 2 - 1, cy - h / 2 - 1, cx + h / 2 + 1, cy + h / 2 + 1);
        }
        if (shown_) {
            const int reach = std::min(w, h + h / 2);
            MoveToEx(dc, cx - reach, cy + reach, nullptr);
            LineTo(dc, cx + reach, cy - reach);
        }
    }

    HWND reveal_ = nullptr;
    HWND tip_ = nullptr;  // a popup owned by the form's window, so gone with the field's peer
    std::wstring spokenName_;
    bool quiet_ = false;
    face::ClickTracker click_;
    bool masked_ = false;
    bool shown_ = false;
    wchar_t pendingHigh_ = 0;
};

}  // namespace

std::unique_ptr<face::EditPeer> MakeEditPeer(TEdit& owner, Container& place, const face::InitialState& state)
{
    return std::make_unique<EditPeer>(owner, place, state);
}

}  // namespace velmarot::win32
