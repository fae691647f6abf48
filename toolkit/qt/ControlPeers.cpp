// The Qt face's control peers, one maker per kind, each in the place its parent gives; and the
// way back from a widget to the control it is.
#include <type_traits>

#include "toolkit/qt/FramePeer.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/ScrollBoxPeer.h"

namespace velmarot::qt {

QWidget* WidgetOfPeer(const face::ControlPeer& peer)
{
    return dynamic_cast<const QtPeer&>(peer).Widget();
}

constexpr char ControlProperty[] = "velmarotControl";

QWidget* WidgetOf(const TControl& control)
{
    return WidgetOfPeer(control.Peer());
}

TControl* ControlOf(const QWidget* widget)
{
    return widget == nullptr ? nullptr
                             : static_cast<TControl*>(widget->property(ControlProperty).value<void*>());
}

namespace {

// A group box's widget, a scroll box's column, or the form's client area.
QWidget* PlaceIn(TForm& form, face::FramePeer* parent)
{
    if (parent == nullptr)
        return FormWindowOf(form)->Client();
    if (auto* scrolled = dynamic_cast<ScrollBoxPeer*>(parent))
        return scrolled->Column();
    return WidgetOfPeer(*parent);
}

// The widget knows its control, for the tests' and the screen reader's way back.
template <typename Peer>
std::unique_ptr<Peer> Tagged(std::unique_ptr<Peer> peer, TControl& owner)
{
    WidgetOfPeer(*peer)->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(&owner)));
    return peer;
}

// The widget given the state its control recorded, the font before the text and the place.
template <typename Peer>
std::unique_ptr<Peer> Given(std::unique_ptr<Peer> peer, const face::InitialState& state)
{
    if constexpr (std::is_base_of_v<face::FocusablePeer, Peer>) {
        if (state.tabStop)
            peer->SetTabStop(*state.tabStop);
    }
    face::GiveState(*peer, state);
    return peer;
}

}  // namespace
}  // namespace velmarot::qt

namespace velmarot::face {

using qt::Given;
using qt::PlaceIn;
using qt::Tagged;

std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return Given(Tagged(qt::MakeLabelPeer(owner, PlaceIn(form, parent)), owner), state);
}

std::unique_ptr<EditPeer> CreateEditPeer(TEdit& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return Given(Tagged(qt::MakeEditPeer(owner, PlaceIn(form, parent)), owner), state);
}

std::unique_ptr<MemoPeer> CreateMemoPeer(TMemo& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return Given(Tagged(qt::MakeMemoPeer(owner, PlaceIn(form, parent)), owner), state);
}

std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    return Given(Tagged(qt::MakeButtonPeer(owner, PlaceIn(form, parent)), owner), state);
}

std::unique_ptr<CheckablePeer> CreateCheckBoxPeer(TCheckBox& owner, TForm& form, FramePeer* parent,
                                                  const InitialState& state)
{
    return Given(Tagged(qt::MakeCheckBoxPeer(owner, PlaceIn(form, parent)), owner), state);
}

std::unique_ptr<CheckablePeer> CreateRadioButtonPeer(TRadioButton& owner, TForm& form, FramePeer* parent,
                                                     const InitialState& state)
{
    return Given(Tagged(qt::MakeRadioButtonPeer(owner, PlaceIn(form, parent)), owner), state);
}

std::unique_ptr<FramePeer> CreateFramePeer(TGroupBox& owner, TForm& form, FramePeer* parent, const InitialState& state)
{
    auto* widget = new qt::FrameWidget(owner, PlaceIn(form, parent));
    return Given(Tagged<FramePeer>(std::make_unique<qt::FramePeer>(widget, QPalette::WindowText), owner), state);
}

std::unique_ptr<ScrollBoxPeer> CreateScrollBoxPeer(TScrollBox& owner, TForm& form, FramePeer* parent,
                                                   const InitialState& state)
{
    auto made = std::make_unique<qt::ScrollBoxPeer>(owner, PlaceIn(form, parent));
    return Given(Tagged<ScrollBoxPeer>(std::move(made), owner), state);
}

}  // namespace velmarot::face
