// An entry view without widgets: it keeps the controls' values and records every message, and
// raises the same events as the real form, through the same binding of events to logic: a new
// text raises its change, a new state of a check box its click, a click on an unchecked mode
// button its click, a window shown its show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EntryUser.h"
#include "core/EntryForm.h"
#include "core/EntryState.h"
#include "core/EntryView.h"
#include "core/Generate.h"

namespace velmarot::testing {

// The flag boxes numbered as AllPrivilegesBox counts them.
Control BoxNumbered(int number);

struct ShownMessage {
    std::string kind;  // "box" for the message box, "plain" for the plain message
    std::string text;
    std::string caption;
    bool operator==(const ShownMessage&) const = default;
};

struct AskedQuestion {
    std::string text;
    std::string caption;
    std::vector<std::string> answers;
    std::size_t defaultAnswer;
    std::size_t afterMessages;  // how many messages had been shown by then
};

struct ShownReport {
    std::string title;
    std::string text;
    bool operator==(const ShownReport&) const = default;
};

class FakeEntryView : public EntryView {
public:
    explicit FakeEntryView(EntryState& state);

    std::string Text(Control control) const override;
    void SetText(Control control, const std::string& text) override;
    bool Checked(Control control) const override;
    void SetChecked(Control control, bool checked) override;
    void SetMasked(Control edit, bool masked) override;
    void FocusWithTextSelected(Control edit) override;
    void SetVisible(Control control, bool visible) override;
    void SetEnabled(Control control, bool enabled) override;
    void Close(Control window) override;
    void MessageBox(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;
    std::int32_t ChosenAdminCount() const override;
    std::optional<std::size_t> Ask(const std::string& text, const std::string& caption,
                                   const std::vector<std::string>& answers, std::size_t defaultAnswer) override;
    std::optional<std::string> ChooseFileToOpen(const std::string& current) override;
    std::optional<std::vector<std::string>> ChooseGroups(const std::vector<std::string>& offered) override;
    void ShowReport(const std::string& title, const std::string& text) override;

    bool Visible(Control control) const;
    bool Enabled(Control control) const;
    bool Masked(Control control) const;

    EntryFormLogic& Logic() { return logic_; }

    // What a user does on the form, with the events the form raises for it.
    void ClickModeButton(AdminMode mode);
    void ClickEdit(Control edit);
    void Type(Control edit, const std::string& text);  // replaces the whole text
    void ClickCheckBox(int number);  // by BoxNumbered's numbers
    // The count dialog's hand-over: the count, and the entry form shown again.
    void StartRun(int total);
    // A whole admin: the mode, a click in each field (wiping its sample) and typing, the
    // immunity, the boxes ticked (by BoxNumbered's numbers).
    void Describe(AdminMode mode, const std::string& nick, const std::string& identity,
                  const std::string& immunity, const std::vector<int>& flags);

    std::vector<ShownMessage> messages;
    // Whether the button was still enabled as each plain message appeared.
    std::vector<bool> enabledAtMessage;
    std::vector<Control> closed;
    // Each time the caret was put in a field with its text selected, and how many messages had
    // been shown (and closed) by then.
    struct Selection {
        Control edit;
        std::size_t afterMessages;
        bool operator==(const Selection&) const = default;
    };
    std::vector<Selection> selections;

    // The user's answers to the questions, in turn; nothing stands for Esc. With none left the
    // user presses Enter.
    std::deque<std::optional<std::size_t>> answers;
    std::vector<AskedQuestion> questions;
    // What the user picks in the open dialog; nothing is a cancel.
    std::optional<std::string> fileToChoose;
    std::vector<std::string> openDialogsAt;
    std::vector<ShownReport> reports;
    // The user's choices of groups, in turn; nothing stands for going back. With none left the
    // user takes none.
    std::deque<std::optional<std::vector<std::string>>> groupChoices;
    // What each choice of groups offered.
    std::vector<std::vector<std::string>> groupsOffered;

private:
    EntryState& state_;
    EntryFormLogic logic_;
    std::int32_t chosenCount_ = 0;
    std::map<Control, std::string> texts_;
    std::map<Control, bool> checked_;
    std::map<Control, bool> visible_;
    std::map<Control, bool> enabled_;
    std::map<Control, bool> masked_;
};

}  // namespace velmarot::testing
