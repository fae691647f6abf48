// velmarot-cli in each of its two languages, end to end: what --lang chooses (before or after the
// command, "--lang en" or "--lang=en"), the help and every kind of message it prints in that
// language alone, a value it does not know refused in the system's, and the files it writes the
// same byte for byte whichever it speaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliProgram.h"
#include "TempDirectory.h"

namespace velmarot::testing {
namespace {

using Args = std::vector<std::string>;

// A Cyrillic letter in UTF-8 (a lead byte 0xD0-0xD3 and a continuation byte), or the Russian
// quotation marks « and ».
bool SaysRussian(const std::string& text)
{
    // Both marks begin with the byte 0xC2, outside the range tested below, so they are looked for
    // on their own as whole two-byte sequences.
    if (text.find("«") != std::string::npos || text.find("»") != std::string::npos)
        return true;
    // Written as i + 1 < size() so that an empty text ends the loop at once; size() - 1 would wrap
    // round to a huge number.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        // "я" is D1 8F: 0xD1 is in the range and 0x8F & 0xC0 is 0x80, so it counts. A dash, E2 80
        // 94, does not, so English text may hold one.
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80)
            return true;
    }
    return false;
}

// What one language is expected to say. The headings are searched for inside the help, while the
// two error texts are compared whole, line end included, so a reworded message has to be changed
// here too.
struct LanguageRow {
    const char* lang;
    bool russian;
    std::string commandsHeading;  // in the program's help
    std::string exitCodeHeading;  // in a command's help
    std::string noCommand;        // the whole error stream
    std::string unknownOption;    // the whole error stream of --bogus
};

const std::vector<LanguageRow>& Languages()
{
    // Built on the first call and shared by the tests. The order matters to the last test, where
    // written[0] is the Russian run and written[1] the English one.
    static const std::vector<LanguageRow> rows = {
        {"ru", true, "Команды:", "Код выхода:",
         "velmarot-cli: не указана команда: check, add или convert (справка: --help)\n",
         "velmarot-cli: неизвестный параметр или лишний аргумент: --bogus (справка: --help)\n"},
        {"en", false, "Commands:", "Exit code:",
         "velmarot-cli: no command given: check, add or convert (help: --help)\n",
         "velmarot-cli: unknown option or extra argument: --bogus (help: --help)\n"},
    };
    return rows;
}

// A list with a problem of each main kind, and an admins.cfg with some of its own.
constexpr char FaultySimpleFile[] = "\"STEAM_0:3:1\" \"z\"\n\"!1.2.3.4:27015\" \"b\"\n\"Brelk\" \"z\"\n\"STEAM_0:1:5\"\n";
// The faults are a key spelled "flagz", a group "Nope" that GroupsFile does not define, an
// immunity that is no number, and a bare key "k" standing outside any admin's block.
constexpr char FaultyAdminsCfg[] =
    "\"Admins\"\n{\n\t\"Brelk\"\n\t{\n\t\t\"auth\" \"steam\"\n\t\t\"identity\" \"STEAM_0:1:1\"\n"
    "\t\t\"flagz\" \"z\"\n\t\t\"group\" \"Nope\"\n\t\t\"immunity\" \"x\"\n\t}\n\t\"k\" \"v\"\n}\n";
constexpr char GroupsFile[] = "\"Groups\"\n{\n\t\"Full\"\n\t{\n\t\t\"flags\" \"z\"\n\t}\n}\n";

// GoogleTest makes a new fixture for each test, so tests share no files; the commands inside one
// test do share the folder.
class CliLanguageTest : public ::testing::Test {
protected:
    TempDirectory folder;
    // Runs in the fixture's folder, so the commands can name their files without a path. With no
    // input given, the program meets the end of its standard input at once.
    Ran Run(const Args& arguments, const std::string& input = {}) const
    {
        return RunCli(arguments, folder.path().string(), input);
    }
    void Put(const std::string& name, const std::string& bytes) const { WriteFileBytes(folder.path() / name, bytes); }
    std::string Bytes(const std::string& name) const { return ReadFileBytes(folder.path() / name); }
};

TEST_F(CliLanguageTest, HelpAndErrorsComeInTheLanguageAskedWhereverTheOptionStands)
{
    for (const LanguageRow& row : Languages()) {
        SCOPED_TRACE(row.lang);
        const std::string lang = row.lang;
        // The help is looked for in standard output, so printing it to the error stream would fail
        // here.
        EXPECT_NE(Run({"--lang", lang, "--help"}).out.find(row.commandsHeading), std::string::npos);
        EXPECT_NE(Run({"check", "--help", "--lang", lang}).out.find(row.exitCodeHeading), std::string::npos);
        EXPECT_NE(Run({"--help", "--lang=" + lang}).out.find("--lang"), std::string::npos) << "the help names it";

        const Ran noCommand = Run({"--lang", lang});
        EXPECT_EQ(noCommand.status, 2);
        // Compared whole: a second line, or the same message in both languages, would fail.
        EXPECT_EQ(noCommand.err, row.noCommand);
        const Ran unknown = Run({"--lang=" + lang, "--bogus"});
        EXPECT_EQ(unknown.status, 2);
        EXPECT_EQ(unknown.err, row.unknownOption);
    }
}

