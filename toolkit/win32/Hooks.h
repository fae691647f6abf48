// What tests of the Win32 face may reach behind the toolkit's controls: the windows that stand
// for them, to send them real window messages. Nothing outside toolkit/win32 and the tests
// includes this.
#pragma once

#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

HWND WindowOfForm(const TForm& form);
// The control's own window; null for a label or an empty frame, which its container paints.
inline HWND HandleOf(const TControl& control)
{
    return PeerOf(control.Peer()).Handle();
}
// Whether the control's own window has been made yet, without making it: it is made with the
// control's native control.
inline bool WindowMade(const TControl& control)
{
    return control.Recorded().Made() && PeerOf(control.Peer()).Handle() != nullptr;
}
// The window a control lies in, and where in it.
inline HWND ContainerOf(const TControl& control)
{
    return PeerOf(control.Peer()).Place().Window();
}
UINT MenuIdOf(const TMenuItem& item);
// Puts the face's own state (pixels per inch, font caches, idle work) back as before its first
// call, for a test that needs a fresh face; the windows already made stay.
void ResetFaceState();

}  // namespace velmarot::win32
