// The count dialog through real input, on whichever face the build has: no choice, a choice
// handed over, the return by "Заново!", its focus and the close request.
#include "FormsFixture.h"
#include "InEachLanguage.h"

namespace velmarot {
namespace {

using testing::ClickMenuItem;
using testing::ClickOn;
using testing::FormsTest;
using testing::ModalAnswerer;
using testing::Notice;

class CountDialogTest : public testing::InEachLanguage<FormsTest> {
protected:
    TRadioButton& Count(int n) { return *form2->RadioButton[static_cast<std::size_t>(n)]; }
    // Made in the test's language, which is chosen after the fixture is made.
    static testing::SeenBox ChooseACount()
    {
        return Notice(English() ? "Choose how many admins!" : "Выберите количество админов!");
    }
};

TEST_P(CountDialogTest, NextWithNothingChosenAsksForACountAndChangesNothing)
{
    ModalAnswerer answerer;
    ClickOn(*form2->Button1);
    EXPECT_EQ(answerer.seen, std::vector{ChooseACount()});
    EXPECT_TRUE(form2->Visible());
    EXPECT_FALSE(form1->Visible());
    EXPECT_EQ(form1->Label8->Caption(), "");
    EXPECT_EQ(Unit2::ChosenAdminCount, 0);
}

TEST_P(CountDialogTest, ChosenCountIsHandedToTheEntryFormBeforeTheDialogHides)
{
    bool entryShownWhenHiding = false;
    const TNotifyEvent formHide = form2->OnHide;
    form2->OnHide = [&](TObject* sender) {
        entryShownWhenHiding = form1->Visible();
        formHide(sender);
    };
    ClickOn(Count(3));
    ClickOn(*form2->Button1);

    EXPECT_EQ(Unit2::ChosenAdminCount, 3);
    EXPECT_EQ(form1->Label8->Caption(), "3");
    EXPECT_EQ(state().AdminTotal, 3);  // read by the entry form's show handler
    EXPECT_TRUE(entryShownWhenHiding);
    EXPECT_TRUE(form1->Visible());
    EXPECT_FALSE(form2->Visible());
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(Count(n).Checked()) << n;
}

TEST_P(CountDialogTest, LastCheckedCountHolds)
{
    ClickOn(Count(2));
    ClickOn(Count(5));
    EXPECT_FALSE(Count(2).Checked());
    ClickOn(*form2->Button1);
    EXPECT_EQ(form1->Label8->Caption(), "5");
}

TEST_P(CountDialogTest, AfterRestartNothingIsChosenThoughTheOldCountRemains)
{
    ModalAnswerer answerer;
    StartRun(2);
    ClickMenuItem(*form1->N1);
    EXPECT_TRUE(form2->Visible());
    EXPECT_FALSE(form1->Visible());
    EXPECT_EQ(Unit2::ChosenAdminCount, 2);
    ClickOn(*form2->Button1);
    EXPECT_EQ(answerer.seen, std::vector{ChooseACount()});
    EXPECT_FALSE(form1->Visible());
}

TEST_P(CountDialogTest, FocusStartsOnNextAndTabReachesOnlyTheCheckedCount)
{
    ASSERT_TRUE(testing::WaitUntilActive(*form2));
    EXPECT_EQ(testing::FocusedControl(), form2->Button1);
    EXPECT_EQ(testing::PressTab(), form2->Button1);
    ClickOn(Count(4));
    form2->Button1->SetFocus();
    EXPECT_EQ(testing::PressTab(), &Count(4));
    EXPECT_EQ(testing::PressTab(), form2->Button1);
}

TEST_P(CountDialogTest, ArrowKeysPickACountWithoutTheMouse)
{
    ModalAnswerer answerer;
    ASSERT_TRUE(testing::WaitUntilActive(*form2));
    EXPECT_EQ(testing::PressKeyOnFocus(testing::Key::Right), &Count(1));
    EXPECT_TRUE(Count(1).Checked());
    EXPECT_EQ(testing::PressKeyOnFocus(testing::Key::Down), &Count(2));
    EXPECT_EQ(testing::PressTab(), form2->Button1);
    testing::PressKeyOnFocus(testing::Key::Return);
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_EQ(form1->Label8->Caption(), "2");
    EXPECT_TRUE(form1->Visible());
}

// "Заново!" by the mouse or from the keyboard: the dialog comes back with the keyboard on its
// first count, nothing checked, so the first arrow key already picks a count.
TEST_P(CountDialogTest, AfterRestartTheKeyboardIsOnTheFirstCountAndAnArrowPicks)
{
    const struct {
        const char* way;
        void (*restart)(TForm1&);
    } ways[] = {
        {"menu clicked", [](TForm1& form) { ClickMenuItem(*form.N1); }},
        {"Alt then Return",
         [](TForm1& form) {
             ASSERT_TRUE(testing::WaitUntilActive(form));
             form.Edit3->SetFocus();
             testing::PressKeyOnFocus(testing::Key::Alt);
             testing::PressKeyOnFocus(testing::Key::Return);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        StartRun(3);
        ClickOn(*form1->RadioButton1);  // the fields are shown: one of them can have the focus
        way.restart(*form1);
        ASSERT_TRUE(form2->Visible());
        ASSERT_TRUE(testing::WaitUntilActive(*form2));
        EXPECT_EQ(testing::FocusedControl(), &Count(1));
        EXPECT_FALSE(Count(1).Checked());
        EXPECT_EQ(testing::PressKeyOnFocus(testing::Key::Down), &Count(2));
        EXPECT_TRUE(Count(2).Checked());
        EXPECT_EQ(testing::PressKeyOnFocus(testing::Key::Up), &Count(1));
        EXPECT_TRUE(Count(1).Checked());
    }
}

TEST_P(CountDialogTest, CloseRequestToTheDialogEndsTheProgramWithOrWithoutAChoice)
{
    ClickOn(Count(1));
    testing::RequestClose(*form2);
    EXPECT_TRUE(Application.Terminated());
}

TEST_P(CountDialogTest, CloseRequestToTheHiddenMainWindowEndsTheProgramToo)
{
    StartRun(2);  // as the task bar's close command reaches the main window behind the entry form
    ASSERT_FALSE(form2->Visible());
    testing::RequestClose(*form2);
    EXPECT_TRUE(Application.Terminated());
}

VELMAROT_IN_BOTH_LANGUAGES(CountDialogTest);

}  // namespace
}  // namespace velmarot