TEST_F(CliLanguageTest, EverythingTheProgramSaysIsInTheChosenLanguageAlone)
{
    Put("admins_simple.ini", FaultySimpleFile);
    Put("admins.cfg", FaultyAdminsCfg);
    Put("admin_groups.cfg", GroupsFile);
    Put("core.cfg", "\"Core\"\n{\n\t\"PassInfoVar\" \"_password\"\n}\n");
    // Helps, checks, additions and refusals together. Exit codes are not compared, as some
    // commands are meant to fail. The second language runs on whatever files the first left
    // behind, which is harmless because the test looks at the language of the messages and not at
    // their content.
    const std::vector<Args> commands = {
        {"--help"},
        {"check", "--help"},
        {"add", "--help"},
        {"convert", "--help"},
        {"check", "admins_simple.ini"},
        {"check", "admins.cfg"},
        {"check", "missing.ini"},
        {"add", "--ip", "1.2.3.4", "--flags", "abp", "admins_simple.ini"},
        {"add", "--steam", "STEAM_0:3:1", "admins_simple.ini"},
        {"add", "--ip", "1.2.3.4", "--group", "Full", "admins_simple.ini"},
        {"add", "--steam", "76561197960734863", "--flags", "z", "--dry-run", "admins_simple.ini"},
        {"add", "--steam", "STEAM_0:1:1", "--nick", "Other", "admins.cfg"},
        {"add", "--name", "", "admins.cfg"},
        {"convert", "nobody"},
        {"convert"},
        {"add", "--steam"},
    };
    for (const LanguageRow& row : Languages()) {
        SCOPED_TRACE(row.lang);
        // Taken by value, because --lang is inserted into it below and the list must stay
        // unchanged for the next language.
        for (Args command : commands) {
            SCOPED_TRACE(command.front() + " " + command.back());
            command.insert(command.begin(), {"--lang", row.lang});
            const Ran ran = Run(command);
            // A silent program would otherwise pass as English, since SaysRussian("") is false.
            EXPECT_NE(ran.out + ran.err, "");
            // For English a single Cyrillic letter or Russian quotation mark is a failure. For
            // Russian some must be present; option and file names stay Latin in either.
            EXPECT_EQ(SaysRussian(ran.out + ran.err), row.russian) << ran.out << ran.err;
        }
    }
}

TEST_F(CliLanguageTest, AValueItDoesNotKnowIsRefusedInTheSystemsLanguage)
{
    // The tests' system language is Russian (VELMAROT_LANG=ru).
    for (const Args& command : {Args{"--lang", "fr", "--help"}, Args{"check", "--lang=EN"}, Args{"--lang="}}) {
        // The three cases are an unknown code ahead of --help, a known code in capitals after a
        // command, and an empty value.
        SCOPED_TRACE(command.back());
        const Ran ran = Run(command);
        EXPECT_EQ(ran.status, 2);
        // Nothing on standard output, even with --help on the line: the refusal comes before the
        // help.
        EXPECT_EQ(ran.out, "");
        EXPECT_TRUE(ran.err.starts_with("velmarot-cli: --lang — это ru или en, а не ")) << ran.err;
    }
}

TEST_F(CliLanguageTest, TheFilesWrittenAreTheSameInEitherLanguage)
{
    std::vector<std::string> written;
    for (const LanguageRow& row : Languages()) {
        SCOPED_TRACE(row.lang);
        // Separate files for each language, so the second run does not find the first one's admins
        // already there. The names differ, and the contents are what is compared.
        const std::string simple = std::string(row.lang) + "_admins_simple.ini";
        const std::string cfg = std::string(row.lang) + "/admins.cfg";
        std::filesystem::create_directory(folder.path() / row.lang);
        Put(cfg, "\"Admins\"\n{\n}\n");
        const Args lang = {"--lang", row.lang};
        // Takes the command by value and puts --lang in front. Each step must succeed, or the
        // comparison below could hold between two files that were never written in full.
        auto run = [&](Args command, const std::string& input = {}) {
            command.insert(command.begin(), lang.begin(), lang.end());
            const Ran ran = Run(command, input);
            EXPECT_EQ(ran.status, 0) << ran.err;
        };
        run({"add", "--steam", "76561197960734863", "--flags", "z", "--immunity", "99", simple});
        // The one step that is given a line on standard input; the others get none.
        run({"add", "--name", "Brelk", "--flags", "bcd", simple}, "s3cr3t\n");
        run({"add", "--ip", "1.2.3.4", "--flags", "b", "--replace", simple});
        run({"add", "--steam", "STEAM_0:1:1", "--nick", "Brelk", "--flags", "z", cfg});
        // The backup is compared as well. The separators keep bytes from passing unnoticed from
        // one file to the next: without them "ab" + "c" would equal "a" + "bc".
        written.push_back(Bytes(simple) + "\n--\n" + Bytes(cfg) + "\n--\n" + Bytes(simple + ".bak"));
    }
    // ASSERT and not EXPECT, because the lines below index both entries.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], written[1]);
    // Equality alone would also hold if Russian text got into both files, so that is ruled out
    // separately.
    EXPECT_FALSE(SaysRussian(written[0])) << written[0];
}

}  // namespace
}  // namespace velmarot::testing
