// The built program in an X server of its own, used as a person uses it: real clicks and typing,
// the file it writes read back byte for byte, and the window system's close request to end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "ChildProcess.h"
#include "EntryDriver.h"
#include "TempDirectory.h"
#include "XSession.h"

namespace velmarot::testing {
namespace {

class EndToEndTest : public ::testing::Test {
protected:
    // The program, started through `wrapper` (a command that runs the rest) when one is given.
    void Start(std::vector<std::string> arguments = {}, std::vector<std::string> wrapper = {},
               Language language = Language::Russian)
    {
        countTitle = design::CountDialog.caption.In(language);
        entryTitle = design::EntryForm.caption.In(language);
        arguments.insert(arguments.begin(), VELMAROT_PROGRAM);
        arguments.insert(arguments.begin(), wrapper.begin(), wrapper.end());
        // The program picks its platform itself, as it does on a desktop.
        program = std::make_unique<ChildProcess>(
            arguments, folder.path().string(),
            std::vector<std::string>{"DISPLAY=" + server->display(), "-QT_QPA_PLATFORM",
                                     language == Language::English ? "VELMAROT_LANG=en" : "VELMAROT_LANG=ru"});
        session = std::make_unique<XSession>(server->display());
        driver = std::make_unique<EntryDriver>(*session, EntryDriver::Typing::BoundKeys);
    }

    Window CountDialog() { return session->WaitForWindow(countTitle, WindowKind::Normal); }
    Window EntryForm() { return session->WaitForWindow(entryTitle, WindowKind::Normal); }

    void ClickEntry(Window form, Point at) { driver->ClickEntry(form, at); }

    void ChooseCount(int n)
    {
        Window dialog = CountDialog();
        ASSERT_NE(dialog, 0u) << "no count dialog";
        driver->ChooseCount(dialog, n);
    }

    void EnterAdmin(Window form, int mode, const std::string& nick, const std::string& identity,
                    const std::string& immunity, std::initializer_list<int> flags)
    {
        driver->Describe(form, mode, nick, identity, immunity, flags);
        ClickEntry(form, kGenerate);
    }


    // The notices of a finished run, each answered with Return: a password admin's notice first
    // when there is one, then where the file is, then how the server takes it up.
    void AnswerCompletionMessages(int notices = 2)
    {
        Window previous = 0;
        for (int n = 1; n <= notices; ++n) {
            Window box = session->WaitForWindow(entryTitle, WindowKind::Dialog, previous);
            ASSERT_NE(box, 0u) << "no notice " << n;
            session->PressReturn(box);
            previous = box;
        }
        ASSERT_TRUE(session->WaitUntilGone(entryTitle, WindowKind::Dialog));
    }

    // A question of the program's, answered by Tab pressed `tabs` times from its default button,
    // then Return: 0 takes the default.
    void AnswerQuestion(const std::string& caption, int tabs = 0)
    {
        Window box = session->WaitForWindow(caption, WindowKind::Dialog);
        ASSERT_NE(box, 0u) << "no question «" << caption << "»\n" << session->DescribeWindows();
        session->WaitForFocus(box);
        for (int n = 0; n < tabs; ++n)
            session->PressKey("Tab");
        session->PressReturn(box);
        ASSERT_TRUE(session->WaitUntilGone(caption, WindowKind::Dialog));
    }

    // A command of the entry form's menu bar by keyboard: F10, then Right `right` times from
    // "Заново!", then Return.
    void MenuCommand(int right)
    {
        // The keys go to the entry form only once it has the keyboard back from the last window,
        // a moment after that window is gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        session->PressKey("F10");
        for (int n = 0; n < right; ++n)
            session->PressKey("Right");
        session->PressKey("Return");
    }

    // "Открыть файл…", the path typed into the dialog's name field over what it offers.
    void OpenThroughTheDialog(const std::string& path)
    {
        MenuCommand(1);
        Window dialog = session->WaitForWindow("Открыть файл админов", WindowKind::Any);
        ASSERT_NE(dialog, 0u) << "no open dialog\n" << session->DescribeWindows();
        session->WaitForFocus(dialog);
        session->PressWithControl("a");
        session->Type(dialog, path);
        session->PressReturn(dialog);
        ASSERT_TRUE(session->WaitUntilGone("Открыть файл админов", WindowKind::Any));
    }

