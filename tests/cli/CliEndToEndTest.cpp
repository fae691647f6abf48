// velmarot-cli end to end: the built program run on real files in a temporary folder, its
// output, its exit status and the file's bytes read back; the password through a pipe and
// through a pseudo-terminal; the file's faults made real (a folder or a pipe in its place, a
// rename or a flush the system refuses). The same program runs the Windows build under Wine.
#include <gtest/gtest.h>

#include <filesystem>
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

// Runs the built program in a temporary folder that each test gets for itself and judges it only
// from outside: exit status, both output streams and the bytes left on disk. A test usually puts
// files in place as exact bytes, runs one command with the folder as working directory, so that
// bare file names resolve there, and then compares. Tables of rows share one loop, with
// SCOPED_TRACE naming the row that failed. Expected messages mostly come from the core text
// headers, while whole reports and file contents are spelled out. Exit status 2 marks refused
// arguments and unreadable input, 1 a check with problems or a failed write.
class CliTest : public ::testing::Test {
protected:
    TempDirectory folder;
    std::string Here() const { return folder.path().string(); }
    // The input becomes the program's standard input, which is where a name admin's password is
    // read from. Tests that need a wrapper around the program call RunCli themselves.
    Ran Run(const Args& arguments, const std::string& input = {}) { return RunCli(arguments, Here(), input); }
    std::string Bytes(const std::string& name) const { return ReadFileBytes(folder.path() / name); }
    void Put(const std::string& name, const std::string& bytes) const { WriteFileBytes(folder.path() / name, bytes); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder.path() / name); }
};

// Compared for equality with the whole error stream, so a second message or a missing line break
// fails the test too.
std::string ErrorLine(const std::string& text)
{
    return "velmarot-cli: " + text + "\n";
}

// --- The command line ------------------------------------------------------------------------

struct LineRow {
    const char* name;
    Args arguments;
    int status;
    std::string outHas;  // a piece of the output
    std::string err;     // the whole error stream
};

TEST_F(CliTest, HelpVersionAndAWrongCommandLine)
{
    // The last two rows expect the same message: add needs exactly one of its kind options, so two
    // are refused just as none is.
    const std::vector<LineRow> rows = {
        {"ProgramHelp", {"--help"}, 0, "Команды:", ""},
        {"CheckHelp", {"check", "--help"}, 0, "--json", ""},
        {"AddHelp", {"add", "--help"}, 0, "--dry-run", ""},
        {"ConvertHelp", {"convert", "-h"}, 0, "[U:1:N]", ""},
        {"Version", {"--version"}, 0, "velmarot-cli 1.", ""},
        {"UnknownOption", {"--bogus"}, 2, "", ErrorLine(UnknownArgumentText("--bogus"))},
        {"UnknownCommandOption", {"check", "--xml"}, 2, "", ErrorLine(UnknownArgumentText("--xml"))},
        {"MissingValue", {"add", "--steam"}, 2, "", ErrorLine(MissingValueText("--steam"))},
        {"NoCommand", {}, 2, "", ErrorLine(NoCommandText)},
        {"ConvertWithoutId", {"convert"}, 2, "", ErrorLine(MissingArgumentText("ID"))},
        {"TwoKinds", {"add", "--ip", "1.2.3.4", "--name", "x"}, 2, "", ErrorLine(OneKindText)},
        {"NoKind", {"add", "--flags", "z"}, 2, "", ErrorLine(OneKindText)},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Ran ran = Run(row.arguments);
        EXPECT_EQ(ran.status, row.status);
        // An empty piece is found at position 0 of any output, so a row that gives one asks
        // nothing of the output.
        EXPECT_NE(ran.out.find(row.outHas), std::string::npos) << ran.out;
        EXPECT_EQ(ran.err, row.err);
    }
    EXPECT_EQ(Run({"--help"}).out.find("Usage"), std::string::npos) << "the help is Russian";
}

// --- convert ---------------------------------------------------------------------------------

