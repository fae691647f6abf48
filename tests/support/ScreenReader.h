// What a screen reader hears of a control, read the way assistive technology reads it: through
// Qt's accessibility interface on the Qt face, through oleacc (IAccessible) on the Win32 face.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot::testing {

enum class Role { PushButton, RadioButton, CheckBox, Text, Label, Grouping, Window, Other };

struct Heard {
    Role role = Role::Other;
    std::string name;
    bool checked = false;
    bool focusable = false;
    bool password = false;  // a text that is never read out
    std::string shortcut{};  // the key a screen reader says presses it, as "Alt+F8"
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& heard);

// What is heard of the control's own window or widget; nothing for a control that has none (a
// label or an empty frame its container paints on the Win32 face).
std::optional<Heard> Hear(const TControl& control);

// What is heard of a form's own window: the window object a screen reader meets as the window
// comes to the front, before any of its controls.
Heard HearForm(const TForm& form);

// The value a screen reader reads out of an edit: what it says is in the field.
std::string HearValue(const TEdit& edit);

// The control inside a masked edit that shows and hides the text, as it is heard; nothing when
// the edit holds none. Pressing it is what a user's click does.
std::optional<Heard> HearReveal(const TEdit& edit);
void PressReveal(TEdit& edit);

}  // namespace velmarot::testing
