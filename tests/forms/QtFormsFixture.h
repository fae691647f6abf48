// The forms' fixture with the widgets behind the controls, for what only the Qt face can show.
#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>
#include <QTest>

#include "FormsFixture.h"
#include "toolkit/qt/Hooks.h"

namespace velmarot::testing {

// Runs `act` once, from inside whatever modal loop comes next, as soon as `ready` holds; a
// loop that never gets ready is ended by the stray-box guard, and the test fails on `acted`.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> act)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, ready = std::move(ready), act = std::move(act)] {
            if (!ready())
                return;
            timer_.stop();
            acted = true;
            act();
        });
        timer_.start();
    }
    bool acted = false;

private:
    QTimer timer_;
};

class QtFormsTest : public FormsTest {
protected:
    static QWidget* W(const TControl* control) { return qt::WidgetOf(*control); }
    static QWidget* Window(const TForm* form) { return qt::WindowOf(*form); }
};

}  // namespace velmarot::testing