TEST_F(CliTest, ConvertGivesTheThreeFormsFromAnyOrRefusesWithTheFormsMessage)
{
    // The three forms are one account: 234567 * 2 + 1 = 469135, and 76561197960265728 + 469135 =
    // 76561197960734863. Changing one of them means working out the other two again.
    const std::string forms = "STEAM_0:1:234567\n[U:1:469135]\n76561197960734863\n";
    // STEAM_1 goes in and STEAM_0 comes out: the first digit does not tell accounts apart, so both
    // spellings must give identical output.
    for (const char* id : {"STEAM_0:1:234567", "STEAM_1:1:234567", "[U:1:469135]", "76561197960734863",
                           "https://steamcommunity.com/profiles/76561197960734863/"}) {
        SCOPED_TRACE(id);
        const Ran ran = Run({"convert", id});
        EXPECT_EQ(ran.status, 0);
        EXPECT_EQ(ran.out, forms);
    }
    struct Bad {
        const char* id;
        std::string message;
    };
    // The middle number of a Steam ID can only be 0 or 1, hence the refusal of 2. The leading
    // space is refused with its own message, not trimmed away.
    for (const Bad& bad : {Bad{"STEAM_0:2:1", SteamIdUnknownMessage}, Bad{" STEAM_0:1:1", SteamIdSpaceMessage},
                           Bad{"steamcommunity.com/id/brelk", SteamVanityAddressMessage()}}) {
        SCOPED_TRACE(bad.id);
        const Ran ran = Run({"convert", bad.id});
        EXPECT_EQ(ran.status, 2);
        // A refusal leaves standard output empty, so a script that captures the converted forms
        // never gets part of an answer.
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, ErrorLine(bad.message));
    }
}

// --- check -----------------------------------------------------------------------------------

const std::string Mixed = "\"STEAM_0:1:2\" \"99:z\"\r\n\"!1.2.3.4:27015\" \"b\"\r\n\"STEAM_0:1:2\" \"c\"\r\n";

