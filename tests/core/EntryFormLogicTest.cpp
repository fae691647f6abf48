// The entry form's handler logic through the fake view, which raises the form's own events into
// it: the mode choice, its samples and each mode's typed identity, the one-time wipe, the
// touched flags, the flag exclusion, the resets, the key filter, the restart and closing.
#include <gtest/gtest.h>

#include <functional>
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
        EXPECT_EQ(view.Text(Control::Label2), row.caption);
        EXPECT_EQ(view.Text(Control::Edit2), row.sample);
        EXPECT_EQ(state.Mode, row.mode);
        EXPECT_TRUE(state.ModeChosen);
        EXPECT_EQ(view.Masked(Control::Edit2), row.mode == AdminMode::NickPassword);
        for (Control c : {Control::Label1, Control::Label2, Control::Edit1, Control::Edit2, Control::GroupBox1})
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
             view.Type(Control::Edit2, "typed");
         }},
        {"a wiped field", [&] {
             view.ClickModeButton(AdminMode::IpAddress);
             view.ClickEdit(Control::Edit2);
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
        EXPECT_EQ(view.Text(Control::Edit2), "STEAM_0:1:234567");
        EXPECT_FALSE(state.IdTouched);
        EXPECT_TRUE(state.IdPlaceholderArmed);
        view.ClickEdit(Control::Edit2);
        EXPECT_EQ(view.Text(Control::Edit2), "");
        EXPECT_TRUE(state.IdTouched);  // the user's click
    }
}

// Each mode keeps what the user typed in it during this admin; one with nothing typed, or typed
// down to nothing, offers its sample; the next admin starts from the samples.
TEST_F(EntryFormLogicTest, EachModeGivesBackWhatWasTypedInItDuringThisAdmin)
{
    view.ClickModeButton(AdminMode::SteamId);
    view.ClickEdit(Control::Edit2);
    view.Type(Control::Edit2, "STEAM_0:0:77");
    view.ClickModeButton(AdminMode::IpAddress);
    EXPECT_EQ(view.Text(Control::Edit2), "192.168.1.2");
    view.Type(Control::Edit2, "10.0.0.9");  // typed over the sample selected by Tab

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
        EXPECT_EQ(view.Text(Control::Edit2), round.text);
        EXPECT_EQ(state.IdTouched, round.typed);
        EXPECT_EQ(state.IdPlaceholderArmed, !round.typed);
    }
    view.ClickEdit(Control::Edit2);  // a click to mend it keeps what was typed
    EXPECT_EQ(view.Text(Control::Edit2), "STEAM_0:0:77");

    view.Type(Control::Edit2, "");
    view.ClickModeButton(AdminMode::IpAddress);
    view.ClickModeButton(AdminMode::SteamId);
    EXPECT_EQ(view.Text(Control::Edit2), "STEAM_0:1:234567");
    EXPECT_FALSE(state.IdTouched);

    AdminFile file(directory.File("admins_simple.ini"));
    view.Describe(AdminMode::IpAddress, "n", "10.0.0.1", "", {1});
    Generate(state, view, file);
    ASSERT_EQ(state.AdminsWritten, 1);
    view.ClickModeButton(AdminMode::IpAddress);
    EXPECT_EQ(view.Text(Control::Edit2), "192.168.1.2");
    EXPECT_FALSE(state.IdTouched);
}

