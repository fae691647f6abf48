// The form's window: frames, the client area below the menu bar, scrolling,
// placement at the centre of the desktop, the close request and the menu bar's commands.
#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include "toolkit/FacePolicy.h"
#include "toolkit/Peer.h"
#include "toolkit/qt/Hooks.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot::qt {

FormWindow::FormWindow(TForm& owner) : owner_(owner), client_(new QWidget(this))
{
    SetBorderStyle(TBorderStyle::Sizeable);
}

void FormWindow::AddCommand(QAction* command)
{
    if (menuBar_ != nullptr)
        menuBar_->addAction(command);
    else
        commands_.append(command);
}

QMenuBar* FormWindow::MenuBar()
{
    if (menuBar_ == nullptr && !commands_.isEmpty()) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("MainMenu1"));
        for (const QPointer<QAction>& command : std::exchange(commands_, {})) {
            if (command != nullptr)
                menuBar_->addAction(command);
        }
        menuBar_->show();
        FitWindowToClient();
        LayOut();
    }
    return menuBar_;
}

// The menu bar's height at a width: a bar too narrow for its commands wraps onto more lines.
int FormWindow::MenuHeight(int width) const
{
    if (menuBar_ == nullptr)
        return 0;
    const int wrapped = menuBar_->heightForWidth(width);
    return wrapped >= 0 ? wrapped : menuBar_->sizeHint().height();
}

void FormWindow::LayOut()
{
    const int menu = MenuHeight(width());
    if (menuBar_ != nullptr)
        menuBar_->setGeometry(0, 0, width(), menu);
    const QRect below(0, menu, width(), std::max(0, height() - menu));
    if (scroller_ == nullptr && isVisible()
        && (below.width() < client_->width() || below.height() < client_->height()))
        MakeScroller();
    if (scroller_ != nullptr)
        scroller_->setGeometry(below);
    else
        client_->move(below.topLeft());
}

void FormWindow::MakeScroller()
{
    // Moving the client area into the scroll area takes the focus from the control that has it;
    // it is given back at once.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool focusInside = focused != nullptr && client_->isAncestorOf(focused);
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);  // Tab goes round the controls, not their frame
    scroller_->setWidgetResizable(false);
    scroller_->setWidget(client_);
    scroller_->show();
    if (focusInside && focused != nullptr && QApplication::focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void FormWindow::SetBorderStyle(TBorderStyle style)
{
    border_ = style;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style == TBorderStyle::Dialog)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    FitWindowToClient();
}

void FormWindow::SetClientSize(QSize size)
{
    client_->setFixedSize(size);
    FitWindowToClient();
}

void FormWindow::FitWindowToClient()
{
    const int menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
    const QSize whole(client_->width(), client_->height() + menuHeight);
    if (border_ == TBorderStyle::Dialog) {
        setFixedSize(whole);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(whole);
    }
}

void FormWindow::CentreOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = frameGeometry().size();
    const Box place = face::CentredOn({desktop.left(), desktop.top(), desktop.width(), desktop.height()},
                                      {outer.width(), outer.height()});
    move(place.left, place.top);
}

void FormWindow::ShowWindow(bool centre)
{
    MenuBar();
    if (centre) {
        FitWindowToClient();
        CentreOnDesktop();
        // The window manager's frame is known only once the window is mapped; then the outer
        // frame is centred again, so the window does not sit half a caption bar too low.
        recentrePending_ = true;
    }
    show();
    // The window's first exposure is the sign that it is on screen: the idle work waits for it.
    if (!watchingExposure_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        watchingExposure_ = true;
    }
    raise();
    activateWindow();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the window paints for it; the idle work is scheduled to run a tenth of a second
    // after, once that paint is done.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        ScheduleIdleWork();
    return QWidget::eventFilter(watched, event);
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (recentrePending_ && (event->type() == QEvent::Move || event->type() == QEvent::Expose)
        && windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
        recentrePending_ = false;
        CentreOnDesktop();
    }
    return handled;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The window system asked; the form decides through its own close path.
    event->ignore();
    owner_.PeerCloseRequested();
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // F10 selects the menu bar, as Alt does: the menu bar watches the window for a lone Alt.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && menuBar_ != nullptr) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
        QCoreApplication::sendEvent(this, &release);
        return;
    }
    // Esc that the control with the focus left alone presses the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        owner_.PeerCancelKey();
        return;
    }
    // Return likewise presses its default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        owner_.PeerDefaultKey();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

