// The entry form's handler logic through the fake view, which raises the form's own events into
// it: the shared entry scenarios run by a user of the fake view, and what only the fake can
// show: each mode's typed identity, typing over a sample after Tab, the controls' names and the
// immunity's key filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EntryScenarios.h"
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

// A user of the fake view: each step raises the events the real form raises for it, and the
// generate button writes a file in the test's own folder.
class FakeViewUser : public testing::EntryUser {
public:
    explicit FakeViewUser(const testing::TempDirectory& directory) : file_(directory.File("admins_simple.ini")) {}

    EntryState& State() override { return state_; }
    void StartRun(int total) override { view_.StartRun(total); }
    void Restart() override { view_.Logic().Restart(); }
    void CloseEntryForm() override { view_.Logic().Close(); }
    void ChooseMode(AdminMode mode) override { view_.ClickModeButton(mode); }
    void ClickField(Control edit) override { view_.ClickEdit(edit); }
    void Type(Control edit, const std::string& text) override { view_.Type(edit, view_.Text(edit) + text); }
    void ClickBox(int number) override { view_.ClickCheckBox(number); }
    void PressGenerate() override { Generate(state_, view_, file_); }

    std::string Text(Control control) const override { return view_.Text(control); }
    bool Checked(Control control) const override { return view_.Checked(control); }
    bool Seen(Control control) const override
    {
        if (control == Control::EntryForm || control == Control::CountDialog)
            return view_.Visible(control);
        if (control == Control::Immunity)  // it lies in the flags' frame
            return Seen(Control::FlagGroup);
        return view_.Visible(control) && view_.Visible(Control::EntryForm);
    }
    bool Enabled(Control control) const override { return view_.Enabled(control); }
    bool Masked(Control edit) const override { return view_.Masked(edit); }
    bool ProgramEnded() const override { return view_.closed == std::vector{Control::CountDialog}; }
    std::size_t MessagesShown() const override { return view_.messages.size(); }

private:
    EntryState state_;
    FakeEntryView view_{state_};
    AdminFile file_;
};

class EntryFormLogicScenario : public ::testing::TestWithParam<testing::EntryScenario> {
protected:
    testing::TempDirectory directory;
    FakeViewUser user{directory};
};

TEST_P(EntryFormLogicScenario, RunsThroughTheFakeView)
{
    GetParam().run(user);
}

INSTANTIATE_TEST_SUITE_P(Entry, EntryFormLogicScenario, ::testing::ValuesIn(testing::EntryScenarios()),
                         testing::EntryScenarioName{});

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

// The menu's file commands: the chosen file is where the next press writes, as a run's first
// admin does; a cancelled dialog changes nothing; the check reports on the file the next press
// writes.
class FileCommandsTest : public EntryFormLogicTest {
protected:
    void Choose(const std::optional<std::string>& path)
    {
        view.fileToChoose = path;
        view.Logic().ChooseFile();
    }
    void WriteAdmin(const std::string& steamId)
    {
        view.Describe(AdminMode::SteamId, "n", steamId, "", {1});
        view.Logic().Generate();
    }

    const std::string OldAdmin = "\"STEAM_0:1:9\" \"z\"\n";
    const std::string server = directory.File("server.ini");
    const std::string other = directory.File("other.ini");
};

