// The built program in an X server of its own, used as a person uses it: real clicks and typing,
// the file it writes read back byte for byte, and the window system's close request to end it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ChildProcess.h"
#include "TempDirectory.h"
#include "XSession.h"

namespace velmarot::testing {
namespace {

const std::string kCountTitle = "Велмарот";
const std::string kEntryTitle = "Велмарот (SourceMod)";
constexpr int kEntryClientHeight = 423;

// Where a person clicks, in design pixels of each window's client area.
Point CountButton(int n) { return {23, 32 + 16 * (n - 1)}; }
constexpr Point kNext{101, 132};
Point ModeButton(int n) { return {23, 36 + 24 * (n - 1)}; }
constexpr Point kNick{341, 17};
constexpr Point kIdentity{341, 49};
constexpr Point kImmunity{393, 391};
Point FlagBox(int n) { return {271, 112 + 16 * (n - 1)}; }
constexpr Point kGenerate{120, 368};

class EndToEndTest : public ::testing::Test {
protected:
    void Start(std::vector<std::string> arguments = {})
    {
        arguments.insert(arguments.begin(), VELMAROT_PROGRAM);
        program = std::make_unique<ChildProcess>(arguments, folder.path().string(),
                                                 std::vector<std::string>{"DISPLAY=" + server.display()});
        session = std::make_unique<XSession>(server.display());
    }

    Window CountDialog() { return session->WaitForWindow(kCountTitle, WindowKind::Normal); }
    Window EntryForm() { return session->WaitForWindow(kEntryTitle, WindowKind::Normal); }

    // Clicks in the entry form's client area, which lies below its menu bar.
    void ClickEntry(Window form, Point at)
    {
        const int menu = session->Height(form) - kEntryClientHeight;
        session->Click(form, {at.x, at.y + menu});
    }

    void ChooseCount(int n)
    {
        Window dialog = CountDialog();
        ASSERT_NE(dialog, 0u) << "no count dialog";
        session->Click(dialog, CountButton(n));
        session->Click(dialog, kNext);
    }

    void EnterAdmin(Window form, int mode, const std::string& nick, const std::string& identity,
                    const std::string& immunity, std::initializer_list<int> flags)
    {
        ClickEntry(form, ModeButton(mode));
        ClickEntry(form, kNick);  // the first click wipes the sample nick
        session->Type(form, nick);
        ClickEntry(form, kIdentity);
        session->Type(form, identity);
        ClickEntry(form, kImmunity);
        session->Type(form, immunity);
        for (int n : flags)
            ClickEntry(form, FlagBox(n));
        ClickEntry(form, kGenerate);
    }

    // The two notices of a finished run, each answered with Return.
    void AnswerCompletionMessages()
    {
        Window first = session->WaitForWindow(kEntryTitle, WindowKind::Dialog);
        ASSERT_NE(first, 0u) << "no first notice";
        session->PressReturn(first);
        Window second = session->WaitForWindow(kEntryTitle, WindowKind::Dialog, first);
        ASSERT_NE(second, 0u) << "no second notice";
        session->PressReturn(second);
        ASSERT_TRUE(session->WaitUntilGone(kEntryTitle, WindowKind::Dialog));
    }

    std::string FileBytes() { return ReadFileBytes(folder.path() / "admins_simple.ini"); }

    XServer server;
    TempDirectory folder;
    std::unique_ptr<ChildProcess> program;
    std::unique_ptr<XSession> session;
};

TEST_F(EndToEndTest, TwoAdminsThenARestartedRunOfOneThenCloseEndsWithZero)
{
    Start();
    ChooseCount(2);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    EXPECT_TRUE(session->WaitUntilGone(kCountTitle, WindowKind::Normal));

    EnterAdmin(form, 1, "Брелк", "STEAM_0:1:42", "99", {16});
    EnterAdmin(form, 3, "Ник Админ", "pa55w0rd", "5", {2, 3});
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(),
              "\"STEAM_0:1:42\" \"99:z\"\r\n"
              "\"\xD0\x9D\xD0\xB8\xD0\xBA \xD0\x90\xD0\xB4\xD0\xBC\xD0\xB8\xD0\xBD\" \"5:bc\" \"pa55w0rd\"\r\n");

    session->Click(form, {20, (session->Height(form) - kEntryClientHeight) / 2});  // "Заново!"
    ASSERT_TRUE(session->WaitUntilGone(kEntryTitle, WindowKind::Normal));
    ChooseCount(1);
    form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form after the restart";
    EnterAdmin(form, 2, "x", "10.1.2.3", "", {1});
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(), "\"!10.1.2.3\" \"a\"\r\n");

    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

TEST_F(EndToEndTest, ArgumentsChangeNothing)
{
    // Were these read, the program would draw nowhere, in another style, mirrored.
    Start({"-platform", "offscreen", "-style", "windows", "-reverse", "admins_simple.ini"});
    Window dialog = CountDialog();
    ASSERT_NE(dialog, 0u) << "the count dialog did not appear on the display";
    EXPECT_EQ(session->Width(dialog), 145);
    EXPECT_EQ(session->Height(dialog), 160);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "admins_simple.ini"));

    session->RequestClose(dialog);  // the main window: closing it ends the program
    EXPECT_EQ(program->WaitForExit(20), 0);
}

}  // namespace
}  // namespace velmarot::testing
