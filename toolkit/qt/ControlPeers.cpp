// The Qt face's control peers, one maker per kind, each in the place its parent gives; and the
// way back from a widget to the control it is.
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

}  // namespace
}  // namespace velmarot::qt

namespace velmarot::face {

using qt::PlaceIn;
using qt::Tagged;

std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& owner, TForm& form, FramePeer* parent)
{
    return Tagged(qt::MakeLabelPeer(owner, PlaceIn(form, parent)), owner);
}

std::unique_ptr<EditPeer> CreateEditPeer(TEdit& owner, TForm& form, FramePeer* parent)
{
    return Tagged(qt::MakeEditPeer(owner, PlaceIn(form, parent)), owner);
}

std::unique_ptr<MemoPeer> CreateMemoPeer(TMemo& owner, TForm& form, FramePeer* parent)
{
    return Tagged(qt::MakeMemoPeer(owner, PlaceIn(form, parent)), owner);
}

std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, TForm& form, FramePeer* parent)
{
    return Tagged(qt::MakeButtonPeer(owner, PlaceIn(form, parent)), owner);
}

std::unique_ptr<CheckablePeer> CreateCheckBoxPeer(TCheckBox& owner, TForm& form, FramePeer* parent)
{
    return Tagged(qt::MakeCheckBoxPeer(owner, PlaceIn(form, parent)), owner);
}

std::unique_ptr<CheckablePeer> CreateRadioButtonPeer(TRadioButton& owner, TForm& form, FramePeer* parent)
{
    return Tagged(qt::MakeRadioButtonPeer(owner, PlaceIn(form, parent)), owner);
}

std::unique_ptr<FramePeer> CreateFramePeer(TGroupBox& owner, TForm& form, FramePeer* parent)
{
    auto* widget = new qt::FrameWidget(owner, PlaceIn(form, parent));
    return Tagged<FramePeer>(std::make_unique<qt::FramePeer>(widget, QPalette::WindowText), owner);
}

std::unique_ptr<ScrollBoxPeer> CreateScrollBoxPeer(TScrollBox& owner, TForm& form, FramePeer* parent)
{
    return Tagged<ScrollBoxPeer>(std::make_unique<qt::ScrollBoxPeer>(owner, PlaceIn(form, parent)), owner);
}

}  // namespace velmarot::face
