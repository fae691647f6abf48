// The groups window on the Qt face, driven by real keys and clicks inside its own modal loop:
// what it returns for each way of leaving it, the list that scrolls to the box the keyboard is
// on, its places at every scale, and what a screen reader hears of each box.
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "QtFormsFixture.h"
#include "forms/Design.h"
#include "forms/Unit4.h"
#include "forms/WindowFont.h"

namespace velmarot {
namespace {

using testing::QtFormsTest;
using testing::WhenReady;

using Groups = std::vector<std::string>;
using Chosen = std::optional<Groups>;

// The middle name holds an ampersand because Qt takes a single one in a button's text as a
// shortcut mark: a name passed on unescaped would lose it on screen, in the accessible name or in
// what comes back.
const Groups TwoAndAnAmpersand{"Full Admins", "Mods & Helpers", "VIP"};

// Numbered from 1 while boxes are indexed from 0, so box 39 of forty is "Группа 40".
Groups ManyGroups(int count)
{
    Groups groups;
    for (int n = 1; n <= count; ++n)
        groups.push_back("Группа " + std::to_string(n));
    return groups;
}

// The helpers are public because the acts in the table of leavings are free lambdas that get the
// fixture by reference, and W and Window are protected in the base.
class GroupsWindowQtTest : public QtFormsTest {
public:
    using QtFormsTest::W;
    using QtFormsTest::Window;
    // An index past the last box throws from at(), and a control whose widget is no QCheckBox
    // gives null.
    QCheckBox* Box(TForm4& window, std::size_t at) { return qobject_cast<QCheckBox*>(W(window.CheckBox.at(at))); }
    // A click where a user clicks a check box: on its mark.
    void ClickOnTheMark(TForm4& window, std::size_t at)
    {
        QCheckBox* box = Box(window, at);
        // Seven pixels from the left edge, halfway down. Without a point QTest clicks the widget's
        // centre, and a QCheckBox reacts only over its mark and label, which a short name in a
        // wide box may not reach.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
    }

