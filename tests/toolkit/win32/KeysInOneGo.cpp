// Quick keys on the Win32 face: every key's messages posted first, then delivered through the
// program's own loop step. Alt and F10 start the system's menu loop, which reads the keys that
// follow from the queue and returns only when the menu is left, so they must be there already.
#include "KeysInOneGo.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot::testing {
namespace {

UINT VirtualKeyOf(Key key)
{
    switch (key) {
    case Key::Return: return VK_RETURN;
    case Key::Escape: return VK_ESCAPE;
    case Key::Left: return VK_LEFT;
    case Key::Right: return VK_RIGHT;
    case Key::Up: return VK_UP;
    case Key::Down: return VK_DOWN;
    case Key::F10: return VK_F10;
    case Key::Alt: return VK_MENU;
    default: return 0;  // not a key of the menu bar's
    }
}

void Post(HWND window, Key key)
{
    const UINT vk = VirtualKeyOf(key);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    const bool system = key == Key::Alt || key == Key::F10;
    const LPARAM context = key == Key::Alt ? (1 << 29) : 0;
    PostMessageW(window, system ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1 | scan | context);
    PostMessageW(window, system ? WM_SYSKEYUP : WM_KEYUP, vk, 1 | scan | context | (3u << 30));
}

}  // namespace

void PressInOneGo(std::initializer_list<Key> keys)
{
    HWND focus = GetFocus();
    if (focus == nullptr)
        return;
    for (Key key : keys)
        Post(focus, key);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        win32::Deliver(message);
}

}  // namespace velmarot::testing
