// Presses of the generate button into admins.cfg through a fake view, over real files in a
// temporary folder: each admin read back by our own reader as exactly the one described, every
// other byte of the file kept, the groups asked for when admin_groups.cfg offers some, the
// writer's refusals and the file's faults said with the admin left on the form; and the choice
// of the file, with the server's files the program only reads refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FailingFileSystem.h"
#include "FakeEntryView.h"
#include "TempDirectory.h"
#include "core/AdminFile.h"
#include "core/AdminsCfgReader.h"
#include "core/AdminsCfgTarget.h"
#include "core/Generate.h"
#include "core/Texts.h"

namespace velmarot {
namespace {

using testing::FakeEntryView;
using testing::ReadFileBytes;
using testing::ShownMessage;
using testing::TempDirectory;
using testing::WriteFileBytes;

const std::string ExistingCfg =
    "// the server's admins\r\n"
    "\"Admins\"\r\n"
    "{\r\n"
    "\t\"Old\"\r\n"
    "\t{\r\n"
    "\t\t\"auth\"\t\t\"steam\"\r\n"
    "\t\t\"identity\"\t\t\"STEAM_0:1:9\"\r\n"
    "\t\t\"flags\"\t\t\"b\"\r\n"
    "\t}\r\n"
    "}\r\n"
    "/* kept as it is */\r\n";

const std::string GroupsCfg =
    "\"Groups\"\n{\n\t\"Moderators\"\n\t{\n\t\t\"flags\" \"bc\"\n\t}\n"
    "\t\"Full\"\n\t{\n\t\t\"flags\" \"z\"\n\t\t\"immunity\" \"90\"\n\t}\n}\n";

ShownMessage Error(const std::string& text)
{
    return {"box", text, ErrorCaption};
}

// What the file holds once the section named `name` is taken out again: from its name's line
// to its closing brace's line.
std::string WithoutSection(const std::string& bytes, const std::string& name)
{
    const std::size_t start = bytes.find("\t\"" + name + "\"");
    if (start == std::string::npos)
        return bytes;
    const std::string close = "\t}\r\n";
    const std::size_t end = bytes.find(close, start);
    return bytes.substr(0, start) + bytes.substr(end + close.size());
}

class AdminsCfgPressTest : public ::testing::Test {
protected:
    void Press() { Generate(state, view, adminFile); }
    std::string Bytes() const { return ReadFileBytes(cfg); }
    void DescribeSteamAdmin(const std::string& id = "STEAM_0:1:1")
    {
        view.Describe(AdminMode::SteamId, "Brelk", id, "99", {testing::AllPrivilegesBox});
    }
    AdminsCfgReading ReadBack(const std::optional<ServerGroups>& groups = std::nullopt) const
    {
        return ReadAdminsCfg(Bytes(), ReadContext{ServerSystem::Linux, groups});
    }

