// The fake entry view's bookkeeping, and the events a real form raises, routed into the entry
// form logic the program itself runs.
#include "FakeEntryView.h"

namespace velmarot::testing {
namespace {

bool IsCheckBox(Control c)
{
    return c >= Control::CheckBox1 && c <= Control::CheckBox16;
}

template <typename Map, typename Value>
Value Lookup(const Map& map, Control control, Value fallback)
{
    const auto it = map.find(control);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

FakeEntryView::FakeEntryView(EntryState& state) : state_(state), logic_(state, *this)
{
    // The form as designed: the samples, the generate button enabled, the entry form hidden.
    texts_[Control::Edit1] = SampleNick;
    texts_[Control::Edit2] = SampleSteamId;
    texts_[Control::Button1] = LastAdminCaption;
    enabled_[Control::Button1] = true;
    visible_[Control::Form2] = true;
}

std::string FakeEntryView::Text(Control control) const
{
    return Lookup(texts_, control, std::string());
}

void FakeEntryView::SetText(Control control, const std::string& text)
{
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
    enabledAtMessage.push_back(Enabled(Control::Button1));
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
    const Control button = ModeButtonNumbered(static_cast<int>(mode));
    if (Checked(button))
        return;  // a click on the checked button raises nothing
    for (int number = 1; number <= ModeButtonCount; ++number)
        checked_[ModeButtonNumbered(number)] = false;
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
    SetChecked(CheckBoxNumbered(number), !Checked(CheckBoxNumbered(number)));
}

void FakeEntryView::StartRun(int total)
{
    SetText(Control::Label8, std::to_string(total));
    SetVisible(Control::Form1, false);
    SetVisible(Control::Form1, true);
}

void FakeEntryView::Describe(AdminMode mode, const std::string& nick, const std::string& identity,
                             const std::string& immunity, const std::vector<int>& flags)
{
    ClickModeButton(mode);
    ClickEdit(Control::Edit1);
    Type(Control::Edit1, nick);
    ClickEdit(Control::Edit2);
    Type(Control::Edit2, identity);
    texts_[Control::Edit3] = immunity;  // the immunity field has no handler of its own
    for (int number : flags) {
        if (!Checked(CheckBoxNumbered(number)))
            ClickCheckBox(number);
    }
}

}  // namespace velmarot::testing
