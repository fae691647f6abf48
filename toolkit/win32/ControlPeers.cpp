// The Win32 face's control peers, one kind at a time, each in the container its parent gives.
#include "toolkit/win32/FramePeer.h"
#include "toolkit/win32/Peers.h"

namespace velmarot::face {

using namespace velmarot::win32;

std::unique_ptr<ControlPeer> CreateControlPeer(Kind kind, TControl& owner, TForm& form, ControlPeer* parent)
{
    Container& place = parent != nullptr ? static_cast<Container&>(*static_cast<FramePeer*>(parent))
                                         : ClientOf(form);
    if (parent != nullptr)
        static_cast<FramePeer*>(parent)->HoldWindows();
    switch (kind) {
    case Kind::Label:
        return MakeLabelPeer(static_cast<TLabel&>(owner), place);
    case Kind::Edit:
        return MakeEditPeer(static_cast<TEdit&>(owner), place);
    case Kind::GroupBox:
        return std::make_unique<FramePeer>(static_cast<TGroupBox&>(owner), place);
    default:
        return MakeButtonPeer(owner, place, kind);
    }
}

}  // namespace velmarot::face
