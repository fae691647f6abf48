// The forms' fixture with the widgets behind the controls, for what only the Qt face can show.
#pragma once

#include <QApplication>
#include <QTest>

#include "FormsFixture.h"
#include "toolkit/qt/Hooks.h"

namespace velmarot::testing {

class QtFormsTest : public FormsTest {
protected:
    static QWidget* W(const TControl* control) { return qt::WidgetOf(*control); }
    static QMainWindow* Window(const TForm* form) { return qt::WindowOf(*form); }
};

}  // namespace velmarot::testing
