// core.cfg's PassInfoVar and admin_groups.cfg's groups as SourceMod takes them, and the two files
// looked for beside admins_simple.ini in a real folder: there, missing, or not readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FailingFileSystem.h"
#include "TempDirectory.h"
#include "core/FileFailure.h"
#include "core/ServerConfigs.h"

namespace velmarot {
namespace {

using testing::FailingFileSystem;
using testing::FileStep;
using testing::TempDirectory;
using testing::WriteFileBytes;

// Three tables feed config text held in memory to ReadPassInfoVar, PassInfoVarProblem and
// ReadGroupDefinitions and compare the result with the row, so they touch no disk. The last
// fixture writes such text to a temporary folder and lets LookBeside find and read it through a
// FailingFileSystem, which can be told to fail at a chosen step. Rows carry the server's system
// because the same bytes can read differently on the two: a carriage return or an overflowing
// number is enough. The tests share no state; each builds what it needs.
constexpr ServerSystem Linux = ServerSystem::Linux;
constexpr ServerSystem Windows = ServerSystem::Windows;

// `written` and `key` are apart because the value last read need not be the key in force: "_a"
// followed by "_password" leaves "_password" written, yet the key is still "_a".
struct PassInfoVarRow {
    const char* name;
    std::string coreCfg;
    ServerSystem system;
    // No value means the setting was not read; an empty string means it was read and held nothing.
    // The messages for the two cases differ.
    std::optional<std::string> written;
    // Empty stands for no key, and the test takes passwordsWork from that, so the row has no
    // column of its own for it.
    std::string key;
    bool syntaxError = false;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of the row. A failing
// row is then shown by its name, not as a dump of its bytes.
void PrintTo(const PassInfoVarRow& row, std::ostream* out)
{
    *out << row.name;
}

class PassInfoVarTable : public ::testing::TestWithParam<PassInfoVarRow> {};

TEST_P(PassInfoVarTable, GivesTheKeyTheServerUses)
{
    const PassInfoVarRow& row = GetParam();
    const PassInfoVarReading reading = ReadPassInfoVar(row.coreCfg, row.system);
    EXPECT_EQ(reading.written, row.written);
    EXPECT_EQ(reading.key, row.key);
    // A key and working passwords have to go together: a reading that gives "_pw" but says
    // passwords fail, or the other way round, does not pass.
    EXPECT_EQ(reading.passwordsWork, !row.key.empty());
    EXPECT_EQ(reading.syntaxError.has_value(), row.syntaxError);
}

// An unquoted value runs up to the comment sign, so `_pw // mine` gives "_pw " with its space. In
// the CRLF rows Windows takes \r\n as a plain line end and reads "_pw"; on Linux the \r stays on
// the line and makes it a syntax error. An error drops its own line and what follows but keeps
// what was read before: a stray last brace still leaves "_pw" as the key.
INSTANTIATE_TEST_SUITE_P(CoreCfg, PassInfoVarTable, ::testing::Values(
    PassInfoVarRow{"StockValueIsNoKey", "\"Core\"\n{\n\t\"PassInfoVar\"\t\t\t\"_password\"\n}\n", Linux,
                   "_password", ""},
    PassInfoVarRow{"ChangedValueIsTheKey", "\"Core\"\n{\n\t\"PassInfoVar\" \"_pw\"\n}\n", Linux, "_pw", "_pw"},
    PassInfoVarRow{"SettingMissing", "\"Core\"\n{\n\t\"Logging\" \"on\"\n}\n", Linux, std::nullopt, ""},
    PassInfoVarRow{"EmptyValueIsNoKey", "\"Core\"\n{\n\t\"PassInfoVar\" \"\"\n}\n", Linux, "", ""},
    PassInfoVarRow{"AnySectionCounts", "\"Other\"\n{\n\t\"PassInfoVar\" \"_pw\"\n}\n", Linux, "_pw", "_pw"},
    PassInfoVarRow{"KeyIsCaseSensitive", "\"Core\"\n{\n\t\"passinfovar\" \"_pw\"\n}\n", Linux, std::nullopt, ""},
    PassInfoVarRow{"LastValueWins", "\"Core\"\n{\n\"PassInfoVar\" \"_a\"\n\"PassInfoVar\" \"_b\"\n}\n", Linux, "_b", "_b"},
    PassInfoVarRow{"StockValueLaterDoesNotUndoAnEarlierKey",
                   "\"Core\"\n{\n\"PassInfoVar\" \"_a\"\n\"PassInfoVar\" \"_password\"\n}\n", Linux, "_password", "_a"},
    PassInfoVarRow{"EmptyValueLaterClearsTheKey", "\"Core\"\n{\n\"PassInfoVar\" \"_a\"\n\"PassInfoVar\" \"\"\n}\n",
                   Linux, "", ""},
    PassInfoVarRow{"UnquotedValueBeforeCommentKeepsItsSpace", "\"Core\"\n{\n\"PassInfoVar\" _pw // mine\n}\n", Linux,
                   "_pw ", "_pw "},
    PassInfoVarRow{"SettingAfterASyntaxErrorIsNeverRead",
                   "\"Core\"\n{\n\"Logging\" \"on\" \"x\"\n\"PassInfoVar\" \"_pw\"\n}\n", Linux, std::nullopt, "", true},
    PassInfoVarRow{"SettingBeforeASyntaxErrorIsKept", "\"Core\"\n{\n\"PassInfoVar\" \"_pw\"\n}\n}\n", Linux, "_pw",
                   "_pw", true},
    PassInfoVarRow{"UnquotedCrLfLineFailsOnLinux", "Core\r\n{\r\nPassInfoVar _pw\r\n}\r\n", Linux, std::nullopt, "",
                   true},
    PassInfoVarRow{"UnquotedCrLfLineReadOnWindows", "Core\r\n{\r\nPassInfoVar _pw\r\n}\r\n", Windows, "_pw", "_pw"}),
    [](const ::testing::TestParamInfo<PassInfoVarRow>& info) { return std::string(info.param.name); });

// The two flags say which admins the list has: ones with a password, ones known by name. They
// choose which consequences the message must name, whatever the reason for the missing key.
struct PassInfoVarProblemRow {
    const char* name;
    std::string coreCfg;
    bool passwordAdmins;
    bool nameAdmins;
    std::vector<std::string> said;     // each in the text
    std::vector<std::string> notSaid;  // none in it; an empty `said` means no text at all
};

void PrintTo(const PassInfoVarProblemRow& row, std::ostream* out)
{
    *out << row.name;
}

class PassInfoVarProblemTable : public ::testing::TestWithParam<PassInfoVarProblemRow> {};

TEST_P(PassInfoVarProblemTable, SaysWhatWillNotWorkAndWhatToChange)
{
    const PassInfoVarProblemRow& row = GetParam();
    const std::optional<std::string> problem =
        PassInfoVarProblem(ReadPassInfoVar(row.coreCfg, Linux), row.passwordAdmins, row.nameAdmins);
    // Stops here on a mismatch, since the loops below dereference `problem`. A row with an empty
    // `said` must leave `notSaid` empty too, or the second loop would dereference an optional that
    // holds nothing.
    ASSERT_EQ(problem.has_value(), !row.said.empty()) << problem.value_or("");
    for (const std::string& part : row.said)
        EXPECT_NE(problem->find(part), std::string::npos) << *problem << "\nlacks: " << part;
    for (const std::string& part : row.notSaid)
        EXPECT_EQ(problem->find(part), std::string::npos) << *problem << "\nhas: " << part;
}

// The setting is present but holds the stock value, which the table above shows to give no key.
const std::string StockCoreCfg = "\"Core\"\n{\n\t\"PassInfoVar\" \"_password\"\n}\n";
// These four are pieces of the message, matched letter for letter, so rewording the message means
// changing them here as well. The line for core.cfg and the command the player types must carry
// the same key, "_pw", or following the advice would not work.
constexpr char TheRemedy[] = "\"PassInfoVar\" \"_pw\"";
constexpr char WhatThePlayerTypes[] = "setinfo \"_pw\" \"<пароль>\"";
constexpr char PasswordsFail[] = "Пароли админов не сработают";
constexpr char NamesKicked[] = "сервер кикнет";

// Password admins alone bring the sentence on passwords and not the one on kicks; name admins
// alone bring the reverse; both bring both. With a key set, or with no admin needing one, there is
// no text. The opening differs by cause: the stock value is quoted, a missing setting and an empty
// value have their own words.
INSTANTIATE_TEST_SUITE_P(CoreCfg, PassInfoVarProblemTable, ::testing::Values(
    PassInfoVarProblemRow{"KeySetNothingToSay", "\"Core\"\n{\n\"PassInfoVar\" \"_pw\"\n}\n", true, true, {}, {}},
    PassInfoVarProblemRow{"NoAdminNeedsAKey", StockCoreCfg, false, false, {}, {}},
    PassInfoVarProblemRow{"StockValueWithPasswordAdmins", StockCoreCfg, true, false,
                          {"«_password»", PasswordsFail, TheRemedy, WhatThePlayerTypes}, {NamesKicked}},
    PassInfoVarProblemRow{"MissingSettingWithNameAdmins", "\"Core\"\n{\n}\n", false, true,
                          {"нет настройки PassInfoVar", NamesKicked, TheRemedy}, {PasswordsFail}},
    PassInfoVarProblemRow{"EmptyValueWithBoth", "\"Core\"\n{\n\"PassInfoVar\" \"\"\n}\n", true, true,
                          {"пустое значение", PasswordsFail, NamesKicked}, {}}),
    [](const ::testing::TestParamInfo<PassInfoVarProblemRow>& info) { return std::string(info.param.name); });

// The stock admin_groups.cfg, as SourceMod ships it.
constexpr char StockGroups[] =
    "Groups\n"
    "{\n"
    "\t\"Full Admins\"\n"
    "\t{\n"
    "\t\t/**\n"
    "\t\t * You can set group immunity here; see admin_levels.cfg.\n"
    "\t\t */\n"
    "\t\t\"flags\"\t\t\"abcdefghiz\"\n"
    "\t\t\"immunity\"\t\"99\"\n"
    "\t}\n"
    "\t\"Default\"\n"
    "\t{\n"
    "\t\t\"immunity\"\t\"1\"\n"
    "\t}\n"
    "}\n";

// `groups` is the full expected set, so a group that is read but not listed here fails the row
// just as a missing one does.
struct GroupRow {
    const char* name;
    std::string adminGroups;
    ServerSystem system;
    ServerGroups groups;
    // One entry per immunity that names an undefined group: the group being read, the name without
    // its "@", and the line in the file.
    std::vector<UnknownImmunityGroup> unknown = {};
    bool syntaxError = false;
};

void PrintTo(const GroupRow& row, std::ostream* out)
{
    *out << row.name;
}

// Both sides are compared as this text, so a mismatch prints readably, as in "[Full Admins:
// abcdefghiz 99] ". A field of a group that is not written out here is not compared.
std::string Describe(const ServerGroups& groups)
{
    std::string out;
    for (const auto& [name, group] : groups)
        out += "[" + name + ": " + group.flags + " " + std::to_string(group.immunity) + "] ";
    return out;
}

class GroupTable : public ::testing::TestWithParam<GroupRow> {};

TEST_P(GroupTable, DefinesTheGroupsTheServerHas)
{
    const GroupRow& row = GetParam();
    const GroupDefinitions definitions = ReadGroupDefinitions(row.adminGroups, row.system);
    EXPECT_EQ(Describe(definitions.groups), Describe(row.groups));
    EXPECT_EQ(definitions.unknownImmunityGroups, row.unknown);
    EXPECT_EQ(definitions.syntaxError.has_value(), row.syntaxError);
}

std::string Groups(const std::string& body)
{
    return "\"Groups\"\n{\n" + body + "}\n";
}

// Flags come out in alphabetical order without unknown letters: "zyxuvwABC1$ t a" gives "atz".
// Immunity takes the leading number, so "10abc" is 10, and "-1" wraps to 4294967295. 99999999999
// less 23 times 2^32 is 1215752191 on Linux, while Windows stops at 4294967295. Names are looked
// up after the whole file is read, so "B" may be defined below "A", and "@42" means the group
// called 42. At a syntax error the group keeps its earlier lines: B has flag b but not immunity 9.
INSTANTIATE_TEST_SUITE_P(AdminGroupsCfg, GroupTable, ::testing::Values(
    GroupRow{"StockFile", StockGroups, Linux, {{"Full Admins", {"abcdefghiz", 99}}, {"Default", {"", 1}}}},
    GroupRow{"FlagsOnlyByStockLetters", Groups("\"G\"\n{\n\"flags\" \"zyxuvwABC1$ t a\"\n}\n"), Linux,
             {{"G", {"atz", 0}}}},
    GroupRow{"FlagsAccumulateOverKeysAndRepeatedGroups",
             Groups("\"G\"\n{\n\"flags\" \"c\"\n\"flags\" \"a\"\n}\n\"G\"\n{\n\"flags\" \"b\"\n}\n"), Linux,
             {{"G", {"abc", 0}}}},
    GroupRow{"EmptyGroupStillDefined", Groups("\"Empty\"\n{\n}\n"), Linux, {{"Empty", {"", 0}}}},
    GroupRow{"OldImmunityLevels", Groups("\"A\"\n{\n\"immunity\" \"*\"\n}\n\"B\"\n{\n\"immunity\" \"$\"\n}\n"), Linux,
             {{"A", {"", 2}}, {"B", {"", 1}}}},
    GroupRow{"NumberPrefixAndLastValueWins",
             Groups("\"A\"\n{\n\"immunity\" \"50\"\n\"immunity\" \"10abc\"\n}\n\"B\"\n{\n\"immunity\" \" +7\"\n}\n"),
             Linux, {{"A", {"", 10}}, {"B", {"", 7}}}},
    GroupRow{"NegativeWrapsToUnsigned", Groups("\"A\"\n{\n\"immunity\" \"-1\"\n}\n"), Linux, {{"A", {"", 4294967295u}}}},
    GroupRow{"OverflowWrapsOnLinuxSaturatesOnWindows", Groups("\"A\"\n{\n\"immunity\" \"99999999999\"\n}\n"), Linux,
             {{"A", {"", 1215752191u}}}},
    GroupRow{"OverflowSaturatesOnWindows", Groups("\"A\"\n{\n\"immunity\" \"99999999999\"\n}\n"), Windows,
             {{"A", {"", 4294967295u}}}},
    GroupRow{"ImmunityFromGroupDefinedLater",
             Groups("\"A\"\n{\n\"immunity\" \"B\"\n\"immunity\" \"@42\"\n}\n\"B\"\n{\n}\n\"42\"\n{\n}\n"), Linux,
             {{"A", {"", 0}}, {"B", {"", 0}}, {"42", {"", 0}}}},
    GroupRow{"ImmunityFromUnknownGroup", Groups("\"A\"\n{\n\"immunity\" \"@Nobody\"\n\"immunity\" \"full admins\"\n}\n"),
             Linux, {{"A", {"", 0}}}, {{"A", "Nobody", 5}, {"A", "full admins", 6}}},
    GroupRow{"OnlyTopLevelGroupsSectionInExactCase",
             "\"groups\"\n{\n\"A\"\n{\n\"flags\" \"a\"\n}\n}\n\"Other\"\n{\n\"Groups\"\n{\n\"B\"\n{\n}\n}\n}\n", Linux,
             {}},
    GroupRow{"KeysDirectlyInGroupsAndInSubsectionsIgnored",
             Groups("\"flags\" \"a\"\n\"G\"\n{\n\"Overrides\"\n{\n\"flags\" \"b\"\n\"immunity\" \"5\"\n}\n"
                    "\"Deeper\"\n{\n\"flags\" \"c\"\n}\n\"Flags\" \"d\"\n\"flags\" \"e\"\n}\n"),
             Linux, {{"G", {"e", 0}}}},
    GroupRow{"GroupBeingReadAtASyntaxErrorKeepsWhatCameBefore",
             Groups("\"A\"\n{\n\"flags\" \"a\"\n}\n\"B\"\n{\n\"flags\" \"b\"\n\"immunity\" \"9\" \"x\"\n\"flags\" \"c\"\n}\n"),
             Linux, {{"A", {"a", 0}}, {"B", {"b", 0}}}, {}, true}),
    [](const ::testing::TestParamInfo<GroupRow>& info) { return std::string(info.param.name); });

// The program's reasons for a file it could not read, from the same table as for writing.
TEST(ReadFailureTexts, SayWhatWentWrongWithReading)
{
    // The system's code 13 does not show in the text, as the kind of failure already has words; in
    // the last case the kind is Other, and the code 1234 is what the text can tell.
    EXPECT_EQ(CouldNotReadMessage("core.cfg", {FileFailure::PermissionDenied, 13}),
              "Не удалось прочитать файл core.cfg: нет прав на чтение");
    // The same error given to ReasonText speaks of writing. This keeps the wording for reading
    // from leaking into the messages for a failed save.
    EXPECT_EQ(ReasonText({FileFailure::PermissionDenied, 13}), "нет прав на запись");
    EXPECT_EQ(CouldNotReadMessage("admin_groups.cfg", {FileFailure::Folder, 0}),
              "Не удалось прочитать файл admin_groups.cfg: это папка");
    EXPECT_EQ(CouldNotReadMessage("core.cfg", {FileFailure::Other, 1234}),
              "Не удалось прочитать файл core.cfg: системная ошибка 1234");
}

// GoogleTest makes a new fixture object for each test, so each has its own folder and a file put
// there by one is not seen by another.
class LookBesideTest : public ::testing::Test {
protected:
    // Gives the path without creating the file. Some tests below never write it and still get
    // readings, so LookBeside needs it just to know the folder.
    std::string SimpleFile() const { return directory_.File("admins_simple.ini"); }
    void Put(const std::string& name, const std::string& bytes) const { WriteFileBytes(directory_.path() / name, bytes); }
    std::filesystem::path PathOf(const std::string& name) const { return directory_.path() / name; }

private:
    TempDirectory directory_;
};

TEST_F(LookBesideTest, ReadsBothFilesFromTheSimpleFilesFolder)
{
    Put("admins_simple.ini", "\"STEAM_0:1:16\" \"b\"\n");
    Put(CoreCfgName, "\"Core\"\n{\n\"PassInfoVar\" \"_pw\"\n}\n");
    Put(AdminGroupsName, StockGroups);
    FailingFileSystem files;

    const ServerFolder folder = LookBeside(SimpleFile(), files, Linux);

    // The reading is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(folder.coreCfg.reading.has_value());
    EXPECT_FALSE(folder.coreCfg.failure.has_value());
    EXPECT_EQ(folder.coreCfg.reading->key, "_pw");
    ASSERT_TRUE(folder.adminGroups.reading.has_value());
    EXPECT_EQ(folder.adminGroups.reading->groups.at("Full Admins").immunity, 99u);
}

TEST_F(LookBesideTest, MissingFilesAreNotThere)
{
    // The folder and admins_simple.ini exist here, so what is tested is the absence of the two
    // neighbours; the next test takes away the folder itself.
    Put("admins_simple.ini", "");
    FailingFileSystem files;

    const ServerFolder folder = LookBeside(SimpleFile(), files, Linux);

    EXPECT_FALSE(folder.coreCfg.Present());
    EXPECT_FALSE(folder.adminGroups.Present());
}

TEST_F(LookBesideTest, SimpleFileInAFolderThatIsGoneFindsNothing)
{
    // "gone" is never created inside the temporary folder. The missing parent must come out like
    // missing files, as nothing present.
    FailingFileSystem files;
    const ServerFolder folder = LookBeside((PathOf("gone") / "admins_simple.ini").string(), files, Linux);
    EXPECT_FALSE(folder.coreCfg.Present());
    EXPECT_FALSE(folder.adminGroups.Present());
}

// A folder under the file's name cannot be read by anyone, root included.
TEST_F(LookBesideTest, FolderInTheFilesPlaceIsAFailure)
{
    // The real file system produces this failure, with no FailAt.
    std::filesystem::create_directory(PathOf(CoreCfgName));
    Put(AdminGroupsName, StockGroups);
    FailingFileSystem files;

    const ServerFolder folder = LookBeside(SimpleFile(), files, Linux);

    ASSERT_TRUE(folder.coreCfg.failure.has_value());
    EXPECT_FALSE(folder.coreCfg.reading.has_value());
    EXPECT_EQ(folder.coreCfg.failure->failure, FileFailure::Folder);
    EXPECT_EQ(CouldNotReadMessage(CoreCfgName, *folder.coreCfg.failure),
              "Не удалось прочитать файл core.cfg: это папка");
    // Trouble with core.cfg must not keep admin_groups.cfg from being read.
    EXPECT_TRUE(folder.adminGroups.reading.has_value());
}

TEST_F(LookBesideTest, ReadThatFailsGivesItsFailure)
{
    Put(CoreCfgName, "\"Core\"\n{\n}\n");
    Put(AdminGroupsName, StockGroups);
    FailingFileSystem files;
    const FileError denied{FileFailure::PermissionDenied, 13};
    // The failure is set for the second read. It lands on admin_groups.cfg because LookBeside
    // reads core.cfg first, with one read step per file; changing that order or adding a read
    // moves the failure to another file and breaks the checks below.
    files.FailAt(FileStep::Read, denied, 2);

    const ServerFolder folder = LookBeside(SimpleFile(), files, Linux);

    EXPECT_TRUE(folder.coreCfg.reading.has_value());
    EXPECT_FALSE(folder.adminGroups.reading.has_value());
    // The error must arrive unchanged, code included, since the messages are built from it.
    EXPECT_EQ(folder.adminGroups.failure, denied);
}

TEST_F(LookBesideTest, ReadsAsTheServersSystemDoes)
{
    Put(CoreCfgName, "Core\r\n{\r\nPassInfoVar _pw\r\n}\r\n");
    FailingFileSystem files;

    // The same bytes on disk are read twice and differ just in the system passed in. That shows
    // LookBeside hands the server's system on to the parser and does not use the one the test runs
    // on.
    EXPECT_EQ(LookBeside(SimpleFile(), files, Windows).coreCfg.reading->key, "_pw");
    EXPECT_TRUE(LookBeside(SimpleFile(), files, Linux).coreCfg.reading->syntaxError.has_value());
}

}  // namespace
}  // namespace velmarot
