// One press of the generate button, step by step. A step that ends the press leaves the form and
// the entry state exactly as they were, but for the caret: a refusal puts it in the field it is
// about, that field's text selected.
#include "core/Generate.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/AdminFile.h"
#include "core/AdminsCfgTarget.h"
#include "core/AdminsCfgWriter.h"
#include "core/FileCheck.h"
#include "core/LineRules.h"

namespace velmarot {
namespace {

constexpr Control FieldsInHidingOrder[] = {Control::Nick, Control::Identity, Control::NickLabel,
                                           Control::IdentityLabel, Control::FlagGroup};

void UncheckModeButtons(EntryView& view)
{
    for (int mode = 1; mode <= AdminModeCount; ++mode)
        view.SetChecked(ModeChoice(static_cast<AdminMode>(mode)), false);
}

// A validation message, and the field the user should mend, if one is to be seen.
struct Objection {
    std::string message;
    std::optional<Control> field;
};

// The fields are on the form only once a mode is chosen; then the first untouched one.
std::optional<Control> FirstUntouchedField(const EntryState& state)
{
    if (!state.ModeChosen)
        return std::nullopt;
    if (!state.NickTouched)
        return Control::Nick;
    if (!state.IdTouched)
        return Control::Identity;
    return std::nullopt;
}

// The input checks in the order they are reported; only the first failure is shown.
std::optional<Objection> MissingInput(const EntryState& state, const EntryView& view)
{
    if (!state.FlagsTouched || !state.ModeChosen || !state.NickTouched || !state.IdTouched)
        return Objection{EnterDataMessage, FirstUntouchedField(state)};
    if (view.Text(Control::Nick).empty())
        return Objection{EnterNickMessage, Control::Nick};
    if (view.Text(Control::Identity).empty())
        return Objection{EnterIdentityMessage, Control::Identity};
    return std::nullopt;
}

Control EditOf(EntryField field)
{
    switch (field) {
    case EntryField::Nick:
        return Control::Nick;
    case EntryField::Identity:
        return Control::Identity;
    case EntryField::Immunity:
        break;
    }
    return Control::Immunity;
}

// Once the box is closed the caret waits in the field to mend, whose text the next key replaces.
void Object(EntryView& view, const Objection& objection)
{
    view.MessageBox(objection.message, ErrorCaption);
    if (objection.field)
        view.FocusWithTextSelected(*objection.field);
}

void AnnounceWhatIsLeft(const EntryState& state, EntryView& view, const AdminFile& file)
{
    if (state.AdminsWritten == state.AdminTotal - 1)
        view.SetText(Control::GenerateButton, LastAdminCaption);
    if (state.AdminsWritten == state.AdminTotal) {
        // Where the file went, so that it can be found to be copied to the server.
        std::string done = FileWrittenMessage(file.FileName()) + "\n" + file.FullPath();
        // Written in place, the old list is not beside the file but in the user's state folder.
        if (const std::optional<std::string> kept = file.KeptCopyNote())
            done += "\n" + *kept;
        view.ShowMessage(done);
        view.ShowMessage(std::string(WhereToPutMessage) + "\n" + ServerTakesItUpMessage);
        view.SetEnabled(Control::GenerateButton, false);
    }
}

std::string BackupNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string() + BackupSuffix;
}

// Asked only when the file already holds admins; nothing when the user went back, or when the
// file could not be read, which is said.
std::optional<OldAdmins> WhatToDoWithOldAdmins(EntryView& view, AdminFile& file)
{
    const AdminFile::Held held = file.Content();
    if (held.failure) {
        view.MessageBox(*held.failure, ErrorCaption);
        return std::nullopt;
    }
    if (!HoldsAdmins(held.bytes))
        return OldAdmins::Replace;
    const std::vector<std::string> answers = {AddAnswer, ReplaceAnswer, CancelAnswer};
    const std::string question = OldAdminsQuestion(file.Path(), AdminLineCount(held.bytes), BackupNameOf(file.Path()));
    const std::optional<std::size_t> answer = view.Ask(question, OldAdminsCaption, answers, 0);
    if (answer == 0u)
        return OldAdmins::Keep;
    if (answer == 1u)
        return OldAdmins::Replace;
    return std::nullopt;
}

// Once a run, after the first nick-and-password admin is written; core.cfg beside the file, when
// the check has not read it already, tells whether the server has a password key.
void TellWhatThePasswordNeeds(EntryState& state, EntryView& view, const AdminEntry& entry, AdminFile& file)
{
    if (entry.Mode != AdminMode::NickPassword || state.PasswordNoticeGiven)
        return;
    state.PasswordNoticeGiven = true;
    if (!state.PassInfoVar)
        state.PassInfoVar = PassInfoVarBeside(file.FullPath(), file.Files());
    view.ShowMessage(PasswordNotice(state.PassInfoVar, entry.Identity));
}

// What Steam shows (a SteamID64, a profile's address) becomes the Steam ID SourceMod reads, put
// into the field for the user to see before anything is written: the press ends there.
bool ConvertWhatSteamShows(EntryState& state, EntryView& view, const AdminEntry& entry)
{
    const std::optional<std::string> converted = ConvertibleSteamId(entry);
    if (!converted)
        return false;
    SetProgramText(state, view, Control::Identity, *converted);
    state.TypedIdentities[static_cast<std::size_t>(AdminMode::SteamId) - 1] = *converted;
    state.IdPlaceholderArmed = false;
    view.ShowMessage(SteamIdConvertedMessage(*converted));
    view.FocusWithTextSelected(Control::Identity);
    return true;
}

// An identity the file already has: the user hears what SourceMod will make of the two lines and
// chooses. False when they went back to the form.
bool WriteRepeatedAdmin(EntryView& view, AdminFile& file, const AdminLine& line)
{
    const AdminFile::Held held = file.Content();
    const std::optional<std::string> note = RepeatedAdminNote(held.bytes, line);
    if (!note)
        return true;
    const std::vector<std::string> answers = {WriteAnywayAnswer, BackToFormAnswer};
    return view.Ask(RepeatedAdminQuestion(*note), RepeatedAdminCaption, answers, 0) == 0u;
}

// The admin's groups, asked for when admin_groups.cfg beside the file defines any; nothing when
// the user went back.
std::optional<std::vector<std::string>> ChosenGroups(EntryView& view, const std::optional<ServerGroups>& groups)
{
    if (!groups || groups->empty())
        return std::vector<std::string>{};
    return view.ChooseGroups(GroupNames(*groups));
}

// The admin as a section of its own, added to the file as it is at the moment of the write.
std::optional<std::string> WriteIntoAdminsCfg(EntryView& view, AdminFile& file, const AdminEntry& entry,
                                              bool firstOfRun, bool& wentBack)
{
    const std::optional<ServerGroups> groups = GroupsBeside(file.Path(), file.Files());
    std::optional<std::vector<std::string>> chosen = ChosenGroups(view, groups);
    if (!chosen) {
        wentBack = true;
        return std::nullopt;
    }
    const NewCfgAdmin admin = CfgAdminOf(entry, std::move(*chosen));
    return file.WriteWhole(
        [&](const std::optional<std::string>& current) {
            CfgWrite added = AddAdminToAdminsCfg(current, admin, groups);
            return WholeContent{std::move(added.bytes), std::move(added.refusal)};
        },
        firstOfRun);
}

// The admin's line, after the questions a line brings: what to do with the admins the file
// already holds, and an identity it already has.
std::optional<std::string> WriteIntoSimpleList(EntryView& view, AdminFile& file, const AdminEntry& entry,
                                               bool firstOfRun, bool& wentBack)
{
    OldAdmins old = OldAdmins::Replace;
    if (firstOfRun) {
        const std::optional<OldAdmins> answer = WhatToDoWithOldAdmins(view, file);
        if (!answer) {
            wentBack = true;  // gone back, or the file unread, which is said
            return std::nullopt;
        }
        old = *answer;
    }
    const AdminLine line = ComposeAdminLine(entry);
    const bool addsToAdmins = !firstOfRun || old == OldAdmins::Keep;
    if (addsToAdmins && !WriteRepeatedAdmin(view, file, line)) {
        wentBack = true;
        return std::nullopt;
    }
    return file.Write(line, firstOfRun, old);
}

}  // namespace

