// Creating and placing controls from their design values.
#include "toolkit/Designer.h"

namespace velmarot {

// Every maker but Label goes through here. The form owns the control through Add and destroys it
// with itself, so the returned pointer is only borrowed and must not be deleted.
template <typename Control>
Control* Designer::Placed(TWinControl& parent, const char* name, Box box, Shown shown)
{
    auto* control = form_.Add<Control>(parent, name);
    control->SetDesignBounds(box);
    // Shown::Yes makes no call: the control keeps the visibility it was constructed with.
    if (shown == Shown::No)
        control->SetVisible(false);
    return control;
}


TLabel* Designer::Label(TWinControl& parent, const char* name, Box box, const std::string& caption,
                        Shown shown, TLabel::Sizing sizing)
{
    // Calls Add directly because Placed passes on only the parent and name, while a label's
    // constructor also takes its sizing.
    auto* label = form_.Add<TLabel>(parent, name, sizing);
    label->SetDesignBounds(box);
    if (shown == Shown::No)
        label->SetVisible(false);
    label->SetCaption(caption);
    return label;
}

TEdit* Designer::Edit(TWinControl& parent, const char* name, Box box, const std::string& text,
                      Shown shown)
{
    auto* edit = Placed<TEdit>(parent, name, box, shown);
    edit->SetText(text);
    return edit;
}

TRadioButton* Designer::RadioButton(TWinControl& parent, const char* name, Box box,
                                    const std::string& caption)
{
    auto* radio = Placed<TRadioButton>(parent, name, box, Shown::Yes);
    radio->SetCaption(caption);
    // Must follow both the bounds and the caption: the designed width is the lower limit and the
    // caption decides how far past it the control grows.
    radio->WidenToCaption();
    return radio;
}

TCheckBox* Designer::CheckBox(TWinControl& parent, const char* name, Box box,
                              const std::string& caption)
{
    auto* check = Placed<TCheckBox>(parent, name, box, Shown::Yes);
    check->SetCaption(caption);
    check->WidenToCaption();
    return check;
}

TButton* Designer::Button(TWinControl& parent, const char* name, Box box, const std::string& caption)
{
    auto* button = Placed<TButton>(parent, name, box, Shown::Yes);
    button->SetCaption(caption);
    return button;
}

TGroupBox* Designer::GroupBox(TWinControl& parent, const char* name, Box box,
                              const std::string& caption, Shown shown)
{
    // Create a group box before the controls inside it: they take it as their parent, and the form
    // makes native controls in creation order, relying on frames coming first.
    auto* group = Placed<TGroupBox>(parent, name, box, shown);
    group->SetCaption(caption);
    return group;
}

}  // namespace velmarot
