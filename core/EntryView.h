// The abstract face of the entry form. The generate command and the form's handler logic reach
// the controls only through it, by what each control is for (the nick, the identity, a flag's
// box...); which widget is which is the form's business. The real window binds it to widgets,
// tests bind it to a fake. Changes made through it raise the controls' events as a user's
// change would: a new edit text raises its change event, a new check state its click event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/AdminLine.h"
#include "core/EntryState.h"

namespace velmarot {

inline constexpr int FlagBoxCount = static_cast<int>(SingleFlagCount);  // one box per single flag

enum class Control : std::int32_t {
    EntryForm,    // the window the admins are described in
    CountDialog,  // the window that asks how many admins the run makes
    NickLabel,
    IdentityLabel,  // says what the identity is in the chosen mode
    Nick,
    Identity,  // the Steam ID, the address or the password
    Immunity,
    FirstModeChoice,  // one per mode, in AdminMode's order: reach them by ModeChoice
    FirstFlagBox = FirstModeChoice + AdminModeCount,  // one per single flag: reach them by FlagBox
    AllPrivileges = FirstFlagBox + FlagBoxCount,
    FlagGroup,  // the frame around the flag boxes and the immunity
    GenerateButton,
    Count,  // not a control: how many there are
};

inline constexpr std::size_t ControlCount = static_cast<std::size_t>(Control::Count);

// The radio button that chooses the mode; None has none.
constexpr Control ModeChoice(AdminMode mode)
{
    return static_cast<Control>(static_cast<std::int32_t>(Control::FirstModeChoice) +
                                static_cast<std::int32_t>(mode) - 1);
}

// The check box of single flag 1 ("a") to FlagBoxCount.
constexpr Control FlagBox(int flag)
{
    return static_cast<Control>(static_cast<std::int32_t>(Control::FirstFlagBox) + flag - 1);
}

// Which mode a control chooses, if it is a mode choice.
constexpr std::optional<AdminMode> ModeChosenBy(Control control)
{
    const std::int32_t mode = static_cast<std::int32_t>(control) -
                              static_cast<std::int32_t>(Control::FirstModeChoice) + 1;
    if (mode < 1 || mode > AdminModeCount)
        return std::nullopt;
    return static_cast<AdminMode>(mode);
}

// Which single flag a control is the box of; 0 for any other control.
constexpr int FlagOfBox(Control control)
{
    const int flag = static_cast<int>(control) - static_cast<int>(Control::FirstFlagBox) + 1;
    return flag >= 1 && flag <= FlagBoxCount ? flag : 0;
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

    // Controls, and the two windows EntryForm and CountDialog (showing a window runs its show
    // handler).
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void Close(Control window) = 0;

    // How many admins the count dialog asked for when it last handed over; 0 before it has.
    virtual std::int32_t ChosenAdminCount() const = 0;

    // Modal: each returns once the user has closed the message.
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
    // Modal: the question with one button per answer; Enter takes the default answer. The
    // answer's index, or nothing when the user closed the question (Esc, the frame's close).
    virtual std::optional<std::size_t> Ask(const std::string& text, const std::string& caption,
                                           const std::vector<std::string>& answers,
                                           std::size_t defaultAnswer) = 0;
    // The face's own dialog for choosing an existing file, opened at `current`; nothing when
    // the user cancelled it.
    virtual std::optional<std::string> ChooseFileToOpen(const std::string& current) = 0;
    // Modal: the groups the admin is put in, among `offered` (admin_groups.cfg's, by name),
    // none ticked at first; the ticked ones in that order, or nothing when the user went back.
    virtual std::optional<std::vector<std::string>> ChooseGroups(const std::vector<std::string>& offered) = 0;
    // A read-only report in a window of its own (selectable, scrollable, closed by Esc); returns
    // once it is closed.
    virtual void ShowReport(const std::string& title, const std::string& text) = 0;
};

}  // namespace velmarot
