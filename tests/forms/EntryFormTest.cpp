// The entry form through real input, on whichever face the build has: the shared entry
// scenarios run by a person at the real windows, and what only the real windows show: the
// binding of names to controls, the password's eye, the pasted immunity, whole runs writing the
// file, the errors, the restart's file and the native controls made on first showing; these in
// each of the program's two languages, the file the same in both.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "EntryScenarios.h"
#include "FormsFixture.h"
#include "InEachLanguage.h"
#include "ScreenReader.h"
#include "core/Texts.h"
#include "forms/EntryViewBinding.h"

namespace velmarot {
namespace {

using testing::ClickMenuItem;
using testing::ClickOn;
using testing::ErrorBox;
using testing::FormsTest;
using testing::Key;
using testing::ModalAnswerer;
using testing::Notice;
using testing::PressKey;
using testing::ReadFileBytes;
using testing::TypeInto;

class EntryFormTest : public testing::InEachLanguage<FormsTest> {};

// What the entry form says in each language, as a user reads it.
struct EntryWords {
    const char* nextAdmin;
    const char* lastAdmin;
    const char* generated;  // before the file's full path
    const char* whereAndServer;
    const char* enterData;
    const char* quotes;
    const char* immunity;
    const char* isFolder;
    const char* oldAdmins;
};

const EntryWords& WordsIn(Language language)
{
    static const EntryWords russian{
        "След. админ!",
        "Сгенерировать!",
        "Файл admins_simple.ini сгенерирован!\n",
        "Поместите его в папку Server/cstrike/addons/sourcemod/configs/\n"
        "Сервер прочтёт файл при следующей смене карты или сразу по команде "
        "sm_reloadadmins в консоли сервера (админу в игре для этой команды нужен флаг d).",
        "Введите данные!",
        "Поля не должны содержать кавычки и управляющие символы!",
        "Иммунитет — это число от 0 до 99!",
        "Не удалось записать файл admins_simple.ini: это папка",
        "В файле уже есть админы",
    };
    static const EntryWords english{
        "Next admin!",
        "Generate!",
        "The file admins_simple.ini is generated!\n",
        "Put it in the folder Server/cstrike/addons/sourcemod/configs/\n"
        "The server reads the file at the next map change, or at once on the command sm_reloadadmins in "
        "the server's console (an admin in the game needs the flag d for that command).",
        "Enter the data!",
        "The fields must not hold quotes or control characters!",
        "Immunity is a number from 0 to 99!",
        "Could not write the file admins_simple.ini: it is a folder",
        "The file already has admins",
    };
    return language == Language::English ? english : russian;
}

// A person at the real windows: clicks, typing and the menu through the face's own input, and
// what is read back is what the controls themselves hold and show.
class FormsUser : public testing::EntryUser {
public:
    FormsUser(TForm1& form1, TForm2& form2) : form1_(form1), form2_(form2) {}

    EntryState& State() override { return Unit1::EntryState; }
    void StartRun(int total) override
    {
        ClickOn(*form2_.RadioButton[static_cast<std::size_t>(total)]);
        ClickOn(*form2_.Button1);
        ASSERT_TRUE(form1_.Visible());
    }
    void Restart() override { ClickMenuItem(*form1_.N1); }
    void CloseEntryForm() override { testing::RequestClose(form1_); }
    void ChooseMode(AdminMode mode) override { ClickOn(ModeButton(mode)); }
    void ClickField(Control edit) override { ClickOn(Edit(edit)); }
    void Type(Control edit, const std::string& text) override { TypeInto(Edit(edit), text); }
    void ClickBox(int number) override { ClickOn(Box(number)); }
    void PressGenerate() override { ClickOn(*form1_.Button1); }

