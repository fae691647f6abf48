// The form base: window frames, placement, scaling and the show, hide and close handlers.
#include "toolkit/Form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

#include "toolkit/Application.h"

namespace velmarot {

TForm::TForm(const QString& caption)
    : scroller_(new QScrollArea(this)), client_(new QWidget)
{
    setWindowTitle(caption);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);  // Tab goes round the controls, not their frame
    scroller_->setWidget(client_);
    scroller_->setWidgetResizable(false);
    setCentralWidget(scroller_);
    SetBorderStyle(TBorderStyle::Sizeable);
}

TForm::~TForm()
{
    // No handler may run on a form that is going away.
    OnShow = nullptr;
    OnHide = nullptr;
    OnClose = nullptr;
}

void TForm::SetWindowFont(const QFont& font)
{
    setFont(font);
    scale_ = static_cast<double>(QFontMetrics(font).height()) / DesignTextHeight;
}

int TForm::Scaled(int designPixels) const
{
    return static_cast<int>(designPixels * scale_ + 0.5);
}

QRect TForm::Scaled(const QRect& design) const
{
    return {Scaled(design.left()), Scaled(design.top()), Scaled(design.width()), Scaled(design.height())};
}

void TForm::Place(QWidget* control, int left, int top, int width, int height) const
{
    control->setGeometry(Scaled(QRect(left, top, width, height)));
}

void TForm::SetClientSize(int designWidth, int designHeight)
{
    client_->setFixedSize(Scaled(designWidth), Scaled(designHeight));
    FitWindowToClient();
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    border_ = style;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style == TBorderStyle::Dialog)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    FitWindowToClient();
}

void TForm::FitWindowToClient()
{
    const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
    const QSize whole(client_->width(), client_->height() + menuHeight);
    if (border_ == TBorderStyle::Dialog) {
        setFixedSize(whole);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(whole);
    }
}

void TForm::CentreOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize size = frameGeometry().size();
    move(desktop.left() + std::max(0, (desktop.width() - size.width()) / 2),
         desktop.top() + std::max(0, (desktop.height() - size.height()) / 2));
}

void TForm::Show()
{
    if (!placed_) {
        FitWindowToClient();
        CentreOnDesktop();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void TForm::Hide()
{
    hide();
}

void TForm::Close()
{
    if (closing_)
        return;
    closing_ = true;
    TCloseAction action = TCloseAction::caHide;
    const bool handled = !OnClose || Guarded([&] { OnClose(this, action); });
    closing_ = false;
    if (!handled || action == TCloseAction::caNone)
        return;
    if (Application.MainForm() == this)
        Application.Terminate();
    else
        Hide();
}

void TForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        RaiseEvent(OnShow, this);
}

void TForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (!event->spontaneous())
        RaiseEvent(OnHide, this);
}

void TForm::closeEvent(QCloseEvent* event)
{
    // The window system asked; the form decides through its own close path.
    event->ignore();
    Close();
}

}  // namespace velmarot