TEST_F(CliTest, CheckSaysEachProblemAtItsLineThenTheAdmins)
{
    Put("admins_simple.ini", Mixed);
    // No file is named, so the program falls back to admins_simple.ini in its working directory.
    const Ran ran = Run({"check"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "");
    const std::string expected =
        "SourceMod будет знать админов: 2. К файлу 2 замечания:\n"
        "admins_simple.ini:2: «!1.2.3.4:27015» с портом: SourceMod сравнивает адрес игрока без порта, и этот "
        "админ не совпадёт ни с кем. Напишите !1.2.3.4.\n"
        "admins_simple.ini:3: Этот админ уже есть в строке 1: SourceMod сложит строки в одного админа (флаги "
        "добавляются, иммунитет и пароль берутся из последней строки, где они есть). Итог: иммунитет 99, флаги cz, "
        "без пароля.\n"
        "\nАдмины:\n"
        "STEAM_0:1:2 — Steam ID, SourceMod узнаёт его по «1:2»: иммунитет 99, флаги cz, без пароля\n"
        "IP-адрес 1.2.3.4:27015: иммунитет 0, флаги b, без пароля\n";
    EXPECT_EQ(ran.out, expected);

    Put("clean.ini", "\"STEAM_0:0:7\" \"z\"\n");
    const Ran clean = Run({"check", "clean.ini"});
    EXPECT_EQ(clean.status, 0);
    // Only the first line is compared, because the list of admins follows it even when there are
    // no problems.
    EXPECT_EQ(clean.out.substr(0, clean.out.find('\n')), "SourceMod будет знать админов: 1. Замечаний к файлу нет.");
}

TEST_F(CliTest, CheckJsonIsOneObjectWithoutThePasswordsValue)
{
    Put("admins_simple.ini", "\"Вася\" \"5:@Full\" \"secret-pw\"\n\"!10.0.0.1\" \"ab\"\n\"STEAM_0:1:2\" \"zb\"\n");
    Put("admin_groups.cfg", "Groups\n{\n\t\"Full\"\n\t{\n\t\t\"flags\"\t\"cd\"\n\t}\n}\n");
    // A key other than the stock _password keeps the password admin from being reported, which the
    // empty problem list below depends on.
    Put("core.cfg", "\"Core\"\n{\n\t\"PassInfoVar\"\t\"_pw\"\n}\n");
    // The group is known, so no problem; its flags are the group's, not the admin's own.
    const Ran ran = Run({"check", "--json"});
    EXPECT_EQ(ran.status, 0) << ran.out;
    EXPECT_EQ(ran.out.find("secret-pw"), std::string::npos);
    const std::string admins =
        "\"admins\": [{\"auth\": \"name\", \"identity\": \"Вася\", \"key\": \"Вася\", \"immunity\": 5, \"flags\": "
        "\"\", \"groups\": [\"Full\"], \"password\": true, \"lines\": [1], \"admins_cfg_lines\": []}, "
        "{\"auth\": \"ip\", \"identity\": \"10.0.0.1\", \"key\": \"10.0.0.1\", \"immunity\": 0, \"flags\": \"ab\", "
        "\"groups\": [], \"password\": false, \"lines\": [2], \"admins_cfg_lines\": []}, {\"auth\": \"steam\", "
        "\"identity\": \"STEAM_0:1:2\", \"key\": \"1:2\", \"immunity\": 0, \"flags\": \"bz\", \"groups\": [], "
        "\"password\": false, \"lines\": [3], \"admins_cfg_lines\": []}], "
        "\"problems\": []}\n";
    // Has to stop the test here: with a shorter output the unsigned subtraction below would wrap
    // around and substr would throw.
    ASSERT_GT(ran.out.size(), admins.size());
    // The end and the start are compared apart because the path between them holds the temporary
    // folder's name, which differs from run to run.
    EXPECT_EQ(ran.out.substr(ran.out.size() - admins.size()), admins);
    EXPECT_EQ(ran.out.substr(0, 10), "{\"file\": \"");
    EXPECT_NE(ran.out.find("admins_simple.ini\", \"admins\""), std::string::npos);

    // The stock key: the password admin's problem, with its line, and bytes that are no UTF-8. Without
    // admin_groups.cfg the file is a copy checked on its own, core.cfg's word at the admin's line.
    std::filesystem::remove(folder.path() / "admin_groups.cfg");
    Put("core.cfg", "\"Core\"\n{\n\t\"PassInfoVar\"\t\"_password\"\n}\n");
    // The byte FF never occurs in UTF-8. The program must put U+FFFD in its place, the bytes EF BF
    // BD looked for below, or the JSON would not be valid text.
    Put("admins_simple.ini", "\"Вася\" \"z\" \"pw\"\n\"\xff\" \"q\"\n");
    const Ran stock = Run({"check", "--json"});
    EXPECT_EQ(stock.status, 1);
    // Stops at the opening quote of the text, so the problem's place is fixed here but not its
    // wording.
    const std::string atItsLine = "{\"file\": \"admins_simple.ini\", \"line\": 1, \"logged\": false, \"text\": \"";
    EXPECT_NE(stock.out.find(atItsLine), std::string::npos) << stock.out;
    EXPECT_NE(stock.out.find("\"identity\": \"\xEF\xBF\xBD\""), std::string::npos) << stock.out;
}

TEST_F(CliTest, CheckOfAFileThatCannotBeReadSaysWhyWithExitTwo)
{
    std::filesystem::create_directory(folder.path() / "folder.ini");
    struct Row {
        const char* file;
        std::string reason;
    };
    std::vector<Row> rows = {{"missing.ini", NoSuchFileReason}, {"folder.ini", "это папка"}};
    if (!UnderWine()) {
        // Opening a pipe for reading normally blocks until a writer comes, and none does here, so
        // a program that simply opened the file would hang instead of giving this reason.
        ASSERT_EQ(::mkfifo(folder.File("pipe.ini").c_str(), 0600), 0);
        rows.push_back({"pipe.ini", "это не обычный файл"});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const Ran ran = Run({"check", row.file});
        // Not 1, which check keeps for a file it could read and found problems in.
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, ErrorLine(std::string("Не удалось прочитать файл ") + row.file + ": " + row.reason));
    }
}

// --- add -------------------------------------------------------------------------------------

struct RefusalRow {
    const char* name;
    Args arguments;
    std::string input;
    std::string message;
};

