// The entry form's handler logic, step by step in the order the form's behaviour fixes.
#include "core/EntryForm.h"

#include <charconv>
#include <cstddef>
#include <string>

#include "core/AdminFile.h"
#include "core/Generate.h"

namespace velmarot {
namespace {

struct ModeDesign {
    AdminMode mode;
    const char* identityCaption;
    const char* sample;
};

constexpr ModeDesign Modes[] = {
    {AdminMode::SteamId, "Steam ID", SampleSteamId},
    {AdminMode::IpAddress, "IP адрес", SampleAddress},
    {AdminMode::NickPassword, "Пароль", SamplePassword},
};

const ModeDesign& DesignOf(AdminMode mode)
{
    return Modes[static_cast<int>(mode) - 1];
}

constexpr Control ModeFields[] = {Control::Label1, Control::Label2, Control::Edit1, Control::Edit2,
                                  Control::GroupBox1};
constexpr Control FieldsInHidingOrder[] = {Control::Edit1, Control::Edit2, Control::Label1,
                                           Control::Label2, Control::GroupBox1};

constexpr char32_t BackspaceKey = 8;

void UncheckModeButtons(EntryView& view)
{
    for (int number = 1; number <= ModeButtonCount; ++number)
        view.SetChecked(ModeButtonNumbered(number), false);
}

// Label8 always holds "1" to "5" in use; anything else makes a run that writes nothing.
std::int32_t CountFromCaption(const std::string& caption)
{
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(caption.data(), caption.data() + caption.size(), count);
    if (error != std::errc() || end != caption.data() + caption.size())
        return 0;
    return count;
}

}  // namespace

void FilterImmunityKey(char32_t& key)
{
    // Digits in the C locale are exactly 0 to 9; no letter or digit of another script passes.
    const bool digit = key >= U'0' && key <= U'9';
    if (!digit && key != BackspaceKey)
        key = 0;
}

void SetProgramText(EntryState& state, EntryView& view, Control edit, const std::string& text)
{
    // Put back however the change ends, so a failed change leaves the user's typing counted.
    struct ProgramText {
        bool& setting;
        const bool before;
        explicit ProgramText(bool& flag) : setting(flag), before(flag) { setting = true; }
        ~ProgramText() { setting = before; }
        ProgramText(const ProgramText&) = delete;
        ProgramText& operator=(const ProgramText&) = delete;
    } guard(state.ProgramSettingText);
    view.SetText(edit, text);  // raises the edit's change event when it differs
}

void ResetEntryControls(EntryState& state, EntryView& view, ModeButtons modeButtons)
{
    if (modeButtons == ModeButtons::UncheckFirst)
        UncheckModeButtons(view);
    SetProgramText(state, view, Control::Edit1, SampleNick);
    state.NickPlaceholderArmed = true;
    for (Control field : FieldsInHidingOrder)
        view.SetVisible(field, false);
    for (int number = 1; number <= CheckBoxCount; ++number)
        view.SetChecked(CheckBoxNumbered(number), false);  // a box that was checked raises its click
    if (modeButtons == ModeButtons::UncheckLast)
        UncheckModeButtons(view);
    SetProgramText(state, view, Control::Edit3, "");
    // Last, so whatever the events above wrote into the touched flags is wiped too.
    state.ClearTouched();
}

void EntryFormLogic::ChooseMode(AdminMode mode)
{
    const ModeDesign& row = DesignOf(mode);
    state_.ModeChosen = true;
    view_.SetText(Control::Label2, row.identityCaption);
    const std::string& typed = state_.TypedIdentities[static_cast<std::size_t>(row.mode) - 1];
    const bool typedBefore = !typed.empty();
    SetProgramText(state_, view_, Control::Edit2, typedBefore ? typed : std::string(row.sample));
    // What the user typed is theirs again and a click keeps it; a sample is the program's, so
    // the field is untouched and the next click wipes it.
    state_.IdTouched = typedBefore;
    state_.IdPlaceholderArmed = !typedBefore;
    state_.Mode = row.mode;
    for (Control field : ModeFields)
        view_.SetVisible(field, true);
    // A password is masked, and masked again on every choice of the mode.
    view_.SetMasked(Control::Edit2, mode == AdminMode::NickPassword);
}

void EntryFormLogic::EditClick(Control edit)
{
    const bool nick = edit == Control::Edit1;
    bool& armed = nick ? state_.NickPlaceholderArmed : state_.IdPlaceholderArmed;
    if (armed) {
        armed = false;
        SetProgramText(state_, view_, edit, "");
    }
    (nick ? state_.NickTouched : state_.IdTouched) = true;
}

void EntryFormLogic::EditChange(Control edit)
{
    if (state_.ProgramSettingText)
        return;
    // The user changed it: the sample is no longer all the field holds, so the next click keeps
    // what is there.
    const bool nick = edit == Control::Edit1;
    (nick ? state_.NickPlaceholderArmed : state_.IdPlaceholderArmed) = false;
    (nick ? state_.NickTouched : state_.IdTouched) = true;
    if (!nick && state_.Mode != AdminMode::None)
        state_.TypedIdentities[static_cast<std::size_t>(state_.Mode) - 1] = view_.Text(Control::Edit2);
}

void EntryFormLogic::AllPrivilegesClick()
{
    if (view_.Checked(Control::CheckBox16)) {
        for (int number = 1; number <= SingleFlagBoxCount; ++number)
            view_.SetChecked(CheckBoxNumbered(number), false);
    }
    state_.FlagsTouched = true;
}

void EntryFormLogic::SingleFlagClick(int number)
{
    if (view_.Checked(CheckBoxNumbered(number)))
        view_.SetChecked(Control::CheckBox16, false);
    state_.FlagsTouched = true;
}

void EntryFormLogic::ShowFormReset()
{
    ResetEntryControls(state_, view_, ModeButtons::UncheckFirst);
    view_.SetEnabled(Control::Button1, true);
    state_.AdminTotal = CountFromCaption(view_.Text(Control::Label8));
    state_.AdminsWritten = 0;
    view_.SetText(Control::Button1, state_.AdminTotal >= 2 ? NextAdminCaption : LastAdminCaption);
}

void EntryFormLogic::Restart()
{
    view_.SetVisible(Control::Form1, false);
    view_.SetVisible(Control::Form2, true);
}

void EntryFormLogic::Close()
{
    view_.Close(Control::Form2);
}

void EntryFormLogic::Generate()
{
    velmarot::Generate(state_, view_, file_);
}

namespace {

int NumberAmong(Control control, Control first, int count)
{
    const int number = static_cast<int>(control) - static_cast<int>(first) + 1;
    return number >= 1 && number <= count ? number : 0;
}

bool RaiseClick(EntryFormLogic& logic, Control control)
{
    if (const int mode = NumberAmong(control, Control::RadioButton1, ModeButtonCount)) {
        logic.ChooseMode(static_cast<AdminMode>(mode));
        return true;
    }
    if (const int flag = NumberAmong(control, Control::CheckBox1, CheckBoxCount)) {
        if (flag == CheckBoxCount)
            logic.AllPrivilegesClick();
        else
            logic.SingleFlagClick(flag);
        return true;
    }
    switch (control) {
    case Control::Edit1:
    case Control::Edit2:
        logic.EditClick(control);
        return true;
    case Control::Button1:
        logic.Generate();
        return true;
    default:
        return false;
    }
}

}  // namespace

bool RaiseEntryEvent(EntryFormLogic& logic, Control control, EntryEvent event)
{
    switch (event) {
    case EntryEvent::Click:
        return RaiseClick(logic, control);
    case EntryEvent::Change:
        if (control != Control::Edit1 && control != Control::Edit2)
            return false;
        logic.EditChange(control);
        return true;
    case EntryEvent::Show:
        if (control != Control::Form1)
            return false;
        logic.ShowFormReset();
        return true;
    }
    return false;
}

}  // namespace velmarot
