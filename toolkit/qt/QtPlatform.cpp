// The Qt application behind the toolkit: opening it (or saying plainly that there is no
// display), the message loop, the modal boxes and the browser.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QThread>
#include <QTimer>
#include <QMessageBox>
#include <QUrl>

#include "toolkit/FacePolicy.h"
#include "toolkit/Guard.h"
#include "toolkit/Peer.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/DesignStyle.h"
#include "toolkit/qt/FaceState.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot::face {
namespace {

// The last resort behind the handler guard: nothing may unwind through Qt's frames.
class GuardedQtApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool result = false;
        Guarded([&] { result = QApplication::notify(receiver, event); });
        return result;
    }
};

// While Qt opens the display its complaints are held back: if it cannot open one, they are
// replaced by one plain line and the program ends with 1 instead of aborting.
using qt::State;

[[noreturn]] void NoDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        std::fprintf(stderr, "%s: cannot open a display: DISPLAY is not set\n", State().programName.c_str());
    else
        std::fprintf(stderr, "%s: cannot open the display \"%s\"\n", State().programName.c_str(), display);
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        NoDisplay();  // the only fatal message of opening: no platform could be initialised
    State().heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

void ReleaseHeldMessages()
{
    qInstallMessageHandler(State().previousHandler);
    for (const qt::HeldMessage& m : State().heldMessages)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    State().heldMessages.clear();
}

class QtPlatform : public Platform {
public:
    explicit QtPlatform(const char* name)
    {
        if (QCoreApplication::instance() != nullptr)
            return;  // opened already, by an outer frame: that one stays in charge
        State().programName = BaseName(name);
        name_.assign(name, name + std::char_traits<char>::length(name) + 1);
        argv_[0] = name_.data();
        State().previousHandler = qInstallMessageHandler(HoldWhileOpening);
        // Arguments change nothing: Qt sees the program's name alone, so no -style or -platform.
        app_ = std::make_unique<GuardedQtApplication>(argc_, argv_);
        ReleaseHeldMessages();
        // Hiding the last visible window never ends the program; closing the main form does.
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setStyle(new qt::DesignStyle);
        qt::InstallAccessibility();
    }

private:
    static std::string BaseName(const char* path)
    {
        const std::string whole = path;
        const auto slash = whole.find_last_of("/\\");
        return slash == std::string::npos ? whole : whole.substr(slash + 1);
    }

    std::vector<char> name_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<GuardedQtApplication> app_;
};

}  // namespace

std::unique_ptr<Platform> OpenPlatform(const char* programName)
{
    return std::make_unique<QtPlatform>(programName != nullptr ? programName : kProgramName);
}

void SetIdentity(const std::string& desktopId, const std::string& version)
{
    QGuiApplication::setDesktopFileName(qt::ToQt(desktopId));
    QCoreApplication::setApplicationVersion(qt::ToQt(version));
}

namespace {

// MAINICON: the program's sizes, which the program's own resources hold under this prefix.
// Each image loads only when something draws it.
QIcon MainIcon()
{
    QIcon icon;
    for (int size : face::kIconSizes)
        icon.addFile(QStringLiteral(":/MAINICON/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

namespace {

void RunIdleWork()
{
    qt::FaceState& state = State();
    state.idleScheduled = false;
    // Decoding the icon waits until the first window has painted.
    if (!state.iconSet) {
        state.iconSet = true;
        QApplication::setWindowIcon(MainIcon());
    }
    if (state.idleWork != nullptr && state.idleWork())
        qt::ScheduleIdleWork();
}

}  // namespace

void SetIdleWork(bool (*work)())
{
    State().idleWork = work;
}

bool MakesHiddenFormsWhenIdle()
{
    // Qt makes the entry form's widgets in about 2 ms; held from the start they cost half a
    // megabyte before the user has asked for the form.
    return false;
}

void RunLoop()
{
    QApplication::exec();
}

void QuitLoop()
{
    // exit, not quit: quit would first close every visible window, in no fixed order. With no
    // loop running there is nothing to end, and exit would leave every later loop, a modal
    // box's among them, ending as soon as it starts.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void ShowModalBox(BoxIcon icon, const std::string& caption, const std::string& text)
{
    // No parent: the box is centred on the screen and modal to every window of the program.
    QMessageBox box(icon == BoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    qt::ToQt(caption), qt::ToQt(text), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void OpenWebAddress(const std::string& address)
{
    QDesktopServices::openUrl(QUrl(qt::ToQt(address)));
}

}  // namespace velmarot::face

namespace velmarot::qt {

void ScheduleIdleWork()
{
    // After the paint now under way and what follows it at once (the focus, the window
    // manager's placing): a tenth of a second later, which no one waits on. Work done at once
    // held up those last pixels.
    if (State().idleScheduled)
        return;
    State().idleScheduled = true;
    QTimer::singleShot(100, face::RunIdleWork);
}

FaceState& State()
{
    static FaceState state;
    return state;
}

void ResetFaceState()
{
    // A turn already on the way still comes: forgetting it would bring a second one.
    const bool idleScheduled = State().idleScheduled;
    State() = FaceState{};
    State().idleScheduled = idleScheduled;
}

}  // namespace velmarot::qt