TEST_F(CliTest, AddRefusesWhatTheEntryFormRefusesWithItsMessageAndWritesNothing)
{
    const std::string tooLong(64, 'n');
    // Rows with a bad nick still send a password, so that the nick alone is what gets refused. 100
    // is the first immunity too large, as 99 is accepted elsewhere in these tests, and z is
    // refused beside any other flag because it already grants everything.
    const std::vector<RefusalRow> rows = {
        {"UnknownSteamId", {"--steam", "STEAM_0:3:1"}, "", SteamIdUnknownMessage},
        {"VanityAddress", {"--steam", "https://steamcommunity.com/id/brelk"}, "", SteamVanityAddressMessage()},
        {"SpaceAfterSteamId", {"--steam", "STEAM_0:1:1 "}, "", SteamIdSpaceMessage},
        {"AddressWithPort", {"--ip", "1.2.3.4:27015"}, "", IpAddressMessage},
        {"EmptyAddress", {"--ip", ""}, "", EnterIdentityMessage},
        {"ImmunityNotNumber", {"--ip", "1.2.3.4", "--immunity", "1x"}, "", ImmunityNotNumberMessage},
        {"ImmunityTooBig", {"--ip", "1.2.3.4", "--immunity", "100"}, "", ImmunityNotNumberMessage},
        {"QuoteInNick", {"--name", "a\"b"}, "pw\n", QuoteOrControlMessage},
        {"NickTooLong", {"--name", tooLong}, "pw\n", FieldTooLongMessage},
        {"NickLikeSteamId", {"--name", "STEAM_0:1:1"}, "pw\n", NickLooksLikeIdentityMessage},
        {"SpaceInNick", {"--name", "Brelk "}, "pw\n", NickSpaceMessage},
        {"EmptyNick", {"--name", ""}, "pw\n", EnterNickMessage},
        {"NoPassword", {"--name", "Brelk"}, "", EnterIdentityMessage},
        {"ControlInPassword", {"--name", "Brelk"}, "p\tw\n", QuoteOrControlMessage},
        {"FlagTheFormHasNot", {"--ip", "1.2.3.4", "--flags", "abp"}, "", FlagLettersMessage},
        {"AllPrivilegesWithOthers", {"--ip", "1.2.3.4", "--flags", "az"}, "", AllPrivilegesAloneMessage},
    };
    // Put once for all rows, so a row that did write would make the rows after it fail as well.
    // Look at the first failure.
    Put("admins_simple.ini", Mixed);
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        Args arguments = {"add"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        const Ran ran = Run(arguments, row.input);
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.err, ErrorLine(row.message));
        EXPECT_EQ(Bytes("admins_simple.ini"), Mixed);
        EXPECT_FALSE(Exists("admins_simple.ini.bak"));
    }
}

