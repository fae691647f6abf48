// A person at the entry form and the count dialog, by what each control is for: the one face
// the shared entry scenarios drive, over the fake view in the core tests and over the real
// windows in the forms tests.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "core/EntryState.h"
#include "core/EntryView.h"

namespace velmarot::testing {

// The flag boxes as the form lists them, top to bottom: the single flags 1 to 15, then
// "Все привилегии" below them.
inline constexpr int AllPrivilegesBox = FlagBoxCount + 1;

class EntryUser {
public:
    virtual ~EntryUser() = default;

    // The logic's state the form works on.
    virtual EntryState& State() = 0;

    // The count picked in the showing count dialog and "Дальше!" pressed.
    virtual void StartRun(int total) = 0;
    // The menu's command that goes back to the count dialog.
    virtual void Restart() = 0;
    // The window system's close request on the entry form.
    virtual void CloseEntryForm() = 0;

    virtual void ChooseMode(AdminMode mode) = 0;
    virtual void ClickField(Control edit) = 0;
    // Typed after the field's text; the scenarios type only where the caret is at its end.
    virtual void Type(Control edit, const std::string& text) = 0;
    virtual void ClickBox(int number) = 0;  // numbered as AllPrivilegesBox counts them
    virtual void PressGenerate() = 0;

    // An edit's text, a label's or the button's caption.
    virtual std::string Text(Control control) const = 0;
    virtual bool Checked(Control control) const = 0;
    // On screen: a window shown, a control shown in its shown window.
    virtual bool Seen(Control control) const = 0;
    virtual bool Enabled(Control control) const = 0;
    virtual bool Masked(Control edit) const = 0;
    virtual bool ProgramEnded() const = 0;
    // How many messages have been shown (and closed by the user) so far.
    virtual std::size_t MessagesShown() const = 0;
};

// A whole admin as a person fills it in: the mode, a click in each field (wiping its sample) and
// typing, the immunity, a click on each box.
inline void DescribeAdmin(EntryUser& user, AdminMode mode, const std::string& nick,
                          const std::string& identity, const std::string& immunity,
                          std::initializer_list<int> boxes)
{
    user.ChooseMode(mode);
    user.ClickField(Control::Nick);
    user.Type(Control::Nick, nick);
    user.ClickField(Control::Identity);
    user.Type(Control::Identity, identity);
    user.Type(Control::Immunity, immunity);
    for (const int number : boxes)
        user.ClickBox(number);
}

}  // namespace velmarot::testing
