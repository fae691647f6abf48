// The Windows program, velmarot.exe, under Wine in a fresh prefix of its own, on an X server of
// its own, used as a person uses it: real clicks and typing through XTest, the file it writes
// read back byte for byte, and its exit code; in Russian, and once in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "EntryDriver.h"
#include "TempDirectory.h"
#include "XSession.h"

namespace velmarot::testing {
namespace {

class WineEndToEndTest : public ::testing::Test {
protected:
    // The language the program is told to speak, as a system's would be.
    virtual Language Speaks() const { return Language::Russian; }

    void SetUp() override
    {
        countTitle = design::CountDialog.caption.In(Speaks());
        entryTitle = design::EntryForm.caption.In(Speaks());
        // Wine knows the keys of the layout it starts with: a Russian one, as a user here has, with
        // the digits and the punctuation the test types on its keys too.
        ChildProcess layout({"setxkbmap", "-display", server.display(), "ru"}, "", {});
        ASSERT_EQ(layout.WaitForExit(20), 0) << "setxkbmap failed";
        session = std::make_unique<XSession>(server.display());
        driver = std::make_unique<EntryDriver>(*session, EntryDriver::Typing::LayoutKeys);
        // Wine's own windows open as X windows of their own, driven by X input; it prepares a
        // fresh prefix first, which takes a few seconds. Its message-box channel says what each
        // box says, into a file of the test's.
        said = std::fopen((notes.path() / "wine.log").string().c_str(), "w+");
        ASSERT_NE(said, nullptr);
        program = std::make_unique<ChildProcess>(
            std::vector<std::string>{"bash", VELMAROT_WINE_RUN, VELMAROT_WINDOWS_PROGRAM},
            folder.path().string(),
            std::vector<std::string>{"DISPLAY=" + server.display(), "VELMAROT_WINE_DISPLAY_GIVEN=1",
                                     "VELMAROT_WINE_DESKTOP=0", "WINEDEBUG=-all,+msgbox",
                                     Speaks() == Language::English ? "VELMAROT_LANG=en" : "VELMAROT_LANG=ru"},
            -1, fileno(said));
    }

    void TearDown() override
    {
        if (said != nullptr)
            std::fclose(said);
    }

    // Everything the program's message boxes have said so far, from Wine's channel, which
    // writes a character outside ASCII as a backslash and four hexadecimal digits.
    std::string BoxTexts()
    {
        const std::string log = ReadFileBytes(notes.path() / "wine.log");
        std::string texts;
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i] != '\\' || i + 1 >= log.size()) {
                texts += log[i];
                continue;
            }
            const char next = log[++i];
            if (next == 'n') {
                texts += '\n';
            } else if (next == '\\' || next == '"') {
                texts += next;
            } else if (i + 3 < log.size()) {
                AppendUtf8(texts, std::stoul(log.substr(i, 4), nullptr, 16));
                i += 3;
            }
        }
        return texts;
    }

    static void AppendUtf8(std::string& out, unsigned long c)
    {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    Window Wait(const std::string& title, Window besides = 0, int seconds = 60)
    {
        return session->WaitForWindow(title, WindowKind::Any, besides, seconds);
    }

    // The entry form's window is 442 wide; the notices, which share its title, are not.
    Window EntryForm()
    {
        for (int tries = 0; tries < 600; ++tries) {
            Window w = Wait(entryTitle);
            if (w != 0 && session->Width(w) == 442)
                return w;
        }
        return 0;
    }

    // Without a window manager Wine's X window holds the menu bar and, below it, the client area.
    void ClickEntry(Window form, Point at) { driver->ClickEntry(form, at); }

    void ChooseCount(int n)
    {
        Window dialog = Wait(countTitle);
        ASSERT_NE(dialog, 0u) << "no count dialog";
        driver->ChooseCount(dialog, n);
    }

    void Describe(Window form, int mode, const std::string& nick, const std::string& identity,
                  const std::string& immunity, std::initializer_list<int> flags)
    {
        driver->Describe(form, mode, nick, identity, immunity, flags);
    }

    // A message box over the entry form, with this caption, answered with Return.
    void AnswerBox(Window form, const std::string& caption, const char* which)
    {
        Window box = Wait(caption, form, 20);
        ASSERT_NE(box, 0u) << "no " << which;
        session->WaitForFocus(box);
        session->PressKey("Return");
        ASSERT_TRUE(session->WaitUntilUnmapped(box)) << which << " did not close";
        session->WaitForFocus(form);  // the form takes input again once the box has let it go
    }

    std::string FileBytes() { return ReadFileBytes(folder.path() / "admins_simple.ini"); }
    bool FileExists() { return std::filesystem::exists(folder.path() / "admins_simple.ini"); }

    // How many times the program's boxes have said the text so far.
    std::size_t TimesSaid(const std::string& text)
    {
        const std::string texts = BoxTexts();
        std::size_t times = 0;
        for (std::size_t at = texts.find(text); at != std::string::npos; at = texts.find(text, at + 1))
            ++times;
        return times;
    }

    XServer server;
    TempDirectory folder;
    TempDirectory notes;
    std::FILE* said = nullptr;
    std::unique_ptr<ChildProcess> program;
    std::unique_ptr<XSession> session;
    std::unique_ptr<EntryDriver> driver;
    std::string countTitle;
    std::string entryTitle;
};