TEST_F(FileCommandsTest, TheChosenFileIsWhereTheNextPressWritesAsARunsFirst)
{
    testing::WriteFileBytes(server, OldAdmin);
    Choose(server);
    EXPECT_EQ(view.openDialogsAt, std::vector<std::string>{AdminFileName});  // the default target

    WriteAdmin("STEAM_0:0:1");  // Enter: added to the admins already there
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_NE(view.questions[0].text.find(server), std::string::npos);
    EXPECT_EQ(testing::ReadFileBytes(server), OldAdmin + "\"STEAM_0:0:1\" \"a\"\n");
    EXPECT_EQ(testing::ReadFileBytes(server + ".bak"), OldAdmin);

    // Chosen halfway through the run: its first press there starts the new file afresh.
    Choose(other);
    EXPECT_EQ(view.openDialogsAt.back(), server);
    WriteAdmin("STEAM_0:0:2");
    WriteAdmin("STEAM_0:0:3");
    EXPECT_EQ(view.questions.size(), 1u);  // nothing was in it
    EXPECT_EQ(testing::ReadFileBytes(other), "\"STEAM_0:0:2\" \"a\"\r\n\"STEAM_0:0:3\" \"a\"\r\n");
    EXPECT_EQ(testing::ReadFileBytes(server), OldAdmin + "\"STEAM_0:0:1\" \"a\"\n");
    EXPECT_EQ(state.AdminsWritten, 3);
    // Named as chosen, and where it went.
    EXPECT_EQ(view.messages.front().text.rfind("Файл other.ini сгенерирован!\n", 0), 0u);
    EXPECT_NE(view.messages.front().text.find(other), std::string::npos);
}

TEST_F(FileCommandsTest, ACancelledDialogChangesNothing)
{
    testing::WriteFileBytes(server, OldAdmin);
    Choose(server);
    WriteAdmin("STEAM_0:0:1");
    Choose(std::nullopt);
    EXPECT_FALSE(state.TargetChosen);

    // The next press goes on adding to the same file: no question, no new file.
    WriteAdmin("STEAM_0:0:2");
    EXPECT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(testing::ReadFileBytes(server), OldAdmin + "\"STEAM_0:0:1\" \"a\"\n\"STEAM_0:0:2\" \"a\"\n");
    EXPECT_EQ(testing::ReadFileBytes(server + ".bak"), OldAdmin);
    EXPECT_EQ(view.openDialogsAt, (std::vector<std::string>{AdminFileName, server}));
}

TEST_F(FileCommandsTest, TheCheckReportsOnTheFileTheNextPressWrites)
{
    struct Row {
        const char* name;
        std::function<void()> make;
        std::string says;
    };
    const Row rows[] = {
        {"a file", [&] { testing::WriteFileBytes(server, OldAdmin); }, "SourceMod будет знать админов: 1."},
        {"no file yet", [&] {}, "Файла " + server + " ещё нет"},
        {"a folder", [&] { std::filesystem::create_directory(server); }, "Не удалось прочитать файл " + server + ": это папка"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(server);
        row.make();
        view.reports.clear();
        Choose(server);
        view.Logic().CheckFile();
        ASSERT_EQ(view.reports.size(), 1u);
        EXPECT_EQ(view.reports[0].title, "Проверка файла " + server);
        EXPECT_NE(view.reports[0].text.find(row.says), std::string::npos) << view.reports[0].text;
    }
    EXPECT_TRUE(view.messages.empty());
}

// The password notice names the key of the core.cfg beside the chosen file: the server's own when
// it has one, and none after a file in another folder is chosen.
TEST_F(FileCommandsTest, ThePasswordNoticeNamesTheKeyOfTheCoreCfgBesideTheChosenFile)
{
    const std::string configs = directory.File("configs");
    std::filesystem::create_directory(configs);
    testing::WriteFileBytes(configs + "/core.cfg", "\"Core\"\n{\n\t\"PassInfoVar\" \"_pwd\"\n}\n");
    struct Row {
        const char* name;
        std::string file;
        const char* setinfo;
    };
    const Row rows[] = {
        {"beside core.cfg", configs + "/admins_simple.ini", "setinfo \"_pwd\" \"pw\""},
        {"elsewhere", other, "setinfo \"_pw\" \"pw\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Choose(row.file);
        view.messages.clear();
        view.StartRun(1);
        view.Describe(AdminMode::NickPassword, "Brelk", "pw", "", {1});
        view.Logic().Generate();
        std::string notice;
        for (const testing::ShownMessage& shown : view.messages)
            if (shown.text.find("setinfo") != std::string::npos)
                notice = shown.text;
        EXPECT_NE(notice.find(row.setinfo), std::string::npos) << notice;
        EXPECT_EQ(notice.find("_password") == std::string::npos, row.name == std::string("beside core.cfg"));
    }
}

}  // namespace
}  // namespace velmarot
