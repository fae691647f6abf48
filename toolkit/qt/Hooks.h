// What tests of the Qt face may reach behind the toolkit's controls: the widget a control is,
// to send it real input with QTest and to look at what Qt draws. Nothing outside toolkit/qt and
// the tests includes this.
#pragma once

#include <QAction>
#include <QFont>
#include <QMenuBar>
#include <QWidget>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/qt/Accessibility.h"

namespace velmarot::qt {

QWidget* WidgetOf(const TControl& control);
// The control a widget is; null for a widget that is none.
TControl* ControlOf(const QWidget* widget);
QWidget* WindowOf(const TForm& form);
// The form's menu bar, made now if the form was never shown; null for a form without commands.
QMenuBar* MenuBarOf(const TForm& form);
QAction* ActionOf(const TMenuItem& item);
// The Qt font the face makes of a toolkit font: the first of its faces that is installed.
QFont QtFont(const TFont& font, const QFont& base = QFont());
// Puts the face's own state (idle work, icon, accessibility listener) back as before its first
// call, for a test that needs a fresh face; the open application and its windows stay.
void ResetFaceState();

}  // namespace velmarot::qt
