// The generate command through a fake view, writing real files in a temporary directory.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FailingFileSystem.h"
#include "ScopedStateHome.h"
#include "FakeEntryView.h"
#include "TempDirectory.h"
#include "core/AdminFile.h"
#include "core/Generate.h"
#include "core/LineRules.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
// Guards the tests that need setrlimit, signals or fork, which the other platforms lack.
#define VELMAROT_HAS_FILE_SIZE_LIMIT 1
#endif

namespace velmarot {
namespace {

using testing::FakeEntryView;
using testing::ReadFileBytes;
using testing::ShownMessage;
using testing::TempDirectory;

// One view, state and AdminFile serve a whole test, so rows of a table share them: rows clear the
// recorded messages and remove or rewrite the file where the last row's would mislead. The
// declaration order matters, as adminFile is built from file and files, and view from state.
class GenerateTest : public ::testing::Test {
protected:
    // As the count dialog starts a run: the entry form is shown with the count.
    void StartRun(int total) { view.StartRun(total); }

    void DescribeAdmin(AdminMode mode, const std::string& nick, const std::string& identity,
                       const std::string& immunity, const std::vector<int>& flags)
    {
        view.Describe(mode, nick, identity, immunity, flags);
    }

    // Gives the line "STEAM_0:1:1" "99:z". The nick has to be filled in but is not part of a Steam
    // ID line.
    void DescribeSteamAdmin() { DescribeAdmin(AdminMode::SteamId, "Brelk", "STEAM_0:1:1", "99", {testing::AllPrivilegesBox}); }

    // Calls the command directly, without looking at whether the button is enabled, so a test can
    // press after the run has finished.
    void Press() { Generate(state, view, adminFile); }
    std::string FileBytes() const { return ReadFileBytes(file); }
    bool FileExists() const { return std::filesystem::exists(file); }

    // Refusals and failed writes come in the message box with this caption; notices and completion
    // use the plain message with no caption.
    static ShownMessage Error(const std::string& text) { return {"box", text, "Ошибка"}; }

