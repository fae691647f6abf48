// A screen reader on the Win32 face: oleacc's IAccessible for each control's window, as
// Windows screen readers ask for it.
#include <oleacc.h>

#include "ScreenReader.h"
#include "toolkit/win32/Hooks.h"

namespace velmarot::testing {
namespace {

Role RoleOf(long role)
{
    switch (role) {
    case ROLE_SYSTEM_PUSHBUTTON: return Role::PushButton;
    case ROLE_SYSTEM_RADIOBUTTON: return Role::RadioButton;
    case ROLE_SYSTEM_CHECKBUTTON: return Role::CheckBox;
    case ROLE_SYSTEM_TEXT: return Role::Text;
    case ROLE_SYSTEM_STATICTEXT: return Role::Label;
    case ROLE_SYSTEM_GROUPING: return Role::Grouping;
    default: return Role::Other;
    }
}

std::optional<Heard> HearWindow(HWND window)
{
    if (window == nullptr)
        return std::nullopt;
    static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // as a reader's thread has it
    (void)com;
    IAccessible* reader = nullptr;
    // __uuidof, not IID_IAccessible: MinGW's oleacc library gives that name to an import
    // thunk, so a statically linked program reads garbage through it.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&reader))))
        return std::nullopt;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Heard heard;
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(reader->get_accRole(self, &value)) && value.vt == VT_I4)
        heard.role = RoleOf(value.lVal);
    VariantClear(&value);
    BSTR name = nullptr;
    if (SUCCEEDED(reader->get_accName(self, &name)) && name != nullptr) {
        heard.name = win32::Narrow(std::wstring(name, SysStringLen(name)));
        SysFreeString(name);
    }
    if (SUCCEEDED(reader->get_accState(self, &value)) && value.vt == VT_I4) {
        heard.checked = (value.lVal & STATE_SYSTEM_CHECKED) != 0;
        heard.focusable = (value.lVal & STATE_SYSTEM_FOCUSABLE) != 0;
        heard.password = (value.lVal & STATE_SYSTEM_PROTECTED) != 0;
    }
    VariantClear(&value);
    reader->Release();
    return heard;
}

IAccessible* ReaderOf(HWND window)
{
    IAccessible* reader = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&reader))))
        return nullptr;
    return reader;
}

HWND RevealOf(const TEdit& edit)
{
    HWND reveal = FindWindowExW(win32::HandleOf(edit), nullptr, L"BUTTON", nullptr);
    return reveal != nullptr && IsWindowVisible(reveal) ? reveal : nullptr;
}

}  // namespace

std::optional<Heard> Hear(const TControl& control)
{
    return HearWindow(win32::HandleOf(control));
}

std::string HearValue(const TEdit& edit)
{
    IAccessible* reader = ReaderOf(win32::HandleOf(edit));
    if (reader == nullptr)
        return {};
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    std::string heard;
    BSTR value = nullptr;
    if (SUCCEEDED(reader->get_accValue(self, &value)) && value != nullptr) {
        heard = win32::Narrow(std::wstring(value, SysStringLen(value)));
        SysFreeString(value);
    }
    reader->Release();
    return heard;
}

std::optional<Heard> HearReveal(const TEdit& edit)
{
    return HearWindow(RevealOf(edit));
}

void PressReveal(TEdit& edit)
{
    // A real click, at the eye's middle: the press and the release the button reacts to.
    HWND reveal = RevealOf(edit);
    RECT r;
    GetClientRect(reveal, &r);
    const LPARAM middle = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    SendMessageW(reveal, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(reveal, WM_LBUTTONUP, 0, middle);
}

}  // namespace velmarot::testing
