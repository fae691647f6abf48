// The face's accessible object: oleacc's standard object for a window, wrapped so that the role,
// the name and the checked state are the control's. oleacc and ole32 are loaded when a screen
// reader first asks, so a program nobody reads pays nothing at start.
#include "toolkit/win32/Win32Accessible.h"

#include <oleacc.h>

namespace velmarot::win32 {
namespace {

using CreateStdAccessibleObjectFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);

struct Oleacc {
    CreateStdAccessibleObjectFunction createStandard = nullptr;
    LresultFromObjectFunction lresultFromObject = nullptr;
    bool loaded = false;
};

const Oleacc& LoadOleacc()
{
    static Oleacc oleacc = [] {
        Oleacc loaded;
        // Handing an object to another process takes COM, in the thread that owns the window.
        if (HMODULE ole32 = LoadLibraryW(L"ole32.dll")) {
            if (auto initialise = reinterpret_cast<CoInitializeExFunction>(
                    reinterpret_cast<void*>(GetProcAddress(ole32, "CoInitializeEx"))))
                initialise(nullptr, COINIT_APARTMENTTHREADED);
        }
        HMODULE module = LoadLibraryW(L"oleacc.dll");
        if (module == nullptr)
            return loaded;
        loaded.createStandard = reinterpret_cast<CreateStdAccessibleObjectFunction>(
            reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
        loaded.lresultFromObject = reinterpret_cast<LresultFromObjectFunction>(
            reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
        loaded.loaded = loaded.createStandard != nullptr && loaded.lresultFromObject != nullptr;
        return loaded;
    }();
    return oleacc;
}

bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Everything as the system's object says it, but for what `facts` corrects.
class ControlAccessible final : public IAccessible {
public:
    ControlAccessible(IAccessible* standard, AccessibleFacts facts) : standard_(standard), facts_(std::move(facts)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(id, object);  // its window, its enumeration of children
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!IsSelf(child) || facts_.name.empty())
            return standard_->get_accName(child, name);
        return Copy(facts_.name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!IsSelf(child) || facts_.role == 0 || role == nullptr)
            return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = facts_.role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        const HRESULT result = standard_->get_accState(child, state);
        if (FAILED(result) || !IsSelf(child) || state->vt != VT_I4)
            return result;
        if (facts_.checkable) {
            state->lVal &= ~static_cast<long>(STATE_SYSTEM_CHECKED);
            if (facts_.checked)
                state->lVal |= STATE_SYSTEM_CHECKED;
        }
        if (!facts_.takesFocus)
            state->lVal &= ~static_cast<long>(STATE_SYSTEM_FOCUSABLE);
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return standard_->get_accSelection(children); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    // A BSTR without oleaut32: the length before the characters, a terminating zero after.
    static HRESULT Copy(const std::wstring& text, BSTR* out)
    {
        if (out == nullptr)
            return E_POINTER;
        using Allocate = BSTR(WINAPI*)(const OLECHAR*, UINT);
        static const auto allocate = reinterpret_cast<Allocate>(
            reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleaut32.dll"), "SysAllocStringLen")));
        if (allocate == nullptr)
            return E_OUTOFMEMORY;
        *out = allocate(text.c_str(), static_cast<UINT>(text.size()));
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    LONG references_ = 1;
    IAccessible* standard_;
    AccessibleFacts facts_;
};

}  // namespace

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleFacts& facts, bool& handled)
{
    handled = false;
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT))
        return 0;
    const Oleacc& oleacc = LoadOleacc();
    if (!oleacc.loaded)
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(oleacc.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
        return 0;
    auto* object = new ControlAccessible(standard, facts);
    const LRESULT result = oleacc.lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    object->Release();  // the result holds its own reference
    handled = true;
    return result;
}

}  // namespace velmarot::win32
