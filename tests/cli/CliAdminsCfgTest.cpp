// velmarot-cli on a server's whole configs folder, end to end: the three files checked together
// from each of them, and admins added to admins.cfg read back by the program's own check with
// every other byte of the file as it was; the refusals, and the file's faults made real.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "CliProgram.h"
#include "TempDirectory.h"
#include "core/CliTexts.h"
#include "core/Texts.h"

namespace velmarot::testing {
namespace {

using Args = std::vector<std::string>;

// A server's configs folder inside a temporary folder, the program run from the one above it.
class ConfigsFolderTest : public ::testing::Test {
protected:
    ConfigsFolderTest() { std::filesystem::create_directory(Configs()); }
    std::filesystem::path Configs() const { return folder.path() / "configs"; }
    Ran Run(const Args& arguments, const std::string& input = {}) const
    {
        return RunCli(arguments, folder.path().string(), input);
    }
    std::string Bytes(const std::string& name) const { return ReadFileBytes(Configs() / name); }
    void Put(const std::string& name, const std::string& bytes) const { WriteFileBytes(Configs() / name, bytes); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Configs() / name); }
    // The check's JSON of the file, read by the program itself.
    std::string Checked(const std::string& name) const
    {
        const Ran ran = RunCli({"check", "--json", name}, Configs().string());
        EXPECT_EQ(ran.status, 0) << ran.out << ran.err;
        return ran.out;
    }