// The same fixture on a system whose language is not Russian.
class WineEndToEndInEnglishTest : public WineEndToEndTest {
protected:
    Language Speaks() const override { return Language::English; }
};

// Both windows are found by their English titles, a refusal and the notices say it in English,
// and the file holds what a Russian run writes. Typed on the Russian layout: digits and Cyrillic.
TEST_F(WineEndToEndInEnglishTest, ARefusalAndTheNoticesSayItInEnglishAndTheFileIsTheSame)
{
    ASSERT_EQ(countTitle, "Velmarot");
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form titled " << entryTitle;

    Describe(form, 2, "Ник", "10.1.2.3:27015", "5", {2, 3});
    ClickEntry(form, kGenerate);
    AnswerBox(form, "Error", "refusal");
    EXPECT_FALSE(FileExists() && !FileBytes().empty());
    ClickEntry(form, kIdentity);
    for (int i = 0; i < 6; ++i)
        session->PressKey("BackSpace");
    ClickEntry(form, kGenerate);
    AnswerBox(form, entryTitle, "first notice");
    AnswerBox(form, entryTitle, "second notice");
    EXPECT_EQ(FileBytes(), "\"!10.1.2.3\" \"5:bc\"\r\n");

    std::string windowsPath = "Z:" + std::filesystem::canonical(folder.path()).string() + "/admins_simple.ini";
    std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
    const std::string texts = BoxTexts();
    EXPECT_EQ(TimesSaid("An IP address is four numbers from 0 to 255 with dots between them and no port: "
                        "192.168.1.2"), 1u) << texts;
    EXPECT_EQ(TimesSaid("The file admins_simple.ini is generated!\n" + windowsPath), 1u) << texts;
    EXPECT_EQ(TimesSaid("Put it in the folder Server/cstrike/addons/sourcemod/configs/"), 1u) << texts;
    const bool cyrillic = std::any_of(texts.begin(), texts.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;  // the lead bytes of Cyrillic letters
    });
    EXPECT_FALSE(cyrillic) << "a Russian text in an English run: " << texts;

    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(60), 0);
}

TEST_F(WineEndToEndTest, TwoAdminsARefusalARestartAndCloseEndWithZero)
{
    ChooseCount(2);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";

    Describe(form, 3, "Брелк", "пароль", "99", {16});
    ClickEntry(form, kGenerate);
    AnswerBox(form, kEntryTitle, "password notice");

    // An address with a port is refused, and mended by deleting the port.
    Describe(form, 2, "Ник", "10.1.2.3:27015", "5", {2, 3});
    ClickEntry(form, kGenerate);
    AnswerBox(form, "Ошибка", "refusal");
    const std::string first = "\"\xD0\x91\xD1\x80\xD0\xB5\xD0\xBB\xD0\xBA\" \"99:z\" "
                              "\"\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C\"\r\n";
    EXPECT_EQ(FileBytes(), first);
    ClickEntry(form, kIdentity);
    for (int i = 0; i < 6; ++i)
        session->PressKey("BackSpace");
    ClickEntry(form, kGenerate);
    AnswerBox(form, kEntryTitle, "first notice");
    AnswerBox(form, kEntryTitle, "second notice");
    EXPECT_EQ(FileBytes(), first + "\"!10.1.2.3\" \"5:bc\"\r\n");
    // The first notice says where the file is, as Windows writes a path: Z:\tmp\...\admins_simple.ini.
    std::string windowsPath = "Z:" + std::filesystem::canonical(folder.path()).string() + "/admins_simple.ini";
    std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
    const std::string texts = BoxTexts();
    EXPECT_NE(texts.find("Файл admins_simple.ini сгенерирован!\n" + windowsPath), std::string::npos) << texts;

    session->Click(form, {20, (session->Height(form) - kEntryClientHeight) / 2});  // "Заново!"
    ASSERT_NE(Wait(kCountTitle), 0u) << "no count dialog after the restart";
    ChooseCount(1);
    form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form after the restart";
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(60), 0);
}

