// The peers of each kind of control on the Qt face, made in a place: the form's client area or a
// group box's widget.
#pragma once

#include <memory>

#include <QWidget>

#include "toolkit/Peer.h"

namespace velmarot::qt {

std::unique_ptr<face::LabelPeer> MakeLabelPeer(TLabel& owner, QWidget* place);
std::unique_ptr<face::EditPeer> MakeEditPeer(TEdit& owner, QWidget* place);
std::unique_ptr<face::MemoPeer> MakeMemoPeer(TMemo& owner, QWidget* place);
std::unique_ptr<face::ButtonPeer> MakeButtonPeer(TButton& owner, QWidget* place);
std::unique_ptr<face::CheckablePeer> MakeCheckBoxPeer(TCheckBox& owner, QWidget* place);
std::unique_ptr<face::CheckablePeer> MakeRadioButtonPeer(TRadioButton& owner, QWidget* place);

}  // namespace velmarot::qt
