// What a screen reader hears of every control of both windows, read as assistive technology
// reads it on each face: the role, the name, and whether it is checked, focusable or a password.
// The same table runs against the Qt face (Qt's accessibility interface) and the Win32 face
// (oleacc, under Wine).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BothWindows.h"
#include "ScreenReader.h"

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

const char* const FlagCaptions[] = {
    "Резервный слот", "Администратор",     "Кик",           "Бан",
    "Разбан",         "Убивать игроков",   "Смена карты",   "Квары (sv_alltalk и т.д.)",
    "Конфиги",        "Привилегии в чате", "Голосования",   "Пароль на сервере",
    "Ркон-управление", "Менять sv_cheats и т.д.", "WarMod (плагин)", "Все привилегии",
};

class AccessibilityTest : public BothWindowsTest {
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

TEST_F(AccessibilityTest, EveryControlOfTheCountDialogIsHeardForWhatItIs)
{
    form2->Show();
    ASSERT_TRUE(WaitUntilActive(*form2));
    ClickOn(*form2->RadioButton[2]);
    const auto& count = form2->RadioButton;
    ExpectHeard({
                            {"RadioGroup1", form2->RadioGroup1, {Group, "Количество админов", false, false, false}},
                            {"RadioButton1", count[1], {Radio, "1 админ", false, true, false}},
                            {"RadioButton2", count[2], {Radio, "2 админа", true, true, false}},
                            {"RadioButton3", count[3], {Radio, "3 админа", false, true, false}},
                            {"RadioButton4", count[4], {Radio, "4 админа", false, true, false}},
                            {"RadioButton5", count[5], {Radio, "5 админов", false, true, false}},
                            {"Button1", form2->Button1, {Button, "Дальше!", false, true, false}},
                        });
}

TEST_F(AccessibilityTest, EveryControlOfTheEntryFormIsHeardForWhatItIs)
{
    ASSERT_TRUE(OpenEntryForm());
    ClickOn(*form1->RadioButton3);
    ClickOn(*form1->CheckBox[16]);
    std::vector<Row> rows = {
        {"Label1", form1->Label1, {Label, "Ник админа", false, false, false}},
        {"Label2", form1->Label2, {Label, "Пароль", false, false, false}},
        {"Label3", form1->Label3, {Label, "Число (макс 99)", false, false, false}},
        {"Label6", form1->Label6, {Label, "В планах:", false, false, false}},
        {"Edit1", form1->Edit1, {Text, "Ник админа", false, true, false}},
        {"Edit2", form1->Edit2, {Text, "Пароль", false, true, true}},
        {"Edit3", form1->Edit3, {Text, "Иммунитет", false, true, false}},
        {"RadioGroup1", form1->RadioGroup1, {Group, "Выберите тип админки", false, false, false}},
        {"RadioButton1", form1->RadioButton1, {Radio, "по Steam ID", false, true, false}},
        {"RadioButton2", form1->RadioButton2, {Radio, "по IP-адресу", false, true, false}},
        {"RadioButton3", form1->RadioButton3, {Radio, "по Нику и паролю", true, true, false}},
        {"Button1", form1->Button1, {Button, "Сгенерировать!", false, true, false}},
    };
    for (int n = 1; n <= CheckBoxCount; ++n)
        rows.push_back({"CheckBox" + std::to_string(n), form1->CheckBox[static_cast<std::size_t>(n)], {Check, FlagCaptions[n - 1], n == 16, true, false}});
    ExpectHeard(rows);

    // The identity's name follows its label's caption.
    ClickOn(*form1->RadioButton2);
    EXPECT_EQ(Hear(*form1->Edit2)->name, "IP адрес");
    EXPECT_FALSE(Hear(*form1->Edit2)->password);
}

// The eye in the password field says what a press will do, and only the password field has one.
TEST_F(AccessibilityTest, TheRevealControlIsNamedForWhatItWillDoAndOnlyThePasswordHasOne)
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
    const Heard toShow{Button, "Показать пароль (Alt+F8)", false, false, false, "Alt+F8"};
    const Heard toHide{Button, "Скрыть пароль (Alt+F8)", true, false, false, "Alt+F8"};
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

}  // namespace
}  // namespace velmarot::testing
