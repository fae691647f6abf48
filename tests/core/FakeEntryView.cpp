// The fake entry view's bookkeeping, and the events a real form raises, routed into the entry
// form logic the program itself runs.
#include "FakeEntryView.h"

namespace velmarot::testing {
namespace {

// SetChecked asks this before raising a click, so a mode button set by the logic changes quietly.
// AllPrivileges is named apart, whatever FlagOfBox gives for it.
bool IsCheckBox(Control c)
{
    return FlagOfBox(c) != 0 || c == Control::AllPrivileges;
}

// A control that was not set yet reads as the fallback, and reading adds no entry to the map.
template <typename Map, typename Value>
Value Lookup(const Map& map, Control control, Value fallback)
{
    const auto it = map.find(control);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

Control BoxNumbered(int number)
{
    return number == AllPrivilegesBox ? Control::AllPrivileges : FlagBox(number);
}

// logic_ is declared before the maps, so it is handed *this while they are not built yet: a call
// into the view from its constructor would touch dead maps.
FakeEntryView::FakeEntryView(EntryState& state) : state_(state), logic_(state, *this)
{
    // The form as designed: the samples, the generate button enabled, the entry form hidden.
    texts_[Control::Nick] = SampleNick;
    // Written straight into the map, so no change event marks the samples as touched.
    texts_[Control::Identity] = SampleSteamId;
    texts_[Control::GenerateButton] = LastAdminCaption;
    enabled_[Control::GenerateButton] = true;
    // EntryForm has no entry here and so reads as hidden.
    visible_[Control::CountDialog] = true;
}

std::string FakeEntryView::Text(Control control) const
{
    return Lookup(texts_, control, std::string());
}

void FakeEntryView::SetText(Control control, const std::string& text)
{
    // Compared before the store, and raised after it, so the handler reads the new text. Setting
    // the text a field already holds raises nothing.
    const bool changed = Text(control) != text;
    texts_[control] = text;
    if (changed)
        RaiseEntryEvent(logic_, control, EntryEvent::Change);
}

bool FakeEntryView::Checked(Control control) const
{
    return Lookup(checked_, control, false);
}

void FakeEntryView::SetChecked(Control control, bool checked)
{
    // The same order as in SetText: compare, store, raise. The handler finds the box in its new
    // state.
    const bool changed = Checked(control) != checked;
    checked_[control] = checked;
    if (changed && IsCheckBox(control))
        RaiseEntryEvent(logic_, control, EntryEvent::Click);
}

void FakeEntryView::SetMasked(Control edit, bool masked)
{
    masked_[edit] = masked;
}

void FakeEntryView::SetVisible(Control control, bool visible)
{
    // Showing a window that is already visible raises nothing, which is why StartRun hides the
    // form first.
    const bool wasVisible = Visible(control);
    visible_[control] = visible;
    if (visible && !wasVisible)
        RaiseEntryEvent(logic_, control, EntryEvent::Show);  // showing a window runs its show handler at once
}

void FakeEntryView::SetEnabled(Control control, bool enabled)
{
    enabled_[control] = enabled;
}

void FakeEntryView::Close(Control window)
{
    closed.push_back(window);
}

void FakeEntryView::MessageBox(const std::string& text, const std::string& caption)
{
    messages.push_back({"box", text, caption});
}

void FakeEntryView::ShowMessage(const std::string& text)
{
    messages.push_back({"plain", text, ""});
    enabledAtMessage.push_back(Enabled(Control::GenerateButton));
}

std::optional<std::size_t> FakeEntryView::Ask(const std::string& text, const std::string& caption,
                                              const std::vector<std::string>& choices, std::size_t defaultAnswer)
{
    // Recorded before an answer is taken, with the messages shown so far, so a test can tell
    // whether the question came before or after a message.
    questions.push_back({text, caption, choices, defaultAnswer, messages.size()});
    // An empty queue means Enter; a queued nullopt means Esc. The two must stay apart.
    if (answers.empty())
        return defaultAnswer;
    const std::optional<std::size_t> answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> FakeEntryView::ChooseFileToOpen(const std::string& current)
{
    openDialogsAt.push_back(current);
    return fileToChoose;
}

std::optional<std::vector<std::string>> FakeEntryView::ChooseGroups(const std::vector<std::string>& offered)
{
    groupsOffered.push_back(offered);
    // An empty list, not nullopt: the user went on without a group instead of going back.
    if (groupChoices.empty())
        return std::vector<std::string>{};
    std::optional<std::vector<std::string>> choice = groupChoices.front();
    groupChoices.pop_front();
    return choice;
}

void FakeEntryView::ShowReport(const std::string& title, const std::string& text)
{
    reports.push_back({title, text});
}

std::int32_t FakeEntryView::ChosenAdminCount() const
{
    return chosenCount_;
}

void FakeEntryView::FocusWithTextSelected(Control edit)
{
    selections.push_back({edit, messages.size()});
}

bool FakeEntryView::Visible(Control control) const
{
    return Lookup(visible_, control, false);
}

bool FakeEntryView::Enabled(Control control) const
{
    return Lookup(enabled_, control, false);
}

bool FakeEntryView::Masked(Control control) const
{
    return Lookup(masked_, control, false);
}

void FakeEntryView::ClickModeButton(AdminMode mode)
{
    // The other buttons are cleared in the map, so one click raises one event, after the group has
    // settled on the new button.
    const Control button = ModeChoice(mode);
    if (Checked(button))
        return;  // a click on the checked button raises nothing
    for (int other = 1; other <= AdminModeCount; ++other)
        checked_[ModeChoice(static_cast<AdminMode>(other))] = false;
    checked_[button] = true;
    RaiseEntryEvent(logic_, button, EntryEvent::Click);
}

void FakeEntryView::ClickEdit(Control edit)
{
    RaiseEntryEvent(logic_, edit, EntryEvent::Click);
}

void FakeEntryView::Type(Control edit, const std::string& text)
{
    SetText(edit, text);
}

void FakeEntryView::ClickCheckBox(int number)
{
    SetChecked(BoxNumbered(number), !Checked(BoxNumbered(number)));
}

void FakeEntryView::StartRun(int total)
{
    // Set before the form is shown, as the show handler runs inside SetVisible and may ask for the
    // count.
    chosenCount_ = total;
    // Hidden first, so that a second run on a visible form raises its show event too.
    SetVisible(Control::EntryForm, false);
    SetVisible(Control::EntryForm, true);
}

void FakeEntryView::Describe(AdminMode mode, const std::string& nick, const std::string& identity,
                             const std::string& immunity, const std::vector<int>& flags)
{
    // The mode comes first because choosing one changes the identity field. The clicks then clear
    // the samples before the typing.
    ClickModeButton(mode);
    ClickEdit(Control::Nick);
    Type(Control::Nick, nick);
    ClickEdit(Control::Identity);
    Type(Control::Identity, identity);
    texts_[Control::Immunity] = immunity;  // the immunity field has no handler of its own
    // A box ticked already is left alone, as a click would untick it. Boxes ticked earlier and not
    // listed stay ticked.
    for (int number : flags) {
        if (!Checked(BoxNumbered(number)))
            ClickCheckBox(number);
    }
}

}  // namespace velmarot::testing