    // "Проверить файл": the report's whole text as the user copies it out, then Esc closes it.
    std::string CheckedReport()
    {
        MenuCommand(2);
        Window report = session->WaitForWindow("Проверка файла", WindowKind::Any, 0, 10);
        if (report == 0) {  // the keys came before the form had the keyboard: the menu once more
            session->PressKey("Escape");
            MenuCommand(2);
            report = session->WaitForWindow("Проверка файла", WindowKind::Any);
        }
        if (report == 0)
            return "no report window\n" + session->DescribeWindows();
        session->WaitForFocus(report);
        session->PressWithControl("a");
        session->PressWithControl("c");
        const std::string text = session->ClipboardText();
        session->PressKey("Escape");
        EXPECT_TRUE(session->WaitUntilGone("Проверка файла", WindowKind::Any));
        return text;
    }

    // The error box of a refused press, answered with Return.
    void AnswerError()
    {
        Window box = session->WaitForWindow("Ошибка", WindowKind::Dialog);
        ASSERT_NE(box, 0u) << "no error box";
        session->PressReturn(box);
        ASSERT_TRUE(session->WaitUntilGone("Ошибка", WindowKind::Dialog));
    }

    std::string FileBytes() { return ReadFileBytes(folder.path() / "admins_simple.ini"); }
    // Waits until the file holds these bytes, as it does once the program has handled a press.
    bool WaitForFileBytes(const std::string& bytes, int seconds = 20)
    {
        for (int tries = 0; tries < seconds * 20; ++tries) {
            if (FileExists() && FileBytes() == bytes)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool FileExists() { return std::filesystem::exists(folder.path() / "admins_simple.ini"); }

    std::unique_ptr<XServer> server = std::make_unique<XServer>();
    TempDirectory folder;
    std::unique_ptr<ChildProcess> program;
    std::unique_ptr<XSession> session;
    std::unique_ptr<EntryDriver> driver;
    std::string countTitle = kCountTitle;
    std::string entryTitle = kEntryTitle;
};

// On a system that is not Russian both windows are found by their English titles, and the file
// holds the same bytes as a Russian run writes.
TEST_F(EndToEndTest, InEnglishARunOfOneWritesTheSameLine)
{
    Start({}, {}, Language::English);
    ASSERT_EQ(countTitle, "Velmarot");
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form titled " << entryTitle << "\n" << session->DescribeWindows();
    EnterAdmin(form, 1, "Brelk", "STEAM_0:1:42", "99", {16});
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(), "\"STEAM_0:1:42\" \"99:z\"\r\n");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

TEST_F(EndToEndTest, TwoAdminsThenARestartedRunOfOneThenCloseEndsWithZero)
{
    Start();
    ChooseCount(2);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    EXPECT_TRUE(session->WaitUntilGone(kCountTitle, WindowKind::Normal));

    EnterAdmin(form, 1, "Брелк", "STEAM_0:1:42", "99", {16});
    EnterAdmin(form, 3, "Ник Админ", "pa55w0rd", "5", {2, 3});
    AnswerCompletionMessages(3);
    EXPECT_EQ(FileBytes(),
              "\"STEAM_0:1:42\" \"99:z\"\r\n"
              "\"\xD0\x9D\xD0\xB8\xD0\xBA \xD0\x90\xD0\xB4\xD0\xBC\xD0\xB8\xD0\xBD\" \"5:bc\" \"pa55w0rd\"\r\n");

    session->Click(form, {20, (session->Height(form) - kEntryClientHeight) / 2});  // "Заново!"
    ASSERT_TRUE(session->WaitUntilGone(kEntryTitle, WindowKind::Normal));
    ChooseCount(1);
    form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form after the restart";
    EnterAdmin(form, 2, "x", "10.1.2.3", "", {1});
    AnswerQuestion("В файле уже есть админы", 1);  // "Заменить"
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(), "\"!10.1.2.3\" \"a\"\r\n");

    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// Moved into a field by keyboard, a user types over the sample, then clicks to mend a letter:
// the click keeps what was typed.
TEST_F(EndToEndTest, AClickAfterTypingOverTheSampleKeepsTheTypedText)
{
    Start();
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    driver->TypeOverTheSamplesClickingAfterEach(form, "Брелк2", "pw1", "5");
    AnswerCompletionMessages(3);
    EXPECT_EQ(FileBytes(), "\"\xD0\x91\xD1\x80\xD0\xB5\xD0\xBB\xD0\xBA" "2\" \"5:a\" \"pw1\"\r\n");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// A sample the program put in the field by a mode choice is refused, never written. Once the box
// is closed the caret is in that field, the sample selected: keys go there with no click, and
// what is typed replaces the sample.
TEST_F(EndToEndTest, ASampleAModeChoicePutsInTheFieldIsRefusedAndTheCaretWaitsThere)
{
    Start();
    ChooseCount(2);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";

    driver->ChooseTheSteamIdAgainAfterTheAddress(form, "Ник");
    AnswerError();
    EXPECT_FALSE(FileExists());
    driver->MendTheSteamIdSample(form, "42");
    ClickEntry(form, kGenerate);

    driver->TypeASteamIdThenChooseTheAddress(form, "Ник", "7");
    AnswerError();
    driver->Type(form, "10.0.0.7");
    ClickEntry(form, kGenerate);
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(), "\"STEAM_0:1:42\" \"z\"\r\n\"!10.0.0.7\" \"z\"\r\n");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// A Steam ID typed in its mode comes back when the user returns to that mode, and is written.
TEST_F(EndToEndTest, ATypedSteamIdComesBackAfterALookAtTheAddress)
{
    Start();
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    driver->TypeASteamIdAndComeBackToItFromTheAddress(form, "Ник", "42");
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(), "\"STEAM_0:1:42\" \"z\"\r\n");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// The disk fails the rename that would put the new file in the old one's place, once (the first
// rename of a press; the second names the old file .bak): the old file stays whole, no backup
// or temporary file is left, the error is said, and the next press writes the file. The
// box's Russian reason is read in the forms tests: X shows no text of a Qt window.
TEST_F(EndToEndTest, ARenameThatFailsLeavesTheOldFileWholeAndTheNextPressWrites)
{
    const std::string old = "\"STEAM_0:1:1\" \"z\"\r\n";
    WriteFileBytes(folder.path() / "admins_simple.ini", old);
    Start({}, {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2",
               "-e", "inject=rename,renameat,renameat2:error=EIO:when=1..1"});
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    EnterAdmin(form, 2, "x", "10.1.2.3", "", {1});
    AnswerQuestion("В файле уже есть админы");  // Enter adds
    Window box = session->WaitForWindow("Ошибка", WindowKind::Dialog);
    ASSERT_NE(box, 0u) << "no error box";
    EXPECT_EQ(FileBytes(), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"admins_simple.ini"}));
    session->PressReturn(box);
    ASSERT_TRUE(session->WaitUntilGone("Ошибка", WindowKind::Dialog));

    ClickEntry(form, kGenerate);
    AnswerQuestion("В файле уже есть админы");  // nothing was written: asked again
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(), old + "\"!10.1.2.3\" \"a\"\r\n");
    EXPECT_EQ(ReadFileBytes(folder.path() / "admins_simple.ini.bak"), old);
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// Under a file size limit the line that would pass it is refused, not the program killed: the
// write fails, is said, and no part of the line stays. prlimit sets the limit on the program.
TEST_F(EndToEndTest, AFileSizeLimitIsSaidAndTheFileKeepsWholeLinesOnly)
{
    const std::string first = "\"!10.1.2.3\" \"a\"\r\n";
    Start({}, {"prlimit", "--fsize=" + std::to_string(first.size() + 6), "--"});
    ChooseCount(2);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    EnterAdmin(form, 2, "x", "10.1.2.3", "", {1});
    EnterAdmin(form, 2, "y", "10.1.2.4", "", {1});
    Window box = session->WaitForWindow("Ошибка", WindowKind::Dialog);
    ASSERT_NE(box, 0u) << "no error box";
    EXPECT_TRUE(program->Running());
    EXPECT_EQ(FileBytes(), first);
    session->PressReturn(box);
    ASSERT_TRUE(session->WaitUntilGone("Ошибка", WindowKind::Dialog));
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
    EXPECT_FALSE(program->EndedBySignal());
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

// The whole run as a keyboard user makes it: not one mouse event. Arrows pick the count and the
// mode, Tab and Shift+Tab go round the fields, Space ticks a flag, Return presses the focused
// button and closes the notices, Alt reaches the menu bar and Return runs "Заново!".
TEST_F(EndToEndTest, KeyboardAloneRunsTwoAdminsAndRestarts)
{
    Start();
    Window dialog = CountDialog();
    ASSERT_NE(dialog, 0u) << "no count dialog";
    session->PressKey("Right");  // from "Дальше!" onto "1 админ", which is checked
    session->PressKey("Down");   // "2 админа"
    session->PressKey("Tab");    // "Дальше!"
    session->PressKey("Return");
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";

    const auto typeAdmin = [&](const std::string& modeKeys, const std::string& nick,
                               const std::string& identity, const std::string& immunity) {
        for (char step : modeKeys)  // from the big button: R wraps onto the first mode, D moves down
            session->PressKey(step == 'R' ? "Right" : "Down");
        session->PressKey("Tab", true);  // back from the checked mode to the nick, selected
        session->Type(form, nick);
        session->PressKey("Tab");  // the mode
        session->PressKey("Tab");  // the identity, selected
        session->Type(form, identity);
        session->PressKey("Tab");  // the immunity
        session->Type(form, immunity);
        session->PressKey("Tab");  // "Резервный слот"
        session->PressKey("space");
        for (int box = 2; box <= 17; ++box)  // past the other fifteen boxes to the big button
            session->PressKey("Tab");
        session->PressKey("Return");
    };
    typeAdmin("R", "Брелк", "STEAM_0:1:42", "99");
    typeAdmin("RD", "Ник", "10.1.2.3", "5");
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(),
              "\"STEAM_0:1:42\" \"99:a\"\r\n"
              "\"!10.1.2.3\" \"5:a\"\r\n");

    session->PressKey("Alt_L");
    session->PressKey("Return");  // "Заново!"
    ASSERT_TRUE(session->WaitUntilGone(kEntryTitle, WindowKind::Normal)) << "the menu did not restart";
    ASSERT_NE(CountDialog(), 0u);
    session->RequestClose(CountDialog());
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// Both windows carry the program's icon for the task bar, with an image drawn for each size.
TEST_F(EndToEndTest, BothWindowsCarryTheProgramsIcon)
{
    Start();
    Window dialog = CountDialog();
    ASSERT_NE(dialog, 0u) << "no count dialog";
    EXPECT_TRUE(CarriesTheProgramsIcon(*session, dialog)) << "count dialog";
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    EXPECT_TRUE(CarriesTheProgramsIcon(*session, form)) << "entry form";
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// Under a window manager the outer frame, caption bar included, stands in the middle of the
// screen, for both windows.
TEST_F(EndToEndTest, UnderAWindowManagerBothWindowsOpenCentred)
{
    server = std::make_unique<XServer>(XServer::WindowManager::Openbox);
    // The program starts under a manager that already runs, so its windows are framed from the
    // first map rather than adopted later.
    if (!XSession(server->display()).WaitForWindowManager())
        GTEST_SKIP() << "openbox does not manage windows on this machine";
    Start();
    const auto expectCentred = [&](Window window, const char* which) {
        // The manager frames the window once it is mapped; the program centres it on that frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        XSession::Frame frame{};
        int offX = 0, offY = 0;
        do {
            frame = session->FrameOf(window);
            const Point screen = session->ScreenSize();
            offX = frame.left + frame.width / 2 - screen.x / 2;
            offY = frame.top + frame.height / 2 - screen.y / 2;
        } while ((std::abs(offX) > 2 || std::abs(offY) > 2) && std::chrono::steady_clock::now() < deadline);
        EXPECT_LE(std::abs(offX), 2) << which << " frame left " << frame.left << " width " << frame.width;
        EXPECT_LE(std::abs(offY), 2) << which << " frame top " << frame.top << " height " << frame.height;
        EXPECT_GT(frame.height, session->Height(window)) << which << ": no frame from the window manager";
    };
    Window dialog = CountDialog();
    ASSERT_NE(dialog, 0u) << "no count dialog; the program is "
                          << (program->Running() ? "running" : "gone") << ", the screen holds\n"
                          << session->DescribeWindows();
    expectCentred(dialog, "count dialog");
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    expectCentred(form, "entry form");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// A server's file, LF line ends and no line break at its end, beside the server's core.cfg: opened
// through the dialog, checked as SourceMod reads it, added to with Enter, and every old byte kept.
TEST_F(EndToEndTest, AServersFileIsOpenedCheckedAndAddedToWithEveryOldByteKept)
{
    const std::filesystem::path configs = folder.path() / "configs";
    std::filesystem::create_directory(configs);
    const std::string old = "// admins\n\"STEAM_0:1:9\" \"z\"\n\"76561198000000000\" \"b\"";
    WriteFileBytes(configs / "admins_simple.ini", old);
    WriteFileBytes(configs / "core.cfg", "\"Core\"\n{\n\t\"PassInfoVar\"\t\"_password\"\n}\n");
    Start();
    ChooseCount(2);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";

    OpenThroughTheDialog((configs / "admins_simple.ini").string());
    const std::string report = CheckedReport();
    EXPECT_EQ(report.rfind("SourceMod будет знать админов: 2.", 0), 0u) << report;
    EXPECT_NE(report.find("Строка 3: SourceMod прочтёт 76561198000000000 как ник игрока. Steam ID этого "
                          "игрока: STEAM_0:0:19867136"),
              std::string::npos) << report;
    EXPECT_NE(report.find("PassInfoVar"), std::string::npos) << report;

    EnterAdmin(form, 1, "Брелк", "STEAM_0:1:42", "99", {16});
    AnswerQuestion("В файле уже есть админы");  // Enter adds
    EnterAdmin(form, 2, "x", "10.1.2.3", "", {1});
    AnswerCompletionMessages();
    EXPECT_EQ(ReadFileBytes(configs / "admins_simple.ini"), old + "\n\"STEAM_0:1:42\" \"99:z\"\n\"!10.1.2.3\" \"a\"\n");
    EXPECT_EQ(ReadFileBytes(configs / "admins_simple.ini.bak"), old);
    EXPECT_FALSE(FileExists());  // nothing in the folder it was started in
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// A server's admins.cfg beside its admin_groups.cfg: opened through the dialog, an admin described
// and pressed, the groups window answered by keyboard alone (Down, Space, Return); the new section
// names the group ticked, and every old byte is kept.
TEST_F(EndToEndTest, AnAdminOfAdminsCfgIsGivenTheGroupTickedInTheGroupsWindow)
{
    const std::string old = "Admins\n{\n\t\"Old\"\n\t{\n\t\t\"auth\" \"steam\"\n\t\t\"identity\" "
                            "\"STEAM_0:1:9\"\n\t\t\"flags\" \"z\"\n\t}\n}\n";
    WriteFileBytes(folder.path() / "admins.cfg", old);
    WriteFileBytes(folder.path() / "admin_groups.cfg",
                   "\"Groups\"\n{\n\t\"Full\"\n\t{\n\t\t\"flags\" \"z\"\n\t}\n"
                   "\t\"Moderators\"\n\t{\n\t\t\"flags\" \"bc\"\n\t}\n}\n");
    Start();
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    OpenThroughTheDialog((folder.path() / "admins.cfg").string());

    EnterAdmin(form, 1, "Брелк", "STEAM_0:1:42", "", {1});
    const std::string caption = design::GroupsWindow.caption.In(Language::Russian);
    Window groups = session->WaitForWindow(caption, WindowKind::Any);
    ASSERT_NE(groups, 0u) << "no groups window\n" << session->DescribeWindows();
    session->WaitForFocus(groups);
    session->PressKey("Down");
    session->PressKey("space");
    session->PressReturn(groups);
    ASSERT_TRUE(session->WaitUntilGone(caption, WindowKind::Any));
    AnswerCompletionMessages();

    const std::string kept = old.substr(0, old.rfind('}'));
    EXPECT_EQ(ReadFileBytes(folder.path() / "admins.cfg"),
              kept + "\t\"Брелк\"\n\t{\n\t\t\"auth\"\t\t\"steam\"\n\t\t\"identity\"\t\t\"STEAM_0:1:42\"\n"
                     "\t\t\"group\"\t\t\"Moderators\"\n\t\t\"flags\"\t\t\"a\"\n\t}\n}\n");
    EXPECT_FALSE(FileExists());
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// A SteamID64 and a profile's address, pasted as Steam shows them, are put into the field as the
// Steam ID SourceMod reads and said; the next press writes what the user then sees.
TEST_F(EndToEndTest, WhatSteamShowsIsConvertedInTheFieldAndWrittenByTheNextPress)
{
    Start();
    ChooseCount(2);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    const std::pair<const char*, std::string> admins[] = {
        {"76561198000000000", "\"STEAM_0:0:19867136\" \"a\"\r\n"},
        {"https://steamcommunity.com/profiles/76561197960265761/", "\"STEAM_0:1:16\" \"a\"\r\n"},
    };
    std::string before;
    for (const auto& [shown, line] : admins) {
        SCOPED_TRACE(shown);
        EnterAdmin(form, 1, "n", shown, "", {1});
        Window notice = session->WaitForWindow(kEntryTitle, WindowKind::Dialog);
        ASSERT_NE(notice, 0u) << "no notice of the conversion";
        EXPECT_EQ(FileExists() ? FileBytes() : "", before);  // nothing written before it is seen
        session->PressReturn(notice);
        ASSERT_TRUE(session->WaitUntilGone(kEntryTitle, WindowKind::Dialog));
        ClickEntry(form, kGenerate);
        before += line;
        EXPECT_TRUE(WaitForFileBytes(before));  // the press has written before the next admin begins
    }
    AnswerCompletionMessages();
    EXPECT_EQ(FileBytes(), "\"STEAM_0:0:19867136\" \"a\"\r\n\"STEAM_0:1:16\" \"a\"\r\n");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// A chosen file that turned into a folder by the time it is checked: the report says why it cannot
// be read, in the reasons' words for reading.
TEST_F(EndToEndTest, AFileThatCannotBeReadIsSaidSoByTheCheck)
{
    const std::filesystem::path chosen = folder.path() / "server.ini";
    WriteFileBytes(chosen, "\"STEAM_0:1:9\" \"z\"\n");
    Start();
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    OpenThroughTheDialog(chosen.string());
    std::filesystem::remove(chosen);
    std::filesystem::create_directory(chosen);
    const std::string report = CheckedReport();
    EXPECT_NE(report.find("Не удалось прочитать файл"), std::string::npos) << report;
    EXPECT_NE(report.find("server.ini: это папка"), std::string::npos) << report;
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(20), 0);
}

// With no display to show anything on, the program says so in one line and ends with 1; it does
// not abort.
TEST(EndToEndNoDisplay, SaysSoInOneLineAndExitsWithOne)
{
    TempDirectory folder;
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    ChildProcess program({VELMAROT_PROGRAM}, folder.path().string(),
                         {"DISPLAY=:987", "-QT_QPA_PLATFORM", "-WAYLAND_DISPLAY"}, -1, errors[1]);
    close(errors[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(errors[0]);
    EXPECT_EQ(program.WaitForExit(20), 1);
    EXPECT_FALSE(program.EndedBySignal());
    EXPECT_EQ(said, "velmarot: cannot open the display \":987\"\n");
}

}  // namespace
}  // namespace velmarot::testing