// The whole run by keyboard alone, every message box answered from the keyboard: once a box
// closes, the focus is back on the control that had it, so the next keys go where they should.
TEST_F(WineEndToEndTest, KeyboardAloneRunsAnAdminAndEveryBoxGivesTheFocusBack)
{
    Window dialog = Wait(kCountTitle);
    ASSERT_NE(dialog, 0u) << "no count dialog";
    session->WaitForFocus(dialog);
    session->PressKey("Right");  // from "Дальше!" onto "1 админ", which is checked
    session->PressKey("Tab");    // "Дальше!"
    session->PressKey("Return");
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    session->WaitForFocus(form);

    session->PressKey("Return");  // the big button, with nothing entered
    AnswerBox(form, "Ошибка", "the refusal");
    session->PressKey("Right");  // from the big button round onto the first mode
    session->PressKey("Down");
    session->PressKey("Down");   // "по Нику и паролю"
    session->PressKey("Tab", true);  // back to the nick, selected
    driver->Type(form, "Ник");
    session->PressKey("Tab");  // the mode
    session->PressKey("Tab");  // the password, selected
    driver->Type(form, "пар7");
    session->PressKey("Tab");  // the immunity
    driver->Type(form, "5");
    session->PressKey("Tab");  // "Резервный слот"
    session->PressKey("space");
    for (int box = 2; box <= 17; ++box)  // past the other fifteen boxes to the big button
        session->PressKey("Tab");
    session->PressKey("Return");
    AnswerBox(form, kEntryTitle, "password notice");
    AnswerBox(form, kEntryTitle, "first notice");
    AnswerBox(form, kEntryTitle, "second notice");
    EXPECT_EQ(FileBytes(), "\"Ник\" \"5:a\" \"пар7\"\r\n");
    const std::string texts = BoxTexts();
    EXPECT_NE(texts.find("Введите данные!"), std::string::npos) << texts;

    session->PressKey("F10");     // the menu bar, from the keyboard
    session->PressKey("Return");  // "Заново!"
    ASSERT_NE(Wait(kCountTitle), 0u) << "the menu did not restart";
    session->RequestClose(Wait(kCountTitle));
    EXPECT_EQ(program->WaitForExit(60), 0);
}

// Moved into a field by keyboard, a user types over the sample, then clicks to mend a letter:
// the click keeps what was typed.
TEST_F(WineEndToEndTest, AClickAfterTypingOverTheSampleKeepsTheTypedText)
{
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    driver->TypeOverTheSamplesClickingAfterEach(form, "Брелк", "пар1", "5");
    AnswerBox(form, kEntryTitle, "password notice");
    AnswerBox(form, kEntryTitle, "first notice");
    AnswerBox(form, kEntryTitle, "second notice");
    EXPECT_EQ(FileBytes(), "\"Брелк\" \"5:a\" \"пар1\"\r\n");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(60), 0);
}

// A sample the program put in the field by a mode choice is refused, never written. Once the box
// is closed the caret is in that field, the sample selected: keys go there with no click, and
// what is typed replaces the sample.
TEST_F(WineEndToEndTest, ASampleAModeChoicePutsInTheFieldIsRefusedAndTheCaretWaitsThere)
{
    ChooseCount(2);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";

    driver->ChooseTheSteamIdAgainAfterTheAddress(form, "Ник");
    AnswerBox(form, "Ошибка", "refusal of the Steam ID sample");
    EXPECT_EQ(TimesSaid("Введите данные!"), 1u) << BoxTexts();
    EXPECT_FALSE(FileExists());
    driver->MendTheSteamIdSample(form, "42");
    ClickEntry(form, kGenerate);

    driver->TypeASteamIdThenChooseTheAddress(form, "Ник", "7");
    AnswerBox(form, "Ошибка", "refusal of the address sample");
    EXPECT_EQ(TimesSaid("Введите данные!"), 2u) << BoxTexts();
    driver->Type(form, "10.0.0.7");
    ClickEntry(form, kGenerate);
    AnswerBox(form, kEntryTitle, "first notice");
    AnswerBox(form, kEntryTitle, "second notice");
    EXPECT_EQ(FileBytes(), "\"STEAM_0:1:42\" \"z\"\r\n\"!10.0.0.7\" \"z\"\r\n");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(60), 0);
}

// A Steam ID typed in its mode comes back when the user returns to that mode, and is written.
TEST_F(WineEndToEndTest, ATypedSteamIdComesBackAfterALookAtTheAddress)
{
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    driver->TypeASteamIdAndComeBackToItFromTheAddress(form, "Ник", "42");
    AnswerBox(form, kEntryTitle, "first notice");
    AnswerBox(form, kEntryTitle, "second notice");
    EXPECT_EQ(FileBytes(), "\"STEAM_0:1:42\" \"z\"\r\n");
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(60), 0);
}

