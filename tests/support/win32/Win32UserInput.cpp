// A user's input as the window messages the system delivers for it, posted to the windows behind
// the toolkit's controls and delivered through the program's own message loop step, so the
// dialog manager and the toolkit's keyboard rules see them as they see a user's.
#include "toolkit/win32/Hooks.h"

#include <chrono>
#include <thread>

#include "UserInput.h"

namespace velmarot::testing {
namespace {

using win32::ContainerOf;
using win32::HandleOf;

// Delivers everything queued, as the message loop would.
void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        win32::Deliver(message);
}

// The window a click on the control goes to, and where in it.
struct Target {
    HWND window;
    POINT at;
};

Target TargetOf(TControl& control)
{
    if (HWND own = HandleOf(control)) {
        RECT r;
        GetClientRect(own, &r);
        const bool box = dynamic_cast<TCheckBox*>(&control) != nullptr
                         || dynamic_cast<TRadioButton*>(&control) != nullptr;
        return {own, {box ? 7 : r.right / 2, r.bottom / 2}};
    }
    const Box b = control.Bounds();  // painted by its container: the click goes there
    return {ContainerOf(control), {b.left + b.width / 2, b.top + b.height / 2}};
}

LPARAM At(POINT p)
{
    return MAKELPARAM(p.x, p.y);
}

UINT VirtualKey(Key key)
{
    switch (key) {
    case Key::Tab: case Key::Backtab: return VK_TAB;
    case Key::Return: return VK_RETURN;
    case Key::Space: return VK_SPACE;
    case Key::Backspace: return VK_BACK;
    case Key::Escape: return VK_ESCAPE;
    case Key::Left: return VK_LEFT;
    case Key::Right: return VK_RIGHT;
    case Key::Up: return VK_UP;
    case Key::Down: return VK_DOWN;
    case Key::F10: return VK_F10;
    case Key::Alt: return VK_MENU;
    case Key::AltF8: return VK_F8;
    }
    return 0;
}

// The keyboard state the dialog manager asks about while a key is handled.
class HeldShift {
public:
    explicit HeldShift(bool hold) : hold_(hold)
    {
        if (!hold_)
            return;
        GetKeyboardState(saved_);
        BYTE held[256];
        GetKeyboardState(held);
        held[VK_SHIFT] = 0x80;
        SetKeyboardState(held);
    }
    ~HeldShift()
    {
        if (hold_)
            SetKeyboardState(saved_);
    }

private:
    bool hold_;
    BYTE saved_[256] = {};
};

void PostKey(HWND window, Key key)
{
    const UINT vk = VirtualKey(key);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    if (key == Key::Alt || key == Key::F10) {
        // The menu bar takes over from here with a loop of its own, which reads the keys that
        // follow from the queue: nothing is delivered until the next key is posted.
        PostMessageW(window, WM_SYSKEYDOWN, vk, 1 | scan | (key == Key::Alt ? (1 << 29) : 0));
        PostMessageW(window, WM_SYSKEYUP, vk, 1 | scan | (3u << 30));
        return;
    }
    if (key == Key::AltF8) {
        // Every key of the chord carries the context bit: Alt is down throughout.
        const LPARAM alt = static_cast<LPARAM>(MapVirtualKeyW(VK_MENU, MAPVK_VK_TO_VSC)) << 16 | (1 << 29);
        PostMessageW(window, WM_SYSKEYDOWN, VK_MENU, 1 | alt);
        PostMessageW(window, WM_SYSKEYDOWN, vk, 1 | scan | (1 << 29));
        PostMessageW(window, WM_SYSKEYUP, vk, 1 | scan | (1 << 29) | (3u << 30));
        PostMessageW(window, WM_SYSKEYUP, VK_MENU, 1 | alt | (3u << 30));
        Pump();
        return;
    }
    HeldShift shift(key == Key::Backtab);
    PostMessageW(window, WM_KEYDOWN, vk, 1 | scan);
    PostMessageW(window, WM_KEYUP, vk, 1 | scan | (3u << 30));
    Pump();
}

void PostCharacter(HWND window, UINT message, char32_t c)
{
    if (c < 0x10000) {
        PostMessageW(window, message, static_cast<WPARAM>(c), 1);
    } else {
        PostMessageW(window, message, static_cast<WPARAM>(0xD800 + ((c - 0x10000) >> 10)), 1);
        PostMessageW(window, message, static_cast<WPARAM>(0xDC00 + ((c - 0x10000) & 0x3FF)), 1);
    }
}

}  // namespace