    // Shows the window for `offered` and runs `inside` once it has the keyboard; what it returned.
protected:
    // ChooseGroups does not return until the window is left, so `inside` has to finish by leaving
    // it, even in tests that ignore the result.
    Chosen ChooseWith(const Groups& offered, const std::function<void(TForm4&)>& inside)
    {
        TForm4 window(offered);
        // Armed before the modal loop starts, since no line after ChooseGroups runs until it ends;
        // the timer fires from within that loop. Declared after `window`, it is destroyed first,
        // so its lambdas never outlive the window they refer to.
        WhenReady ready([&] { return Unit4::Form4 == &window && QApplication::activeModalWidget() == Window(&window); },
                        [&] { inside(window); });
        const Chosen chosen = window.ChooseGroups();
        EXPECT_TRUE(ready.acted) << "the groups window never came up";
        EXPECT_FALSE(window.Visible());
        return chosen;
    }
};

// One way out of the window. In `expected`, nullopt means the user went back, while an empty list
// means the choice was confirmed with nothing ticked; the two must not be confused.
struct Leaving {
    const char* name;
    std::function<void(GroupsWindowQtTest&, TForm4&)> act;
    Chosen expected;
};

// GoogleTest finds this by argument type and prints the name in failures in place of the struct's
// raw bytes.
void PrintTo(const Leaving& leaving, std::ostream* out)
{
    *out << leaving.name;
}

class GroupsWindowLeaving : public GroupsWindowQtTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(GroupsWindowLeaving, ReturnsTheTickedGroupsInTheOfferedOrderOrNothing)
{
    // Comparing the optionals whole checks both the way of leaving and the order of the names.
    EXPECT_EQ(ChooseWith(TwoAndAnAmpersand, [this](TForm4& w) { GetParam().act(*this, w); }), GetParam().expected);
}

// Each act starts with the focus on the first box, as the window shows.
const Leaving kLeavings[] = {
    {"SpaceTicksAndReturnWrites",
     [](GroupsWindowQtTest&, TForm4&) {
         // The focused widget is asked for again before the next key, so the key goes where the
         // focus is then.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
     },
     Groups{"Full Admins"}},
    {"ArrowsAndTabMoveClicksTickAndTheButtonWrites",
     [](GroupsWindowQtTest& t, TForm4& w) {
         // The click ticks VIP and takes the focus to it, so Up lands on box 1. VIP is thus ticked
         // before "Mods & Helpers", yet the result lists it after, in the offered order.
         t.ClickOnTheMark(w, 2);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
         ASSERT_EQ(QApplication::focusWidget(), t.Box(w, 1));
         QTest::keyClick(t.Box(w, 1), Qt::Key_Space);
         QTest::keyClick(t.Box(w, 1), Qt::Key_Tab);
         ASSERT_EQ(QApplication::focusWidget(), t.Box(w, 2));
         QTest::keyClick(t.Box(w, 2), Qt::Key_Space);  // the click's tick taken back
         QTest::keyClick(t.Box(w, 2), Qt::Key_Space);
         QTest::mouseClick(t.W(w.Button1), Qt::LeftButton);
     },
     Groups{"Mods & Helpers", "VIP"}},
    {"NothingTickedWritesNoGroup",
     [](GroupsWindowQtTest&, TForm4&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, Groups{}},
    {"EscapeGoesBack",
     [](GroupsWindowQtTest&, TForm4&) {
         // A box is ticked before going back, here and in the two cases below, so that nullopt
         // shows the tick was dropped.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
     },
     std::nullopt},
    {"CancelGoesBack",
     [](GroupsWindowQtTest& t, TForm4& w) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         QTest::mouseClick(t.W(w.Button2), Qt::LeftButton);
     },
     std::nullopt},
    {"TheFramesCloseGoesBack",
     [](GroupsWindowQtTest& t, TForm4& w) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         t.Window(&w)->close();
     },
     std::nullopt},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Groups, GroupsWindowLeaving, ::testing::ValuesIn(kLeavings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupsWindowQtTest, TheListScrollsToTheBoxTheKeyboardReaches)
{
    const Groups offered = ManyGroups(40);
    bool scrollBarShown = false;
    bool lastInView = false;
    bool firstInViewAgain = false;
    // The box's corner is mapped into the viewport's coordinates, which change as the list
    // scrolls; contains() wants the whole box, so one cut at the edge does not count.
    const auto inView = [](QWidget* box) {
        auto* area = qobject_cast<QScrollArea*>(W(Unit4::Form4->ScrollBox1));
        const QRect shown = area->viewport()->rect();
        const QRect at(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
        return shown.contains(at);
    };
    const Chosen chosen = ChooseWith(offered, [&](TForm4& w) {
        auto* area = qobject_cast<QScrollArea*>(W(w.ScrollBox1));
        scrollBarShown = area->verticalScrollBar()->isVisible();
        // 39 presses lead from box 0 to box 39.
        for (int step = 1; step < 40; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), Box(w, 39));
        lastInView = inView(Box(w, 39));
        QTest::keyClick(Box(w, 39), Qt::Key_Space);
        // Shift+Tab steps back to box 38, "Группа 39", which the next Space ticks. Box 39 was
        // ticked first, so the expected order differs from the order of ticking.
        QTest::keyClick(Box(w, 39), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // 38 steps from box 38 to box 0. Qt takes both Key_Backtab and Key_Tab with Shift as a
        // step back, and the test uses both.
        for (int step = 1; step < 39; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), Box(w, 0));
        firstInViewAgain = inView(Box(w, 0));
        QTest::keyClick(Box(w, 0), Qt::Key_Return);
    });
    // Checked out here from saved flags, as the window and its widgets are gone once ChooseWith
    // returns.
    EXPECT_TRUE(scrollBarShown);
    EXPECT_TRUE(lastInView);
    EXPECT_TRUE(firstInViewAgain);
    EXPECT_EQ(chosen, (Groups{"Группа 39", "Группа 40"}));
}

TEST_F(GroupsWindowQtTest, AScreenReaderHearsEachBoxByItsGroupAndWhetherTicked)
{
    std::vector<std::string> heard;  // role, name, checkable, checked
    std::string listName;
    ChooseWith(TwoAndAnAmpersand, [&](TForm4& w) {
        ClickOnTheMark(w, 1);
        for (std::size_t at = 0; at < w.CheckBox.size(); ++at) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Box(w, at));
            ASSERT_NE(box, nullptr);
            // Joined into one string per box, so a mismatch shows the role, name and state
            // together.
            heard.push_back(std::string(box->role() == QAccessible::CheckBox ? "check box" : "other") + " | "
                            + box->text(QAccessible::Name).toStdString() + " | "
                            + (box->state().checkable ? "checkable" : "-") + " | "
                            + (box->state().checked ? "checked" : "-"));
        }
        listName = QAccessible::queryAccessibleInterface(W(w.ScrollBox1))->text(QAccessible::Name).toStdString();
        // What the window returns does not matter here; Escape just ends its loop.
        QTest::keyClick(Box(w, 1), Qt::Key_Escape);
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"check box | Full Admins | checkable | -",
                                               "check box | Mods & Helpers | checkable | checked",
                                               "check box | VIP | checkable | -"}));
    EXPECT_EQ(listName, design::Find(design::GroupsWindow, "ScrollBox1").caption.str());
}

