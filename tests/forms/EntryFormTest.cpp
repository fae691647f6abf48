// The entry form through real input, on whichever face the build has: modes, sample wiping,
// touched flags, the pasted immunity, the flag exclusion, the reset on showing, whole runs writing
// the file, the errors, the restart and closing.
#include <filesystem>
#include <initializer_list>
#include <stdexcept>

#include "FormsFixture.h"
#include "ScreenReader.h"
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

class EntryFormTest : public FormsTest {};

// The one map between the logic's names and the design's controls: each handler's sender is
// found as the control the logic means, and a control the logic never speaks of has no name.
TEST_F(EntryFormTest, TheBindingNamesEachControlTheLogicSpeaksOfAsTheDesignMeansIt)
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

TEST_F(EntryFormTest, ChoosingAModeShowsTheFieldsWithItsSample)
{
    StartRun(1);
    EXPECT_FALSE(form1->Edit1->Showing());
    EXPECT_FALSE(form1->GroupBox1->Showing());

    const struct {
        TRadioButton* button;
        const char* caption;
        const char* sample;
        AdminMode mode;
    } rows[] = {
        {form1->RadioButton2, "IP адрес", "192.168.1.2", AdminMode::IpAddress},
        {form1->RadioButton3, "Пароль", "GoRRi7aX", AdminMode::NickPassword},
        {form1->RadioButton1, "Steam ID", "STEAM_0:1:234567", AdminMode::SteamId},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        ClickOn(*row.button);
        EXPECT_EQ(form1->Label2->Caption(), row.caption);
        EXPECT_EQ(form1->Edit2->Text(), row.sample);
        EXPECT_EQ(state().Mode, row.mode);
        EXPECT_TRUE(state().ModeChosen);
        for (TControl* c : std::initializer_list<TControl*>{form1->Label1, form1->Label2, form1->Edit1,
                                                            form1->Edit2, form1->GroupBox1, form1->Edit3})
            EXPECT_TRUE(testing::SeenOnScreen(*c)) << c->Name();
    }
}

// The sample a mode puts in the field is the program's, whatever change events it raised.
TEST_F(EntryFormTest, ModeChoiceNeverTouchesTheIdentity)
{
    StartRun(1);
    ClickOn(*form1->RadioButton1);  // Edit2 already holds the Steam ID sample
    EXPECT_FALSE(state().IdTouched);
    ClickOn(*form1->RadioButton2);
    EXPECT_EQ(form1->Edit2->Text(), "192.168.1.2");
    EXPECT_FALSE(state().IdTouched);
}

TEST_F(EntryFormTest, SampleIsWipedOnTheFirstClickOnlyAndAModeChangeRearmsTheIdentity)
{
    StartRun(1);
    ClickOn(*form1->RadioButton1);
    ClickOn(*form1->Edit1);
    EXPECT_EQ(form1->Edit1->Text(), "");
    EXPECT_TRUE(state().NickTouched);
    TypeInto(*form1->Edit1, "Ник");
    ClickOn(*form1->Edit1);
    EXPECT_EQ(form1->Edit1->Text(), "Ник");

    ClickOn(*form1->Edit2);
    TypeInto(*form1->Edit2, "STEAM_0:0:1");
    ClickOn(*form1->Edit2);
    EXPECT_EQ(form1->Edit2->Text(), "STEAM_0:0:1");

    ClickOn(*form1->RadioButton1);  // the checked mode again: nothing happens
    EXPECT_EQ(form1->Edit2->Text(), "STEAM_0:0:1");
    ClickOn(*form1->Edit2);
    EXPECT_EQ(form1->Edit2->Text(), "STEAM_0:0:1");

    ClickOn(*form1->RadioButton2);  // another mode: its sample, and the wipe is armed again
    EXPECT_EQ(form1->Edit2->Text(), "192.168.1.2");
    ClickOn(*form1->Edit2);
    EXPECT_EQ(form1->Edit2->Text(), "");
    EXPECT_EQ(form1->Edit1->Text(), "Ник");  // the nick is not re-armed
}

// The eye lies in the password field: pressed while the sample is still there, it wipes the
// sample as a click in the field does, so what is typed next is the whole password written.
TEST_F(EntryFormTest, PressingTheEyeOverTheSamplePasswordWipesItAsAClickInTheFieldDoes)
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
TEST_F(EntryFormTest, TheEyesKeyShowsAndMasksThePasswordFromTheField)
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

TEST_F(EntryFormTest, PastedImmunityIsCappedButOnlyDigitsAreWritten)
{
    ModalAnswerer answerer;
    StartRun(1);
    DescribeAdmin(form1->RadioButton1, "n", "STEAM_0:0:5", "", {1});
    testing::Paste(*form1->Edit3, "1zz");  // the filter sees typing only
    ASSERT_EQ(form1->Edit3->Text(), "1z");
    ClickOn(*form1->Button1);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0], ErrorBox("Иммунитет — это число от 0 до 99!"));
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_TRUE(ReadFileBytes("admins_simple.ini").empty());
}

TEST_F(EntryFormTest, AllPrivilegesAndSingleFlagsExcludeEachOther)
{
    StartRun(1);
    ClickOn(*form1->RadioButton1);
    ClickOn(Flag(2));
    ClickOn(Flag(7));
    ClickOn(Flag(16));
    EXPECT_TRUE(Flag(16).Checked());
    for (int n = 1; n <= 15; ++n)
        EXPECT_FALSE(Flag(n).Checked()) << n;

    ClickOn(Flag(4));
    EXPECT_TRUE(Flag(4).Checked());
    EXPECT_FALSE(Flag(16).Checked());

    state().FlagsTouched = false;
    ClickOn(Flag(4));  // a click that leaves the box unchecked still counts
    EXPECT_FALSE(Flag(4).Checked());
    EXPECT_TRUE(state().FlagsTouched);
}