class MenuCommand : public face::MenuPeer {
public:
    MenuCommand(TMenuItem& owner, FormWindow* window, const QString& caption)
        : action_(new QAction(caption, window))
    {
        window->AddCommand(action_);
        QObject::connect(action_, &QAction::triggered, action_, [&owner] { owner.PeerClicked(); });
    }
    ~MenuCommand() override { delete action_; }
    std::string Caption() const override { return FromQt(action_->text()); }
    QAction* Action() const { return action_; }

private:
    QAction* action_;
};

class FormPeer : public face::FormPeer {
public:
    explicit FormPeer(TForm& owner) : window_(new FormWindow(owner)) {}
    ~FormPeer() override { delete window_; }

    FormWindow* Window() const { return window_; }

    void SetCaption(const std::string& caption) override { window_->setWindowTitle(ToQt(caption)); }
    void SetBorderStyle(TBorderStyle style) override { window_->SetBorderStyle(style); }
    void SetFont(const TFont& font) override { window_->setFont(QtFont(font, window_->font())); }
    void SetClientSize(TSize size) override { window_->SetClientSize({size.width, size.height}); }
    TSize ClientSize() const override
    {
        return {window_->Client()->width(), window_->Client()->height()};
    }
    void Show(bool centre) override { window_->ShowWindow(centre); }
    void Hide() override
    {
        window_->hide();
        if (modalLoop_ != nullptr)
            modalLoop_->exit();
    }
    void ShowModal(bool centre, face::ControlPeer* focus) override
    {
        QPointer<QWidget> before = QApplication::activeWindow();
        window_->setWindowModality(Qt::ApplicationModal);  // taken when it is next shown
        window_->ShowWindow(centre);
        if (focus != nullptr)
            WidgetOfPeer(*focus)->setFocus(Qt::OtherFocusReason);
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        modalLoop_ = nullptr;
        window_->setWindowModality(Qt::NonModal);
        if (before != nullptr && before->isVisible())
            before->activateWindow();
    }
    bool Visible() const override { return window_->isVisible(); }
    double DesignScale(const TFont& font) const override
    {
        return static_cast<double>(QFontMetrics(QtFont(font, window_->font())).height()) / TForm::DesignTextHeight;
    }
    std::unique_ptr<face::MenuPeer> AddMenuCommand(TMenuItem& owner, const std::string& caption) override
    {
        return std::make_unique<MenuCommand>(owner, window_, ToQt(caption));
    }
    void SetTabOrder(face::ControlPeer* before, face::ControlPeer* after) override
    {
        QWidget::setTabOrder(WidgetOfPeer(*before), WidgetOfPeer(*after));
    }

private:
    FormWindow* window_;
    QEventLoop* modalLoop_ = nullptr;  // while it is shown modal
};

}  // namespace

QWidget* WindowOf(const TForm& form)
{
    return FormWindowOf(form);
}

QMenuBar* MenuBarOf(const TForm& form)
{
    return FormWindowOf(form)->MenuBar();
}

FormWindow* FormWindowOf(const TForm& form)
{
    return static_cast<const FormPeer&>(form.Peer()).Window();
}

QAction* ActionOf(const TMenuItem& item)
{
    return static_cast<const MenuCommand&>(item.Peer()).Action();
}

}  // namespace velmarot::qt

namespace velmarot::face {

std::unique_ptr<FormPeer> CreateFormPeer(TForm& owner)
{
    return std::make_unique<qt::FormPeer>(owner);
}

}  // namespace velmarot::face