    TempDirectory directory;
    const std::string cfg = directory.File("admins.cfg");
    testing::FailingFileSystem files;
    AdminFile adminFile{cfg, files};
    EntryState state;
    FakeEntryView view{state};
};

// Each mode, with groups and without: the section read back is the admin described, the old
// admin is still there, and taking the new section out gives the old file byte for byte.
TEST_F(AdminsCfgPressTest, APressAddsExactlyTheAdminDescribedAndKeepsEveryOtherByte)
{
    struct Row {
        const char* name;
        AdminMode mode;
        const char* nick;
        const char* identity;
        const char* immunity;
        std::vector<int> boxes;
        std::optional<std::vector<std::string>> groups;  // nothing: no admin_groups.cfg beside
        AdminsCfgSection expected;
    };
    const Row rows[] = {
        {"steam, no groups file", AdminMode::SteamId, "Brelk", "STEAM_0:1:1", "99", {testing::AllPrivilegesBox},
         std::nullopt, {"Brelk", "steam", "STEAM_0:1:1", "", {}, "z", "99"}},
        {"steam, none of the groups", AdminMode::SteamId, "Brelk", "[U:1:3]", "", {1}, std::vector<std::string>{},
         {"Brelk", "steam", "[U:1:3]", "", {}, "a", std::nullopt}},
        {"address without its mark", AdminMode::IpAddress, "Lan", "10.0.0.1", "", {1, 3},
         std::vector<std::string>{"Moderators"}, {"Lan", "ip", "10.0.0.1", "", {"Moderators"}, "ac", std::nullopt}},
        {"nick and password", AdminMode::NickPassword, "Ника", "GoRRi7aX", "5", {2},
         std::vector<std::string>{"Full", "Moderators"},
         {"Ника", "name", "Ника", "GoRRi7aX", {"Full", "Moderators"}, "b", "5"}},
        {"nick and password, no groups file", AdminMode::NickPassword, "Brelk", "pw", "", {15}, std::nullopt,
         {"Brelk", "name", "Brelk", "pw", {}, "o", std::nullopt}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFileBytes(cfg, ExistingCfg);
        std::filesystem::remove(directory.File("admin_groups.cfg"));
        std::optional<ServerGroups> groups;
        if (row.groups) {
            WriteFileBytes(directory.File("admin_groups.cfg"), GroupsCfg);
            groups = ServerGroups{{"Full", {"z", 90}}, {"Moderators", {"bc", 0}}};
            view.groupChoices = {row.groups};
        }
        view.groupsOffered.clear();
        view.messages.clear();
        view.StartRun(1);
        view.Describe(row.mode, row.nick, row.identity, row.immunity, row.boxes);
        Press();

        ASSERT_EQ(state.AdminsWritten, 1) << (view.messages.empty() ? "" : view.messages[0].text);
        EXPECT_TRUE(view.questions.empty());  // admins.cfg is always added to: nothing to replace
        using Offers = std::vector<std::vector<std::string>>;
        const Offers offered = row.groups ? Offers{{"Full", "Moderators"}} : Offers{};
        EXPECT_EQ(view.groupsOffered, offered);
        const AdminsCfgReading reading = ReadBack(groups);
        EXPECT_FALSE(reading.syntaxError);
        ASSERT_EQ(reading.sections.size(), 2u);
        EXPECT_EQ(reading.admins.size(), 2u);
        AdminsCfgSection written = reading.sections.back();
        written.line = 0;
        EXPECT_EQ(written, row.expected);
        EXPECT_EQ(WithoutSection(Bytes(), row.nick), ExistingCfg);
        EXPECT_EQ(ReadFileBytes(cfg + ".bak"), ExistingCfg);
    }
}

TEST_F(AdminsCfgPressTest, AFileNotThereYetIsMadeWithItsAdminsSection)
{
    view.StartRun(2);
    DescribeSteamAdmin();
    Press();
    view.Describe(AdminMode::IpAddress, "Lan", "10.0.0.1", "", {1});
    Press();
    const AdminsCfgReading reading = ReadBack();
    EXPECT_TRUE(reading.problems.empty());
    ASSERT_EQ(reading.sections.size(), 2u);
    EXPECT_EQ(reading.sections[0].identity, "STEAM_0:1:1");
    EXPECT_EQ(reading.sections[1].identity, "10.0.0.1");
    EXPECT_TRUE(Bytes().starts_with("\"Admins\"\r\n{\r\n"));
    EXPECT_FALSE(std::filesystem::exists(cfg + ".bak"));
    // The run's end says where the file is, as for the simple list.
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages[0].text, "Файл admins.cfg сгенерирован!\n" + adminFile.FullPath());
}

// A refusal of the writer, or going back from the groups, writes nothing and leaves the admin on
// the form to be mended; the same press then goes through.
TEST_F(AdminsCfgPressTest, ARefusalOrGoingBackLeavesTheFileAndTheFormAsTheyWere)
{
    WriteFileBytes(cfg, ExistingCfg);
    view.StartRun(2);
    DescribeSteamAdmin("STEAM_0:1:9");  // the identity the file's "Old" has
    Press();
    EXPECT_EQ(view.messages, std::vector{Error(CfgSameIdentityRefusal(4))});
    EXPECT_EQ(state.AdminsWritten, 0);
    EXPECT_EQ(Bytes(), ExistingCfg);
    EXPECT_EQ(view.Text(Control::Identity), "STEAM_0:1:9");
    EXPECT_TRUE(view.Visible(Control::FlagGroup));

    WriteFileBytes(directory.File("admin_groups.cfg"), GroupsCfg);
    view.messages.clear();
    view.Type(Control::Identity, "STEAM_0:1:1");
    view.groupChoices = {std::nullopt};
    Press();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state.AdminsWritten, 0);
    EXPECT_EQ(Bytes(), ExistingCfg);
    EXPECT_EQ(view.Text(Control::Nick), "Brelk");

