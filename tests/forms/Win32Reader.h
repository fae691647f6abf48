// What the Win32 forms' tests share: a step run from inside the next message loop, keys posted
// as the keyboard sends them, and what a screen reader is told of a window through oleacc.
#pragma once

#include <oleacc.h>

#include <functional>
#include <string>
#include <utility>

#include "toolkit/win32/Hooks.h"

namespace velmarot::testing::win32reader {

// What runs once from inside the next message loop (the report's own), from a thread timer.
inline std::function<void()> insideTheLoop;

inline void CALLBACK RunInsideTheLoop(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    std::exchange(insideTheLoop, nullptr)();
}

inline VARIANT Self()
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

inline std::string Narrowed(BSTR text)
{
    std::string narrow = text != nullptr ? win32::Narrow(std::wstring(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return narrow;
}

inline std::string WithoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

struct HeardText {
    long role = 0;
    long state = 0;
    std::string name;
    std::string value;
};

inline HeardText HearObject(HWND window, DWORD object, long child = CHILDID_SELF)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* reader = nullptr;
    HeardText heard;
    // __uuidof: MinGW's IID_IAccessible is an import thunk in a static program.
    if (FAILED(AccessibleObjectFromWindow(window, object, __uuidof(IAccessible), reinterpret_cast<void**>(&reader))))
        return heard;
    VARIANT element = Self();
    element.lVal = child;
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(reader->get_accRole(element, &value)) && value.vt == VT_I4)
        heard.role = value.lVal;
    if (SUCCEEDED(reader->get_accState(element, &value)) && value.vt == VT_I4)
        heard.state = value.lVal;
    BSTR text = nullptr;
    if (SUCCEEDED(reader->get_accName(element, &text)))
        heard.name = Narrowed(text);
    text = nullptr;
    if (SUCCEEDED(reader->get_accValue(element, &text)))
        heard.value = WithoutCarriageReturns(Narrowed(text));
    reader->Release();
    return heard;
}

inline void PostKey(HWND window, UINT key)
{
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(window, WM_KEYDOWN, key, 1 | scan);
    PostMessageW(window, WM_KEYUP, key, 1 | scan | (3u << 30));
}

}  // namespace velmarot::testing::win32reader
