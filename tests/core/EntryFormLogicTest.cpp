// The entry form's handler logic through the fake view, which raises the form's own events into
// it: the mode choice, its samples and each mode's typed identity, the one-time wipe, the
// touched flags, the flag exclusion, the resets, the key filter, the restart and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FakeEntryView.h"
#include "TempDirectory.h"
#include "core/EntryForm.h"
#include "core/Generate.h"

namespace velmarot {
namespace {

using testing::FakeEntryView;

class EntryFormLogicTest : public ::testing::Test {
protected:
    void SetUp() override { view.StartRun(3); }

    testing::TempDirectory directory;
    EntryState state;
    FakeEntryView view{state};
};

TEST_F(EntryFormLogicTest, ModeChoiceShowsTheFieldsWithTheModesSampleAndMasksOnlyThePassword)
{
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
        view.ClickModeButton(row.mode);
        EXPECT_EQ(view.Text(Control::IdentityLabel), row.caption);
        EXPECT_EQ(view.Text(Control::Identity), row.sample);
        EXPECT_EQ(state.Mode, row.mode);
        EXPECT_TRUE(state.ModeChosen);
        EXPECT_EQ(view.Masked(Control::Identity), row.mode == AdminMode::NickPassword);
        for (Control c : {Control::NickLabel, Control::IdentityLabel, Control::Nick, Control::Identity, Control::FlagGroup})
            EXPECT_TRUE(view.Visible(c));
    }
}

// Whatever the field held before, and whatever change events putting the sample there raised,
// a field holding the program's sample is untouched, and its next click wipes it.
TEST_F(EntryFormLogicTest, ASampleTheModeChoicePutsInTheFieldNeverCountsAsTouched)
{
    AdminFile file(directory.File("admins_simple.ini"));
    const std::vector<std::pair<const char*, std::function<void()>>> before = {
        {"nothing", [] {}},
        {"the other mode's sample", [&] { view.ClickModeButton(AdminMode::IpAddress); }},
        {"a typed identity in another mode",
         [&] {
             view.ClickModeButton(AdminMode::NickPassword);
             view.Type(Control::Identity, "typed");
         }},
        {"a wiped field", [&] {
             view.ClickModeButton(AdminMode::IpAddress);
             view.ClickEdit(Control::Identity);
         }},
        {"the last admin's identity, hidden", [&] {
             view.Describe(AdminMode::IpAddress, "n", "10.0.0.1", "", {1});
             Generate(state, view, file);
             ASSERT_EQ(state.AdminsWritten, 1);
         }},
    };
    for (const auto& [name, happen] : before) {
        SCOPED_TRACE(name);
        view.StartRun(3);
        happen();
        view.ClickModeButton(AdminMode::SteamId);
        EXPECT_EQ(view.Text(Control::Identity), "STEAM_0:1:234567");
        EXPECT_FALSE(state.IdTouched);
        EXPECT_TRUE(state.IdPlaceholderArmed);
        view.ClickEdit(Control::Identity);
        EXPECT_EQ(view.Text(Control::Identity), "");
        EXPECT_TRUE(state.IdTouched);  // the user's click
    }
}

// Each mode keeps what the user typed in it during this admin; one with nothing typed, or typed
// down to nothing, offers its sample; the next admin starts from the samples.
TEST_F(EntryFormLogicTest, EachModeGivesBackWhatWasTypedInItDuringThisAdmin)
{
    view.ClickModeButton(AdminMode::SteamId);
    view.ClickEdit(Control::Identity);
    view.Type(Control::Identity, "STEAM_0:0:77");
    view.ClickModeButton(AdminMode::IpAddress);
    EXPECT_EQ(view.Text(Control::Identity), "192.168.1.2");
    view.Type(Control::Identity, "10.0.0.9");  // typed over the sample selected by Tab

    const struct {
        AdminMode mode;
        const char* text;
        bool typed;
    } rounds[] = {
        {AdminMode::SteamId, "STEAM_0:0:77", true},
        {AdminMode::NickPassword, "GoRRi7aX", false},
        {AdminMode::IpAddress, "10.0.0.9", true},
        {AdminMode::SteamId, "STEAM_0:0:77", true},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.text);
        view.ClickModeButton(round.mode);
        EXPECT_EQ(view.Text(Control::Identity), round.text);
        EXPECT_EQ(state.IdTouched, round.typed);
        EXPECT_EQ(state.IdPlaceholderArmed, !round.typed);
    }
    view.ClickEdit(Control::Identity);  // a click to mend it keeps what was typed
    EXPECT_EQ(view.Text(Control::Identity), "STEAM_0:0:77");