TControl* FocusedControl()
{
    win32::Win32Peer* peer = win32::PeerOfWindow(GetFocus());
    return peer != nullptr ? &peer->Owner() : nullptr;
}

void ClickOn(TControl& control, Mouse button)
{
    const Target target = TargetOf(control);
    const bool left = button == Mouse::Left;
    PostMessageW(target.window, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON,
                 At(target.at));
    PostMessageW(target.window, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, At(target.at));
    if (!left) {
        // An edit opens its context menu on a right click, with a loop of its own that reads the
        // queue: Escape, queued behind the click, closes it again.
        PostMessageW(target.window, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(target.window, WM_KEYUP, VK_ESCAPE, 1 | (3u << 30));
    }
    Pump();
}

void DoubleClick(TControl& control)
{
    const Target target = TargetOf(control);
    PostMessageW(target.window, WM_LBUTTONDOWN, MK_LBUTTON, At(target.at));
    PostMessageW(target.window, WM_LBUTTONUP, 0, At(target.at));
    PostMessageW(target.window, WM_LBUTTONDBLCLK, MK_LBUTTON, At(target.at));
    PostMessageW(target.window, WM_LBUTTONUP, 0, At(target.at));
    Pump();
}

void PressInsideReleaseOutside(TControl& control)
{
    const Target target = TargetOf(control);
    PostMessageW(target.window, WM_LBUTTONDOWN, MK_LBUTTON, At(target.at));
    PostMessageW(target.window, WM_LBUTTONUP, 0, MAKELPARAM(-5, -5));
    Pump();
}

void ClickMenuItem(TMenuItem& item)
{
    PostMessageW(win32::WindowOfForm(item.Form()), WM_COMMAND, MAKEWPARAM(win32::MenuIdOf(item), 0), 0);
    Pump();
}

void TypeInto(TControl& control, const std::string& utf8)
{
    HWND window = HandleOf(control);
    const std::wstring wide = win32::Wide(utf8);
    for (wchar_t unit : wide)
        PostMessageW(window, WM_CHAR, unit, 1);
    Pump();
}

void TypeCharacter(TControl& control, char32_t character, int modifiers)
{
    HWND window = HandleOf(control);
    // Alt with a letter is a menu key, not a character; Control with Alt (AltGr) types it; the
    // Windows key with a letter is the shell's and types nothing.
    if ((modifiers & Alt) && !(modifiers & Control))
        PostCharacter(window, WM_SYSCHAR, character);
    else if (!(modifiers & Meta))
        PostCharacter(window, WM_CHAR, character);
    Pump();
}

void PressKey(TControl& control, Key key)
{
    PostKey(HandleOf(control), key);
}

TControl* PressKeyOnFocus(Key key)
{
    HWND focus = GetFocus();
    if (focus != nullptr)
        PostKey(focus, key);
    return FocusedControl();
}

TControl* PressTab()
{
    return PressKeyOnFocus(Key::Tab);
}

void Paste(TControl& control, const std::string& utf8)
{
    const std::wstring wide = win32::Wide(utf8);
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
        auto* text = static_cast<wchar_t*>(GlobalLock(memory));
        wide.copy(text, wide.size());
        text[wide.size()] = L'\0';
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }
    HWND window = HandleOf(control);
    SetFocus(window);
    PostMessageW(window, WM_CHAR, 0x16, 1);  // Control+V types no character: it pastes
    Pump();
}

void CommitFromInputMethod(TControl& control, const std::string& utf8)
{
    HWND window = HandleOf(control);
    for (wchar_t unit : win32::Wide(utf8))
        PostMessageW(window, WM_IME_CHAR, unit, 1);
    Pump();
}

void RequestClose(TForm& form)
{
    PostMessageW(win32::WindowOfForm(form), WM_CLOSE, 0, 0);
    Pump();
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool WaitUntilActive(TForm& form)
{
    HWND window = win32::WindowOfForm(form);
    return WaitFor([window] { return GetActiveWindow() == window; });
}

bool SeenOnScreen(const TControl& control)
{
    // A control its container paints is seen where its container is.
    if (HWND window = win32::HandleOf(control))
        return IsWindowVisible(window) != FALSE;
    return control.Visible() && IsWindowVisible(win32::ContainerOf(control)) != FALSE;
}

bool AnyWindowLeft()
{
    return FindWindowExW(nullptr, nullptr, win32::FormClass, nullptr) != nullptr;
}

}  // namespace velmarot::testing
