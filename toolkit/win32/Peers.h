// The peers of each kind of control on the Win32 face, made in a container: the form's client
// area or a group box's window.
#pragma once

#include <memory>

#include "toolkit/win32/Win32Face.h"

namespace velmarot::win32 {

// Each made in the state its control recorded (see face::InitialState).
std::unique_ptr<face::LabelPeer> MakeLabelPeer(TLabel& owner, Container& place, const face::InitialState& state);
std::unique_ptr<face::EditPeer> MakeEditPeer(TEdit& owner, Container& place, const face::InitialState& state);
std::unique_ptr<face::MemoPeer> MakeMemoPeer(TMemo& owner, Container& place, const face::InitialState& state);
std::unique_ptr<face::ButtonPeer> MakeButtonPeer(TButton& owner, Container& place, const face::InitialState& state);
std::unique_ptr<face::CheckablePeer> MakeCheckBoxPeer(TCheckBox& owner, Container& place,
                                                      const face::InitialState& state);
std::unique_ptr<face::CheckablePeer> MakeRadioButtonPeer(TRadioButton& owner, Container& place,
                                                         const face::InitialState& state);

}  // namespace velmarot::win32