    view.Type(Control::Identity, "");
    view.ClickModeButton(AdminMode::IpAddress);
    view.ClickModeButton(AdminMode::SteamId);
    EXPECT_EQ(view.Text(Control::Identity), "STEAM_0:1:234567");
    EXPECT_FALSE(state.IdTouched);

    AdminFile file(directory.File("admins_simple.ini"));
    view.Describe(AdminMode::IpAddress, "n", "10.0.0.1", "", {1});
    Generate(state, view, file);
    ASSERT_EQ(state.AdminsWritten, 1);
    view.ClickModeButton(AdminMode::IpAddress);
    EXPECT_EQ(view.Text(Control::Identity), "192.168.1.2");
    EXPECT_FALSE(state.IdTouched);
}

TEST_F(EntryFormLogicTest, SampleIsWipedOnlyOnTheFirstClickAndAModeChangeRearmsOnlyTheIdentity)
{
    view.ClickModeButton(AdminMode::SteamId);
    view.ClickEdit(Control::Nick);
    EXPECT_EQ(view.Text(Control::Nick), "");
    EXPECT_TRUE(state.NickTouched);
    view.Type(Control::Nick, "Ник");
    view.ClickEdit(Control::Nick);
    EXPECT_EQ(view.Text(Control::Nick), "Ник");

    view.ClickEdit(Control::Identity);
    view.Type(Control::Identity, "STEAM_0:0:1");
    view.ClickModeButton(AdminMode::SteamId);  // the checked mode again: nothing happens
    view.ClickEdit(Control::Identity);
    EXPECT_EQ(view.Text(Control::Identity), "STEAM_0:0:1");

    view.ClickModeButton(AdminMode::NickPassword);
    EXPECT_EQ(view.Text(Control::Identity), "GoRRi7aX");
    view.ClickEdit(Control::Identity);
    EXPECT_EQ(view.Text(Control::Identity), "");
    view.ClickEdit(Control::Nick);
    EXPECT_EQ(view.Text(Control::Nick), "Ник");
}

// Tab into a field gives no click: typing over the sample there, then clicking to mend a letter,
// keeps what was typed; so does deleting the sample down to nothing.
TEST_F(EntryFormLogicTest, TypingAfterTabDisarmsTheWipeSoAClickKeepsTheText)
{
    view.ClickModeButton(AdminMode::SteamId);
    for (const Control edit : {Control::Nick, Control::Identity}) {
        SCOPED_TRACE(static_cast<int>(edit));
        view.Type(edit, "Typed after Tab");
        view.ClickEdit(edit);
        EXPECT_EQ(view.Text(edit), "Typed after Tab");
    }
    view.ClickModeButton(AdminMode::IpAddress);  // a new sample, wiped by the next click
    view.Type(Control::Identity, "192.168.1.");       // its last digit deleted
    view.ClickEdit(Control::Identity);
    EXPECT_EQ(view.Text(Control::Identity), "192.168.1.");

    view.StartRun(1);  // the reset puts the nick's sample back, and arms its wipe
    view.ClickEdit(Control::Nick);
    EXPECT_EQ(view.Text(Control::Nick), "");
}

TEST_F(EntryFormLogicTest, AllPrivilegesAndTheSingleFlagsExcludeEachOther)
{
    view.ClickModeButton(AdminMode::SteamId);
    for (int n : {2, 7, 15})
        view.ClickCheckBox(n);
    view.ClickCheckBox(testing::AllPrivilegesBox);
    EXPECT_TRUE(view.Checked(Control::AllPrivileges));
    for (int flag = 1; flag <= FlagBoxCount; ++flag)
        EXPECT_FALSE(view.Checked(FlagBox(flag))) << flag;

    view.ClickCheckBox(4);
    EXPECT_TRUE(view.Checked(FlagBox(4)));
    EXPECT_FALSE(view.Checked(Control::AllPrivileges));

    state.FlagsTouched = false;
    view.ClickCheckBox(4);  // a click that leaves the box unchecked still counts
    EXPECT_TRUE(state.FlagsTouched);
}