    std::string Text(Control control) const override
    {
        switch (control) {
        case Control::NickLabel: return form1_.Label1->Caption();
        case Control::IdentityLabel: return form1_.Label2->Caption();
        case Control::GenerateButton: return form1_.Button1->Caption();
        default: return Edit(control).Text();
        }
    }
    bool Checked(Control control) const override
    {
        if (const auto mode = ModeChosenBy(control))
            return ModeButton(*mode).Checked();
        return Box(control == Control::AllPrivileges ? testing::AllPrivilegesBox : FlagOfBox(control)).Checked();
    }
    bool Seen(Control control) const override
    {
        if (control == Control::EntryForm)
            return form1_.Visible();
        if (control == Control::CountDialog)
            return form2_.Visible();
        // What the toolkit records and what is on screen must agree, either way.
        const bool seen = testing::SeenOnScreen(Named(control));
        EXPECT_EQ(Named(control).Showing(), seen) << static_cast<int>(control);
        return seen;
    }
    bool Enabled(Control control) const override { return Named(control).Enabled(); }
    bool Masked(Control edit) const override
    {
        const auto heard = testing::Hear(Edit(edit));
        return heard && heard->password;
    }
    // The main window closed with it: the program is told to end, and nothing is left shown.
    bool ProgramEnded() const override { return Application.Terminated() && !form1_.Visible(); }
    std::size_t MessagesShown() const override { return answerer_.seen.size(); }

private:
    TRadioButton& ModeButton(AdminMode mode) const
    {
        switch (mode) {
        case AdminMode::SteamId: return *form1_.RadioButton1;
        case AdminMode::IpAddress: return *form1_.RadioButton2;
        default: return *form1_.RadioButton3;
        }
    }
    TEdit& Edit(Control edit) const
    {
        switch (edit) {
        case Control::Nick: return *form1_.Edit1;
        case Control::Identity: return *form1_.Edit2;
        case Control::Immunity: return *form1_.Edit3;
        default: throw std::logic_error("not an edit of the entry form");
        }
    }
    TCheckBox& Box(int number) const
    {
        if (number < 1 || number > testing::AllPrivilegesBox)
            throw std::logic_error("not a box of the entry form");
        return *form1_.CheckBox[static_cast<std::size_t>(number)];
    }
    TControl& Named(Control control) const
    {
        switch (control) {
        case Control::NickLabel: return *form1_.Label1;
        case Control::IdentityLabel: return *form1_.Label2;
        case Control::FlagGroup: return *form1_.GroupBox1;
        case Control::GenerateButton: return *form1_.Button1;
        case Control::AllPrivileges: return Box(testing::AllPrivilegesBox);
        default:
            if (const auto mode = ModeChosenBy(control))
                return ModeButton(*mode);
            if (FlagOfBox(control) != 0)
                return Box(FlagOfBox(control));
            return Edit(control);
        }
    }

    TForm1& form1_;
    TForm2& form2_;
    ModalAnswerer answerer_;  // the messages a written run shows
};

class EntryFormScenario : public FormsTest, public ::testing::WithParamInterface<testing::EntryScenario> {};

TEST_P(EntryFormScenario, RunsThroughTheRealWindows)
{
    FormsUser user(*form1, *form2);
    GetParam().run(user);
}

VELMAROT_IN_BOTH_LANGUAGES(EntryFormTest);

INSTANTIATE_TEST_SUITE_P(Entry, EntryFormScenario, ::testing::ValuesIn(testing::EntryScenarios()),
                         testing::EntryScenarioName{});

// The one map between the logic's names and the design's controls: each handler's sender is
// found as the control the logic means, and a control the logic never speaks of has no name.
TEST_P(EntryFormTest, TheBindingNamesEachControlTheLogicSpeaksOfAsTheDesignMeansIt)
{
    const FormEntryView view(*form1);
    const struct {
        const TObject* sender;
        Control name;
    } rows[] = {
        {form1, Control::EntryForm},
        {form1->Label1, Control::NickLabel},
        {form1->Label2, Control::IdentityLabel},
        {form1->Edit1, Control::Nick},
        {form1->Edit2, Control::Identity},
        {form1->Edit3, Control::Immunity},
        {form1->RadioButton1, ModeChoice(AdminMode::SteamId)},
        {form1->RadioButton2, ModeChoice(AdminMode::IpAddress)},
        {form1->RadioButton3, ModeChoice(AdminMode::NickPassword)},
        {form1->CheckBox[1], FlagBox(1)},
        {form1->CheckBox[8], FlagBox(8)},
        {form1->CheckBox[15], FlagBox(15)},
        {form1->CheckBox[16], Control::AllPrivileges},
        {form1->GroupBox1, Control::FlagGroup},
        {form1->Button1, Control::GenerateButton},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.name));
        EXPECT_EQ(view.Which(*row.sender), row.name);
    }
    for (const TObject* unnamed : std::initializer_list<const TObject*>{form1->Label8, form1->Label7, form2})
        EXPECT_THROW(view.Which(*unnamed), std::logic_error);
}

