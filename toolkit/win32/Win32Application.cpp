// The Win32 program behind the toolkit: its window classes and the message loop, which does the
// toolkit's idle work when it has nothing else to do.
#include "toolkit/win32/Win32Face.h"

#include <commctrl.h>

#include "toolkit/Guard.h"
#include "toolkit/win32/FaceState.h"

namespace velmarot::face {
namespace {

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = name == win32::FormClass ? 0 : CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = win32::OwnerSlotBytes;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

class Win32Platform : public Platform {
public:
    Win32Platform()
    {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);  // the bar classes bring the tooltip the reveal eye shows
        // No class icon: each form says which icon its caption shows (see the form's peer).
        RegisterWindowClass(win32::FormClass, win32::FormProcedure);
        RegisterWindowClass(win32::ClientClass, win32::ContainerProcedure);
        RegisterWindowClass(win32::FrameClass, win32::ContainerProcedure);
    }
};

using win32::State;

}  // namespace

std::unique_ptr<Platform> OpenPlatform(const char*)
{
    // A Windows desktop always has a display; arguments are not looked at.
    return std::make_unique<Win32Platform>();
}

void SetIdentity(const std::string&, const std::string&)
{
    // On Windows the program's name and version are its resources'.
}

void RunLoop()
{
    ++State().loopDepth;
    MSG message;
    while (true) {
        // With nothing left to do, the windows on screen painted: the hidden forms' windows are
        // made now, one form at a time, rather than before the first window showed.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && win32::DoIdleWork())
            continue;
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            break;
        win32::Deliver(message);
    }
    --State().loopDepth;
}

void SetIdleWork(bool (*work)())
{
    State().idleWork = work;
}

bool MakesHiddenFormsWhenIdle()
{
    // A form's few dozen windows take tens of milliseconds under Wine: made at the press that
    // shows the form, they would be felt.
    return true;
}

}  // namespace velmarot::face

namespace velmarot::win32 {

bool DoIdleWork()
{
    const auto work = State().idleWork;
    return work != nullptr && work();
}

}  // namespace velmarot::win32

namespace velmarot::face {

void QuitLoop()
{
    // With no loop running there is nothing to end, and the quit message would end the next
    // loop there is, a modal box's, at once.
    if (State().loopDepth > 0)
        PostQuitMessage(0);
}

}  // namespace velmarot::face
