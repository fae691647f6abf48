// The fake entry view's bookkeeping and its imitation of the form's events.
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

FakeEntryView::FakeEntryView(EntryState& state) : state_(state)
{
    texts_[Control::Edit1] = "Brelk";
    texts_[Control::Edit2] = "STEAM_0:1:234567";
    texts_[Control::Button1] = "Сгенерировать!";
    enabled_[Control::Button1] = true;
}

std::string FakeEntryView::Text(Control control) const
{
    return Lookup(texts_, control, std::string());
}

void FakeEntryView::SetText(Control control, const std::string& text)
{
    const bool changed = Text(control) != text;
    texts_[control] = text;
    if (changed && control == Control::Edit1)
        state_.NickTouched = 1;
    if (changed && control == Control::Edit2)
        state_.IdTouched = 1;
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
        state_.FlagsTouched = 1;
}

void FakeEntryView::SetVisible(Control control, bool visible)
{
    visible_[control] = visible;
}

void FakeEntryView::SetEnabled(Control control, bool enabled)
{
    enabled_[control] = enabled;
}

void FakeEntryView::Close(Control) {}

void FakeEntryView::MessageBox(const std::string& text, const std::string& caption)
{
    messages.push_back({"box", text, caption});
}

void FakeEntryView::ShowMessage(const std::string& text)
{
    messages.push_back({"plain", text, ""});
    enabledAtMessage.push_back(Enabled(Control::Button1));
}

bool FakeEntryView::Visible(Control control) const
{
    return Lookup(visible_, control, false);
}

bool FakeEntryView::Enabled(Control control) const
{
    return Lookup(enabled_, control, false);
}

void FakeEntryView::ChooseMode(AdminMode mode, const std::string& identity)
{
    const int number = static_cast<int>(mode);
    checked_[ModeButtonNumbered(number)] = true;
    state_.ModeChosen = true;
    state_.AdminMode = number;
    for (Control c : {Control::Label1, Control::Label2, Control::Edit1, Control::Edit2,
                      Control::GroupBox1})
        visible_[c] = true;
    SetText(Control::Edit2, identity);
    state_.IdTouched = 1;
}

void FakeEntryView::TypeNick(const std::string& nick)
{
    SetText(Control::Edit1, nick);
    state_.NickTouched = 1;
}

void FakeEntryView::TickFlags(const std::vector<int>& numbers)
{
    for (int number : numbers)
        SetChecked(CheckBoxNumbered(number), true);
    state_.FlagsTouched = 1;
}

void FakeEntryView::TypeImmunity(const std::string& immunity)
{
    texts_[Control::Edit3] = immunity;
}

}  // namespace velmarot::testing
