// The check of a whole configs folder against what SourceMod's one admin cache ends up with: the
// identity in both admin files merged as the server merges it, groups named but not defined, a
// syntax error and what still counts, the report, and the folder read for real.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FailingFileSystem.h"
#include "TempDirectory.h"
#include "core/ServerCheck.h"

namespace velmarot {
namespace {

using testing::FailingFileSystem;
using testing::FileStep;
using testing::TempDirectory;
using testing::WriteFileBytes;

// Two sets of tests feed CheckServerFiles and compare the admins, problems and notes it returns.
// The table rows hand it file contents directly through FolderFiles, with the groups already
// parsed by ReadGroupDefinitions. The ServerFolderTest cases write files into a temporary folder
// and let ReadServerFolder find and read them first. The expected line numbers depend on the
// layout of the texts defined here, so a line added to one of them shifts the expectations.
constexpr auto Linux = ServerSystem::Linux;

// The expectations lean on these numbers: Default gives immunity 1 and no flags, Full Admins gives
// 99 and the letters listed.
const std::string StockGroups =
    "Groups\n{\n\t\"Default\"\n\t{\n\t\t\"immunity\" \"1\"\n\t}\n\t\"Full Admins\"\n\t{\n"
    "\t\t\"flags\" \"abcdefghiz\"\n\t\t\"immunity\" \"99\"\n\t}\n}\n";

// One steam admin STEAM_0:1:16 named "A" on line 3, with more keys.
std::string CfgAdmin(const std::string& keys)
{
    return "Admins\n{\n\t\"A\"\n\t{\n\t\t\"auth\" \"steam\"\n\t\t\"identity\" \"STEAM_0:1:16\"\n" + keys + "\t}\n}\n";
}

// The admin after both files are merged. The flags are the admin's own letters; those of a group
// are not among them, as the row with Full Admins and flags "c" shows.
struct AdminOut {
    std::string identity;
    std::uint32_t immunity;
    std::string flags;
    // Empty when there is no password, including one cleared by an empty third field.
    std::optional<std::string> password;
    std::vector<std::string> groups;
    std::vector<int> adminsCfgLines;
    std::vector<int> simpleFileLines;
};

struct ProblemOut {
    ServerFile file;
    int line;
    // Only a piece of the message, looked for inside the full text.
    std::string says;
};

// An absent file is an empty optional, which is not the same as a file with no text.
struct Row {
    const char* name;
    std::optional<std::string> adminsCfg;
    std::optional<std::string> simpleFile;
    std::optional<std::string> adminGroups;
    std::vector<AdminOut> admins;
    // Rows that leave this out expect no problem at all.
    std::vector<ProblemOut> problems = {};
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

constexpr auto Cfg = ServerFile::AdminsCfg;
constexpr auto Simple = ServerFile::SimpleFile;
constexpr auto Groups = ServerFile::AdminGroups;

std::vector<Row> Rows()
{
    const std::string also = "есть и в admins.cfg (строка 3)";
    return {
        // The server's own example: the simple file's number replaces the higher one of admins.cfg.
        {"SimpleNumberReplacesTheCfgImmunity", CfgAdmin("\t\t\"immunity\" \"50\"\n\t\t\"flags\" \"b\"\n"),
         "\"[U:1:33]\" \"5:f\" \"simplepw\"\n", StockGroups, {{"1:16", 5, "bf", "simplepw", {}, {3}, {1}}},
         {{Simple, 1, also}}},
        {"SimpleGroupOnlyRaisesTheCfgImmunity", CfgAdmin("\t\t\"immunity\" \"50\"\n"), "\"STEAM_0:1:16\" \"@Default\"\n",
         StockGroups, {{"1:16", 50, "", std::nullopt, {"Default"}, {3}, {1}}}, {{Simple, 1, also}}},
        {"SimpleLineWithoutPasswordKeepsTheCfgOne", CfgAdmin("\t\t\"password\" \"pw\"\n"), "\"STEAM_0:1:16\" \"c\"\n",
         StockGroups, {{"1:16", 0, "c", "pw", {}, {3}, {1}}}, {{Simple, 1, also}}},
        {"SimpleEmptyPasswordClearsTheCfgOne", CfgAdmin("\t\t\"password\" \"pw\"\n"), "\"STEAM_0:1:16\" \"c\" \"\"\n",
         StockGroups, {{"1:16", 0, "c", std::nullopt, {}, {3}, {1}}}, {{Simple, 1, also}}},
        {"SimpleDollarLowersTheImmunityToOne", CfgAdmin("\t\t\"group\" \"Full Admins\"\n"), "\"STEAM_0:1:16\" \"$c\"\n",
         StockGroups, {{"1:16", 1, "c", std::nullopt, {"Full Admins"}, {3}, {1}}}, {{Simple, 1, also}}},
        {"SimpleLinesReplayInTheirOrder", CfgAdmin("\t\t\"immunity\" \"50\"\n"),
         "\"STEAM_0:1:16\" \"30:a\" \"pw1\"\n\"STEAM_0:1:16\" \"@Full Admins\"\n\"STEAM_0:1:16\" \"0:c\" \"\"\n", StockGroups,
         {{"1:16", 0, "ac", std::nullopt, {"Full Admins"}, {3}, {1, 2, 3}}},
         {{Simple, 1, also}, {Simple, 2, "уже есть"}, {Simple, 3, "уже есть"}}},
        {"OtherIdentitiesStaySeparate", CfgAdmin(""), "\"STEAM_0:1:17\" \"b\"\n", StockGroups,
         {{"1:16", 0, "", std::nullopt, {}, {3}, {}}, {"1:17", 0, "b", std::nullopt, {}, {}, {1}}}},
        {"UndefinedGroupInEitherFile", CfgAdmin("\t\t\"group\" \"Admins\"\n"), "\"STEAM_0:1:17\" \"@Nope\" \"pw\"\n",
         StockGroups, {{"1:16", 0, "", std::nullopt, {}, {3}, {}}},
         {{Cfg, 7, "«Admins» нет"}, {Simple, 1, "«Nope» нет"}}},
        {"WithoutGroupsFileNoGroupExists", CfgAdmin("\t\t\"group\" \"Default\"\n"), std::nullopt, std::nullopt,
         {{"1:16", 0, "", std::nullopt, {}, {3}, {}}}, {{Cfg, 7, "«Default» нет"}}},
        {"CfgSyntaxErrorStillReadsTheSimpleFile", "Admins\n{\n\t\"A\"\n\t{\n\t\t\"auth\" \"steam\" \"x\"\n\t}\n}\n",
         "\"STEAM_0:1:16\" \"b\"\n", StockGroups, {{"1:16", 0, "b", std::nullopt, {}, {}, {1}}},
         {{Cfg, 5, "перестаёт читать admins.cfg"}}},
        {"GroupsSyntaxErrorKeepsTheGroupsBeforeIt", CfgAdmin("\t\t\"group\" \"Default\"\n"), std::nullopt,
         "Groups\n{\n\"Default\"\n{\n\"immunity\" \"1\"\n}\n}\n}\n",
         {{"1:16", 1, "", std::nullopt, {"Default"}, {3}, {}}}, {{Groups, 8, "admin_groups.cfg ошибка в строке 8"}}},
    };
}

class FolderRows : public ::testing::TestWithParam<Row> {};

FileBeside<std::string> Beside(const std::optional<std::string>& bytes)
{
    return {bytes, std::nullopt};
}

TEST_P(FolderRows, GiveWhatTheServersOneCacheHas)
{
    const Row& row = GetParam();
    FolderFiles files;
    files.adminsCfg = Beside(row.adminsCfg);
    files.simpleFile = Beside(row.simpleFile);
    // Without a groups file the reading keeps its default state, and no group exists.
    if (row.adminGroups)
        files.adminGroups.reading = ReadGroupDefinitions(*row.adminGroups, Linux);
    const FolderCheck check = CheckServerFiles(files, Linux);
    // Any failure below then shows the whole report of the row.
    SCOPED_TRACE(FolderReportText(check));
    // Must stop on a difference, because the loop indexes both lists by the same number.
    ASSERT_EQ(check.admins.size(), row.admins.size());
    for (std::size_t i = 0; i < row.admins.size(); ++i) {
        const FolderAdmin& read = check.admins[i];
        const AdminOut& expected = row.admins[i];
        EXPECT_EQ(read.admin.identity, expected.identity) << i;
        EXPECT_EQ(read.admin.immunity, expected.immunity) << i;
        EXPECT_EQ(read.admin.flags, expected.flags) << i;
        EXPECT_EQ(read.admin.hasPassword, expected.password.has_value()) << i;
        // An admin without a password must also hold an empty text, not a leftover from
        // admins.cfg.
        EXPECT_EQ(read.admin.password, expected.password.value_or("")) << i;
        EXPECT_EQ(read.admin.groups, expected.groups) << i;
        EXPECT_EQ(read.adminsCfgLines, expected.adminsCfgLines) << i;
        EXPECT_EQ(read.simpleFileLines, expected.simpleFileLines) << i;
    }
    // The problems are compared by position, so their order counts too.
    ASSERT_EQ(check.problems.size(), row.problems.size());
    for (std::size_t i = 0; i < row.problems.size(); ++i) {
        EXPECT_EQ(check.problems[i].file, row.problems[i].file) << i;
        EXPECT_EQ(check.problems[i].problem.line, row.problems[i].line) << i;
        EXPECT_NE(check.problems[i].problem.text.find(row.problems[i].says), std::string::npos) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderRows, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

// GoogleTest makes a new fixture for each test, so each starts with an empty folder of its own.
class ServerFolderTest : public ::testing::Test {
protected:
    void Put(const std::string& name, const std::string& bytes) const { WriteFileBytes(directory_.path() / name, bytes); }
    std::string File(const std::string& name) const { return directory_.File(name); }

private:
    TempDirectory directory_;
};

const std::string BobCfg =
    "Admins\n{\n\t\"Боб\"\n\t{\n\t\t\"auth\" \"steam\"\n\t\t\"identity\" \"STEAM_0:1:16\"\n"
    "\t\t\"group\" \"Full Admins\"\n\t}\n}\n";
// The first line names the admin of BobCfg in another form: 16 * 2 + 1 is 33. The second is
// account 14, a separate admin.
const std::string TwoSimpleLines = "\"[U:1:33]\" \"5:f\" \"pw\"\n\"STEAM_0:0:7\" \"b\"\n";

TEST_F(ServerFolderTest, ReportSaysEachAdminOnceWithTheLinesOfEachFile)
{
    Put(AdminsCfgName, BobCfg);
    Put("admins_simple.ini", TwoSimpleLines);
    Put(AdminGroupsName, StockGroups);
    // No failure is set, so the reads go through.
    FailingFileSystem files;

    const FolderCheck check = CheckServerFiles(ReadServerFolder(File("admins_simple.ini"), files, Linux), Linux);

    // The immunity is 5 and not the group's 99, because the number in the simple file replaces
    // what came before. The flags are given twice: the admin's own "f", then those with the group
    // added.
    EXPECT_EQ(FolderReportText(check),
              "SourceMod будет знать админов: 2. Замечаний к файлам: 1.\n"
              "admins_simple.ini, строка 1: Этот админ есть и в admins.cfg (строка 3): SourceMod сделает из них "
              "одного (флаги и группы добавляются, иммунитет из числа в этом файле заменяет прежний, пароль из "
              "третьего поля заменяет прежний). Итог: иммунитет 5, флаги f, группы «Full Admins», с паролем.\n"
              "\n"
              "Админы:\n"
              "«Боб», STEAM_0:1:16 — Steam ID, SourceMod узнаёт его по «1:16»: иммунитет 5, флаги f, "
              "группы «Full Admins», с паролем; с группами флаги abcdefghiz (admins.cfg, строка 3; admins_simple.ini, строка 1)\n"
              "STEAM_0:0:7 — Steam ID, SourceMod узнаёт его по «0:7»: иммунитет 0, флаги b, без пароля "
              "(admins_simple.ini, строка 2)\n");
}

TEST_F(ServerFolderTest, AnyOfTheFilesFindsTheOthers)
{
    Put(AdminsCfgName, BobCfg);
    Put("admins_simple.ini", TwoSimpleLines);
    Put(AdminGroupsName, StockGroups);
    FailingFileSystem files;
    // Whichever file the user picks, the result must be the same two admins, and empty notes show
    // that none of the three was missed.
    for (const char* name : {AdminsCfgName, "admins_simple.ini", AdminGroupsName}) {
        const FolderCheck check = CheckServerFiles(ReadServerFolder(File(name), files, Linux), Linux);
        EXPECT_EQ(check.admins.size(), 2u) << name;
        EXPECT_TRUE(check.notes.empty()) << name;
    }
}

TEST_F(ServerFolderTest, MissingAndUnreadableFilesAreSaid)
{
    Put(AdminsCfgName, BobCfg);
    Put("admins_simple.ini", TwoSimpleLines);
    FailingFileSystem files;
    // The read that fails is that of admins.cfg, as the expected note shows; the simple file is
    // still read after it.
    files.FailAt(FileStep::Read, {FileFailure::PermissionDenied, 13}, 1);

    const FolderCheck check = CheckServerFiles(ReadServerFolder(File(AdminsCfgName), files, Linux), Linux);

    // admin_groups.cfg was not written for this test, and its note comes first.
    const std::vector<std::string> notes{"Файла admin_groups.cfg в папке нет.",
                                         CouldNotReadMessage(AdminsCfgName, {FileFailure::PermissionDenied, 13})};
    EXPECT_EQ(check.notes, notes);
    ASSERT_EQ(check.admins.size(), 2u);
    // The admin named in both files is still known, from the simple file alone, so no line of
    // admins.cfg may be credited to it.
    EXPECT_EQ(check.admins[0].simpleFileLines, std::vector<int>{1});
    EXPECT_TRUE(check.admins[0].adminsCfgLines.empty());
}

}  // namespace
}  // namespace velmarot
