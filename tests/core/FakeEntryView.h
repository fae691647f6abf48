// An entry view without widgets: it keeps the controls' values, records every message and raises
// the touched-flag events a real form would, so that the order of a reset can be seen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/EntryState.h"
#include "core/EntryView.h"

namespace velmarot::testing {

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
    void SetVisible(Control control, bool visible) override;
    void SetEnabled(Control control, bool enabled) override;
    void Close(Control window) override;
    void MessageBox(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;

    bool Visible(Control control) const;
    bool Enabled(Control control) const;

    // What a user does on the real form, with the state changes its handlers make.
    void ChooseMode(AdminMode mode, const std::string& identity);
    void TypeNick(const std::string& nick);
    void TickFlags(const std::vector<int>& numbers);
    void TypeImmunity(const std::string& immunity);

    std::vector<ShownMessage> messages;
    // Whether the button was still enabled as each plain message appeared.
    std::vector<bool> enabledAtMessage;

private:
    EntryState& state_;
    std::map<Control, std::string> texts_;
    std::map<Control, bool> checked_;
    std::map<Control, bool> visible_;
    std::map<Control, bool> enabled_;
};

}  // namespace velmarot::testing
