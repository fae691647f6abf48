// The abstract face of the entry form. The generate command and the form's handler logic reach
// the controls only through it, by the controls' own names; the real window binds it to widgets,
// tests bind it to a fake. Changes made through it raise the controls' events as a user's
// change would: a new edit text raises its change event, a new check state its click event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/EntryState.h"

namespace velmarot {

enum class Control : std::int32_t {
    Form1,
    Form2,
    Label1,
    Label2,
    Label8,
    Edit1,
    Edit2,
    Edit3,
    RadioButton1,
    RadioButton2,
    RadioButton3,
    CheckBox1,
    CheckBox2,
    CheckBox3,
    CheckBox4,
    CheckBox5,
    CheckBox6,
    CheckBox7,
    CheckBox8,
    CheckBox9,
    CheckBox10,
    CheckBox11,
    CheckBox12,
    CheckBox13,
    CheckBox14,
    CheckBox15,
    CheckBox16,
    GroupBox1,
    Button1,
    Count,  // not a control: how many there are
};

inline constexpr std::size_t ControlCount = static_cast<std::size_t>(Control::Count);
inline constexpr int CheckBoxCount = 16;
inline constexpr int ModeButtonCount = AdminModeCount;  // one button per mode
// CheckBox16 is "Все привилегии"; the ones before it are the single flags.
inline constexpr int SingleFlagBoxCount = CheckBoxCount - 1;

// CheckBoxNumbered(1) is CheckBox1, up to CheckBoxNumbered(16).
constexpr Control CheckBoxNumbered(int number)
{
    return static_cast<Control>(static_cast<std::int32_t>(Control::CheckBox1) + number - 1);
}

constexpr Control ModeButtonNumbered(int number)
{
    return static_cast<Control>(static_cast<std::int32_t>(Control::RadioButton1) + number - 1);
}

class EntryView {
public:
    virtual ~EntryView() = default;

    // An edit's text, or the caption of a label or button. Reading raises no event.
    virtual std::string Text(Control control) const = 0;
    virtual void SetText(Control control, const std::string& text) = 0;

    virtual bool Checked(Control control) const = 0;
    // Check boxes either way; radio buttons are only ever unchecked.
    virtual void SetChecked(Control control, bool checked) = 0;

    // An edit whose text is masked, with a control inside it to reveal the text.
    virtual void SetMasked(Control edit, bool masked) = 0;
    // The caret into an edit, its whole text selected, so that typing replaces it. Raises nothing.
    virtual void FocusWithTextSelected(Control edit) = 0;

    // Controls, and the two windows Form1 and Form2 (showing a window runs its show handler).
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void Close(Control window) = 0;

    // Modal: each returns once the user has closed the message.
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace velmarot
