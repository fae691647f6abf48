// The entry form's scenarios, each a person's steps and what they see: the mode choice and its
// samples, the one-time wipe, the touched flags, the flag exclusion, the reset on showing, the
// restart and closing.
#include "EntryScenarios.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "EntryUser.h"
#include "core/AdminFile.h"

namespace velmarot::testing {
namespace {

// A run of its own: from the entry form the way back to the count dialog is the menu's restart.
void NewRun(EntryUser& user, int total)
{
    if (user.Seen(Control::EntryForm))
        user.Restart();
    user.StartRun(total);
}

void ModeChoiceShowsTheFieldsWithTheModesSampleAndMasksOnlyThePassword(EntryUser& user)
{
    NewRun(user, 1);
    EXPECT_FALSE(user.Seen(Control::Nick));
    EXPECT_FALSE(user.Seen(Control::FlagGroup));
    const struct {
        AdminMode mode;
        const char* caption;
        const char* sample;
    } rows[] = {
        {AdminMode::IpAddress, "IP адрес", "192.168.1.2"},
        {AdminMode::NickPassword, "Пароль", "GoRRi7aX"},
        {AdminMode::SteamId, "Steam ID", "STEAM_0:1:234567"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        user.ChooseMode(row.mode);
        EXPECT_EQ(user.Text(Control::IdentityLabel), row.caption);
        EXPECT_EQ(user.Text(Control::Identity), row.sample);
        EXPECT_EQ(user.State().Mode, row.mode);
        EXPECT_TRUE(user.State().ModeChosen);
        EXPECT_EQ(user.Masked(Control::Identity), row.mode == AdminMode::NickPassword);
        for (const Control c : {Control::NickLabel, Control::IdentityLabel, Control::Nick, Control::Identity,
                                Control::FlagGroup, Control::Immunity})
            EXPECT_TRUE(user.Seen(c)) << static_cast<int>(c);
    }
}

// Whatever the field held before, and whatever change events putting the sample there raised,
// a field holding the program's sample is untouched, and its next click wipes it.
void ASampleTheModeChoicePutsInTheFieldNeverCountsAsTouched(EntryUser& user)
{
    const std::pair<const char*, std::function<void()>> before[] = {
        {"nothing: the field holds the Steam ID sample already", [] {}},
        {"the other mode's sample", [&] {
             user.ChooseMode(AdminMode::SteamId);
             user.ChooseMode(AdminMode::IpAddress);
             EXPECT_EQ(user.Text(Control::Identity), "192.168.1.2");
             EXPECT_FALSE(user.State().IdTouched);
         }},
        {"a typed identity in another mode", [&] {
             user.ChooseMode(AdminMode::NickPassword);
             user.ClickField(Control::Identity);
             user.Type(Control::Identity, "typed");
         }},
        {"a wiped field", [&] {
             user.ChooseMode(AdminMode::IpAddress);
             user.ClickField(Control::Identity);
         }},
        {"the last admin's identity, hidden", [&] {
             DescribeAdmin(user, AdminMode::IpAddress, "n", "10.0.0.1", "", {1});
             user.PressGenerate();
             ASSERT_EQ(user.State().AdminsWritten, 1);
         }},
    };
    for (const auto& [name, happen] : before) {
        SCOPED_TRACE(name);
        NewRun(user, 3);
        happen();
        user.ChooseMode(AdminMode::SteamId);
        EXPECT_EQ(user.Text(Control::Identity), "STEAM_0:1:234567");
        EXPECT_FALSE(user.State().IdTouched);
        EXPECT_TRUE(user.State().IdPlaceholderArmed);
        user.ClickField(Control::Identity);
        EXPECT_EQ(user.Text(Control::Identity), "");
        EXPECT_TRUE(user.State().IdTouched);  // the user's click
    }
}

void SampleIsWipedOnlyOnTheFirstClickAndAModeChangeRearmsOnlyTheIdentity(EntryUser& user)
{
    const struct {
        AdminMode mode;
        const char* sample;
    } others[] = {
        {AdminMode::IpAddress, "192.168.1.2"},
        {AdminMode::NickPassword, "GoRRi7aX"},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.sample);
        NewRun(user, 1);
        user.ChooseMode(AdminMode::SteamId);
        user.ClickField(Control::Nick);
        EXPECT_EQ(user.Text(Control::Nick), "");
        EXPECT_TRUE(user.State().NickTouched);
        user.Type(Control::Nick, "Ник");
        user.ClickField(Control::Nick);
        EXPECT_EQ(user.Text(Control::Nick), "Ник");

        user.ClickField(Control::Identity);
        user.Type(Control::Identity, "STEAM_0:0:1");
        user.ClickField(Control::Identity);
        EXPECT_EQ(user.Text(Control::Identity), "STEAM_0:0:1");

        user.ChooseMode(AdminMode::SteamId);  // the checked mode again: nothing happens
        EXPECT_EQ(user.Text(Control::Identity), "STEAM_0:0:1");
        user.ClickField(Control::Identity);
        EXPECT_EQ(user.Text(Control::Identity), "STEAM_0:0:1");

        user.ChooseMode(other.mode);  // another mode: its sample, and the wipe is armed again
        EXPECT_EQ(user.Text(Control::Identity), other.sample);
        user.ClickField(Control::Identity);
        EXPECT_EQ(user.Text(Control::Identity), "");
        EXPECT_EQ(user.Text(Control::Nick), "Ник");  // the nick is not re-armed
        user.ClickField(Control::Nick);
        EXPECT_EQ(user.Text(Control::Nick), "Ник");
    }
}

void AllPrivilegesAndTheSingleFlagsExcludeEachOther(EntryUser& user)
{
    NewRun(user, 1);
    user.ChooseMode(AdminMode::SteamId);
    for (const int n : {2, 7, 15})
        user.ClickBox(n);
    user.ClickBox(AllPrivilegesBox);
    EXPECT_TRUE(user.Checked(Control::AllPrivileges));
    for (int flag = 1; flag <= FlagBoxCount; ++flag)
        EXPECT_FALSE(user.Checked(FlagBox(flag))) << flag;

    user.ClickBox(4);
    EXPECT_TRUE(user.Checked(FlagBox(4)));
    EXPECT_FALSE(user.Checked(Control::AllPrivileges));

    user.State().FlagsTouched = false;
    user.ClickBox(4);  // a click that leaves the box unchecked still counts
    EXPECT_FALSE(user.Checked(FlagBox(4)));
    EXPECT_TRUE(user.State().FlagsTouched);
}

// An admin half described and abandoned, or a whole run written and its button disabled: the
// next showing starts from nothing either way, for a run of one admin or of several.
void ShowingTheFormStartsARunFromNothingWhateverTheLastOneLeft(EntryUser& user)
{
    const std::pair<const char*, std::function<void()>> before[] = {
        {"an abandoned admin", [&] {
             NewRun(user, 3);
             EXPECT_EQ(user.Text(Control::GenerateButton), "След. админ!");
             DescribeAdmin(user, AdminMode::NickPassword, "Half", "done", "5", {1, 2});
         }},
        {"a finished run", [&] {
             // A file with admins would be asked about; what is shown here is the form's reset.
             std::filesystem::remove(AdminFileName);
             NewRun(user, 1);
             DescribeAdmin(user, AdminMode::IpAddress, "n", "10.0.0.1", "", {1});
             const std::size_t shown = user.MessagesShown();
             user.PressGenerate();
             EXPECT_EQ(user.MessagesShown(), shown + 2);  // where the file is, and where it goes
             EXPECT_FALSE(user.Enabled(Control::GenerateButton));
         }},
    };
    for (const auto& [name, happen] : before) {
        for (const int total : {1, 4}) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(total);
            happen();
            user.Restart();
            EXPECT_FALSE(user.Seen(Control::EntryForm));
            EXPECT_TRUE(user.Seen(Control::CountDialog));
            user.StartRun(total);

            const EntryState& state = user.State();
            EXPECT_EQ(state.Mode, AdminMode::None);
            EXPECT_FALSE(state.ModeChosen);
            EXPECT_FALSE(state.FlagsTouched);
            EXPECT_FALSE(state.NickTouched);
            EXPECT_FALSE(state.IdTouched);
            EXPECT_TRUE(state.NickPlaceholderArmed);
            EXPECT_EQ(state.AdminTotal, total);
            EXPECT_EQ(state.AdminsWritten, 0);
            EXPECT_TRUE(user.Enabled(Control::GenerateButton));
            const char* const caption = total >= 2 ? "След. админ!" : "Сгенерировать!";
            EXPECT_EQ(user.Text(Control::GenerateButton), caption);
            EXPECT_EQ(user.Text(Control::Nick), "Brelk");
            EXPECT_EQ(user.Text(Control::Immunity), "");
            for (const AdminMode mode : {AdminMode::SteamId, AdminMode::IpAddress, AdminMode::NickPassword})
                EXPECT_FALSE(user.Checked(ModeChoice(mode))) << static_cast<int>(mode);
            for (int flag = 1; flag <= FlagBoxCount; ++flag)
                EXPECT_FALSE(user.Checked(FlagBox(flag))) << flag;
            EXPECT_FALSE(user.Checked(Control::AllPrivileges));
            EXPECT_FALSE(user.Seen(Control::FlagGroup));
        }
    }
}

// The restart undoes nothing of the run; closing the entry form ends the program.
void RestartShowsTheCountDialogAndClosingTheEntryFormEndsTheProgram(EntryUser& user)
{
    NewRun(user, 3);
    user.Restart();
    EXPECT_FALSE(user.Seen(Control::EntryForm));
    EXPECT_TRUE(user.Seen(Control::CountDialog));
    EXPECT_EQ(user.State().AdminTotal, 3);

    user.StartRun(1);
    EXPECT_FALSE(user.ProgramEnded());
    user.CloseEntryForm();
    EXPECT_TRUE(user.ProgramEnded());
}

}  // namespace

const std::vector<EntryScenario>& EntryScenarios()
{
    static const std::vector<EntryScenario> scenarios = {
#define VELMAROT_SCENARIO(name) {#name, name}
        VELMAROT_SCENARIO(ModeChoiceShowsTheFieldsWithTheModesSampleAndMasksOnlyThePassword),
        VELMAROT_SCENARIO(ASampleTheModeChoicePutsInTheFieldNeverCountsAsTouched),
        VELMAROT_SCENARIO(SampleIsWipedOnlyOnTheFirstClickAndAModeChangeRearmsOnlyTheIdentity),
        VELMAROT_SCENARIO(AllPrivilegesAndTheSingleFlagsExcludeEachOther),
        VELMAROT_SCENARIO(ShowingTheFormStartsARunFromNothingWhateverTheLastOneLeft),
        VELMAROT_SCENARIO(RestartShowsTheCountDialogAndClosingTheEntryFormEndsTheProgram),
#undef VELMAROT_SCENARIO
    };
    return scenarios;
}

}  // namespace velmarot::testing
