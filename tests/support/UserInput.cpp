// Mouse and key events through QTest, as a user would give them.
#include "UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace velmarot::testing {

void ClickOn(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

void ClickOn(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TypeInto(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // QTest maps only Latin-1 characters to keys; others go as the text of a key of their own.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
    }
}

QWidget* PressTab()
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_Tab);
    return QApplication::focusWidget();
}

}  // namespace velmarot::testing

#include <QMainWindow>
#include <QMenuBar>

namespace velmarot::testing {

void ClickMenuItem(QMainWindow* window, QAction* item)
{
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
}

}  // namespace velmarot::testing
