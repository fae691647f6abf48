// Making a window's controls from its design.
#include "forms/BuiltDesign.h"

#include <stdexcept>

#include "toolkit/Designer.h"

namespace velmarot {

namespace {

// Turns the design's plain bool into the toolkit's Shown, the form the Designer calls take.
Shown ShownOf(const design::Control& control) { return control.shown ? Shown::Yes : Shown::No; }

}  // namespace

BuiltDesign::BuiltDesign(TForm& form, const design::Window& window, const std::string& dedication)
    : form_(form), window_(window)
{
    // The order of the design matters: ParentOf looks for a group box among the controls already
    // made, so each must stand before what lies in it. GroupBox2 comes before Label3 in the entry
    // form for this reason; the other way round, the lookup would throw.
    for (const design::Control& control : window.controls)
        made_.emplace_back(control.name, Make(ParentOf(control), control, dedication));
}

TControl* BuiltDesign::Make(TWinControl& parent, const design::Control& control, const std::string& dedication)
{
    using design::Kind;
    Designer d(form_);
    // A none caption, such as Label4's {}, is replaced by the dedication.
    const std::string caption = control.caption.IsNone() ? dedication : control.caption.str();
    switch (control.kind) {
    case Kind::Label:
        return d.Label(parent, control.name, control.box, caption, ShownOf(control));
    case Kind::FixedLabel:
        return d.Label(parent, control.name, control.box, caption, ShownOf(control), TLabel::Sizing::Fixed);
    case Kind::Edit:
        return d.Edit(parent, control.name, control.box, caption, ShownOf(control));
    case Kind::GroupBox:
        return d.GroupBox(parent, control.name, control.box, caption, ShownOf(control));
    case Kind::RadioButton:
        // From this kind down the shown flag is not passed on, so shown = false in the design
        // would change nothing for these kinds.
        return d.RadioButton(parent, control.name, control.box, caption);
    case Kind::CheckBox:
        return d.CheckBox(parent, control.name, control.box, caption);
    case Kind::Button:
        return d.Button(parent, control.name, control.box, caption);
    case Kind::Memo: {
        auto* memo = form_.Add<TMemo>(parent, control.name);
        memo->SetDesignBounds(control.box);
        memo->SetText(caption);
        return memo;
    }
    case Kind::ScrollBox: {
        auto* box = form_.Add<TScrollBox>(parent, control.name);
        box->SetDesignBounds(control.box);
        box->Recorded().SetText(caption);
        return box;
    }
    }
    // Each case above returns, so only a kind outside the enum's values gets here. Missing never
    // returns, which is why no return follows.
    Missing(control.name);
}

TWinControl& BuiltDesign::ParentOf(const design::Control& control)
{
    // Both names are C strings; the string_view makes this compare their text, not their
    // addresses.
    if (std::string_view(control.parent) == window_.name)
        return form_;
    // A parent other than the window must be a group box: the name of a scroll box would fail the
    // cast in Get and throw.
    return *Get<TGroupBox>(control.parent);
}

// A linear search in which the first of two equal names wins. Null for an unknown name is turned
// into an exception by Get, through Checked.
TControl* BuiltDesign::Find(std::string_view name) const
{
    for (const auto& [madeName, control] : made_) {
        if (madeName == name)
            return control;
    }
    return nullptr;
}

void BuiltDesign::Missing(std::string_view name)
{
    // One message serves both an unknown name and a control of another kind, as the cast in Get
    // gives null for either.
    throw std::logic_error("the design has no control " + std::string(name) + " of that kind");
}

}  // namespace velmarot
