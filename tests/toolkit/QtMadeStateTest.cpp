// The Qt face makes each widget when it is first needed, already in the state the toolkit
// recorded for it; a hidden form's widgets and menu bar wait for its first show, and a form's
// scroll area for a window too small for its controls.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "toolkit/Form.h"
#include "toolkit/qt/Hooks.h"

namespace velmarot {
namespace {

// Neither control has a widget while it is told its state, so each value read from the widgets
// below was recorded first and carried over when MakeNativeControls made them.
TEST(QtMadeState, AControlsWidgetIsMadeWithWhatTheControlWasToldBefore)
{
    TForm form("controls told before");
    auto* button = form.Add<TButton>(form, "button");
    button->SetDesignBounds({8, 8, 75, 25});
    button->SetCaption("press");
    button->SetEnabled(false);
    auto* edit = form.Add<TEdit>(form, "edit");
    edit->SetDesignBounds({8, 40, 120, 21});
    edit->SetText("typed");
    edit->SetVisible(false);
    ASSERT_FALSE(button->Recorded().Made());

    form.MakeNativeControls();
    auto* pressed = qobject_cast<QPushButton*>(qt::WidgetOf(*button));
    auto* typed = qobject_cast<QLineEdit*>(qt::WidgetOf(*edit));
    // qobject_cast gives null for a widget of another class, so a wrong kind stops the test here,
    // before the pointers are used.
    ASSERT_NE(pressed, nullptr);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(pressed->text(), QStringLiteral("press"));
    EXPECT_EQ(typed->text(), QStringLiteral("typed"));
    EXPECT_EQ(pressed->geometry(), QRect(8, 8, 75, 25));
    EXPECT_FALSE(pressed->isEnabled());
    EXPECT_TRUE(typed->isHidden());
    EXPECT_TRUE(pressed->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(typed->focusPolicy() & Qt::TabFocus);
    // Qt puts a new widget at the end of its window's focus chain, so the edit follows the button
    // directly only if it is made next.
    EXPECT_EQ(pressed->nextInFocusChain(), typed) << "the focus order is the order they were made in";
}

TEST(QtMadeState, AHiddenFormsWidgetsAndMenuBarWaitForItsFirstShow)
{
    TForm shown("shown first");
    shown.SetClientSize(120, 80);
    shown.Add<TButton>(shown, "button")->SetDesignBounds({8, 8, 75, 25});
    TForm hidden("shown later");
    hidden.SetBorderStyle(TBorderStyle::Dialog);
    hidden.SetClientSize(200, 120);
    hidden.AddMenuItem("first", "first");
    hidden.AddMenuItem("second", "second");
    auto* button = hidden.Add<TButton>(hidden, "button");
    button->SetDesignBounds({8, 8, 75, 25});

    shown.Show();
    // A timeout ends the test here: idle turns prove nothing about the hidden form unless the
    // first window really came up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt::WindowOf(shown)));
    QTest::qWait(300);  // the idle turns after the first paint
    EXPECT_FALSE(button->Recorded().Made()) << "made while idle";
    EXPECT_EQ(qt::WindowOf(hidden)->findChild<QMenuBar*>(), nullptr) << "a hidden window's menu bar made";

    // No event loop turn lies between Show and the checks, so Show itself must have made the
    // button and the bar before it returns.
    hidden.Show();
    EXPECT_TRUE(button->Recorded().Made());
    auto* bar = qt::WindowOf(hidden)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("first"));
    EXPECT_EQ(bar->actions()[1]->text(), QStringLiteral("second"));
    EXPECT_EQ(hidden.Peer().ClientSize(), (TSize{200, 120}));
    // The bar's height is added to the window and not taken from the client area: a bar 22 high
    // would make the window 142 high.
    EXPECT_EQ(qt::WindowOf(hidden)->height(), 120 + bar->sizeHint().height()) << "the bar above the client area";
    // The button ends at 83 across and 33 down, well inside 200 by 120, so there is nothing to
    // scroll to.
    EXPECT_EQ(qt::WindowOf(hidden)->findChild<QAbstractScrollArea*>(), nullptr)
        << "a scroll area on a window that holds its controls";
    EXPECT_EQ(qt::WindowOf(shown)->findChild<QMenuBar*>(), nullptr) << "a menu bar on a form without commands";
    hidden.Hide();
    shown.Hide();
}

}  // namespace
}  // namespace velmarot