TEST_F(EntryFormTest, ShowingTheFormAgainResetsAnAbandonedRun)
{
    StartRun(3);
    EXPECT_EQ(form1->Button1->Caption(), "След. админ!");
    DescribeAdmin(form1->RadioButton3, "Half", "done", "5", {1, 2});

    ClickMenuItem(*form1->N1);
    EXPECT_FALSE(form1->Visible());
    EXPECT_TRUE(form2->Visible());
    StartRun(1);

    EXPECT_EQ(state().Mode, AdminMode::None);
    EXPECT_FALSE(state().ModeChosen);
    EXPECT_FALSE(state().FlagsTouched);
    EXPECT_FALSE(state().NickTouched);
    EXPECT_FALSE(state().IdTouched);
    EXPECT_EQ(state().AdminTotal, 1);
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_EQ(form1->Button1->Caption(), "Сгенерировать!");
    EXPECT_TRUE(form1->Button1->Enabled());
    EXPECT_EQ(form1->Edit1->Text(), "Brelk");
    EXPECT_EQ(form1->Edit3->Text(), "");
    EXPECT_FALSE(form1->GroupBox1->Showing());
    EXPECT_FALSE(form1->RadioButton3->Checked());
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(Flag(n).Checked()) << n;
}

TEST_F(EntryFormTest, RunOfThreeAdminsInThreeModesWritesTheFile)
{
    ModalAnswerer answerer;
    StartRun(3);
    DescribeAdmin(form1->RadioButton1, "Brelk", "STEAM_0:1:234567", "99", {16});
    ClickOn(*form1->Button1);
    EXPECT_EQ(form1->Button1->Caption(), "След. админ!");
    EXPECT_FALSE(form1->GroupBox1->Showing());

    DescribeAdmin(form1->RadioButton2, "Brelk", "192.168.1.2", "50", {2, 3, 4, 5, 6, 7});
    ClickOn(*form1->Button1);
    EXPECT_EQ(form1->Button1->Caption(), "Сгенерировать!");
    EXPECT_TRUE(answerer.seen.empty());

    DescribeAdmin(form1->RadioButton3, "Брелк", "GoRRi7aX", "10", {1, 2, 11});
    ClickOn(*form1->Button1);

    EXPECT_EQ(ReadFileBytes("admins_simple.ini"),
              "\"STEAM_0:1:234567\" \"99:z\"\r\n"
              "\"!192.168.1.2\" \"50:bcdefg\"\r\n"
              "\"\xD0\x91\xD1\x80\xD0\xB5\xD0\xBB\xD0\xBA\" \"10:abk\" \"GoRRi7aX\"\r\n");
    const std::string where = (std::filesystem::canonical(directory.path()) / "admins_simple.ini").string();
    EXPECT_EQ(answerer.seen, (std::vector{Notice("Файл admins_simple.ini сгенерирован!\n" + where),
                                          Notice("Поместите его в папку Server/cstrike/addons/sourcemod/configs/")}));
    EXPECT_FALSE(form1->Button1->Enabled());
}

TEST_F(EntryFormTest, InputErrorsAppearInAnErrorBoxAndChangeNothing)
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
    EXPECT_EQ(answerer.seen, (std::vector{ErrorBox("Введите данные!"),
                                          ErrorBox("Поля не должны содержать кавычки и управляющие символы!")}));
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_EQ(form1->Edit1->Text(), "Bo\"b");
    EXPECT_TRUE(form1->GroupBox1->Showing());
    EXPECT_TRUE(ReadFileBytes("admins_simple.ini").empty());
}

// The reason is said in Russian in the error box, and the admin stays for another try.
TEST_F(EntryFormTest, AFileThatCannotBeWrittenIsSaidInRussianAndTheRetryWrites)
{
    ModalAnswerer answerer;
    std::filesystem::create_directory("admins_simple.ini");
    StartRun(1);
    DescribeAdmin(form1->RadioButton1, "x", "STEAM_0:0:2", "", {3});
    ClickOn(*form1->Button1);
    EXPECT_EQ(answerer.seen, std::vector{ErrorBox("Не удалось записать файл admins_simple.ini: это папка")});
    EXPECT_EQ(state().AdminsWritten, 0);
    EXPECT_TRUE(form1->GroupBox1->Showing());

    std::filesystem::remove("admins_simple.ini");
    ClickOn(*form1->Button1);
    EXPECT_EQ(ReadFileBytes("admins_simple.ini"), "\"STEAM_0:0:2\" \"c\"\r\n");
    EXPECT_FALSE(form1->Button1->Enabled());
}

TEST_F(EntryFormTest, RestartKeepsTheWrittenLinesUntilTheNextRunWritesItsFirst)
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

    StartRun(1);
    DescribeAdmin(form1->RadioButton1, "x", "STEAM_0:0:2", "", {3});
    ClickOn(*form1->Button1);
    EXPECT_EQ(ReadFileBytes("admins_simple.ini"), "\"STEAM_0:0:2\" \"c\"\r\n");
}

TEST_F(EntryFormTest, ClosingTheEntryFormClosesTheMainWindowAndEndsTheProgram)
{
    StartRun(1);
    testing::RequestClose(*form1);
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(form1->Visible());
}

// The entry form's native controls wait until it is first shown (or the program is idle); what
// the program told them before is theirs once they are made, and their making raises nothing.
TEST_F(EntryFormTest, TheEntryFormsNativeControlsAreMadeWhenItIsFirstShown)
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
