// A user's input on real widgets: clicks where a person would click, typing, Tab.
#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace velmarot::testing {

// On the box of a check box or radio button, in the middle of anything else.
void ClickOn(QAbstractButton* button);
void ClickOn(QWidget* widget);
void TypeInto(QWidget* widget, const QString& text);
// Tab from whatever has the focus; returns the widget that has it afterwards.
QWidget* PressTab();

}  // namespace velmarot::testing

class QAction;
class QMainWindow;

namespace velmarot::testing {

// A click on a command standing on the window's menu bar.
void ClickMenuItem(QMainWindow* window, QAction* item);

}  // namespace velmarot::testing