    TempDirectory directory;
    const std::string file = directory.File(AdminFileName);
    testing::FailingFileSystem files;
    AdminFile adminFile{file, files};
    EntryState state;
    FakeEntryView view{state};
};

TEST_F(GenerateTest, PressWithNothingTouchedReportsMissingDataAndWritesNothing)
{
    // A run of two, yet one press gives one message: the missing data stops it before anything is
    // counted.
    StartRun(2);
    Press();
    EXPECT_EQ(view.messages, std::vector{Error("Введите данные!")});
    EXPECT_EQ(state.AdminsWritten, 0);
    EXPECT_FALSE(FileExists());
}

TEST_F(GenerateTest, EachUntouchedInputAloneReportsMissingData)
{
    // Four rows for the four touched marks a press requires. Each takes one away from an otherwise
    // complete admin, so no mark can stand in for another.
    const std::vector<std::pair<const char*, std::function<void(EntryState&)>>> untouched = {
        {"flags", [](EntryState& s) { s.FlagsTouched = false; }},
        {"mode", [](EntryState& s) { s.ModeChosen = false; }},
        {"nick", [](EntryState& s) { s.NickTouched = false; }},
        {"identity", [](EntryState& s) { s.IdTouched = false; }},
    };
    for (const auto& [name, forget] : untouched) {
        SCOPED_TRACE(name);
        StartRun(1);
        view.messages.clear();
        DescribeSteamAdmin();
        // Must follow the description, whose events set the very marks this takes back.
        forget(state);
        Press();
        EXPECT_EQ(view.messages, std::vector{Error("Введите данные!")});
        EXPECT_EQ(state.AdminsWritten, 0);
    }
}

// With both fields empty a single message comes, about the nick. The identity is looked at once
// the nick has passed.
TEST_F(GenerateTest, EmptyFieldsAreReportedNickFirst)
{
    struct Row {
        const char* name;
        const char* nick;
        const char* identity;
        const char* message;
    };
    const Row rows[] = {
        {"both empty", "", "", "Введите ник админа!"},
        {"nick empty", "", "STEAM_0:1:1", "Введите ник админа!"},
        {"identity empty", "Brelk", "", "Введите Steam ID/IP-адрес/Пароль!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartRun(1);
        // The view keeps its messages from row to row; without this the exact comparison below
        // would see the last row's too.
        view.messages.clear();
        // The nick is required in Steam ID mode too, although the line leaves it out.
        DescribeAdmin(AdminMode::SteamId, row.nick, row.identity, "", {1});
        Press();
        EXPECT_EQ(view.messages, std::vector{Error(row.message)});
        EXPECT_EQ(state.AdminsWritten, 0);
        EXPECT_FALSE(FileExists());
    }
}

// The program's samples are never written, however they came into the fields: the press says
// what it says when a sample was never touched, and the caret waits in the field that holds it.
TEST_F(GenerateTest, TheProgramsSampleIsNeverWrittenWhateverPutItInTheField)
{
    using Selection = FakeEntryView::Selection;
    // Gives the nick a text of the user's own, so that in the rows using it the identity's sample
    // is the one thing wrong.
    const auto typeNick = [&] {
        view.ClickEdit(Control::Nick);
        view.Type(Control::Nick, "Ник");
    };
    // fill brings the form to the state under test, and sampleField names the field where the
    // caret is expected after the refusal.
    struct Row {
        const char* name;
        std::function<void()> fill;
        Control sampleField;
    };
    const Row rows[] = {
        {"Steam ID again after the address",
         [&] {
             // Choosing a mode puts that mode's sample into the identity field. Coming back to
             // Steam ID with nothing typed must bring the sample back as a sample, not as the
             // user's text.
             view.ClickModeButton(AdminMode::IpAddress);
             view.ClickModeButton(AdminMode::SteamId);
             typeNick();
         },
         Control::Identity},
        {"the address after a typed Steam ID",
         [&] {
             view.ClickModeButton(AdminMode::SteamId);
             view.ClickEdit(Control::Identity);
             // The typed Steam ID marks the identity as touched; the change of mode then swaps in
             // the address sample, and the old mark must not cover it.
             view.Type(Control::Identity, "STEAM_0:0:5");
             view.ClickModeButton(AdminMode::IpAddress);
             typeNick();
         },
         Control::Identity},
        {"the password after a typed address",
         [&] {
             view.ClickModeButton(AdminMode::IpAddress);
             // Typed without a click first: the change of text alone has to count as the user's.
             view.Type(Control::Identity, "10.0.0.5");
             view.ClickModeButton(AdminMode::NickPassword);
             typeNick();
         },
         Control::Identity},
        {"Steam ID on the next admin",
         [&] {
             // An admin is written first, so the sample arrives after the form was reset in the
             // middle of a run.
             DescribeAdmin(AdminMode::IpAddress, "n", "10.0.0.1", "", {1});
             Press();
             // A failure here leaves the lambda, not the test, which goes on with the row.
             ASSERT_EQ(state.AdminsWritten, 1);
             view.ClickModeButton(AdminMode::SteamId);
             typeNick();
         },
         Control::Identity},
        {"the nick's sample in password mode",
         [&] {
             // The other way round: the password is typed and the nick still holds its sample.
             view.ClickModeButton(AdminMode::NickPassword);
             view.ClickEdit(Control::Identity);
             view.Type(Control::Identity, "pw");
         },
         Control::Nick},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row that writes an admin leaves a file, which would otherwise bring up the question
        // about old admins in the next row.
        std::filesystem::remove(file);
        StartRun(2);
        row.fill();
        // Touches the flags, so that the sample is what the press has left to object to.
        view.ClickCheckBox(testing::AllPrivilegesBox);
        // Drops what filling the form recorded. From here the press's own box is message 1, the
        // number the expected selection carries.
        view.messages.clear();
        view.selections.clear();
        Press();
        EXPECT_EQ(view.messages, std::vector{Error("Введите данные!")});
        EXPECT_EQ(view.selections, (std::vector<Selection>{{row.sampleField, 1}}));
        // One row has written an admin of its own, so the file may exist. What counts is that no
        // sample is in it.
        const std::string written = FileExists() ? FileBytes() : "";
        for (const char* sample : {"STEAM_0:1:234567", "192.168.1.2", "GoRRi7aX", "Brelk"})
            EXPECT_EQ(written.find(sample), std::string::npos) << sample << " in " << written;
    }
}

// A typed Steam ID survives a look at another mode and is written.
TEST_F(GenerateTest, TheTypedIdentityComesBackWithItsModeAndIsWritten)
{
    // New files get CR LF line ends, and an empty immunity leaves the flags alone between the
    // quotes: "z", not ":z".
    StartRun(1);
    DescribeAdmin(AdminMode::SteamId, "Ник", "STEAM_0:0:77", "", {testing::AllPrivilegesBox});
    view.ClickModeButton(AdminMode::IpAddress);
    view.ClickModeButton(AdminMode::SteamId);
    Press();
    EXPECT_EQ(FileBytes(), "\"STEAM_0:0:77\" \"z\"\r\n");
}

// After a refusal the caret is in the field the message is about, its text selected, once the
// box is closed; a press that says nothing of a field leaves the caret where it was.
TEST_F(GenerateTest, ARefusalPutsTheCaretInTheFieldItIsAbout)
{
    // selected lists the fields expected to get the caret: one for a refusal, none for a press
    // that writes.
    struct Row {
        const char* name;
        AdminMode mode;
        std::string nick;
        std::string identity;
        std::string immunity;
        std::vector<Control> selected;
    };
    // The written row stands last. The refused ones leave no file, so it meets no question about
    // old admins.
    const Row rows[] = {
        {"empty nick", AdminMode::SteamId, "", "STEAM_0:1:1", "", {Control::Nick}},
        {"empty identity", AdminMode::IpAddress, "n", "", "", {Control::Identity}},
        {"unknown Steam ID", AdminMode::SteamId, "n", "STEAM_9:1:1", "", {Control::Identity}},
        {"space after the address", AdminMode::IpAddress, "n", "10.0.0.1 ", "", {Control::Identity}},
        {"nick read as an address", AdminMode::NickPassword, "!bob", "pw", "", {Control::Nick}},
        {"space before the nick", AdminMode::NickPassword, " bob", "pw", "", {Control::Nick}},
        {"quote in the password", AdminMode::NickPassword, "bob", "p\"w", "", {Control::Identity}},
        {"quote in the immunity", AdminMode::SteamId, "n", "STEAM_0:1:1", "\"", {Control::Immunity}},
        {"written", AdminMode::SteamId, "n", "STEAM_0:1:1", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A run of two keeps the written row from finishing the run and showing its completion
        // messages.
        StartRun(2);
        view.messages.clear();
        view.selections.clear();
        DescribeAdmin(row.mode, row.nick, row.identity, row.immunity, {1});
        Press();
        // The 1 says that one message had been shown by then, so a caret placed before the box
        // would not match.
        std::vector<FakeEntryView::Selection> expected;
        for (Control edit : row.selected)
            expected.push_back({edit, 1});  // after the one box
        EXPECT_EQ(view.selections, expected);
    }
}

// Nothing to mend in a field: no mode chosen (the fields are hidden), or only the flags untouched.
TEST_F(GenerateTest, MissingDataWithNoFieldToMendLeavesTheCaretWhereItWas)
{
    StartRun(1);
    // The first press has no mode. The second, below, has a mode and both texts but no box
    // clicked. Both give the same message and no selection.
    Press();
    view.ClickModeButton(AdminMode::SteamId);
    view.ClickEdit(Control::Nick);
    view.Type(Control::Nick, "n");
    view.ClickEdit(Control::Identity);
    view.Type(Control::Identity, "STEAM_0:1:1");
    Press();
    EXPECT_EQ(view.messages, (std::vector{Error("Введите данные!"), Error("Введите данные!")}));
    EXPECT_TRUE(view.selections.empty());
}

// The nick is tested for being empty without being trimmed. In Steam ID mode it is not written, so
// the rule against outer spaces, which refuses " bob" in password mode, does not reach it.
TEST_F(GenerateTest, NickOfASingleSpacePasses)
{
    // With one admin still to come no completion message appears, so an empty message list proves
    // the press passed without remark.
    StartRun(2);
    DescribeAdmin(AdminMode::SteamId, " ", "STEAM_0:1:1", "", {1});
    Press();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(FileBytes(), "\"STEAM_0:1:1\" \"a\"\r\n");
}

TEST_F(GenerateTest, TextsTheServerWouldMisreadAreRefusedWithoutCounting)
{
    // One byte past the limit: 63 bytes pass in the next test and 64 are refused.
    const std::string long64(64, 'x');
    // Each of these letters takes two bytes in UTF-8, so 32 of them reach the limit. The length is
    // counted in bytes, not letters.
    const std::string cyrillic64 = [] {  // 32 letters, 64 bytes
        std::string s;
        for (int i = 0; i < 32; ++i)
            s += "ж";
        return s;
    }();
    struct Row {
        const char* name;
        AdminMode mode;
        std::string nick;
        std::string identity;
        std::string immunity;
        std::string message;
    };
    const std::string quote = QuoteOrControlMessage;
    const Row rows[] = {
        {"quote in identity", AdminMode::SteamId, "n", "STEAM\"0", "", QuoteOrControlMessage},
        {"quote in nick", AdminMode::NickPassword, "Bo\"b", "pw", "", QuoteOrControlMessage},
        {"quote in immunity", AdminMode::SteamId, "n", "S", "\"", QuoteOrControlMessage},
        {"line feed in password", AdminMode::NickPassword, "n", "pw\nx", "", QuoteOrControlMessage},
        {"carriage return in nick", AdminMode::NickPassword, "n\r", "pw", "", QuoteOrControlMessage},
        {"tab in identity", AdminMode::IpAddress, "n", "1.2.3.4\t", "", QuoteOrControlMessage},
        {"delete in identity", AdminMode::IpAddress, "n", "1.2\x7f", "", QuoteOrControlMessage},
        {"C1 control in nick", AdminMode::NickPassword, "n\u0085", "pw", "", QuoteOrControlMessage},
        {"last C1 control in identity", AdminMode::SteamId, "n", "STEAM_0:1:1\u009F", "", QuoteOrControlMessage},
        {"line separator in password", AdminMode::NickPassword, "n", "p\u2028w", "", QuoteOrControlMessage},
        {"paragraph separator in nick", AdminMode::NickPassword, "n\u2029", "pw", "", QuoteOrControlMessage},
        {"right-to-left override in nick", AdminMode::NickPassword, "\u202Eadmin", "pw", "", QuoteOrControlMessage},
        {"isolate in password", AdminMode::NickPassword, "n", "p\u2067w", "", QuoteOrControlMessage},
        {"left-to-right mark in address", AdminMode::IpAddress, "n", "1.2.3.4\u200E", "", QuoteOrControlMessage},
        {"arabic letter mark in nick", AdminMode::NickPassword, "n\u061C", "pw", "", QuoteOrControlMessage},
        {"immunity of three digits", AdminMode::SteamId, "n", "STEAM_0:1:1", "100", ImmunityNotNumberMessage},
        {"quote wins over length", AdminMode::SteamId, "n", long64 + "\"", "", QuoteOrControlMessage},
        {"identity of 64 bytes", AdminMode::SteamId, "n", long64, "", FieldTooLongMessage},
        {"nick of 64 bytes", AdminMode::NickPassword, long64, "pw", "", FieldTooLongMessage},
        {"cyrillic nick of 64 bytes", AdminMode::NickPassword, cyrillic64, "pw", "", FieldTooLongMessage},
        {"immunity with a letter", AdminMode::SteamId, "n", "S", "1z", ImmunityNotNumberMessage},
        {"negative immunity", AdminMode::SteamId, "n", "S", "-1", ImmunityNotNumberMessage},
        {"immunity with a space", AdminMode::SteamId, "n", "S", " 7", ImmunityNotNumberMessage},
        {"steam id never matched", AdminMode::SteamId, "n", "STEAM_0:2:5", "", SteamIdUnknownMessage},
        {"address with a port", AdminMode::IpAddress, "n", "1.2.3.4:27015", "", IpAddressMessage},
        {"nick read as an address", AdminMode::NickPassword, "!bob", "pw", "", NickLooksLikeIdentityMessage},
        {"space after the Steam ID", AdminMode::SteamId, "n", "STEAM_0:1:1 ", "",
         "В начале или в конце Steam ID пробел: уберите его!"},
        {"space before the address", AdminMode::IpAddress, "n", " 10.0.0.1", "",
         "В начале или в конце IP-адреса пробел: уберите его!"},
        {"space after the nick", AdminMode::NickPassword, "Ник ", "pw", "",
         "В начале или в конце ника пробел: уберите его!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartRun(1);
        view.messages.clear();
        DescribeAdmin(row.mode, row.nick, row.identity, row.immunity, {1});
        // A copy from just before the press, as the touched mark must come through a refusal
        // unchanged.
        const EntryState before = state;
        Press();
        EXPECT_EQ(view.messages, std::vector{Error(row.message)});
        EXPECT_EQ(state.AdminsWritten, 0);
        EXPECT_EQ(state.NickTouched, before.NickTouched);
        // A written admin hides this group, so its being visible shows the form was not reset and
        // the user can mend the text in place.
        EXPECT_TRUE(view.Visible(Control::FlagGroup));
        EXPECT_EQ(view.Text(Control::Identity), row.identity);
        EXPECT_FALSE(FileExists());
    }
}

// The near side of each limit the test above crosses: texts that look doubtful and still have to
// reach the file byte for byte.
TEST_F(GenerateTest, TextsTheServerReadsAsMeantPass)
{
    struct Row {
        const char* name;
        AdminMode mode;
        std::string nick;
        std::string identity;
        std::string immunity;
        const char* line;
    };
    // The nick of 70 quotes passes because Steam ID mode leaves it out of the line. U+00A0, U+2027
    // and U+202F sit right beside the refused ranges that end at U+009F, start at U+2028 and end
    // at U+202E. The immunity 07 keeps its zero, and the password keeps its outer spaces, which a
    // nick may not have.
    const Row rows[] = {
        {"password of 63 bytes", AdminMode::NickPassword, "n", std::string(63, 'x'), "",
         "\"n\" \"a\" \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"\r\n"},
        {"nick not written outside nick mode", AdminMode::SteamId, std::string(70, '"'),
         "STEAM_0:1:5", "", "\"STEAM_0:1:5\" \"a\"\r\n"},
        {"letters beside the controls", AdminMode::NickPassword, "\u00A0\u2027", "\u202F", "07",
         "\"\u00A0\u2027\" \"07:a\" \"\u202F\"\r\n"},
        {"cyrillic and spaces", AdminMode::NickPassword, "Ёж ик", " п ", "42",
         "\"\xD0\x81\xD0\xB6 \xD0\xB8\xD0\xBA\" \"42:a\" \" \xD0\xBF \"\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(file);  // a new file each time: no question of the last one's admins
        StartRun(1);
        view.messages.clear();
        DescribeAdmin(row.mode, row.nick, row.identity, row.immunity, {1});
        Press();
        EXPECT_EQ(FileBytes(), row.line);
        EXPECT_EQ(state.AdminsWritten, 1);
    }
}

TEST_F(GenerateTest, RunOfThreeWritesInPressOrderAndFinishes)
{
    // Not a proper admin line, but neither blank nor a comment, so it counts as an admin and the
    // first press asks about it.
    testing::WriteFileBytes(file, "old line\r\n");
    StartRun(3);

    view.answers = {1};  // replace the file
    // The identities and nick of this run equal the program's samples. They are written here
    // because they were typed after a click had cleared the field, which makes them the user's
    // own.
    DescribeAdmin(AdminMode::SteamId, "Brelk", "STEAM_0:1:234567", "99", {testing::AllPrivilegesBox});
    Press();
    // The old line is gone: the answer to replace takes effect with the run's first admin, and the
    // later presses add to what that one wrote.
    EXPECT_EQ(FileBytes(), "\"STEAM_0:1:234567\" \"99:z\"\r\n");
    EXPECT_EQ(view.Text(Control::GenerateButton), NextAdminCaption);

    // Box n stands for the nth letter, so boxes 2 to 7 give bcdefg. An address is written with a !
    // in front.
    DescribeAdmin(AdminMode::IpAddress, "Brelk", "192.168.1.2", "50", {2, 3, 4, 5, 6, 7});
    Press();
    // One admin is left after this press, so the caption changes from the next admin's to the last
    // one's.
    EXPECT_EQ(view.Text(Control::GenerateButton), "Сгенерировать!");
    EXPECT_TRUE(view.messages.empty());

    // Boxes 1, 2 and 11 give abk. In password mode the nick comes first in the line and the
    // password follows the flags as a third quoted text.
    DescribeAdmin(AdminMode::NickPassword, "Brelk", "GoRRi7aX", "10", {1, 2, 11});
    Press();
    EXPECT_EQ(FileBytes(),
              "\"STEAM_0:1:234567\" \"99:z\"\r\n"
              "\"!192.168.1.2\" \"50:bcdefg\"\r\n"
              "\"Brelk\" \"10:abk\" \"GoRRi7aX\"\r\n");
    // The order matters to the user: the password notice for the admin just written comes before
    // the two messages that end the run.
    EXPECT_EQ(view.messages, (std::vector<ShownMessage>{
                                 {"plain", PasswordNotice(std::nullopt, "GoRRi7aX"), ""},
                                 {"plain", "Файл admins_simple.ini сгенерирован!\n" + adminFile.FullPath(), ""},
                                 {"plain", std::string("Поместите его в папку Server/cstrike/addons/sourcemod/configs/\n")
                                               + ServerTakesItUpMessage, ""},
                             }));
    EXPECT_EQ(view.questions.size(), 1u);
    // One entry for each plain message: the button is still enabled while they show and is
    // disabled after the last.
    EXPECT_EQ(view.enabledAtMessage, (std::vector{true, true, true}));
    EXPECT_FALSE(view.Enabled(Control::GenerateButton));
    EXPECT_EQ(state.AdminsWritten, 3);
}

// The button is disabled by now, but Press goes past it. The extra press raises the count to 2 of
// 1 and leaves the file and the messages alone.
TEST_F(GenerateTest, PressAfterTheRunIsCompleteCountsButWritesNothing)
{
    StartRun(1);
    DescribeSteamAdmin();
    Press();
    const std::string written = FileBytes();
    view.messages.clear();

    DescribeAdmin(AdminMode::IpAddress, "x", "1.1.1.1", "", {1});
    Press();
    EXPECT_EQ(FileBytes(), written);
    EXPECT_EQ(state.AdminsWritten, 2);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(GenerateTest, TheFinishedRunSaysWhereTheFileIs)
{
    StartRun(1);
    DescribeSteamAdmin();
    Press();
    // No password admin in this run, so the two completion messages are all there is; the lines
    // below index into them.
    ASSERT_EQ(view.messages.size(), 2u);
    const std::string prefix = "Файл admins_simple.ini сгенерирован!\n";
    ASSERT_EQ(view.messages[0].text.substr(0, prefix.size()), prefix);
    const std::filesystem::path where = view.messages[0].text.substr(prefix.size());
    EXPECT_TRUE(where.is_absolute()) << where;
    // Compares the files themselves, not the spelling of their paths, so a link somewhere in the
    // temporary directory's path does no harm.
    EXPECT_TRUE(std::filesystem::equivalent(where, file)) << where;
#ifdef _WIN32
    const std::string written = where.string();  // as Windows writes a path: C:\...
    EXPECT_EQ(written.substr(1, 2), ":\\") << written;
    EXPECT_EQ(written.find('/'), std::string::npos) << written;
#endif
}

// A file with a second name is written in place: the completion says where its old list went.
TEST_F(GenerateTest, TheFinishedRunSaysWhereTheOldListWentWhenTheFileWasWrittenInPlace)
{
    // Has to be in place before the press, as the kept copy goes to the state directory it sets
    // up, and KeptCopy looks for it there.
    const testing::ScopedStateHome stateHome;
    testing::WriteFileBytes(file, "\"STEAM_0:1:1\" \"z\"\r\n");
    // Gives the file its second name. Putting a new file in its place would leave the other name
    // on the old content.
    std::filesystem::create_hard_link(file, directory.File("server-admins.ini"));
    StartRun(1);
    // This identity is in the file already, and no answers are queued: the view gives the default
    // to whatever is asked, and the run goes on to its end.
    DescribeSteamAdmin();
    Press();
    ASSERT_EQ(view.messages.size(), 2u);
    const std::filesystem::path kept = stateHome.KeptCopy(file);
    EXPECT_EQ(view.messages[0].text, "Файл admins_simple.ini сгенерирован!\n" + adminFile.FullPath()
                                         + "\nПрежнее содержимое файла сохранено в " + kept.string());
    EXPECT_EQ(ReadFileBytes(kept), "\"STEAM_0:1:1\" \"z\"\r\n");
}

TEST_F(GenerateTest, NewRunAskedToReplaceTruncatesOnItsFirstAdmin)
{
    StartRun(3);
    DescribeSteamAdmin();
    Press();
    DescribeSteamAdmin();
    Press();
    // The same admin twice: the repeat is written too, as the view takes the default answer with
    // none queued.
    ASSERT_EQ(FileBytes(), "\"STEAM_0:1:1\" \"99:z\"\r\n\"STEAM_0:1:1\" \"99:z\"\r\n");

    // A new run starts its count from nothing, so its first press looks at the old file again
    // although the last run was not finished.
    StartRun(1);  // the run of three was left after two admins
    view.answers = {1};  // the file holds the last run's admins: replace it
    DescribeAdmin(AdminMode::IpAddress, "x", "10.0.0.1", "", {1});
    // The second click on box 1 unticks it. The flags count as touched, so the press passes, and
    // with no immunity either the last text in the line is empty.
    view.ClickCheckBox(1);  // the flags were gone through, and none is left ticked
    Press();
    EXPECT_EQ(FileBytes(), "\"!10.0.0.1\" \"\"\r\n");
}

TEST_F(GenerateTest, WrittenAdminLeavesTheFormWaitingForAModeWithNothingTouched)
{
    // Two admins are still to come, so what follows is the form between admins, not the form after
    // a finished run.
    StartRun(3);
    DescribeAdmin(AdminMode::NickPassword, "Someone", "secret", "12", {1, 5, 9});
    Press();

    EXPECT_EQ(view.Text(Control::Nick), "Brelk");
    EXPECT_EQ(view.Text(Control::Immunity), "");
    EXPECT_EQ(view.Text(Control::Identity), "secret");  // the next mode choice replaces it
    // Fields, labels and flag group stay hidden until a mode is chosen again.
    for (Control c : {Control::Nick, Control::Identity, Control::NickLabel, Control::IdentityLabel, Control::FlagGroup})
        EXPECT_FALSE(view.Visible(c));
    for (int n = 1; n <= testing::AllPrivilegesBox; ++n)
        EXPECT_FALSE(view.Checked(testing::BoxNumbered(n))) << n;
    for (int mode = 1; mode <= AdminModeCount; ++mode)
        EXPECT_FALSE(view.Checked(ModeChoice(static_cast<AdminMode>(mode)))) << mode;
    // The reset's own changes raised the touched events; clearing them came last.
    EXPECT_FALSE(state.NickTouched);
    // Unticking the boxes raises clicks, which mark the flags as touched. Had the marks been
    // cleared before that, this would be true and the next press could pass with no flag chosen.
    EXPECT_FALSE(state.FlagsTouched);
    EXPECT_EQ(state.Mode, AdminMode::None);
    EXPECT_FALSE(state.ModeChosen);
    EXPECT_TRUE(state.NickPlaceholderArmed);
    EXPECT_EQ(state.AdminsWritten, 1);

    // What the server needs for the password, told once the admin is written.
    EXPECT_EQ(view.messages, (std::vector<ShownMessage>{{"plain", PasswordNotice(std::nullopt, "secret"), ""}}));
    view.messages.clear();
    // Proves the reset from the outside: the leftover texts do not count as input, and the refused
    // press leaves the count at 1.
    Press();
    EXPECT_EQ(view.messages, std::vector{Error("Введите данные!")});
    EXPECT_EQ(state.AdminsWritten, 1);
}

// A failed write is reported, undone, and leaves the entry on the form for another try.
void ExpectFailedPressUndone(const FakeEntryView& view, const EntryState& state, int writtenBefore,
                             const std::string& reason)
{
    // A failure here ends this helper and not the test that called it; it keeps the lines below
    // from indexing an empty list.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].caption, "Ошибка");
    EXPECT_EQ(view.messages[0].text, "Не удалось записать файл admins_simple.ini: " + reason);
    EXPECT_EQ(state.AdminsWritten, writtenBefore);
    EXPECT_TRUE(view.Visible(Control::FlagGroup));
    // Callers have to describe the admin with this nick. It differs from the sample, so a form
    // that was reset by mistake would show.
    EXPECT_EQ(view.Text(Control::Nick), "Brelk2");
    EXPECT_EQ(state.ModeChosen, true);
    EXPECT_TRUE(view.Enabled(Control::GenerateButton));
    EXPECT_TRUE(view.selections.empty());  // the fields are not at fault
}

TEST_F(GenerateTest, DirectoryInPlaceOfTheFileIsReportedAndARetryWritesOnce)
{
    // A directory under the file's name makes the write impossible without any injected fault, on
    // every platform.
    std::filesystem::create_directory(file);
    StartRun(1);
    DescribeAdmin(AdminMode::SteamId, "Brelk2", "STEAM_0:0:7", "", {3});
    Press();
    ExpectFailedPressUndone(view, state, 0, "это папка");

    std::filesystem::remove(file);
    view.messages.clear();
    // Pressed again without describing the admin again: the entry left on the form has to be
    // enough. The exact bytes below show that the failed try left no line behind.
    Press();
    EXPECT_EQ(FileBytes(), "\"STEAM_0:0:7\" \"c\"\r\n");
    EXPECT_EQ(view.messages.size(), 2u);  // the two completion messages, no error
}

TEST_F(GenerateTest, FullDiskOnALaterAdminIsReportedNotAnnounced)
{
    StartRun(2);
    DescribeSteamAdmin();
    Press();
    const std::string firstLine = FileBytes();

    view.messages.clear();
    DescribeAdmin(AdminMode::SteamId, "Brelk2", "STEAM_0:0:7", "", {3});
    // Strikes once, at the next write, and puts half of the bytes in before failing. The step then
    // works again, so the second press below meets a disk with room.
    files.FailAt(testing::FileStep::Write, {FileFailure::NoSpace, 28});
    Press();
    ExpectFailedPressUndone(view, state, 1, "на диске нет места");
    // The half written by the failing step must not show in the admin file, and the first admin
    // must still be there whole.
    EXPECT_EQ(FileBytes(), firstLine);

    view.messages.clear();
    Press();
    // The second admin follows the first once. Counting the failed press as well would have made
    // AdminsWritten 3.
    EXPECT_EQ(FileBytes(), firstLine + "\"STEAM_0:0:7\" \"c\"\r\n");
    EXPECT_EQ(state.AdminsWritten, 2);
}

#ifdef VELMAROT_HAS_FILE_SIZE_LIMIT
// Lets a file grow only a few bytes further, so a write stops halfway through a line.
class FileSizeLimit {
public:
    // Holds for the whole process, so an object of this class should live no longer than the press
    // it is meant for.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignored before the limit drops: by default this signal ends the process at the first
        // write past the limit. With it ignored the write reports an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit alone. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handler, so there is no moment with a low limit
        // and a deadly signal.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A press whose file cannot even be opened, here because the process may open no more files,
// leaves the file exactly as it was: the previous run's for a first admin, this run's lines for
// a later one. The press runs in a child process, whose limit goes with it.
TEST_F(GenerateTest, FailedOpenLeavesThePreviousFileAsItWas)
{
    // For 1 the failing press is the run's first, over a file left from before. For 2 it follows a
    // press that worked.
    for (const int admin : {1, 2}) {
        SCOPED_TRACE(admin);
        const std::string before = "\"STEAM_0:1:1\" \"99:z\"\r\n";  // as DescribeSteamAdmin writes
        testing::WriteFileBytes(file, before);
        StartRun(2);
        if (admin == 2) {  // the first admin of this run is in the file already
            // Emptied so that the first press of this run finds no admins to ask about and writes
            // the one line that before holds.
            testing::WriteFileBytes(file, "");
            DescribeSteamAdmin();
            Press();
            ASSERT_EQ(FileBytes(), before);
        }
        DescribeSteamAdmin();
        // UBSan checks a virtual call by probing memory through a pipe, which the limit below
        // forbids; a call made before it settles that check for the child.
        static_cast<FileSystem&>(files).Inspect(file);
        // The child gets its own copies of view and state. The parent's stay as they are, so the
        // child has to judge the messages and the count itself and pass the verdict on as its exit
        // status.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Both limits are zero, and an ordinary process cannot raise the hard one again.
            // Descriptors open already keep working, so the child can still write to stderr.
            const rlimit noFiles{0, 0};
            setrlimit(RLIMIT_NOFILE, &noFiles);
            Press();
            // The system's number for too many open files has no wording of its own here, so the
            // message has to carry the number.
            const bool reported = view.messages.size() == 1
                                  && view.messages[0].text
                                         == "Не удалось записать файл admins_simple.ini: системная ошибка "
                                                + std::to_string(EMFILE);
            if (!reported)
                std::fprintf(stderr, "%s\n", view.messages.empty() ? "no message" : view.messages.back().text.c_str());
            // Leaves without running destructors or the test framework's own ending, which belong
            // to the parent; the temporary directory in particular is still needed there. The
            // count must be what it was before this press: 0 for the first admin, 1 for the
            // second.
            _exit(reported && state.AdminsWritten == admin - 1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child killed by a signal has no exit status to read, so that is ruled out first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure was not reported, or the count stayed";
        // Read by the parent, which has no limit on its files.
        EXPECT_EQ(FileBytes(), before);
    }
}

TEST_F(GenerateTest, WriteStoppedHalfwayLeavesNoHalfLine)
{
    StartRun(3);
    DescribeSteamAdmin();
    Press();
    const std::string firstLine = FileBytes();
    view.messages.clear();

    DescribeAdmin(AdminMode::SteamId, "Brelk2", "STEAM_0:0:7", "", {3});
    {
        // The first line has 22 bytes, so no file may grow past 27. The two lines together need
        // 41, and the write stops five bytes into the second one. The block ends right after the
        // press, so the checks and the retry run without the limit.
        FileSizeLimit limit(firstLine.size() + 5);
        Press();
    }
    // The system's refusal to let the file grow has its own wording, apart from that of a full
    // disk.
    ExpectFailedPressUndone(view, state, 1, "файл слишком большой");
    EXPECT_EQ(FileBytes(), firstLine);

    view.messages.clear();
    Press();
    EXPECT_EQ(FileBytes(), firstLine + "\"STEAM_0:0:7\" \"c\"\r\n");
}
#endif

// The question before a run's first admin: only when the file holds admins, once a run.
class OldAdminsTest : public GenerateTest {
protected:
    // Ends in a line feed alone, unlike the CR LF of a new file. Lines added to such a file take
    // over its line ends, which is why NewAdmin and OtherAdmin have them too.
    const std::string OldAdmin = "\"STEAM_0:1:9\" \"z\"\n";
    const std::string NewAdmin = "\"STEAM_0:1:1\" \"99:z\"\n";
    // Another admin for a later press: the same one again would be asked about as a repeat.
    void DescribeOtherSteamAdmin() { DescribeAdmin(AdminMode::SteamId, "Brelk", "STEAM_0:1:2", "99", {testing::AllPrivilegesBox}); }
    const std::string OtherAdmin = "\"STEAM_0:1:2\" \"99:z\"\n";
};

TEST_F(OldAdminsTest, IsAskedOnlyWhenTheFileHoldsAdmins)
{
    struct Row {
        const char* name;
        std::optional<std::string> content;
        // Nothing here means that no question is expected. Otherwise it is the number with the
        // Russian noun in the form that goes with it.
        std::optional<std::string> lines;  // as the question counts them, when it is asked
    };
    // Blank lines and comments, with // or ;, do not count as admins. A last line without a line
    // end does, so "a\nb\nc" gives three. Eleven is there for the plural: it ends in 1 but does
    // not take the form used for 1.
    const Row rows[] = {
        {"no file", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt},
        {"blank lines", " \r\n\t\n\r\n", std::nullopt},
        {"comments", "// admins\r\n  ; none yet\n", std::nullopt},
        {"one admin", "// admins\r\n\"STEAM_0:1:9\" \"z\"\r\n", "1 строка"},
        {"three admins", "a\nb\nc", "3 строки"},
        {"eleven admins", "x\nx\nx\nx\nx\nx\nx\nx\nx\nx\nx\n", "11 строк"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(file);
        if (row.content)
            testing::WriteFileBytes(file, *row.content);
        view.questions.clear();
        view.messages.clear();
        // The question comes once a run, so each row needs a run of its own.
        StartRun(1);
        DescribeSteamAdmin();
        Press();
        ASSERT_EQ(view.questions.size(), row.lines ? 1u : 0u);
        // Holds for the rows with a question too: with no answer queued the view takes the
        // default, which adds.
        EXPECT_EQ(state.AdminsWritten, 1);
        if (!row.lines)
            continue;
        const testing::AskedQuestion& asked = view.questions[0];
        EXPECT_EQ(asked.text, "В файле " + file + " уже есть админы (" + *row.lines
                                  + "). Добавить новых админов в конец файла или заменить файл? Прежний "
                                    "файл в любом случае сохранится как admins_simple.ini.bak.");
        EXPECT_EQ(asked.caption, "В файле уже есть админы");
        EXPECT_EQ(asked.answers, (std::vector<std::string>{"Добавить", "Заменить", "Отмена"}));
        EXPECT_EQ(asked.defaultAnswer, 0u);
        // The user is asked before any message appears, so no notice speaks of a write that may
        // still be called off.
        EXPECT_EQ(asked.afterMessages, 0u);
    }
}

TEST_F(OldAdminsTest, EachAnswerAddsReplacesOrGoesBack)
{
    // Replacing starts a new file, with CR LF, where adding keeps the line feeds of the old one.
    const std::string crLf = "\"STEAM_0:1:1\" \"99:z\"\r\n";
    struct Row {
        const char* name;
        std::optional<std::size_t> answer;
        bool written;
        std::string bytes;
    };
    const Row rows[] = {
        {"Enter adds", 0, true, OldAdmin + NewAdmin + OtherAdmin},
        {"replace", 1, true, crLf + "\"STEAM_0:1:2\" \"99:z\"\r\n"},
        {"cancel", 2, false, OldAdmin},
        {"Esc", std::nullopt, false, OldAdmin},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::WriteFileBytes(file, OldAdmin);
        // A backup left by the row before would hide a missing one here, or look like one made by
        // a cancelled press.
        std::filesystem::remove(file + ".bak");
        view.questions.clear();
        view.messages.clear();
        view.answers = {row.answer};
        // Two admins, so that the second press can show that the question is not repeated within
        // the run.
        StartRun(2);
        DescribeSteamAdmin();
        Press();
        if (!row.written) {
            // Back to the form as it was: nothing written, nothing counted, the admin still there.
            EXPECT_EQ(FileBytes(), row.bytes);
            EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
            EXPECT_EQ(state.AdminsWritten, 0);
            EXPECT_TRUE(view.messages.empty());
            EXPECT_TRUE(view.Visible(Control::FlagGroup));
            EXPECT_EQ(view.Text(Control::Identity), "STEAM_0:1:1");
            // No admin was counted, so two are still to come and the caption stays the next
            // admin's.
            EXPECT_EQ(view.Text(Control::GenerateButton), NextAdminCaption);
            continue;
        }
        DescribeOtherSteamAdmin();
        Press();
        EXPECT_EQ(view.questions.size(), 1u);  // once a run
        EXPECT_EQ(FileBytes(), row.bytes);
        // Still the content from before the run, although the file was written twice: the second
        // write must not put the run's own first line in the backup's place.
        EXPECT_EQ(ReadFileBytes(file + ".bak"), OldAdmin);
        EXPECT_EQ(state.AdminsWritten, 2);
    }
}

// An add that fails (the old file unread before the question, the new one unwritten, or not put
// in its place) says why, and leaves the file and its folder as they were; the next press asks
// again, as nothing was written, and adds once.
TEST_F(OldAdminsTest, AFailedAddSaysWhyAndLeavesTheFileAsItWas)
{
    // The three faults fall at different points: reading fails before the question, writing and
    // renaming after it was answered.
    for (const testing::FileStep step : {testing::FileStep::Read, testing::FileStep::Write, testing::FileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        testing::WriteFileBytes(file, OldAdmin);
        std::filesystem::remove(file + ".bak");
        view.questions.clear();
        view.messages.clear();
        StartRun(1);
        DescribeSteamAdmin();
        // Set after the form is filled in and good for one failure, so the second press below goes
        // through.
        files.FailAt(step, {FileFailure::HeldByAnotherProgram, 0});
        Press();
        // Worded as a failed write even when reading was what failed, since writing is what the
        // user asked for.
        EXPECT_EQ(view.messages, std::vector{Error("Не удалось записать файл admins_simple.ini: файл занят другой программой")});
        EXPECT_EQ(FileBytes(), OldAdmin);
        EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
        // The admin file is alone in its directory, so the failed press left neither a temporary
        // file nor a backup.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
        EXPECT_EQ(state.AdminsWritten, 0);

        Press();
        // A failed read ends the first press before it can ask, so the one question belongs to the
        // second press. After the other two faults both presses have asked.
        EXPECT_EQ(view.questions.size(), step == testing::FileStep::Read ? 1u : 2u);
        EXPECT_EQ(FileBytes(), OldAdmin + NewAdmin);
        EXPECT_EQ(ReadFileBytes(file + ".bak"), OldAdmin);
        EXPECT_EQ(state.AdminsWritten, 1);
    }
}

// Going back asks again on the next press; so does the next run, which finds this run's admins.
TEST_F(OldAdminsTest, IsAskedAgainAfterGoingBackAndOnTheNextRun)
{
    testing::WriteFileBytes(file, OldAdmin);
    // Esc for the first press, add for the second. The next run finds the queue empty and so takes
    // the default, which adds as well.
    view.answers = {std::nullopt, 0};
    StartRun(1);
    DescribeSteamAdmin();
    Press();
    // The same entry is pressed again without being described anew, as going back leaves it on the
    // form.
    Press();
    EXPECT_EQ(view.questions.size(), 2u);
    EXPECT_EQ(FileBytes(), OldAdmin + NewAdmin);

    StartRun(1);
    DescribeOtherSteamAdmin();
    Press();
    // The new run asks although its file was written by this program moments ago: what counts is
    // that it holds admins.
    EXPECT_EQ(view.questions.size(), 3u);
    EXPECT_EQ(FileBytes(), OldAdmin + NewAdmin + OtherAdmin);
}

// After the write, once a run: the key core.cfg must name and what the player types.
TEST_F(GenerateTest, APasswordAdminIsToldWhatTheServerNeedsOnceARun)
{
    // The long notice, for a key that is unknown, empty or still "_password". It ends where the
    // key and the password follow, and suggests _pw as the key.
    const std::string advice =
        "Админа по нику и паролю сервер узнает, только если в addons/sourcemod/configs/core.cfg значение "
        "PassInfoVar \"_password\" заменено на другое, например \"_pw\". Пока там \"_password\", пароль не "
        "проверяется, а игрока с этим ником сервер выгоняет. core.cfg сервер читает при запуске: после замены "
        "перезапустите его или введите в консоли сервера sm config PassInfoVar \"_pw\".\n"
        "Перед входом на сервер админ вводит в консоли игры (вместо _pw — новое значение PassInfoVar):\n"
        "setinfo \"";
    // The short notice, for a key that has been changed already: there is nothing to set up, just
    // the command to type.
    const std::string typed = "Перед входом на сервер админ вводит в консоли игры:\nsetinfo \"";
    struct Row {
        const char* name;
        std::optional<std::string> key;
        std::vector<AdminMode> modes;
        std::vector<std::string> notices;
    };
    // The password is pw with the admin's place in the run, counted from 0. In the first row the
    // password admins come second and third, and the one notice names pw1: the first of them is
    // told about, the second is not.
    const Row rows[] = {
        {"two password admins", std::nullopt, {AdminMode::SteamId, AdminMode::NickPassword, AdminMode::NickPassword},
         {advice + "_pw\" \"pw1\""}},
        {"no password admin", std::nullopt, {AdminMode::SteamId, AdminMode::IpAddress}, {}},
        {"the server's key", "_pwd", {AdminMode::NickPassword}, {typed + "_pwd\" \"pw0\""}},
        {"the stock key", "_password", {AdminMode::NickPassword}, {advice + "_pw\" \"pw0\""}},
        {"an empty key", "", {AdminMode::NickPassword}, {advice + "_pw\" \"pw0\""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(file);
        // Set once for both rounds, so it has to outlast the start of a new run.
        state.PassInfoVar = row.key;
        const int total = static_cast<int>(row.modes.size());
        // The file stays between the rounds, so the second one also shows that the notice belongs
        // to the run and not to the file.
        for (int round = 0; round < 2; ++round) {  // and once again in the next run
            StartRun(total);
            view.messages.clear();
            // Replaces the file in the second round. The first has no file to ask about and leaves
            // the answer unused, which does no harm as long as no repeated admin is asked about:
            // there 1 would mean going back. The numbered nicks see to that.
            view.answers = {1};
            for (int n = 0; n < total; ++n) {
                const AdminMode mode = row.modes[static_cast<std::size_t>(n)];
                const std::string identity = mode == AdminMode::SteamId     ? "STEAM_0:1:1"
                                             : mode == AdminMode::IpAddress ? "10.0.0.1"
                                                                            : "pw" + std::to_string(n);
                DescribeAdmin(mode, "Brelk" + std::to_string(n), identity, "", {1});
                Press();
            }
            // An admin refused on the way could also explain a missing notice, so that is ruled
            // out first.
            ASSERT_EQ(state.AdminsWritten, total);
            std::vector<std::string> notices;
            for (const ShownMessage& shown : view.messages) {
                // Picks the notices out from among the completion messages by the one command both
                // wordings contain.
                if (shown.text.find("setinfo") != std::string::npos)
                    notices.push_back(shown.text);
            }
            EXPECT_EQ(notices, row.notices);
        }
    }
}

TEST_F(GenerateTest, TheFinishedRunSaysHowTheServerTakesTheFileUp)
{
    StartRun(1);
    DescribeSteamAdmin();
    Press();
    ASSERT_EQ(view.messages.size(), 2u);
    // Spelled out in full instead of built from the program's constant, so a change to the wording
    // the user sees has to be made here as well.
    EXPECT_EQ(view.messages[1].text,
              "Поместите его в папку Server/cstrike/addons/sourcemod/configs/\n"
              "Сервер прочтёт файл при следующей смене карты или сразу по команде sm_reloadadmins в консоли "
              "сервера (админу в игре для этой команды нужен флаг d).");
}

// What Steam shows is put into the field as the Steam ID SourceMod reads, said, and written only
// by the next press, once the user has seen it; what cannot be converted keeps its refusal.
TEST_F(GenerateTest, WhatSteamShowsIsConvertedIntoTheFieldBeforeItIsWritten)
{
    struct Row {
        const char* name;
        const char* typed;
        const char* converted;  // nothing: refused as before
    };
    // A SteamID64 is 76561197960265728 plus the account number. The first leaves 39734272, which
    // is even: STEAM_0:0 and half of it, 19867136. The addresses leave 33, which is odd:
    // STEAM_0:1:16. A named profile holds no number to convert, and a group's number is no
    // player's.
    const Row rows[] = {
        {"SteamID64", "76561198000000000", "STEAM_0:0:19867136"},
        {"profile address", "https://steamcommunity.com/profiles/76561197960265761/", "STEAM_0:1:16"},
        {"bare profile address", "www.steamcommunity.com/profiles/76561197960265761", "STEAM_0:1:16"},
        {"named profile", "https://steamcommunity.com/id/brelk", nullptr},
        {"group's number", "103582791429521412", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(file);
        view.messages.clear();
        StartRun(1);
        DescribeAdmin(AdminMode::SteamId, "Brelk", row.typed, "", {1});
        // The first press converts and stops. No file and no count yet, even though the converted
        // text would pass.
        Press();
        EXPECT_FALSE(FileExists());
        EXPECT_EQ(state.AdminsWritten, 0);
        ASSERT_EQ(view.messages.size(), 1u);
        if (!row.converted) {
            EXPECT_EQ(view.messages[0].caption, "Ошибка");
            EXPECT_EQ(view.Text(Control::Identity), row.typed);
            continue;
        }
        // A notice and not an error: the press did something useful, and the user is to look at
        // the field and press again.
        EXPECT_EQ(view.messages[0].kind, "plain");
        EXPECT_NE(view.messages[0].text.find(row.converted), std::string::npos) << view.messages[0].text;
        EXPECT_EQ(view.Text(Control::Identity), row.converted);

        // A look at another mode and back keeps the converted text as the user's own.
        view.Logic().ChooseMode(AdminMode::IpAddress);
        // Goes to the logic directly, past the view's buttons. The converted text has to be
        // remembered as this mode's own, or the sample would come back in its place.
        view.Logic().ChooseMode(AdminMode::SteamId);
        EXPECT_EQ(view.Text(Control::Identity), row.converted);
        // The same entry again, now with a Steam ID in the field, is written without another
        // notice.
        Press();
        std::string line = "\"";
        line.append(row.converted).append("\" \"a\"\r\n");
        EXPECT_EQ(FileBytes(), line);
    }
}

// An identity the file already has, in any of its Steam forms: the user hears what SourceMod
// makes of the two lines and writes the admin, or goes back to the form with nothing written.
TEST_F(OldAdminsTest, AnAdminTheFileHasAlreadyIsAskedAboutBeforeItIsWritten)
{
    struct Row {
        const char* name;
        std::optional<std::size_t> answer;
        bool written;
    };
    const Row rows[] = {
        {"write", 0, true},
        {"back", 1, false},
        {"Esc", std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::WriteFileBytes(file, OldAdmin);
        view.questions.clear();
        view.messages.clear();
        // The first answer goes to the question about the old admins, the second to the one about
        // the repeat. Esc has to act like going back there too.
        view.answers = {0, row.answer};  // add to the file; then the repeat
        StartRun(1);
        // Another form of the identity in OldAdmin: account 19 is 9 times 2 plus 1, which is
        // STEAM_0:1:9. Comparing the texts alone would miss it.
        DescribeAdmin(AdminMode::SteamId, "Brelk", "[U:1:19]", "5", {2});
        Press();
        ASSERT_EQ(view.questions.size(), 2u);
        const testing::AskedQuestion& asked = view.questions[1];
        EXPECT_EQ(asked.caption, "Такой админ уже есть");
        EXPECT_EQ(asked.answers, (std::vector<std::string>{"Записать", "Вернуться"}));
        EXPECT_NE(asked.text.find("строке 1"), std::string::npos) << asked.text;
        // The old line gives z and the new one b, and the question shows the two together.
        EXPECT_NE(asked.text.find("bz"), std::string::npos) << asked.text;  // the flags added up
        // The identity is written in the form the user typed, not turned into the old line's, and
        // the new line ends as the file's own do.
        EXPECT_EQ(FileBytes(), row.written ? OldAdmin + "\"[U:1:19]\" \"5:b\"\n" : OldAdmin);
        EXPECT_EQ(state.AdminsWritten, row.written ? 1 : 0);
        if (!row.written) {
            EXPECT_EQ(view.Text(Control::Identity), "[U:1:19]");
        }
    }
}

// A new identity is not asked about, nor is a file the run replaces.
TEST_F(OldAdminsTest, ANewIdentityOrAReplacedFileIsNotAskedAbout)
{
    testing::WriteFileBytes(file, OldAdmin);
    view.answers = {1};  // replace
    StartRun(2);
    // The same identity as the old line, which is about to be replaced. Lines that will be gone
    // must not count as a repeat.
    DescribeAdmin(AdminMode::SteamId, "Brelk", "STEAM_0:1:9", "", {1});
    Press();
    // Compared with the file as this run has made it, where this identity is new.
    DescribeSteamAdmin();
    Press();
    // The one question is the one about the old admins; a question about a repeat would make it
    // two.
    EXPECT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(state.AdminsWritten, 2);
}

}  // namespace
}  // namespace velmarot