TEST_F(EntryFormLogicTest, ShowingTheFormStartsARunFromNothingWhateverTheLastOneLeft)
{
    view.Describe(AdminMode::NickPassword, "Half", "done", "5", {1, 2});
    view.SetEnabled(Control::GenerateButton, false);
    for (const int total : {1, 4}) {
        SCOPED_TRACE(total);
        view.StartRun(total);
        EXPECT_EQ(state.Mode, AdminMode::None);
        EXPECT_FALSE(state.ModeChosen);
        EXPECT_FALSE(state.FlagsTouched);
        EXPECT_FALSE(state.NickTouched);
        EXPECT_FALSE(state.IdTouched);
        EXPECT_TRUE(state.NickPlaceholderArmed);
        EXPECT_EQ(state.AdminTotal, total);
        EXPECT_EQ(state.AdminsWritten, 0);
        EXPECT_TRUE(view.Enabled(Control::GenerateButton));
        EXPECT_EQ(view.Text(Control::GenerateButton), total >= 2 ? NextAdminCaption : LastAdminCaption);
        EXPECT_EQ(view.Text(Control::Nick), "Brelk");
        EXPECT_EQ(view.Text(Control::Immunity), "");
        EXPECT_FALSE(view.Checked(ModeChoice(AdminMode::NickPassword)));
        EXPECT_FALSE(view.Checked(FlagBox(1)));
        EXPECT_FALSE(view.Visible(Control::FlagGroup));
    }
}

// Each mode choice and each single flag's box is a control of its own, found back from it, and
// none of them is the box of all privileges or any other control.
TEST(EntryViewNames, EachModeChoiceAndFlagBoxNamesOneControlFoundBackFromIt)
{
    std::vector<Control> named;
    for (const AdminMode mode : {AdminMode::SteamId, AdminMode::IpAddress, AdminMode::NickPassword}) {
        EXPECT_EQ(ModeChosenBy(ModeChoice(mode)), mode);
        EXPECT_EQ(FlagOfBox(ModeChoice(mode)), 0);
        named.push_back(ModeChoice(mode));
    }
    for (int flag = 1; flag <= FlagBoxCount; ++flag) {
        EXPECT_EQ(FlagOfBox(FlagBox(flag)), flag);
        EXPECT_EQ(ModeChosenBy(FlagBox(flag)), std::nullopt) << flag;
        named.push_back(FlagBox(flag));
    }
    for (const Control other : {Control::EntryForm, Control::CountDialog, Control::NickLabel,
                                Control::IdentityLabel, Control::Nick, Control::Identity,
                                Control::Immunity, Control::AllPrivileges, Control::FlagGroup,
                                Control::GenerateButton}) {
        SCOPED_TRACE(static_cast<int>(other));
        EXPECT_EQ(FlagOfBox(other), 0);
        EXPECT_EQ(ModeChosenBy(other), std::nullopt);
        named.push_back(other);
    }
    std::sort(named.begin(), named.end());
    EXPECT_EQ(std::adjacent_find(named.begin(), named.end()), named.end());
    EXPECT_EQ(named.size(), ControlCount);
}

TEST(ImmunityKeyFilter, LetsThroughOnlyAsciiDigitsAndBackspace)
{
    const struct {
        char32_t typed;
        bool passes;
    } rows[] = {
        {U'0', true}, {U'7', true}, {U'9', true}, {8, true},   {U'a', false}, {U' ', false},
        {U'-', false}, {U'+', false}, {U'ж', false}, {U'٣', false}, {0x1D7D8, false}, {13, false},
    };
    for (const auto& row : rows) {
        char32_t key = row.typed;
        FilterImmunityKey(key);
        EXPECT_EQ(key, row.passes ? row.typed : 0) << static_cast<unsigned>(row.typed);
    }
}

TEST_F(EntryFormLogicTest, RestartShowsTheCountDialogAndCloseClosesIt)
{
    view.Logic().Restart();
    EXPECT_FALSE(view.Visible(Control::EntryForm));
    EXPECT_TRUE(view.Visible(Control::CountDialog));
    EXPECT_EQ(state.AdminTotal, 3);  // nothing of the run is undone
    view.Logic().Close();
    EXPECT_EQ(view.closed, std::vector{Control::CountDialog});
}

}  // namespace
}  // namespace velmarot