TEST_F(EntryFormLogicTest, SampleIsWipedOnlyOnTheFirstClickAndAModeChangeRearmsOnlyTheIdentity)
{
    view.ClickModeButton(AdminMode::SteamId);
    view.ClickEdit(Control::Edit1);
    EXPECT_EQ(view.Text(Control::Edit1), "");
    EXPECT_TRUE(state.NickTouched);
    view.Type(Control::Edit1, "Ник");
    view.ClickEdit(Control::Edit1);
    EXPECT_EQ(view.Text(Control::Edit1), "Ник");

    view.ClickEdit(Control::Edit2);
    view.Type(Control::Edit2, "STEAM_0:0:1");
    view.ClickModeButton(AdminMode::SteamId);  // the checked mode again: nothing happens
    view.ClickEdit(Control::Edit2);
    EXPECT_EQ(view.Text(Control::Edit2), "STEAM_0:0:1");

    view.ClickModeButton(AdminMode::NickPassword);
    EXPECT_EQ(view.Text(Control::Edit2), "GoRRi7aX");
    view.ClickEdit(Control::Edit2);
    EXPECT_EQ(view.Text(Control::Edit2), "");
    view.ClickEdit(Control::Edit1);
    EXPECT_EQ(view.Text(Control::Edit1), "Ник");
}

// Tab into a field gives no click: typing over the sample there, then clicking to mend a letter,
// keeps what was typed; so does deleting the sample down to nothing.
TEST_F(EntryFormLogicTest, TypingAfterTabDisarmsTheWipeSoAClickKeepsTheText)
{
    view.ClickModeButton(AdminMode::SteamId);
    for (const Control edit : {Control::Edit1, Control::Edit2}) {
        SCOPED_TRACE(static_cast<int>(edit));
        view.Type(edit, "Typed after Tab");
        view.ClickEdit(edit);
        EXPECT_EQ(view.Text(edit), "Typed after Tab");
    }
    view.ClickModeButton(AdminMode::IpAddress);  // a new sample, wiped by the next click
    view.Type(Control::Edit2, "192.168.1.");       // its last digit deleted
    view.ClickEdit(Control::Edit2);
    EXPECT_EQ(view.Text(Control::Edit2), "192.168.1.");

    view.StartRun(1);  // the reset puts the nick's sample back, and arms its wipe
    view.ClickEdit(Control::Edit1);
    EXPECT_EQ(view.Text(Control::Edit1), "");
}

TEST_F(EntryFormLogicTest, AllPrivilegesAndTheSingleFlagsExcludeEachOther)
{
    view.ClickModeButton(AdminMode::SteamId);
    for (int n : {2, 7, 15})
        view.ClickCheckBox(n);
    view.ClickCheckBox(16);
    EXPECT_TRUE(view.Checked(Control::CheckBox16));
    for (int n = 1; n <= SingleFlagBoxCount; ++n)
        EXPECT_FALSE(view.Checked(CheckBoxNumbered(n))) << n;

    view.ClickCheckBox(4);
    EXPECT_TRUE(view.Checked(Control::CheckBox4));
    EXPECT_FALSE(view.Checked(Control::CheckBox16));

    state.FlagsTouched = false;
    view.ClickCheckBox(4);  // a click that leaves the box unchecked still counts
    EXPECT_TRUE(state.FlagsTouched);
}

TEST_F(EntryFormLogicTest, ShowingTheFormStartsARunFromNothingWhateverTheLastOneLeft)
{
    view.Describe(AdminMode::NickPassword, "Half", "done", "5", {1, 2});
    view.SetEnabled(Control::Button1, false);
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
        EXPECT_TRUE(view.Enabled(Control::Button1));
        EXPECT_EQ(view.Text(Control::Button1), total >= 2 ? NextAdminCaption : LastAdminCaption);
        EXPECT_EQ(view.Text(Control::Edit1), "Brelk");
        EXPECT_EQ(view.Text(Control::Edit3), "");
        EXPECT_FALSE(view.Checked(Control::RadioButton3));
        EXPECT_FALSE(view.Checked(Control::CheckBox1));
        EXPECT_FALSE(view.Visible(Control::GroupBox1));
    }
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
    EXPECT_FALSE(view.Visible(Control::Form1));
    EXPECT_TRUE(view.Visible(Control::Form2));
    EXPECT_EQ(state.AdminTotal, 3);  // nothing of the run is undone
    view.Logic().Close();
    EXPECT_EQ(view.closed, std::vector{Control::Form2});
}

}  // namespace
}  // namespace velmarot