// A server's file beside its core.cfg, LF line ends and no line break at its end: chosen in the
// common open dialog (a name its Russian layout can type), checked, then added to with Enter,
// every old byte kept and the new lines in its own line ending.
TEST_F(WineEndToEndTest, AServersFileIsOpenedCheckedAndAddedToWithEveryOldByteKept)
{
    const std::filesystem::path chosen = folder.path() / "сервер.ини";
    const std::string old = "// admins\n\"STEAM_0:1:9\" \"z\"\n\"76561198000000000\" \"b\"";
    WriteFileBytes(chosen, old);
    WriteFileBytes(folder.path() / "core.cfg", "\"Core\"\n{\n\t\"PassInfoVar\"\t\"_password\"\n}\n");
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    session->WaitForFocus(form);

    session->PressKey("F10");
    session->PressKey("Right");  // "Открыть файл…"
    session->PressKey("Return");
    Window dialog = Wait("Открыть файл админов");
    ASSERT_NE(dialog, 0u) << "no open dialog";
    session->WaitForFocus(dialog);
    driver->Type(dialog, "сервер.ини");
    session->PressKey("Return");
    ASSERT_TRUE(session->WaitUntilUnmapped(dialog)) << "the open dialog stayed";
    session->WaitForFocus(form);

    session->PressKey("F10");
    session->PressKey("Right");
    session->PressKey("Right");  // "Проверить файл"
    session->PressKey("Return");
    Window report = Wait("Проверка файла");
    ASSERT_NE(report, 0u) << "no report window";
    // What the report says, and that a screen reader reads it, is checked through oleacc in the
    // forms' tests; here, that the check opens it over the form and Esc closes it.
    session->WaitForFocus(report);
    session->PressKey("Escape");
    ASSERT_TRUE(session->WaitUntilUnmapped(report)) << "Esc did not close the report";
    session->WaitForFocus(form);

    Describe(form, 2, "Брелк", "10.1.2.3", "99", {16});
    ClickEntry(form, kGenerate);
    AnswerBox(form, "В файле уже есть админы", "add-or-replace question");  // Enter adds
    AnswerBox(form, kEntryTitle, "first notice");
    AnswerBox(form, kEntryTitle, "second notice");
    EXPECT_EQ(ReadFileBytes(chosen), old + "\n\"!10.1.2.3\" \"99:z\"\n");
    EXPECT_EQ(ReadFileBytes(folder.path() / "сервер.ини.bak"), old);
    EXPECT_FALSE(FileExists());
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(60), 0);
}

// A SteamID64 is put into the field as the Steam ID SourceMod reads and said; the next press
// writes it. The replace answer of the question: the old file kept as .bak, the new one CR LF.
TEST_F(WineEndToEndTest, ASteamId64IsConvertedAndAReplaceKeepsTheOldFileAside)
{
    const std::string old = "\"STEAM_0:1:9\" \"z\"\n";
    WriteFileBytes(folder.path() / "admins_simple.ini", old);
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    Describe(form, 1, "Брелк", "76561198000000000", "", {1});
    ClickEntry(form, kGenerate);
    AnswerBox(form, kEntryTitle, "conversion notice");
    EXPECT_NE(BoxTexts().find("STEAM_0:0:19867136"), std::string::npos) << BoxTexts();
    EXPECT_EQ(FileBytes(), old);
    ClickEntry(form, kGenerate);
    Window question = Wait("В файле уже есть админы", form, 20);
    ASSERT_NE(question, 0u) << "no add-or-replace question";
    session->WaitForFocus(question);
    session->PressKey("Tab");  // from "Добавить" to "Заменить"
    session->PressKey("Return");
    ASSERT_TRUE(session->WaitUntilUnmapped(question));
    AnswerBox(form, kEntryTitle, "first notice");
    AnswerBox(form, kEntryTitle, "second notice");
    EXPECT_EQ(FileBytes(), "\"STEAM_0:0:19867136\" \"a\"\r\n");
    EXPECT_EQ(ReadFileBytes(folder.path() / "admins_simple.ini.bak"), old);
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(60), 0);
}

// The task bar's icon, as Wine hands it to X from what each window answers: the program's on
// both windows, though the entry form's dialog frame carries none in its caption.
TEST_F(WineEndToEndTest, BothWindowsCarryTheProgramsIconForTheTaskBar)
{
    Window dialog = Wait(kCountTitle);
    ASSERT_NE(dialog, 0u) << "no count dialog";
    EXPECT_TRUE(CarriesTheProgramsIcon(*session, dialog)) << "count dialog";
    ChooseCount(1);
    Window form = EntryForm();
    ASSERT_NE(form, 0u) << "no entry form";
    EXPECT_TRUE(CarriesTheProgramsIcon(*session, form)) << "entry form";
    session->RequestClose(form);
    EXPECT_EQ(program->WaitForExit(60), 0);
}

}  // namespace
}  // namespace velmarot::testing
