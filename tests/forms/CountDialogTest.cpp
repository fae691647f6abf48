// The count dialog through real input: no choice, a choice handed over, the return by
// "Заново!", its window and its focus.
#include <QAbstractScrollArea>
#include <QScrollBar>

#include "FormsFixture.h"

namespace velmarot {
namespace {

using testing::ClickMenuItem;
using testing::ClickOn;
using testing::FormsTest;
using testing::ModalAnswerer;
using testing::SeenBox;

class CountDialogTest : public FormsTest {
protected:
    const SeenBox chooseACount{QStringLiteral("Велмарот (SourceMod)"),
                               QStringLiteral("Выберите количество админов!"), QMessageBox::NoIcon, 1};
};

TEST_F(CountDialogTest, NextWithNothingChosenAsksForACountAndChangesNothing)
{
    ModalAnswerer answerer;
    ClickOn(form2->Button1);
    EXPECT_EQ(answerer.seen, std::vector{chooseACount});
    EXPECT_TRUE(form2->isVisible());
    EXPECT_FALSE(form1->isVisible());
    EXPECT_EQ(form1->Label8->Caption(), "");
    EXPECT_EQ(Unit2::ChosenAdminCount, 0);
}

TEST_F(CountDialogTest, ChosenCountIsHandedToTheEntryFormBeforeTheDialogHides)
{
    bool entryShownWhenHiding = false;
    const TNotifyEvent formHide = form2->OnHide;
    form2->OnHide = [&](QObject* sender) {
        entryShownWhenHiding = form1->isVisible();
        formHide(sender);
    };
    ClickOn(form2->RadioButton[3]);
    ClickOn(form2->Button1);

    EXPECT_EQ(Unit2::ChosenAdminCount, 3);
    EXPECT_EQ(form1->Label8->Caption(), "3");
    EXPECT_EQ(state().AdminTotal, 3);  // read by the entry form's show handler
    EXPECT_TRUE(entryShownWhenHiding);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_FALSE(form2->isVisible());
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(form2->RadioButton[n]->Checked()) << n;
}

TEST_F(CountDialogTest, LastCheckedCountHolds)
{
    ClickOn(form2->RadioButton[2]);
    ClickOn(form2->RadioButton[5]);
    EXPECT_FALSE(form2->RadioButton[2]->Checked());
    ClickOn(form2->Button1);
    EXPECT_EQ(form1->Label8->Caption(), "5");
}

TEST_F(CountDialogTest, AfterRestartNothingIsChosenThoughTheOldCountRemains)
{
    ModalAnswerer answerer;
    StartRun(2);
    ClickMenuItem(form1, form1->N1);
    EXPECT_TRUE(form2->isVisible());
    EXPECT_FALSE(form1->isVisible());
    EXPECT_EQ(Unit2::ChosenAdminCount, 2);
    ClickOn(form2->Button1);
    EXPECT_EQ(answerer.seen, std::vector{chooseACount});
    EXPECT_FALSE(form1->isVisible());
}

TEST_F(CountDialogTest, WindowIsSizeableWithoutCaptionButtonsAndScrollsWhenSmall)
{
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("Велмарот"));
    EXPECT_TRUE(form2->isVisible());  // shown as soon as it was created
    EXPECT_EQ(form2->size(), QSize(145, 160));
    EXPECT_NE(form2->minimumSize(), form2->maximumSize());
    const Qt::WindowFlags flags = form2->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
    EXPECT_EQ(form2->Button1->geometry(), QRect(64, 120, 75, 25));
    EXPECT_EQ(form2->RadioButton[5]->pos(), QPoint(16, 88));

    form2->resize(80, 90);
    QTest::qWait(20);
    auto* scroller = form2->findChild<QAbstractScrollArea*>();
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_EQ(form2->Button1->geometry(), QRect(64, 120, 75, 25));
}

TEST_F(CountDialogTest, FocusStartsOnNextAndTabReachesOnlyTheCheckedCount)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(form2));
    EXPECT_EQ(QApplication::focusWidget(), form2->Button1);
    EXPECT_EQ(testing::PressTab(), form2->Button1);
    ClickOn(form2->RadioButton[4]);
    form2->Button1->setFocus();
    EXPECT_EQ(testing::PressTab(), form2->RadioButton[4]);
    EXPECT_EQ(testing::PressTab(), form2->Button1);
}

TEST_F(CountDialogTest, CloseRequestToTheDialogEndsTheProgramWithOrWithoutAChoice)
{
    ClickOn(form2->RadioButton[1]);
    form2->close();
    EXPECT_TRUE(Application.Terminated());
}

TEST_F(CountDialogTest, CloseRequestToTheHiddenMainWindowEndsTheProgramToo)
{
    StartRun(2);  // as the task bar's close command reaches the main window behind the entry form
    ASSERT_FALSE(form2->isVisible());
    form2->close();
    EXPECT_TRUE(Application.Terminated());
}

}  // namespace
}  // namespace velmarot
