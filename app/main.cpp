// The program's entry: name the application, create the count dialog (the main window, shown at
// once) and the hidden entry form, run the loop. The exit code is 0 on every path.
#include <QApplication>
#include <QTimer>

#include "MainIcon.h"
#include "forms/Settings.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "toolkit/Application.h"
#include "toolkit/Guard.h"

namespace {

// The last resort behind the handler guard: nothing may unwind through Qt's frames.
class GuardedQtApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool result = false;
        velmarot::Guarded([&] { result = QApplication::notify(receiver, event); });
        return result;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace velmarot;
    // Arguments change nothing: Qt sees the program's name alone, so no -style or -platform.
    char fallbackName[] = "velmarot";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    GuardedQtApplication qt(qtArgc, qtArgv);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(settings::Version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(settings::AppId));
    // Decoding the icon's six images waits until the first window is on screen.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(MainIcon()); });

    return RunProgram([] {
        Application.Initialize();
        Application.SetTitle(QStringLiteral("Велмарот (SourceMod)"));
        Application.CreateForm(Unit2::Form2);
        Application.CreateForm(Unit1::Form1);
        Application.Run();
    });
}
