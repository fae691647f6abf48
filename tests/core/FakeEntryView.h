// An entry view without widgets: it keeps the controls' values and records every message, and
// raises the same events as the real form, through the same binding of events to logic: a new
// text raises its change, a new state of a check box its click, a click on an unchecked mode
// button its click, a window shown its show.
#pragma once

#include <cstddef>
#include <cstdint>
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
    std::optional<std::size_t> Ask(const std::string& text, const std::string& caption,
                                   const std::vector<std::string>& answers, std::size_t defaultAnswer) override;
    std::optional<std::string> ChooseFileToOpen(const std::string& current) override;
    void ShowReport(const std::string& title, const std::string& text) override;
    std::int32_t ChosenAdminCount() const override;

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
