// A user's input through QTest, sent to the widgets behind the toolkit's controls.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "UserInput.h"
#include "toolkit/qt/Hooks.h"

namespace velmarot::testing {
namespace {

using qt::WidgetOf;

// Plays a person's mouse and keyboard by sending QTest events to the widget behind each toolkit
// control. The public functions turn a control, form or menu item into its Qt object through the
// hooks, then send the events; QtKey and WherePersonClicks supply the key and the spot. Keys meet
// in Press, whether they go to a named control or to the one in focus. What has the focus
// afterwards is translated back to a toolkit control.
Qt::Key QtKey(Key key)
{
    switch (key) {
    case Key::Tab: return Qt::Key_Tab;
    case Key::Backtab: return Qt::Key_Backtab;
    case Key::Return: return Qt::Key_Return;
    case Key::Space: return Qt::Key_Space;
    case Key::Backspace: return Qt::Key_Backspace;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Left: return Qt::Key_Left;
    case Key::Right: return Qt::Key_Right;
    case Key::Up: return Qt::Key_Up;
    case Key::Down: return Qt::Key_Down;
    case Key::F10: return Qt::Key_F10;
    case Key::Alt: return Qt::Key_Alt;
    case Key::AltF8: return Qt::Key_F8;
    }
    return Qt::Key_unknown;
}

QPoint WherePersonClicks(QWidget* widget)
{
    // A push button is a QAbstractButton too but is pressed in its middle, hence the second test.
    // Check boxes and radio buttons are left, with the box at their left edge.
    if (qobject_cast<QAbstractButton*>(widget) != nullptr && qobject_cast<QPushButton*>(widget) == nullptr)
        return {7, widget->height() / 2};  // on the box, not on the caption
    return widget->rect().center();
}

}  // namespace

TControl* FocusedControl()
{
    return qt::ControlOf(QApplication::focusWidget());
}

void ClickOn(TControl& control, Mouse button)
{
    QWidget* widget = WidgetOf(control);
    QTest::mouseClick(widget, button == Mouse::Left ? Qt::LeftButton : Qt::RightButton, {},
                      WherePersonClicks(widget));
}

void DoubleClick(TControl& control)
{
    // As Qt delivers one: press, release, double-click, release.
    QWidget* widget = WidgetOf(control);
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

void PressInsideReleaseOutside(TControl& control)
{
    QWidget* widget = WidgetOf(control);
    QTest::mousePress(widget, Qt::LeftButton);
    // Positions count from the widget's top left corner, so (-5, -5) is outside it. The release is
    // still sent to the widget that got the press.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-5, -5));
}

void ClickMenuItem(TMenuItem& item)
{
    QMenuBar* bar = qt::MenuBarOf(item.Form());
    // The item must sit on the bar itself, as the bar knows the place of its own items only.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(qt::ActionOf(item)).center());
}

void TypeInto(TControl& control, const std::string& utf8)
{
    QWidget* widget = WidgetOf(control);
    // Goes by whole code points, so a character outside the 16-bit range is typed once and not as
    // two surrogate halves.
    for (char32_t c : QString::fromStdString(utf8).toUcs4()) {
        // QTest maps only ASCII characters to keys; others go as the text of a key of their own.
        if (c < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c));
            continue;
        }
        const QString text = QString::fromUcs4(&c, 1);
        // The key is the capital's code: "ж" (U+0436) goes as key 0x416 with the text "ж". A
        // character of two UTF-16 units has no such key and goes by its text alone. Only the first
        // unit of the capital is used, since "ß" becomes "SS".
        const auto key = text.size() == 1 ? static_cast<Qt::Key>(text.toUpper().front().unicode())
                                          : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
    }
}

void TypeCharacter(TControl& control, char32_t character, int modifiers)
{
    // The modifiers are bits and may be combined: Control | Alt is 3 and sets both.
    Qt::KeyboardModifiers qtModifiers;
    if (modifiers & Control)
        qtModifiers |= Qt::ControlModifier;
    if (modifiers & Alt)
        qtModifiers |= Qt::AltModifier;
    if (modifiers & Meta)
        qtModifiers |= Qt::MetaModifier;
    if (modifiers & Shift)
        qtModifiers |= Qt::ShiftModifier;
    const QString text = QString::fromUcs4(&character, 1);
    const auto key = character < 0x80 ? static_cast<Qt::Key>(QChar(text.front()).toUpper().unicode())
                                      : Qt::Key_unknown;
    // The text goes with the event even when Control, Alt or Meta is held, so the control has to
    // decide itself whether to take it.
    QTest::sendKeyEvent(QTest::Click, WidgetOf(control), key, text, qtModifiers);
}

void Press(QWidget* widget, Key key)
{
    // A plain key is one click. The chord needs its own steps because Alt has to be down before F8
    // and come up after it, and F8 has to carry the Alt modifier.
    if (key != Key::AltF8) {
        QTest::keyClick(widget, QtKey(key));
        return;
    }
    QTest::keyPress(widget, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(widget, Qt::Key_F8, Qt::AltModifier);
    QTest::keyRelease(widget, Qt::Key_Alt);
}

void PressKey(TControl& control, Key key)
{
    Press(WidgetOf(control), key);
}

TControl* PressKeyOnFocus(Key key)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr)
        Press(focus, key);
    // Asked again after the key, which may have moved the focus or closed the window. With nothing
    // in focus no key is sent.
    return FocusedControl();
}

TControl* PressTab()
{
    return PressKeyOnFocus(Key::Tab);
}

void Paste(TControl& control, const std::string& utf8)
{
    // Replaces whatever the clipboard held, and the text stays there afterwards.
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
    QWidget* widget = WidgetOf(control);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void CommitFromInputMethod(TControl& control, const std::string& utf8)
{
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(utf8));
    // Delivered before the call returns, so the event can live on the stack. No key event is
    // involved, which makes this a different path into the control from TypeInto.
    QCoreApplication::sendEvent(WidgetOf(control), &event);
}

void RequestClose(TForm& form)
{
    // The form's close handling runs as for a user and may refuse, so the window can still be open
    // afterwards.
    qt::WindowOf(form)->close();
}

bool WaitUntilActive(TForm& form)
{
    return QTest::qWaitForWindowActive(qt::WindowOf(form));
}

bool SeenOnScreen(const TControl& control)
{
    // True only when the widget and all its parents are shown; a window covered by another still
    // counts.
    return qt::WidgetOf(control)->isVisible();
}

bool AnyWindowLeft()
{
    return !QApplication::topLevelWidgets().isEmpty();
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

}  // namespace velmarot::testing
