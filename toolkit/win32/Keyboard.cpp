// The keyboard of the classic form library in the message loop: its own keys first, then the
// dialog manager's navigation, then the window's own procedure.
#include "toolkit/Guard.h"
#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

namespace {

// The classic form library's keys, before the dialog manager sees them: the arrows move the
// focus among the controls of one parent from a control the toolkit says they move it from, and
// Return presses the focused push button.
bool HandledByTheToolkit(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    HWND focus = GetFocus();
    if (focus == nullptr || (GetKeyState(VK_CONTROL) | GetKeyState(VK_MENU) | GetKeyState(VK_SHIFT)) < 0)
        return false;
    int step = 0;
    switch (message.wParam) {
    case VK_LEFT:
    case VK_UP:
        step = -1;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        step = 1;
        break;
    case VK_RETURN:
        if (IsPushButtonWindow(focus)) {
            SendMessageW(focus, BM_CLICK, 0, 0);
            return true;
        }
        return false;
    default:
        return false;
    }
    Win32Peer* peer = PeerOfWindow(focus);
    if (peer == nullptr || !peer->Owner().ArrowsMoveFocus())
        return false;
    Guarded([&] { peer->Owner().PeerArrowKey(step); });
    return true;
}

}  // namespace

namespace {

void Dispatch(MSG& message)
{
    if (HandledByTheToolkit(message))
        return;
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && IsFormWindow(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

void Deliver(MSG& message)
{
    Dispatch(message);
    // A key moved the focus, by Tab or an arrow: a control it went to out of sight comes into view.
    if (message.message == WM_KEYDOWN)
        KeepFocusInView();
}

}  // namespace velmarot::win32
