// The face's accessible object: oleacc's standard object for a window, wrapped so that the role,
// the name and the checked state are the control's. oleacc and ole32 are loaded when a screen
// reader first asks, so a program nobody reads pays nothing at start.
#include "toolkit/win32/Win32Accessible.h"

#include <oleacc.h>

#include <algorithm>

namespace velmarot::win32 {
namespace {

using CreateStdAccessibleObjectFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);

// Both entry points are looked up at run time, so either may be null; loaded is the one flag a
// caller tests before using them.
struct Oleacc {
    CreateStdAccessibleObjectFunction createStandard = nullptr;
    LresultFromObjectFunction lresultFromObject = nullptr;
    bool loaded = false;
};

// The lookup runs once, inside the initialiser of a local static, and its outcome is kept either
// way: a failed load is not tried again. The libraries are never freed, because the stored
// function pointers stay in use for the rest of the run.
const Oleacc& LoadOleacc()
{
    static Oleacc oleacc = [] {
        Oleacc loaded;
        // Handing an object to another process takes COM, in the thread that owns the window.
        if (HMODULE ole32 = LoadLibraryW(L"ole32.dll")) {
            // COM is set up only as a side step: if ole32 or its function can't be had, the
            // loading of oleacc goes on regardless.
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
        // One function without the other is no use here: the first makes the object to wrap, the
        // second turns the wrapper into the message's answer.
        loaded.loaded = loaded.createStandard != nullptr && loaded.lresultFromObject != nullptr;
        return loaded;
    }();
    return oleacc;
}

// The type is tested before the value, since lVal means something only in a VT_I4 variant.
bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Child ids of the painted elements: far above any the system's object gives its windows.
constexpr long FirstPaintedId = 0x7000;

// The children a screen reader walks: the system's (the child windows, as objects), then the
// painted elements by their ids.
class ChildEnumeration final : public IEnumVARIANT {
public:
    // Takes over the references the items already hold, without adding any; the destructor gives
    // them back. A caller must not release them after handing the list in.
    explicit ChildEnumeration(std::vector<VARIANT> items) : items_(std::move(items)) {}
    ~ChildEnumeration()
    {
        for (VARIANT& item : items_) {
            if (item.vt == VT_DISPATCH && item.pdispVal != nullptr)
                item.pdispVal->Release();
        }
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (id != __uuidof(IUnknown) && id != __uuidof(IEnumVARIANT))
            return E_NOINTERFACE;
        *object = static_cast<IEnumVARIANT*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The new count is kept in a local, because after the delete the member can no longer be
        // read.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // Copies from the current position until the request is met or the list ends, and says S_FALSE
    // when it falls short. With three items and the position at 2, a request for two gives one
    // item, sets given to 1 and returns S_FALSE.
    HRESULT STDMETHODCALLTYPE Next(ULONG wanted, VARIANT* out, ULONG* given) override
    {
        ULONG n = 0;
        for (; n < wanted && next_ < items_.size(); ++n, ++next_) {
            out[n] = items_[next_];
            // The list keeps its own reference for a later Reset or Clone, so each object handed
            // out needs another, which the caller releases.
            if (out[n].vt == VT_DISPATCH && out[n].pdispVal != nullptr)
                out[n].pdispVal->AddRef();
        }
        if (given != nullptr)
            *given = n;
        return n == wanted ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        // The position stops at the list's end: skipping 5 from position 1 of three items leaves
        // it at 3, where Next has nothing to give.
        next_ = std::min(items_.size(), next_ + count);
        return next_ < items_.size() ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        next_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override
    {
        if (copy == nullptr)
            return E_POINTER;
        // Copying the vector copies only the bits of each VARIANT. The clone's destructor will
        // release every object in its list, so each needs a reference of its own first.
        std::vector<VARIANT> items = items_;
        for (VARIANT& item : items) {
            if (item.vt == VT_DISPATCH && item.pdispVal != nullptr)
                item.pdispVal->AddRef();
        }
        auto* clone = new ChildEnumeration(std::move(items));
        // A clone goes on from where this enumeration stands, not from the start.
        clone->next_ = next_;
        *copy = clone;
        return S_OK;
    }

private:
    // Starts at one, the creator's reference: Children passes it straight to its caller with no
    // AddRef.
    LONG references_ = 1;
    std::vector<VARIANT> items_;
    std::size_t next_ = 0;
};

// Everything as the system's object says it, but for what `facts` corrects.
class ControlAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to the standard object, which Release gives back along
    // with the wrapper itself.
    ControlAccessible(IAccessible* standard, AccessibleFacts facts, std::vector<PaintedElement> painted)
        : standard_(standard), facts_(std::move(facts)), painted_(std::move(painted))
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        // These three must lead to the wrapper: passed on, they would give the caller the system's
        // object, without the corrected facts.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // Without painted elements the system's own enumeration is already complete, so the
        // request goes on to the standard object below.
        if (id == __uuidof(IEnumVARIANT) && !painted_.empty())
            return Children(object);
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
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        // The count has to agree with the list Children builds: two child windows and three
        // painted elements make five. A failed call leaves the count untouched.
        const HRESULT result = standard_->get_accChildCount(count);
        if (SUCCEEDED(result))
            *count += static_cast<long>(painted_.size());
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        // A null object with S_FALSE tells the caller to keep asking this object, passing the
        // child's id, for the name, role, state and place.
        if (Painted(child) == nullptr)
            return standard_->get_accChild(child, object);
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        return S_FALSE;  // a simple element: its parent answers for it
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (const PaintedElement* element = Painted(child))
            return Copy(element->name, name);
        // The corrected name belongs to the control itself. Any other child, or a control with no
        // name given, gets the system's answer.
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
        if (const PaintedElement* element = Painted(child); element != nullptr && role != nullptr) {
            role->vt = VT_I4;
            // The enumeration's values go out as they are, so they must stay equal to oleacc's
            // role numbers.
            role->lVal = static_cast<long>(element->role);
            return S_OK;
        }
        if (!IsSelf(child) || facts_.role == 0 || role == nullptr)
            return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = facts_.role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        if (Painted(child) != nullptr && state != nullptr) {
            state->vt = VT_I4;
            // The whole state of a painted element: the system's object has no window for it and
            // is not asked.
            state->lVal = STATE_SYSTEM_READONLY;
            return S_OK;
        }
        const HRESULT result = standard_->get_accState(child, state);
        // Only the control's own state is corrected, and only when it came back as a number whose
        // bits can be changed.
        if (FAILED(result) || !IsSelf(child) || state->vt != VT_I4)
            return result;
        // The bit is cleared before it is set, so a system object that says checked can't outvote
        // a control that is not. For a control that is not checkable the bit stays as the system
        // gave it.
        if (facts_.checkable) {
            state->lVal &= ~static_cast<long>(STATE_SYSTEM_CHECKED);
            if (facts_.checked)
                state->lVal |= STATE_SYSTEM_CHECKED;
        }
        // This correction only takes away and the next only adds: takesFocus true or readOnly
        // false leaves the system's bit alone.
        if (!facts_.takesFocus)
            state->lVal &= ~static_cast<long>(STATE_SYSTEM_FOCUSABLE);
        if (facts_.readOnly)
            state->lVal |= STATE_SYSTEM_READONLY;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        if (!IsSelf(child) || facts_.shortcut.empty())
            return standard_->get_accKeyboardShortcut(child, shortcut);
        return Copy(facts_.shortcut, shortcut);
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
        const PaintedElement* element = Painted(child);
        if (element == nullptr)
            return standard_->accLocation(left, top, width, height, child);
        // All four are checked before the first is written. The stored rectangle holds edges while
        // the caller wants a size: left 100 and right 180 give a width of 80.
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
            return E_POINTER;
        *left = element->screen.left;
        *top = element->screen.top;
        *width = element->screen.right - element->screen.left;
        *height = element->screen.bottom - element->screen.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        const HRESULT result = standard_->accHitTest(left, top, child);
        // Past this test the answer is a VT_I4 variant naming the container, so replacing lVal
        // alone is enough to name a painted element.
        if (result != S_OK || !IsSelf(*child))
            return result;  // a child window, or outside
        // On the container itself: a painted element there, the last painted on top.
        for (std::size_t i = painted_.size(); i-- > 0;) {
            // Walking from the back finds the topmost first: if elements 0 and 2 both cover the
            // point, the answer is 0x7002. PtInRect leaves out the right and bottom edges.
            if (PtInRect(&painted_[i].screen, POINT{left, top})) {
                child->lVal = FirstPaintedId + static_cast<long>(i);
                break;
            }
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    // Turns a child id back into its element: 0x7002 is index 2. An id past the end, like one
    // below the range, gives null, and callers then leave the child to the standard object.
    const PaintedElement* Painted(const VARIANT& child) const
    {
        if (child.vt != VT_I4 || child.lVal < FirstPaintedId)
            return nullptr;
        const auto index = static_cast<std::size_t>(child.lVal - FirstPaintedId);
        return index < painted_.size() ? &painted_[index] : nullptr;
    }

    // The system's children first, as it enumerates them, then the painted elements.
    HRESULT Children(void** object)
    {
        std::vector<VARIANT> items;
        IEnumVARIANT* standard = nullptr;
        // If the system's object offers no enumeration, the list simply holds the painted elements
        // alone.
        if (SUCCEEDED(standard_->QueryInterface(__uuidof(IEnumVARIANT), reinterpret_cast<void**>(&standard)))) {
            // The walk must begin at the first child, whatever position the enumeration was left
            // in.
            standard->Reset();
            VARIANT item;
            ULONG given = 0;
            while (standard->Next(1, &item, &given) == S_OK && given == 1)
                items.push_back(item);  // the reference it holds moves into the list
            standard->Release();
        }
        for (std::size_t i = 0; i < painted_.size(); ++i) {
            VARIANT item;
            item.vt = VT_I4;
            // The id is the index plus the base, the reverse of what Painted does; the two must
            // change together.
            item.lVal = FirstPaintedId + static_cast<long>(i);
            items.push_back(item);
        }
        *object = static_cast<IEnumVARIANT*>(new ChildEnumeration(std::move(items)));
        return S_OK;
    }

    // A BSTR without oleaut32: the length before the characters, a terminating zero after.
    static HRESULT Copy(const std::wstring& text, BSTR* out)
    {
        if (out == nullptr)
            return E_POINTER;
        using Allocate = BSTR(WINAPI*)(const OLECHAR*, UINT);
        // Looked up on the first call and kept. The string goes to the caller, who frees it with
        // the system's function, so it has to come from the system's allocator.
        static const auto allocate = reinterpret_cast<Allocate>(
            reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleaut32.dll"), "SysAllocStringLen")));
        if (allocate == nullptr)
            return E_OUTOFMEMORY;
        *out = allocate(text.c_str(), static_cast<UINT>(text.size()));
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    LONG references_ = 1;
    // An owned reference, held until the wrapper's count reaches zero.
    IAccessible* standard_;
    // The facts and the painted elements are fixed when the object is made; later changes in the
    // control show only in an object made for a new request.
    AccessibleFacts facts_;
    std::vector<PaintedElement> painted_;
};

}  // namespace

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleFacts& facts, bool& handled,
                        std::vector<PaintedElement> painted)
{
    // Set first, so that each early return leaves the message to the default handling.
    handled = false;
    // Object ids are negative 32-bit numbers, and lParam is wider in a 64-bit program. Cutting
    // both to LONG makes them match however the upper half was filled.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT))
        return 0;
    const Oleacc& oleacc = LoadOleacc();
    if (!oleacc.loaded)
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(oleacc.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
        return 0;
    auto* object = new ControlAccessible(standard, facts, std::move(painted));
    // Packs the object into the number the message must return; wParam is passed through from the
    // request unchanged.
    const LRESULT result = oleacc.lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    object->Release();  // the result holds its own reference
    handled = true;
    return result;
}

}  // namespace velmarot::win32