AdminEntry ReadAdminEntry(const EntryState& state, const EntryView& view)
{
    AdminEntry entry;
    entry.Mode = state.Mode;
    entry.Nick = view.Text(Control::Nick);
    entry.Identity = view.Text(Control::Identity);
    entry.Immunity = view.Text(Control::Immunity);
    entry.AllPrivileges = view.Checked(Control::AllPrivileges);
    for (int flag = 1; flag <= FlagBoxCount; ++flag)
        entry.SetFlag(static_cast<std::size_t>(flag), view.Checked(FlagBox(flag)));
    return entry;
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
    SetProgramText(state, view, Control::Nick, SampleNick);
    state.NickPlaceholderArmed = true;
    for (Control field : FieldsInHidingOrder)
        view.SetVisible(field, false);
    for (int flag = 1; flag <= FlagBoxCount; ++flag)
        view.SetChecked(FlagBox(flag), false);  // a box that was checked raises its click
    view.SetChecked(Control::AllPrivileges, false);
    if (modeButtons == ModeButtons::UncheckLast)
        UncheckModeButtons(view);
    SetProgramText(state, view, Control::Immunity, "");
    // Last, so whatever the events above wrote into the touched flags is wiped too.
    state.ClearTouched();
}

void NextEntryReset(EntryState& state, EntryView& view)
{
    ResetEntryControls(state, view, ModeButtons::UncheckLast);
}

void Generate(EntryState& state, EntryView& view, AdminFile& file)
{
    if (auto missing = MissingInput(state, view)) {
        Object(view, *missing);
        return;
    }
    const AdminEntry entry = ReadAdminEntry(state, view);
    if (ConvertWhatSteamShows(state, view, entry))
        return;
    if (auto refusal = RefusalOf(entry)) {
        Object(view, {refusal->message, EditOf(refusal->field)});
        return;
    }

    ++state.AdminsWritten;
    if (state.AdminsWritten > state.AdminTotal)
        return;  // the run is complete; the count stays, nothing is written

    const bool firstOfRun = state.AdminsWritten == 1 || state.TargetChosen;
    bool wentBack = false;
    const std::optional<std::string> failure =
        file.Format() == AdminFormat::AdminsCfg ? WriteIntoAdminsCfg(view, file, entry, firstOfRun, wentBack)
                                                : WriteIntoSimpleList(view, file, entry, firstOfRun, wentBack);
    if (wentBack || failure) {
        // Undo the count so the entry, still on the form, can be written again once mended.
        --state.AdminsWritten;
        if (failure)
            view.MessageBox(*failure, ErrorCaption);
        return;
    }
    state.TargetChosen = false;

    NextEntryReset(state, view);
    TellWhatThePasswordNeeds(state, view, entry, file);
    AnnounceWhatIsLeft(state, view, file);
}

}  // namespace velmarot
