// What a screen reader hears of every control of both windows, read as assistive technology
// reads it on each face: the role, the name (what the design shows on screen, or what the
// program puts there), and whether it is checked, focusable or a password.
// The same table runs against the Qt face (Qt's accessibility interface) and the Win32 face
// (oleacc, under Wine), in each of the program's two languages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../forms/InEachLanguage.h"
#include "BothWindows.h"
#include "ScreenReader.h"
#include "core/Texts.h"
#include "forms/Design.h"
#include "toolkit/Texts.h"

namespace velmarot::testing {
namespace {

struct Row {
    std::string name;
    TControl* control;
    Heard heard;
};

constexpr Role Button = Role::PushButton;
constexpr Role Radio = Role::RadioButton;
constexpr Role Check = Role::CheckBox;
constexpr Role Text = Role::Text;
constexpr Role Label = Role::Label;
constexpr Role Group = Role::Grouping;

// What a control shows on screen as its design has it, which is what it is heard by.
std::string Designed(const design::Window& window, std::string_view control)
{
    return design::Find(window, control).caption;
}
std::string Count(std::string_view control) { return Designed(design::CountDialog, control); }
std::string Entry(std::string_view control) { return Designed(design::EntryForm, control); }

class AccessibilityTest : public InEachLanguage<BothWindowsTest> {
protected:
    static void ExpectHeard(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const std::optional<Heard> heard = Hear(*row.control);
            ASSERT_TRUE(heard.has_value()) << "nothing a screen reader can reach";
            EXPECT_EQ(*heard, row.heard);
        }
    }

};

TEST_P(AccessibilityTest, EveryControlOfTheCountDialogIsHeardForWhatItIs)
{
    form2->Show();
    ASSERT_TRUE(WaitUntilActive(*form2));
    ClickOn(*form2->RadioButton[2]);
    const auto& count = form2->RadioButton;
    ExpectHeard({
                            {"RadioGroup1", form2->RadioGroup1, {Group, Count("RadioGroup1"), false, false, false}},
                            {"RadioButton1", count[1], {Radio, Count("RadioButton1"), false, true, false}},
                            {"RadioButton2", count[2], {Radio, Count("RadioButton2"), true, true, false}},
                            {"RadioButton3", count[3], {Radio, Count("RadioButton3"), false, true, false}},
                            {"RadioButton4", count[4], {Radio, Count("RadioButton4"), false, true, false}},
                            {"RadioButton5", count[5], {Radio, Count("RadioButton5"), false, true, false}},
                            {"Button1", form2->Button1, {Button, Count("Button1"), false, true, false}},
                        });
}

// A window comes to a screen reader as a window named by its title, before any of its controls.
TEST_P(AccessibilityTest, EachWindowIsHeardAsAWindowNamedByItsTitle)
{
    form2->Show();
    ASSERT_TRUE(WaitUntilActive(*form2));
    const Heard count = HearForm(*form2);
    EXPECT_EQ(count.role, Role::Window);
    EXPECT_EQ(count.name, std::string(design::CountDialog.caption.c_str()));
    ASSERT_TRUE(OpenEntryForm());
    const Heard entry = HearForm(*form1);
    EXPECT_EQ(entry.role, Role::Window);
    EXPECT_EQ(entry.name, std::string(design::EntryForm.caption.c_str()));
}

TEST_P(AccessibilityTest, EveryControlOfTheEntryFormIsHeardForWhatItIs)
{
    ASSERT_TRUE(OpenEntryForm());
    ClickOn(*form1->RadioButton3);
    ClickOn(*form1->CheckBox[16]);
    std::vector<Row> rows = {
        {"Label1", form1->Label1, {Label, Entry("Label1"), false, false, false}},
        {"Label2", form1->Label2, {Label, PasswordCaption, false, false, false}},
        {"Label3", form1->Label3, {Label, Entry("Label3"), false, false, false}},
        {"Label6", form1->Label6, {Label, Entry("Label6"), false, false, false}},
        {"Edit1", form1->Edit1, {Text, Entry("Label1"), false, true, false}},
        {"Edit2", form1->Edit2, {Text, PasswordCaption, false, true, true}},
        {"Edit3", form1->Edit3, {Text, Entry("GroupBox2"), false, true, false}},
        {"RadioGroup1", form1->RadioGroup1, {Group, Entry("RadioGroup1"), false, false, false}},
        {"RadioButton1", form1->RadioButton1, {Radio, Entry("RadioButton1"), false, true, false}},
        {"RadioButton2", form1->RadioButton2, {Radio, Entry("RadioButton2"), false, true, false}},
        {"RadioButton3", form1->RadioButton3, {Radio, Entry("RadioButton3"), true, true, false}},
        {"Button1", form1->Button1, {Button, Entry("Button1"), false, true, false}},
    };
    for (int n = 1; n <= CheckBoxCount; ++n)
        rows.push_back({"CheckBox" + std::to_string(n), form1->CheckBox[static_cast<std::size_t>(n)], {Check, Entry("CheckBox" + std::to_string(n)), n == 16, true, false}});
    ExpectHeard(rows);
    EXPECT_EQ(Hear(*form1->Button1)->name, English() ? "Generate!" : "Сгенерировать!");

    // The identity's name follows its label's caption.
    ClickOn(*form1->RadioButton2);
    EXPECT_EQ(Hear(*form1->Edit2)->name, English() ? "IP address" : "IP адрес");
    EXPECT_FALSE(Hear(*form1->Edit2)->password);
}

// The eye in the password field says what a press will do, and only the password field has one.
TEST_P(AccessibilityTest, TheRevealControlIsNamedForWhatItWillDoAndOnlyThePasswordHasOne)
{
    ASSERT_TRUE(OpenEntryForm());
    ClickOn(*form1->RadioButton1);
    EXPECT_FALSE(HearReveal(*form1->Edit1));
    EXPECT_FALSE(HearReveal(*form1->Edit2));
    EXPECT_FALSE(HearReveal(*form1->Edit3));

    ClickOn(*form1->RadioButton3);
    ClickOn(*form1->Edit2);
    TypeInto(*form1->Edit2, "secret");
    EXPECT_EQ(HearValue(*form1->Edit1), "Brelk");  // what is in a plain field is read
    EXPECT_EQ(HearValue(*form1->Edit2).find("secret"), std::string::npos) << "a screen reader reads the password";
    // A button that never keeps the focus, checked while the text is shown, with the key that
    // presses it from the field said by name and as its shortcut.
    const Heard toShow{Button, English() ? "Show password (Alt+F8)" : "Показать пароль (Alt+F8)", false, false, false, "Alt+F8"};
    const Heard toHide{Button, English() ? "Hide password (Alt+F8)" : "Скрыть пароль (Alt+F8)", true, false, false, "Alt+F8"};
    EXPECT_EQ(HearReveal(*form1->Edit2), toShow);
    PressReveal(*form1->Edit2);
    EXPECT_EQ(HearReveal(*form1->Edit2), toHide);
    EXPECT_FALSE(Hear(*form1->Edit2)->password);
    EXPECT_EQ(FocusedControl(), form1->Edit2) << "the eye took the focus from the field";
    TypeInto(*form1->Edit2, "2");
    EXPECT_EQ(form1->Edit2->Text(), "secret2");
    PressKey(*form1->Edit2, Key::AltF8);  // the key said is the key that works
    EXPECT_EQ(HearReveal(*form1->Edit2), toShow);
    EXPECT_TRUE(Hear(*form1->Edit2)->password);
}

VELMAROT_IN_BOTH_LANGUAGES(AccessibilityTest);

}  // namespace
}  // namespace velmarot::testing