    view.groupChoices = {std::vector<std::string>{"Full"}};
    Press();
    EXPECT_EQ(state.AdminsWritten, 1);
    EXPECT_EQ(ReadBack().sections.back().groups, std::vector<std::string>{"Full"});
    EXPECT_EQ(view.groupsOffered.size(), 2u);  // asked on each press that got that far
}

// A syntax error before where the admin would go is the writer's refusal, in the error box.
TEST_F(AdminsCfgPressTest, AFileTheServerCannotReadToTheEndIsRefused)
{
    const std::string broken = "\"Admins\"\n{\n\t\"Old\"\n\t{\n\t\t\"auth\" \"steam\"\n";
    WriteFileBytes(cfg, broken);
    view.StartRun(1);
    DescribeSteamAdmin();
    Press();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].caption, ErrorCaption);
    EXPECT_NE(view.messages[0].text.find("ошибка разбора"), std::string::npos) << view.messages[0].text;
    EXPECT_EQ(state.AdminsWritten, 0);
    EXPECT_EQ(Bytes(), broken);
}

// The file's faults, on the run's first admin and on a later one, are said as for the simple
// list, and the file stays as it was; another program's change between presses stops the run.
TEST_F(AdminsCfgPressTest, TheFilesFaultsAreSaidAndTheFileStaysAsItWas)
{
    struct Row {
        const char* name;
        int admin;
        testing::FileStep step;
        FileError error;
        const char* reason;
    };
    const Row rows[] = {
        {"first rename", 1, testing::FileStep::Rename, {FileFailure::HeldByAnotherProgram, 0},
         "файл занят другой программой"},
        {"first write", 1, testing::FileStep::Write, {FileFailure::NoSpace, 0}, "на диске нет места"},
        {"later write", 2, testing::FileStep::Write, {FileFailure::Quota, 0}, "превышена дисковая квота"},
        {"later flush", 2, testing::FileStep::Flush, {FileFailure::InputOutput, 0}, "ошибка ввода-вывода"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFileBytes(cfg, ExistingCfg);
        std::filesystem::remove(cfg + ".bak");
        view.StartRun(2);
        if (row.admin == 2) {
            DescribeSteamAdmin();
            Press();
            ASSERT_EQ(state.AdminsWritten, 1);
        }
        const std::string before = Bytes();
        view.messages.clear();
        view.Describe(AdminMode::IpAddress, "Lan", "10.0.0.1", "", {1});
        files.FailAt(row.step, row.error);
        Press();
        EXPECT_EQ(view.messages, std::vector{Error(std::string("Не удалось записать файл admins.cfg: ") + row.reason)});
        EXPECT_EQ(state.AdminsWritten, row.admin - 1);
        EXPECT_EQ(Bytes(), before);

        view.messages.clear();
        Press();
        EXPECT_EQ(state.AdminsWritten, row.admin);
        EXPECT_EQ(ReadBack().sections.back().identity, "10.0.0.1");
        EXPECT_EQ(ReadFileBytes(cfg + ".bak"), ExistingCfg);
    }

    WriteFileBytes(cfg, ExistingCfg);
    view.StartRun(2);
    DescribeSteamAdmin();
    Press();
    ASSERT_EQ(state.AdminsWritten, 1);
    WriteFileBytes(cfg, Bytes() + "// another program's\r\n");
    const std::string changed = Bytes();
    view.messages.clear();
    view.Describe(AdminMode::IpAddress, "Lan2", "10.0.0.2", "", {1});
    Press();
    EXPECT_EQ(view.messages, std::vector{Error(ChangedByAnotherProgramMessage("admins.cfg"))});
    EXPECT_EQ(Bytes(), changed);
}

TEST(AdminsCfgTargetTest, TheFormatIsTheNamesFirstThenTheContents)
{
    TempDirectory directory;
    struct Row {
        const char* name;
        const char* content;  // nothing: no file
        std::optional<AdminFormat> format;
        std::string refusal;
    };
    const Row rows[] = {
        {"admins.cfg", nullptr, AdminFormat::AdminsCfg, ""},
        {"admins.cfg", "\"STEAM_0:1:1\" \"z\"\n", AdminFormat::AdminsCfg, ""},
        {"admins_simple.ini", "\"Admins\" { }\n", AdminFormat::SimpleList, ""},
        {"server-admins.txt", "// mine\n\"Admins\"\n{\n}\n", AdminFormat::AdminsCfg, ""},
        {"list.ini", "\"STEAM_0:1:1\" \"z\"\n", AdminFormat::SimpleList, ""},
        {"new.ini", nullptr, AdminFormat::SimpleList, ""},
        {"admin_groups.cfg", nullptr, std::nullopt, GroupsFileNotTargetMessage("admin_groups.cfg")},
        {"core.cfg", "\"Core\" { }\n", std::nullopt, CoreCfgNotTargetMessage("core.cfg")},
        {"groups-copy.cfg", "\"Groups\"\n{\n}\n", std::nullopt, GroupsFileNotTargetMessage("groups-copy.cfg")},
        {"core-copy.cfg", "\"Core\"\n{\n\t\"Logging\" \"on\"\n}\n", std::nullopt, CoreCfgNotTargetMessage("core-copy.cfg")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = directory.File(row.name);
        std::filesystem::remove(path);
        if (row.content)
            WriteFileBytes(path, row.content);
        const TargetFormat target = FormatOfTarget(path, SystemFileSystem());
        EXPECT_EQ(target.format, row.format);
        EXPECT_EQ(target.refusal, row.refusal);
    }
}

// Through the form's file command: a refused file is said and the run keeps its file; a file
// told by its content takes the next press as a section of admins.cfg.
TEST(AdminsCfgTargetTest, TheFileCommandRefusesWhatTheProgramOnlyReadsAndTakesAdminsByContent)
{
    TempDirectory directory;
    EntryState state;
    FakeEntryView view(state);
    const std::string kept = directory.File("server-admins.txt");
    WriteFileBytes(kept, ExistingCfg);
    view.fileToChoose = kept;
    view.Logic().ChooseFile();

    const std::string groups = directory.File("admin_groups.cfg");
    WriteFileBytes(groups, GroupsCfg);
    view.fileToChoose = groups;
    view.Logic().ChooseFile();
    EXPECT_EQ(view.messages, std::vector{Error(GroupsFileNotTargetMessage("admin_groups.cfg"))});
    view.fileToChoose.reset();
    view.Logic().ChooseFile();
    EXPECT_EQ(view.openDialogsAt.back(), kept);  // still the file chosen before

    view.messages.clear();
    view.StartRun(1);
    view.Describe(AdminMode::SteamId, "Brelk", "STEAM_0:1:1", "", {1});
    view.groupChoices = {std::vector<std::string>{"Moderators"}};
    view.Logic().Generate();
    ASSERT_EQ(state.AdminsWritten, 1) << (view.messages.empty() ? "" : view.messages[0].text);
    const std::string bytes = ReadFileBytes(kept);
    const AdminsCfgReading reading = ReadAdminsCfg(bytes, ReadContext{});
    ASSERT_EQ(reading.sections.size(), 2u);
    EXPECT_EQ(reading.sections.back().groups, std::vector<std::string>{"Moderators"});
    EXPECT_EQ(WithoutSection(bytes, "Brelk"), ExistingCfg);
}

}  // namespace
}  // namespace velmarot