// The eye lies in the password field: pressed while the sample is still there, it wipes the
// sample as a click in the field does, so what is typed next is the whole password written.
TEST_P(EntryFormTest, PressingTheEyeOverTheSamplePasswordWipesItAsAClickInTheFieldDoes)
{
    ModalAnswerer answerer;
    StartRun(1);
    ClickOn(*form1->RadioButton3);
    ClickOn(*form1->Edit1);
    TypeInto(*form1->Edit1, "Nick");
    ASSERT_EQ(form1->Edit2->Text(), "GoRRi7aX");
    testing::PressReveal(*form1->Edit2);
    EXPECT_EQ(form1->Edit2->Text(), "");
    EXPECT_FALSE(testing::Hear(*form1->Edit2)->password) << "the eye did not show the text";
    TypeInto(*form1->Edit2, "abc");
    EXPECT_EQ(form1->Edit2->Text(), "abc");
    testing::PressReveal(*form1->Edit2);  // the sample is gone: the text stays, masked again
    EXPECT_EQ(form1->Edit2->Text(), "abc");
    EXPECT_TRUE(testing::Hear(*form1->Edit2)->password);
    ClickOn(Flag(1));
    ClickOn(*form1->Button1);
    EXPECT_EQ(ReadFileBytes("admins_simple.ini"), "\"Nick\" \"a\" \"abc\"\r\n");
}

// From the keyboard alone: Alt+F8 in the password field shows the text and masks it again, and
// typing goes on in the field, the menu bar untouched by the Alt; a field with no eye ignores it.
TEST_P(EntryFormTest, TheEyesKeyShowsAndMasksThePasswordFromTheField)
{
    StartRun(1);
    ClickOn(*form1->RadioButton3);
    ClickOn(*form1->Edit2);
    TypeInto(*form1->Edit2, "pw");
    PressKey(*form1->Edit2, Key::AltF8);
    EXPECT_FALSE(testing::Hear(*form1->Edit2)->password);
    TypeInto(*form1->Edit2, "x");
    EXPECT_EQ(form1->Edit2->Text(), "pwx");
    PressKey(*form1->Edit2, Key::AltF8);
    EXPECT_TRUE(testing::Hear(*form1->Edit2)->password);
    EXPECT_EQ(form1->Edit2->Text(), "pwx");

    ClickOn(*form1->Edit1);
    PressKey(*form1->Edit1, Key::AltF8);
    TypeInto(*form1->Edit1, "n");
    EXPECT_EQ(form1->Edit1->Text(), "n");
    EXPECT_TRUE(testing::Hear(*form1->Edit2)->password);
}

TEST_P(EntryFormTest, PastedImmunityIsCappedButOnlyDigitsAreWritten)
{
    ModalAnswerer answerer;
    StartRun(1);
    DescribeAdmin(form1->RadioButton1, "n", "STEAM_0:0:5", "", {1});
    testing::Paste(*form1->Edit3, "1zz");  // the filter sees typing only
    ASSERT_EQ(form1->Edit3->Text(), "1z");
    ClickOn(*form1->Button1);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0], ErrorBox(WordsIn(GetParam()).immunity));
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_TRUE(ReadFileBytes("admins_simple.ini").empty());
}

TEST_P(EntryFormTest, RunOfThreeAdminsInThreeModesWritesTheFile)
{
    const EntryWords& words = WordsIn(GetParam());
    ModalAnswerer answerer;
    StartRun(3);
    DescribeAdmin(form1->RadioButton1, "Brelk", "STEAM_0:1:234567", "99", {16});
    ClickOn(*form1->Button1);
    EXPECT_EQ(form1->Button1->Caption(), words.nextAdmin);
    EXPECT_FALSE(form1->GroupBox1->Showing());

    DescribeAdmin(form1->RadioButton2, "Brelk", "192.168.1.2", "50", {2, 3, 4, 5, 6, 7});
    ClickOn(*form1->Button1);
    EXPECT_EQ(form1->Button1->Caption(), words.lastAdmin);
    EXPECT_TRUE(answerer.seen.empty());

    DescribeAdmin(form1->RadioButton3, "Брелк", "GoRRi7aX", "10", {1, 2, 11});
    ClickOn(*form1->Button1);

    EXPECT_EQ(ReadFileBytes("admins_simple.ini"),
              "\"STEAM_0:1:234567\" \"99:z\"\r\n"
              "\"!192.168.1.2\" \"50:bcdefg\"\r\n"
              "\"\xD0\x91\xD1\x80\xD0\xB5\xD0\xBB\xD0\xBA\" \"10:abk\" \"GoRRi7aX\"\r\n");
    const std::string where = (std::filesystem::canonical(directory.path()) / "admins_simple.ini").string();
    // The password admin's notice, whose words the core's tests hold, then the completion.
    EXPECT_EQ(answerer.seen,
              (std::vector{Notice(PasswordNotice(std::nullopt, "GoRRi7aX")),
                           Notice(words.generated + where), Notice(words.whereAndServer)}));
    EXPECT_FALSE(form1->Button1->Enabled());
}

