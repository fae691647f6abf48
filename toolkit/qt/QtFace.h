// The Qt face's widgets: each is a Qt widget that reports what the user did to the toolkit
// control that owns it, and lets the toolkit change it without raising anything.
#pragma once

#include <QAction>
#include <QKeyEvent>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Peer.h"

namespace velmarot::qt {

// Every control's peer on this face is a widget; the widget of a peer of this face.
class QtPeer {
public:
    virtual ~QtPeer() = default;
    virtual QWidget* Widget() const = 0;
};
QWidget* WidgetOfPeer(const face::ControlPeer& peer);

// Runs the toolkit's idle work a little after the paint under way.
void ScheduleIdleWork();

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// Counts a click as a left press followed by a left release inside the widget.
class ClickTracker {
public:
    void Press(const QMouseEvent* event);
    bool Release(const QMouseEvent* event, const QRect& inside);

private:
    bool armed_ = false;
};

// Arrow keys without modifiers, as a step through the controls: -1 back, +1 on, 0 for others.
int ArrowStep(const QKeyEvent* event);

class LabelWidget : public QLabel {
public:
    LabelWidget(TLabel& owner, QWidget* parent);
    void SetLinkLook();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TLabel& owner_;
    ClickTracker click_;
    bool link_ = false;
};

class EditWidget : public QLineEdit {
public:
    EditWidget(TEdit& owner, QWidget* parent);
    void SetTextQuietly(const QString& text);
    void SetMasked(bool masked);
    void SetRevealed(bool revealed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString Filtered(const QString& typed);
    void ShowRevealState(bool shown);

    TEdit& owner_;
    ClickTracker click_;
    QAction* reveal_;
    bool quiet_ = false;
};

// A check box or radio button: a click or the space bar asks the toolkit, which changes the
// state itself and raises the click; the arrow keys move the focus as the toolkit says.
template <typename Base>
class BoxWidget : public Base {
public:
    BoxWidget(TButtonControl& owner, QWidget* parent) : Base(parent), owner_(owner) {}

protected:
    void nextCheckState() override { owner_.PeerClicked(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (const int step = ArrowStep(event)) {
            owner_.PeerArrowKey(step);
            return;
        }
        Base::keyPressEvent(event);
    }

private:
    TButtonControl& owner_;
};

using CheckWidget = BoxWidget<QCheckBox>;

class RadioWidget : public BoxWidget<QRadioButton> {
public:
    RadioWidget(TButtonControl& owner, QWidget* parent) : BoxWidget(owner, parent)
    {
        // The toolkit unchecks the siblings itself, so that unchecking from code is possible
        // and raises nothing.
        setAutoExclusive(false);
    }
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(TButton& owner, QWidget* parent);
    void SetCaptionFont(const QFont& font);
    void SetCaption(const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitCaption();

    TButton& owner_;
    bool fitCaption_ = false;
    QFont captionFont_;
};

class FrameWidget : public QGroupBox {
public:
    FrameWidget(TGroupBox& owner, QWidget* parent);
};

// A form's window: the menu bar, and below it the client area, scrolled when the window is
// smaller than it.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(TForm& owner);

    QWidget* Client() const { return client_; }
    void SetBorderStyle(TBorderStyle style);
    void SetClientSize(QSize size);
    void ShowWindow(bool centre);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitWindowToClient();
    void CentreOnDesktop();

    // Set before the children below are made: making them sends this window events.
    TForm& owner_;
    TBorderStyle border_ = TBorderStyle::Sizeable;
    bool recentrePending_ = false;
    bool watchingExposure_ = false;
    QScrollArea* scroller_;
    QWidget* client_;
};

}  // namespace velmarot::qt
