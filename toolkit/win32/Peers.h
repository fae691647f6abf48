// The peers of each kind of control on the Win32 face, made in a container: the form's client
// area or a group box's window.
#pragma once

#include <memory>

#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

std::unique_ptr<Win32Peer> MakeLabelPeer(TLabel& owner, Container& place);
std::unique_ptr<Win32Peer> MakeEditPeer(TEdit& owner, Container& place);
std::unique_ptr<Win32Peer> MakeButtonPeer(TControl& owner, Container& place, face::Kind kind);

}  // namespace velmarot::win32