TEST_P(EntryFormTest, InputErrorsAppearInAnErrorBoxAndChangeNothing)
{
    ModalAnswerer answerer;
    StartRun(2);
    ClickOn(*form1->Button1);
    ClickOn(*form1->RadioButton3);
    ClickOn(*form1->Edit1);
    TypeInto(*form1->Edit1, "Bo\"b");
    ClickOn(*form1->Edit2);
    TypeInto(*form1->Edit2, "pw");
    ClickOn(Flag(1));
    ClickOn(*form1->Button1);
    const EntryWords& words = WordsIn(GetParam());
    EXPECT_EQ(answerer.seen, (std::vector{ErrorBox(words.enterData), ErrorBox(words.quotes)}));
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_EQ(form1->Edit1->Text(), "Bo\"b");
    EXPECT_TRUE(form1->GroupBox1->Showing());
    EXPECT_TRUE(ReadFileBytes("admins_simple.ini").empty());
}

// The reason is said in the program's language in the error box, and the admin stays for another try.
TEST_P(EntryFormTest, AFileThatCannotBeWrittenIsSaidInTheProgramsLanguageAndTheRetryWrites)
{
    ModalAnswerer answerer;
    std::filesystem::create_directory("admins_simple.ini");
    StartRun(1);
    DescribeAdmin(form1->RadioButton1, "x", "STEAM_0:0:2", "", {3});
    ClickOn(*form1->Button1);
    EXPECT_EQ(answerer.seen, std::vector{ErrorBox(WordsIn(GetParam()).isFolder)});
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_TRUE(form1->GroupBox1->Showing());

    std::filesystem::remove("admins_simple.ini");
    ClickOn(*form1->Button1);
    EXPECT_EQ(ReadFileBytes("admins_simple.ini"), "\"STEAM_0:0:2\" \"c\"\r\n");
    EXPECT_FALSE(form1->Button1->Enabled());
}

TEST_P(EntryFormTest, RestartKeepsTheWrittenLinesAndTheNextRunAsksBeforeItWrites)
{
    ModalAnswerer answerer;
    StartRun(3);
    DescribeAdmin(form1->RadioButton2, "x", "10.0.0.1", "", {1});
    ClickOn(*form1->Button1);
    ClickMenuItem(*form1->N1);
    EXPECT_FALSE(form1->Visible());
    EXPECT_TRUE(form2->Visible());
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(form2->RadioButton[static_cast<std::size_t>(n)]->Checked());
    EXPECT_EQ(ReadFileBytes("admins_simple.ini"), "\"!10.0.0.1\" \"a\"\r\n");

    // The next run finds this run's admin and asks; the answerer's Enter adds to the file.
    answerer.seen.clear();
    StartRun(1);
    DescribeAdmin(form1->RadioButton1, "x", "STEAM_0:0:2", "", {3});
    ClickOn(*form1->Button1);
    ASSERT_FALSE(answerer.seen.empty());
    EXPECT_EQ(answerer.seen[0].title, WordsIn(GetParam()).oldAdmins);
    EXPECT_EQ(answerer.seen[0].buttonCount, 3);
    EXPECT_EQ(ReadFileBytes("admins_simple.ini"), "\"!10.0.0.1\" \"a\"\r\n\"STEAM_0:0:2\" \"c\"\r\n");
}

// The entry form's native controls wait until it is first shown (or the program is idle); what
// the program told them before is theirs once they are made, and their making raises nothing.
TEST_P(EntryFormTest, TheEntryFormsNativeControlsAreMadeWhenItIsFirstShown)
{
    EXPECT_TRUE(form2->Button1->Recorded().Made());
    EXPECT_FALSE(form1->Edit1->Recorded().Made());
    EXPECT_FALSE(form1->CheckBox[16]->Recorded().Made());
    EXPECT_EQ(form1->Edit1->Text(), "Brelk");  // as recorded
    int changes = 0;
    form1->Edit3->OnChange = [&](TObject*) { ++changes; };

    StartRun(1);
    EXPECT_TRUE(form1->Edit1->Recorded().Made());
    EXPECT_EQ(form1->Edit1->Peer().Text(), "Brelk");
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace velmarot
