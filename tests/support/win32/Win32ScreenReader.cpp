// A screen reader on the Win32 face: oleacc's IAccessible for each control's window, as
// Windows screen readers ask for it, and a painted control among its container's children.
#include <oleacc.h>

#include <algorithm>
#include <vector>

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
    case ROLE_SYSTEM_WINDOW: return Role::Window;
    default: return Role::Other;
    }
}

VARIANT ChildId(long id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// Role, name and states of one element of an object: itself (CHILDID_SELF) or a simple child.
Heard HearElement(IAccessible* reader, long id)
{
    const VARIANT element = ChildId(id);
    Heard heard;
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(reader->get_accRole(element, &value)) && value.vt == VT_I4)
        heard.role = RoleOf(value.lVal);
    VariantClear(&value);
    BSTR name = nullptr;
    if (SUCCEEDED(reader->get_accName(element, &name)) && name != nullptr) {
        heard.name = win32::Narrow(std::wstring(name, SysStringLen(name)));
        SysFreeString(name);
    }
    BSTR key = nullptr;
    if (reader->get_accKeyboardShortcut(element, &key) == S_OK && key != nullptr) {
        heard.shortcut = win32::Narrow(std::wstring(key, SysStringLen(key)));
        SysFreeString(key);
    }
    if (SUCCEEDED(reader->get_accState(element, &value)) && value.vt == VT_I4) {
        heard.checked = (value.lVal & STATE_SYSTEM_CHECKED) != 0;
        heard.focusable = (value.lVal & STATE_SYSTEM_FOCUSABLE) != 0;
        heard.password = (value.lVal & STATE_SYSTEM_PROTECTED) != 0;
    }
    VariantClear(&value);
    return heard;
}

IAccessible* ReaderOf(HWND window, LONG object = OBJID_CLIENT)
{
    static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // as a reader's thread has it
    (void)com;
    IAccessible* reader = nullptr;
    // __uuidof, not IID_IAccessible: MinGW's oleacc library gives that name to an import
    // thunk, so a statically linked program reads garbage through it.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(object), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&reader))))
        return nullptr;
    return reader;
}

std::optional<Heard> HearWindow(HWND window)
{
    if (window == nullptr)
        return std::nullopt;
    IAccessible* reader = ReaderOf(window);
    if (reader == nullptr)
        return std::nullopt;
    const Heard heard = HearElement(reader, CHILDID_SELF);
    reader->Release();
    return heard;
}

// A control its container paints, found as a screen reader finds it: among the simple elements
// of the container's children, by where it is drawn.
std::optional<Heard> HearPainted(const TControl& control)
{
    HWND container = win32::ContainerOf(control);
    IAccessible* reader = ReaderOf(container);
    if (reader == nullptr)
        return std::nullopt;
    const Box place = win32::PeerOf(control.Peer()).Where();
    RECT drawn{place.left, place.top, place.left + place.width, place.top + place.height};
    MapWindowPoints(container, nullptr, reinterpret_cast<POINT*>(&drawn), 2);
    long count = 0;
    reader->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(std::max(count, 0L)));
    long obtained = 0;
    std::optional<Heard> heard;
    if (count > 0 && SUCCEEDED(AccessibleChildren(reader, 0, count, children.data(), &obtained))) {
        for (long i = 0; i < obtained; ++i) {
            VARIANT& child = children[static_cast<std::size_t>(i)];
            long left = 0, top = 0, width = 0, height = 0;
            if (!heard && child.vt == VT_I4
                && SUCCEEDED(reader->accLocation(&left, &top, &width, &height, child))
                && left == drawn.left && top == drawn.top && width == drawn.right - drawn.left
                && height == drawn.bottom - drawn.top)
                heard = HearElement(reader, child.lVal);
            VariantClear(&child);
        }
    }
    reader->Release();
    return heard;
}

HWND RevealOf(const TEdit& edit)
{
    HWND reveal = FindWindowExW(win32::HandleOf(edit), nullptr, L"BUTTON", nullptr);
    return reveal != nullptr && IsWindowVisible(reveal) ? reveal : nullptr;
}

}  // namespace

std::optional<Heard> Hear(const TControl& control)
{
    if (HWND window = win32::HandleOf(control))
        return HearWindow(window);
    return HearPainted(control);
}

Heard HearForm(const TForm& form)
{
    HWND window = win32::WindowOfForm(form);
    if (IAccessible* reader = ReaderOf(window, OBJID_WINDOW)) {
        const VARIANT self = ChildId(CHILDID_SELF);
        VARIANT role;
        VariantInit(&role);
        const bool implemented = SUCCEEDED(reader->get_accRole(self, &role));
        VariantClear(&role);
        if (implemented) {
            const Heard heard = HearElement(reader, CHILDID_SELF);
            reader->Release();
            return heard;
        }
        reader->Release();
    }
    // Wine's oleacc leaves the window object unimplemented. Windows' own object is a window
    // named by the window's text, whatever the program: that text is what is read here.
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return {Role::Window, win32::Narrow(title)};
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