    TempDirectory folder;
};

std::string ErrorLine(const std::string& text)
{
    return "velmarot-cli: " + text + "\n";
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The places the report's problems are said at: a line's text up to its first ": ", when that is
// one word, as FILE:LINE is and no sentence.
std::vector<std::string> ProblemPlaces(const std::string& report)
{
    std::vector<std::string> places;
    for (const std::string& line : Lines(report)) {
        if (line.empty())
            break;  // the admins come after the blank line
        const std::string before = line.substr(0, line.find(": "));
        if (before.size() < line.size() && before.find(' ') == std::string::npos)
            places.push_back(before);
    }
    return places;
}

bool Has(const std::string& text, const std::string& piece)
{
    return text.find(piece) != std::string::npos;
}

// --- check -----------------------------------------------------------------------------------

const std::string Groups = "Groups\n{\n\t\"Full\"\n\t{\n\t\t\"flags\"\t\"cd\"\n\t\t\"immunity\"\t\"20\"\n\t}\n}\n";

// Brelk in group Full, Vasya in a group admin_groups.cfg has not, and a section never closed.
const std::string AdminsCfgWithFaults =
    "Admins\n{\n"
    "\t\"Brelk\"\n\t{\n\t\t\"auth\"\t\"steam\"\n\t\t\"identity\"\t\"STEAM_0:1:2\"\n\t\t\"flags\"\t\"b\"\n"
    "\t\t\"group\"\t\"Full\"\n\t}\n"
    "\t\"Vasya\"\n\t{\n\t\t\"auth\"\t\"ip\"\n\t\t\"identity\"\t\"10.0.0.1\"\n\t\t\"group\"\t\"Nope\"\n\t}\n"
    "\t\"Broken\"\n\t{\n\t\t\"auth\" \"steam\"\n\t\t\"identity\" \"STEAM_0:0:9\"\n";

// Brelk again, merged; an admin of its own; a name admin whose password the stock core.cfg stops.
const std::string SimpleFileBeside = "\"STEAM_0:1:2\" \"50:e\"\n\"!10.0.0.2\" \"a\"\n\"Петя\" \"z\" \"pw\"\n";
const std::string StockCoreCfg = "\"Core\"\n{\n\t\"PassInfoVar\"\t\"_password\"\n}\n";

class FolderCheckTest : public ConfigsFolderTest {
protected:
    FolderCheckTest()
    {
        Put("admin_groups.cfg", Groups);
        Put("admins.cfg", AdminsCfgWithFaults);
        Put("admins_simple.ini", SimpleFileBeside);
        Put("core.cfg", StockCoreCfg);
    }
};

TEST_F(FolderCheckTest, EachOfTheThreeFilesIsCheckedWithTheOthersEachProblemAtItsOwnFile)
{
    for (const char* name : {"admins.cfg", "admins_simple.ini", "admin_groups.cfg"}) {
        SCOPED_TRACE(name);
        const Ran ran = Run({"check", std::string("configs/") + name});
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.err, "");
        const std::vector<std::string> places = {"configs/admins.cfg:14", "configs/admins.cfg:20",
                                                 "configs/admins_simple.ini:1", "configs/core.cfg"};
        EXPECT_EQ(ProblemPlaces(ran.out), places) << ran.out;
        EXPECT_EQ(Lines(ran.out).front(), AdminsKnownText(4) + " " + FolderProblemsFoundText(4));
        // The merge said where the second file meets the first, with what SourceMod ends up giving.
        EXPECT_TRUE(Has(ran.out, "configs/admins_simple.ini:1: Этот админ есть и в admins.cfg (строка 3)")) << ran.out;
        EXPECT_TRUE(Has(ran.out, "«Broken» из строки 16")) << "what the syntax error loses";
        // Each admin once, with the lines it came from in each file.
        const std::string admins = ran.out.substr(ran.out.find(std::string("\n") + AdminsHeading));
        EXPECT_TRUE(Has(admins, "иммунитет 50, флаги be, группы «Full»")) << admins;
        EXPECT_TRUE(Has(admins, "с группами флаги bcde (admins.cfg, строка 3; admins_simple.ini, строка 1)\n"));
        EXPECT_TRUE(Has(admins, "(admins.cfg, строка 10)\n"));
        EXPECT_TRUE(Has(admins, "(admins_simple.ini, строка 2)\n"));
        EXPECT_EQ(Lines(admins).size(), 2u + 4u) << admins;
    }
    // From inside the folder the places are the bare names.
    const Ran inside = RunCli({"check", "admins.cfg"}, Configs().string());
    EXPECT_EQ(ProblemPlaces(inside.out),
              (std::vector<std::string>{"admins.cfg:14", "admins.cfg:20", "admins_simple.ini:1", "core.cfg"}));
}

TEST_F(FolderCheckTest, TheJsonGivesEachProblemItsFileAndEachAdminTheLinesOfBothFiles)
{
    for (const char* name : {"admins.cfg", "admins_simple.ini", "admin_groups.cfg"}) {
        SCOPED_TRACE(name);
        const Ran ran = Run({"check", "--json", std::string("configs/") + name});
        EXPECT_EQ(ran.status, 1);
        // The full path, in the separators of the system the program runs on.
        EXPECT_TRUE(Has(ran.out, std::string("configs") + (UnderWine() ? "\\\\" : "/") + name + "\", \"admins\": ["))
            << ran.out;
        EXPECT_TRUE(Has(ran.out, "\"identity\": \"STEAM_0:1:2\", \"key\": \"1:2\", \"immunity\": 50, \"flags\": \"be\", "
                                 "\"groups\": [\"Full\"], \"password\": false, \"lines\": [1], "
                                 "\"admins_cfg_lines\": [3]}"))
            << ran.out;
        EXPECT_TRUE(Has(ran.out, "\"lines\": [], \"admins_cfg_lines\": [10]}"));
        EXPECT_TRUE(Has(ran.out, "\"lines\": [2], \"admins_cfg_lines\": []}"));
        for (const char* problem : {"{\"file\": \"admins.cfg\", \"line\": 14, \"logged\": true",
                                    "{\"file\": \"admins.cfg\", \"line\": 20, \"logged\": true",
                                    "{\"file\": \"admins_simple.ini\", \"line\": 1, \"logged\": false",
                                    "{\"file\": \"core.cfg\", \"line\": 0, \"logged\": false"})
            EXPECT_TRUE(Has(ran.out, problem)) << problem;
        EXPECT_FALSE(Has(ran.out, "\"pw\"")) << "a password's value";
    }
}

TEST_F(ConfigsFolderTest, ACopyOfAdminsCfgAloneIsReadAsAdminsCfgItsGroupsUnknownRatherThanMissing)
{
    Put("copy.cfg", AdminsCfgWithFaults);
    const Ran ran = RunCli({"check", "copy.cfg"}, Configs().string());
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ProblemPlaces(ran.out), (std::vector<std::string>{"copy.cfg:20"})) << ran.out;
    EXPECT_TRUE(Has(ran.out, "«Vasya», IP-адрес 10.0.0.1: иммунитет 0, без флагов, группы «Nope»")) << ran.out;

    // A clean one says so with exit status 0.
    Put("copy.cfg", "Admins\n{\n\t\"a\"\n\t{\n\t\t\"auth\"\t\"ip\"\n\t\t\"identity\"\t\"10.0.0.3\"\n\t}\n}\n");
    const Ran clean = RunCli({"check", "--json", "copy.cfg"}, Configs().string());
    EXPECT_EQ(clean.status, 0) << clean.out;
    EXPECT_TRUE(Has(clean.out, "\"key\": \"10.0.0.3\"")) << clean.out;
    EXPECT_TRUE(Has(clean.out, "\"problems\": []}\n"));
}

// --- add -------------------------------------------------------------------------------------

