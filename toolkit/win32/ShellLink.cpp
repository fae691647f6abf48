// Following a link on the Win32 face: the shell opens the address with the user's browser.
#include "toolkit/win32/Win32Face.h"

namespace velmarot::face {

void OpenWebAddress(const std::string& address)
{
    // The shell is loaded only when a link is followed: most runs never follow one, and the
    // shell's libraries are a good part of a small program's start.
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    static const auto shellExecute = [] {
        HMODULE shell = LoadLibraryW(L"shell32.dll");
        return shell != nullptr ? reinterpret_cast<ShellExecuteFunction>(
                                      reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteW")))
                                : nullptr;
    }();
    if (shellExecute != nullptr)
        shellExecute(GetActiveWindow(), L"open", win32::Wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace velmarot::face
