// The Win32 face's control peers, one maker per kind, each in the container its parent gives.
#include "toolkit/win32/FramePeer.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/ScrollBoxPeer.h"

namespace velmarot::win32 {
namespace {

// A group box's window, a scroll box's, or the form's client area.
Container& PlaceIn(TForm& form, face::FramePeer* parent)
{
    if (parent == nullptr)
        return ClientOf(form);
    if (auto* scrolled = dynamic_cast<ScrollBoxPeer*>(parent))
        return *scrolled;
    auto& frame = dynamic_cast<FramePeer&>(*parent);
    frame.HoldWindows();
    return frame;
}

}  // namespace

void KeepFocusInView()
{
    Win32Peer* focused = PeerOfWindow(GetFocus());
    if (focused == nullptr)
        return;
    if (auto* box = dynamic_cast<ScrollBoxPeer*>(&focused->Place()))
        box->ShowChild(focused->Where());
}

}  // namespace velmarot::win32

namespace velmarot::face {

using win32::PlaceIn;

std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return win32::MakeLabelPeer(owner, PlaceIn(form, parent), state);
}

std::unique_ptr<EditPeer> CreateEditPeer(TEdit& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return win32::MakeEditPeer(owner, PlaceIn(form, parent), state);
}

std::unique_ptr<MemoPeer> CreateMemoPeer(TMemo& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return win32::MakeMemoPeer(owner, PlaceIn(form, parent), state);
}

std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return win32::MakeButtonPeer(owner, PlaceIn(form, parent), state);
}

std::unique_ptr<CheckablePeer> CreateCheckBoxPeer(TCheckBox& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return win32::MakeCheckBoxPeer(owner, PlaceIn(form, parent), state);
}

std::unique_ptr<CheckablePeer> CreateRadioButtonPeer(TRadioButton& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return win32::MakeRadioButtonPeer(owner, PlaceIn(form, parent), state);
}

std::unique_ptr<FramePeer> CreateFramePeer(TGroupBox& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return std::make_unique<win32::FramePeer>(owner, PlaceIn(form, parent), state);
}

std::unique_ptr<ScrollBoxPeer> CreateScrollBoxPeer(TScrollBox& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    // Told its state after its making: no scroll box is on a window at start-up.
    auto made = std::make_unique<win32::ScrollBoxPeer>(owner, PlaceIn(form, parent));
    GiveState(*made, state);
    return made;
}

}  // namespace velmarot::face