// A file of another editor's habits: a comment, four spaces, CR LF, and a section after Admins.
const std::string Spaced = "// the server's admins\r\n\"Admins\"\r\n{\r\n    \"Brelk\"\r\n    {\r\n"
                           "        \"auth\"    \"steam\"\r\n        \"identity\"    \"STEAM_0:1:2\"\r\n    }\r\n}\r\n";
const std::string GroupsFullAndOps = "Groups\n{\n\t\"Full\"\n\t{\n\t\t\"flags\"\t\"z\"\n\t}\n"
                                     "\t\"Ops\"\n\t{\n\t\t\"flags\"\t\"bc\"\n\t}\n}\n";

TEST_F(ConfigsFolderTest, AnAdminAddedToAdminsCfgReadsBackAsGivenWithEveryOtherByteKept)
{
    Put("admins.cfg", Spaced);
    Put("admin_groups.cfg", GroupsFullAndOps);
    const Ran ran = Run({"add", "--steam", "[U:1:469135]", "--nick", "Gate Keeper", "--group", "Full", "--group", "Ops",
                         "--immunity", "10", "--flags", "b", "configs/admins.cfg"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_TRUE(Has(ran.out, "sm_reloadadmins"));
    EXPECT_EQ(Bytes("admins.cfg.bak"), Spaced);

    // The old bytes before and after the new section, the section in the file's line endings.
    const std::string now = Bytes("admins.cfg");
    const std::size_t end = Spaced.rfind("}\r\n");
    ASSERT_GT(now.size(), Spaced.size());
    EXPECT_EQ(now.substr(0, end), Spaced.substr(0, end));
    EXPECT_EQ(now.substr(now.size() - 3), "}\r\n");
    const std::string section = now.substr(end, now.size() - Spaced.size());
    EXPECT_EQ(section.find("    \"Gate Keeper\"\r\n    {\r\n"), 0u) << section;
    for (std::size_t at = section.find('\n'); at != std::string::npos; at = section.find('\n', at + 1))
        EXPECT_EQ(section[at - 1], '\r') << "a bare LF in " << section;

    const std::string json = Checked("admins.cfg");
    EXPECT_TRUE(Has(json, "{\"auth\": \"steam\", \"identity\": \"[U:1:469135]\", \"key\": \"1:234567\", "
                          "\"immunity\": 10, \"flags\": \"b\", \"groups\": [\"Full\", \"Ops\"], \"password\": false, "
                          "\"lines\": [], \"admins_cfg_lines\": [9]}"))
        << json;
}

TEST_F(ConfigsFolderTest, ANewAdminsCfgByNameAByContentOneAReplacedOneAndADryRun)
{
    // No file yet: made with its Admins section; the name admin's section is its nick.
    const Ran made = Run({"add", "--name", "Вася", "--flags", "z", "configs/admins.cfg"}, "s3cret\n");
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(Has(Bytes("admins.cfg"), "\"Вася\""));
    EXPECT_TRUE(Has(Checked("admins.cfg"), "{\"auth\": \"name\", \"identity\": \"Вася\", \"key\": \"Вася\", "
                                                  "\"immunity\": 0, \"flags\": \"z\", \"groups\": [], \"password\": true"));
    EXPECT_FALSE(Exists("admins.cfg.bak"));

    // Another name, told by its Admins section: a section added, not a line.
    Put("server.cfg", Spaced);
    const Ran byContent = Run({"add", "--ip", "10.0.0.7", "configs/server.cfg"});
    ASSERT_EQ(byContent.status, 0) << byContent.err;
    EXPECT_TRUE(Has(Bytes("server.cfg"), "    \"10.0.0.7\"\r\n    {\r\n")) << Bytes("server.cfg");
    EXPECT_TRUE(Has(Checked("server.cfg"), "\"key\": \"10.0.0.7\""));

    // The dry run shows the section and writes nothing.
    const std::string before = Bytes("server.cfg");
    const Ran dry = Run({"add", "--ip", "10.0.0.8", "--nick", "Gate", "--dry-run", "configs/server.cfg"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out.find("    \"Gate\"\r\n    {\r\n"), 0u) << dry.out;
    EXPECT_TRUE(Has(dry.out, "\"10.0.0.8\""));
    EXPECT_FALSE(Has(dry.out, "Brelk")) << "only the new section";
    EXPECT_EQ(Bytes("server.cfg"), before);

    // --replace starts the file anew, the old one kept.
    const Ran replaced = Run({"add", "--ip", "10.0.0.9", "--replace", "configs/server.cfg"});
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(Bytes("server.cfg.bak"), before);
    EXPECT_FALSE(Has(Bytes("server.cfg"), "Brelk"));
    EXPECT_TRUE(Has(Checked("server.cfg"), "\"key\": \"10.0.0.9\""));
}

struct RefusalRow {
    const char* name;
    Args arguments;
    std::string message;
};

TEST_F(ConfigsFolderTest, WhatAdminsCfgCannotTakeIsRefusedWithTheReasonAndNothingWritten)
{
    const std::string broken = Spaced.substr(0, Spaced.size() - 3);  // Admins never closed
    Put("admin_groups.cfg", GroupsFullAndOps);
    Put("admins_simple.ini", "\"STEAM_0:1:1\" \"b\"\n");
    Put("broken.cfg", broken);
    const std::vector<RefusalRow> rows = {
        {"UndefinedGroup", {"--ip", "1.2.3.4", "--group", "Nope", "configs/admins.cfg"}, UnknownAdminGroupProblem("Nope")},
        {"GroupTwice", {"--ip", "1.2.3.4", "--group", "Ops", "--group", "Ops", "configs/admins.cfg"},
         CfgGroupTwiceRefusal("Ops")},
        {"SameIdentity", {"--steam", "STEAM_1:1:2", "configs/admins.cfg"}, CfgSameIdentityRefusal(4)},
        {"NickEndsInBackslash", {"--ip", "1.2.3.4", "--nick", "Gate\\", "configs/admins.cfg"},
         CfgFieldBackslashEndRefusal(CfgNameField)},
        {"SyntaxError", {"--ip", "1.2.3.4", "configs/broken.cfg"}, CfgSyntaxErrorRefusal(9)},
        {"GroupForSimpleFile", {"--ip", "1.2.3.4", "--group", "Ops", "configs/admins_simple.ini"},
         GroupNotInSimpleFileText},
        {"NickForSimpleFile", {"--ip", "1.2.3.4", "--nick", "Gate", "configs/admins_simple.ini"},
         NickNotInSimpleFileText},
        {"GroupsFileAsTarget", {"--ip", "1.2.3.4", "configs/admin_groups.cfg"},
         GroupsFileNotTargetMessage("admin_groups.cfg")},
        {"EntryFormsRuleFirst", {"--ip", "1.2.3.4:27015", "--group", "Ops", "configs/admins.cfg"}, IpAddressMessage},
    };
    Put("admins.cfg", Spaced);
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        Args arguments = {"add"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        const Ran ran = Run(arguments);
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.err, ErrorLine(row.message));
        EXPECT_EQ(Bytes("admins.cfg"), Spaced);
        EXPECT_EQ(Bytes("broken.cfg"), broken);
        EXPECT_EQ(Bytes("admins_simple.ini"), "\"STEAM_0:1:1\" \"b\"\n");
        EXPECT_EQ(Bytes("admin_groups.cfg"), GroupsFullAndOps);
        for (const char* name : {"admins.cfg.bak", "broken.cfg.bak", "admins_simple.ini.bak", "admin_groups.cfg.bak"})
            EXPECT_FALSE(Exists(name)) << name;
    }
}

// --- the file's faults -----------------------------------------------------------------------

TEST_F(ConfigsFolderTest, AFolderOrAPipeInAdminsCfgsPlaceIsSaidAndLeftAlone)
{
    std::filesystem::create_directory(Configs() / "admins.cfg");
    const Ran ran = RunCli({"add", "--ip", "1.2.3.4", "admins.cfg"}, Configs().string());
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, ErrorLine("Не удалось записать файл admins.cfg: это папка"));
    EXPECT_TRUE(std::filesystem::is_directory(Configs() / "admins.cfg"));
    if (UnderWine())
        return;
    std::filesystem::remove(Configs() / "admins.cfg");
    ASSERT_EQ(::mkfifo((Configs() / "admins.cfg").c_str(), 0600), 0);
    const Ran piped = RunCli({"add", "--ip", "1.2.3.4", "admins.cfg"}, Configs().string());
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.err, ErrorLine("Не удалось записать файл admins.cfg: это не обычный файл"));
}

TEST_F(ConfigsFolderTest, ARefusedRenameOrFlushLeavesAdminsCfgAsItWasAndSaysWhy)
{
    if (UnderWine())
        GTEST_SKIP() << "strace follows the Linux program only";
    for (const RefusedWrite& row : RefusedRenameAndFlush()) {
        SCOPED_TRACE(row.name);
        Put("admins.cfg", Spaced);
        const Ran ran = RunCli({"add", "--ip", "1.2.3.4", "admins.cfg"}, Configs().string(), {}, UnderStrace(row));
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.err, ErrorLine("Не удалось записать файл admins.cfg: " + row.reason));
        EXPECT_EQ(Bytes("admins.cfg"), Spaced);
        EXPECT_EQ(NamesIn(Configs().string()), (std::vector<std::string>{"admins.cfg"}));
    }
}

}  // namespace
}  // namespace velmarot::testing
