// The entry form's handler logic, step by step in the order the form's behaviour fixes.
#include "core/EntryForm.h"

#include <cstddef>
#include <optional>
#include <string>

#include "core/AdminFile.h"
#include "core/AdminsCfgTarget.h"
#include "core/FileCheck.h"
#include "core/Generate.h"

namespace velmarot {
namespace {

struct ModeDesign {
    AdminMode mode;
    const char* identityCaption;
    const char* sample;
};

constexpr ModeDesign Modes[] = {
    {AdminMode::SteamId, SteamIdCaption, SampleSteamId},
    {AdminMode::IpAddress, IpAddressCaption, SampleAddress},
    {AdminMode::NickPassword, PasswordCaption, SamplePassword},
};

const ModeDesign& DesignOf(AdminMode mode)
{
    return Modes[static_cast<int>(mode) - 1];
}

constexpr Control ModeFields[] = {Control::NickLabel, Control::IdentityLabel, Control::Nick,
                                  Control::Identity, Control::FlagGroup};

constexpr char32_t BackspaceKey = 8;

}  // namespace

void FilterImmunityKey(char32_t& key)
{
    // Digits in the C locale are exactly 0 to 9; no letter or digit of another script passes.
    const bool digit = key >= U'0' && key <= U'9';
    if (!digit && key != BackspaceKey)
        key = 0;
}

void EntryFormLogic::ChooseMode(AdminMode mode)
{
    const ModeDesign& row = DesignOf(mode);
    state_.ModeChosen = true;
    view_.SetText(Control::IdentityLabel, row.identityCaption);
    const std::string& typed = state_.TypedIdentities[static_cast<std::size_t>(row.mode) - 1];
    const bool typedBefore = !typed.empty();
    SetProgramText(state_, view_, Control::Identity, typedBefore ? typed : std::string(row.sample));
    // What the user typed is theirs again and a click keeps it; a sample is the program's, so
    // the field is untouched and the next click wipes it.
    state_.IdTouched = typedBefore;
    state_.IdPlaceholderArmed = !typedBefore;
    state_.Mode = row.mode;
    for (Control field : ModeFields)
        view_.SetVisible(field, true);
    // A password is masked, and masked again on every choice of the mode.
    view_.SetMasked(Control::Identity, mode == AdminMode::NickPassword);
}

void EntryFormLogic::EditClick(Control edit)
{
    const bool nick = edit == Control::Nick;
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
    const bool nick = edit == Control::Nick;
    (nick ? state_.NickPlaceholderArmed : state_.IdPlaceholderArmed) = false;
    (nick ? state_.NickTouched : state_.IdTouched) = true;
    if (!nick && state_.Mode != AdminMode::None)
        state_.TypedIdentities[static_cast<std::size_t>(state_.Mode) - 1] = view_.Text(Control::Identity);
}

void EntryFormLogic::AllPrivilegesClick()
{
    if (view_.Checked(Control::AllPrivileges)) {
        for (int flag = 1; flag <= FlagBoxCount; ++flag)
            view_.SetChecked(FlagBox(flag), false);
    }
    state_.FlagsTouched = true;
}

void EntryFormLogic::SingleFlagClick(int flag)
{
    if (view_.Checked(FlagBox(flag)))
        view_.SetChecked(Control::AllPrivileges, false);
    state_.FlagsTouched = true;
}

void EntryFormLogic::ShowFormReset()
{
    ResetEntryControls(state_, view_, ModeButtons::UncheckFirst);
    view_.SetEnabled(Control::GenerateButton, true);
    state_.AdminTotal = view_.ChosenAdminCount();
    state_.AdminsWritten = 0;
    state_.PasswordNoticeGiven = false;
    view_.SetText(Control::GenerateButton, state_.AdminTotal >= 2 ? NextAdminCaption : LastAdminCaption);
}

void EntryFormLogic::Restart()
{
    view_.SetVisible(Control::EntryForm, false);
    view_.SetVisible(Control::CountDialog, true);
}

void EntryFormLogic::Close()
{
    view_.Close(Control::CountDialog);
}

void EntryFormLogic::Generate()
{
    velmarot::Generate(state_, view_, file_);
}

void EntryFormLogic::ChooseFile()
{
    const std::optional<std::string> chosen = view_.ChooseFileToOpen(file_.FullPath());
    if (!chosen)
        return;
    const TargetFormat target = FormatOfTarget(*chosen, file_.Files());
    if (!target.format) {
        view_.MessageBox(target.refusal, ErrorCaption);  // the run goes on writing where it did
        return;
    }
    file_.Retarget(*chosen, *target.format);
    state_.TargetChosen = true;
    state_.PassInfoVar.reset();  // the new file's folder has its own core.cfg, or none
}

void EntryFormLogic::CheckFile()
{
    const std::string& path = file_.FullPath();
    const ServerFileCheck check = CheckServerFile(path, file_.Files());
    if (check.passInfoVar)
        state_.PassInfoVar = check.passInfoVar;
    view_.ShowReport(CheckReportTitle(path), check.report);
}

namespace {

bool IsTextField(Control control)
{
    return control == Control::Nick || control == Control::Identity;
}

bool RaiseClick(EntryFormLogic& logic, Control control)
{
    if (const std::optional<AdminMode> mode = ModeChosenBy(control)) {
        logic.ChooseMode(*mode);
        return true;
    }
    if (const int flag = FlagOfBox(control)) {
        logic.SingleFlagClick(flag);
        return true;
    }
    if (IsTextField(control)) {
        logic.EditClick(control);
        return true;
    }
    switch (control) {
    case Control::AllPrivileges:
        logic.AllPrivilegesClick();
        return true;
    case Control::GenerateButton:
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
        if (!IsTextField(control))
            return false;
        logic.EditChange(control);
        return true;
    case EntryEvent::Show:
        if (control != Control::EntryForm)
            return false;
        logic.ShowFormReset();
        return true;
    }
    return false;
}

}  // namespace velmarot
