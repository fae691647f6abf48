// Builds a form's controls from design values: one call per control, in creation order (which
// fixes the stacking: later controls lie on top), with its parent, name, place and size, caption
// or text, and for labels, edits and group boxes whether it is shown at creation.
#pragma once

#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot {

enum class Shown { No, Yes };

class Designer {
public:
    explicit Designer(TForm& form) : form_(form) {}

    TLabel* Label(TWinControl& parent, const char* name, Box box, const std::string& caption,
                  Shown shown, TLabel::Sizing sizing = TLabel::Sizing::ToText);
    TEdit* Edit(TWinControl& parent, const char* name, Box box, const std::string& text, Shown shown);
    // A radio button or check box grows to the right, never narrower than designed, to show its
    // whole caption where a stand-in face is wider than the designed one; a button keeps its
    // width and narrows its caption instead.
    TRadioButton* RadioButton(TWinControl& parent, const char* name, Box box, const std::string& caption);
    TCheckBox* CheckBox(TWinControl& parent, const char* name, Box box, const std::string& caption);
    TButton* Button(TWinControl& parent, const char* name, Box box, const std::string& caption);
    TGroupBox* GroupBox(TWinControl& parent, const char* name, Box box, const std::string& caption,
                        Shown shown);

private:
    template <typename Control>
    Control* Placed(TWinControl& parent, const char* name, Box box, Shown shown);

    TForm& form_;
};

}  // namespace velmarot