TEST_F(CliTest, AddWritesANewFileKeepsTheOldBytesOrReplacesWhenAsked)
{
    const Ran first = Run({"add", "--steam", "[U:1:469135]", "--immunity", "99", "--flags", "z"});
    EXPECT_EQ(first.status, 0) << first.err;
    // The identity is written in the form it was given, [U:1:N] included, and a file made from
    // nothing gets CR LF line ends.
    EXPECT_EQ(Bytes("admins_simple.ini"), "\"[U:1:469135]\" \"99:z\"\r\n");
    EXPECT_NE(first.out.find("sm_reloadadmins"), std::string::npos);

    // The old lines as they were, their LF ending and missing last break included.
    const std::string old = "// admins\n\"STEAM_0:0:5\" \"b\"";
    Put("server.ini", old);
    const Ran added = Run({"add", "--ip", "10.0.0.7", "--flags", "cab", "server.ini"});
    EXPECT_EQ(added.status, 0) << added.err;
    // The old text has no final line break, so one is added before the new entry, or both would
    // run together on one line. Both breaks are LF as in the rest of the file, the address gets
    // its ! prefix, and cab is stored as abc.
    EXPECT_EQ(Bytes("server.ini"), old + "\n\"!10.0.0.7\" \"abc\"\n");

    const std::string before = Bytes("server.ini");
    const Ran replaced = Run({"add", "--steam", "STEAM_0:1:9", "--replace", "server.ini"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    // CR LF again, though the old file used LF: a replaced file starts anew and takes over nothing
    // from the one moved to .bak.
    EXPECT_EQ(Bytes("server.ini"), "\"STEAM_0:1:9\" \"\"\r\n");
    EXPECT_EQ(Bytes("server.ini.bak"), before);
}

TEST_F(CliTest, AddConvertsWhatSteamShowsAndSaysAnAdminAlreadyThere)
{
    Put("admins_simple.ini", "\"STEAM_0:1:234567\" \"b\"\n");
    // The profile number is turned into the STEAM_0 form before it is written: 76561197960734863 -
    // 76561197960265728 = 469135, which is odd, so the middle number is 1 and the last (469135 -
    // 1) / 2 = 234567.
    const Ran ran = Run({"add", "--steam", "76561197960734863", "--flags", "c"});
    EXPECT_EQ(ran.status, 0);
    // Takes the first line with its break. Without any break npos + 1 wraps to 0, the piece is
    // empty and the comparison fails as it should.
    EXPECT_EQ(ran.err.substr(0, ran.err.find('\n') + 1), SteamIdConvertedNote("STEAM_0:1:234567") + "\n");
    EXPECT_NE(ran.err.find("admins_simple.ini:2: Этот админ уже есть в строке 1"), std::string::npos) << ran.err;
    EXPECT_EQ(Bytes("admins_simple.ini"), "\"STEAM_0:1:234567\" \"b\"\n\"STEAM_0:1:234567\" \"c\"\n");
}

TEST_F(CliTest, DryRunPrintsTheLineAndWritesNothing)
{
    const Ran ran = Run({"add", "--name", "Вася", "--flags", "z", "--dry-run"}, "пароль\n");
    EXPECT_EQ(ran.status, 0) << ran.err;
    // The line is shown exactly as it would be stored, the password in plain text included,
    // without the line break that ended the input.
    EXPECT_EQ(ran.out, "\"Вася\" \"z\" \"пароль\"\n");
    EXPECT_FALSE(Exists("admins_simple.ini"));
}

TEST_F(CliTest, ThePasswordComesFromAPipeOrATerminalThatDoesNotShowIt)
{
    // Both the CR and the LF must be stripped from the password. A CR left behind would become
    // part of it, and the player's password would never match.
    const Ran piped = Run({"add", "--name", "Brelk", "--flags", "b"}, "GoRRi7aX\r\n");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(Bytes("admins_simple.ini"), "\"Brelk\" \"b\" \"GoRRi7aX\"\r\n");
    EXPECT_EQ(piped.err.find(PasswordPrompt), std::string::npos) << "no prompt without a terminal";
    if (UnderWine())
        GTEST_SKIP() << "Wine gives a program on a pseudo-terminal no console it can read a line from";

    // A terminal echoes what is typed unless the program turns that off, so the typed password
    // turning up in the captured output means the echo stayed on.
    const Ran typed = RunCliInTerminal({"add", "--name", "Петя", "--flags", "c", "other.ini"}, Here(),
                                       PasswordPrompt, "s3cr3t-typed");
    EXPECT_EQ(typed.status, 0) << typed.out;
    EXPECT_NE(typed.out.find(PasswordPrompt), std::string::npos) << typed.out;
    EXPECT_EQ(typed.out.find("s3cr3t-typed"), std::string::npos) << "the terminal showed the password: " << typed.out;
    EXPECT_EQ(Bytes("other.ini"), "\"Петя\" \"c\" \"s3cr3t-typed\"\r\n");
}

// --- the file's faults -----------------------------------------------------------------------

TEST_F(CliTest, AFolderOrAPipeInTheFilesPlaceIsSaidAndLeftAlone)
{
    std::filesystem::create_directory(folder.path() / "admins_simple.ini");
    const Ran ran = Run({"add", "--ip", "1.2.3.4"});
    // A fault of the file itself, unlike refused arguments, gives 1.
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, ErrorLine("Не удалось записать файл admins_simple.ini: это папка"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "admins_simple.ini"));
    // A plain return rather than a skip, so that the folder half above still counts as a pass
    // under Wine.
    if (UnderWine())
        return;
    ASSERT_EQ(::mkfifo(folder.File("pipe.ini").c_str(), 0600), 0);
    // Opening a pipe for writing also blocks while nobody reads it, so the program has to notice
    // the kind of file without waiting on it.
    const Ran piped = Run({"add", "--ip", "1.2.3.4", "pipe.ini"});
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.err, ErrorLine("Не удалось записать файл pipe.ini: это не обычный файл"));
}

TEST_F(CliTest, ARefusedRenameOrFlushLeavesTheFileAsItWasAndSaysWhy)
{
    if (UnderWine())
        GTEST_SKIP() << "strace follows the Linux program only";
    const std::string old = "\"STEAM_0:1:1\" \"z\"\r\n";
    for (const RefusedWrite& row : RefusedRenameAndFlush()) {
        SCOPED_TRACE(row.name);
        // Written again for each row, so that every refusal starts from the same bytes whatever
        // the row before did.
        Put("admins_simple.ini", old);
        const Ran ran = RunCli({"add", "--ip", "1.2.3.4"}, Here(), {}, UnderStrace(row));
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.err, ErrorLine("Не удалось записать файл admins_simple.ini: " + row.reason));
        EXPECT_EQ(Bytes("admins_simple.ini"), old);
        // Listing the whole folder catches what comparing the bytes cannot: a temporary file or a
        // .bak left behind by the failed write.
        EXPECT_EQ(NamesIn(Here()), (std::vector<std::string>{"admins_simple.ini"}));
    }
}

}  // namespace
}  // namespace velmarot::testing