// The window font at 100, 150 and 200 % of the design's.
class GroupsWindowScale : public GroupsWindowQtTest, public ::testing::WithParamInterface<int> {};

TEST_P(GroupsWindowScale, NothingIsCutOrCovered)
{
    TFont font = WindowFont();
    // The parameter is the font height, with 11 as the design's: 16 gives 16 / 11 = 1.45 and 22
    // gives 2.0. The tolerance of 0.2 leaves room for the real font's measure.
    font.Height = GetParam();
    const Groups offered{"Full Admins", "Модераторы сервера", "x"};
    ChooseWith(offered, [&](TForm4& w) {
        w.SetWindowFont(font);
        w.PeerScaleChanged();
        // Stops here if the scale did not follow the font, since the geometry checks below would
        // then pass without testing the size they are meant for.
        ASSERT_NEAR(w.Scale(), GetParam() / 11.0, 0.2);
        auto* area = qobject_cast<QScrollArea*>(W(w.ScrollBox1));
        QWidget* client = area->parentWidget();
        const QRect column = area->viewport()->rect();
        for (std::size_t at = 0; at < offered.size(); ++at) {
            QCheckBox* box = Box(w, at);
            const QRect in(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
            // Three boxes must fit in the viewport unscrolled at this scale, neither clipped at
            // the side nor below the edge.
            EXPECT_TRUE(column.contains(in)) << at;
            EXPECT_GE(box->width(), box->sizeHint().width()) << at;
            EXPECT_GE(box->height(), box->fontMetrics().height()) << at;
        }
        for (TButton* button : {w.Button1, w.Button2}) {
            auto* push = qobject_cast<QPushButton*>(W(button));
            EXPECT_TRUE(client->rect().contains(push->geometry())) << button->Name();
            EXPECT_FALSE(push->geometry().intersects(area->geometry())) << button->Name();
            // Strictly wider than the caption, so that some room is left around it.
            EXPECT_GT(push->width(), push->fontMetrics().horizontalAdvance(push->text())) << button->Name();
        }
        EXPECT_FALSE(W(w.Button1)->geometry().intersects(W(w.Button2)->geometry()));
        EXPECT_TRUE(client->rect().contains(area->geometry()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupsWindowScale, ::testing::Values(11, 16, 22),
                         [](const auto& info) { return "WindowFont" + std::to_string(info.param); });

}  // namespace
}  // namespace velmarot
