// The Qt face's shared pieces: every control's peer is a widget that reports what the user did to
// the toolkit control that owns it, and lets the toolkit change it without raising anything. The
// kinds live in LabelPeer.cpp, EditPeer.cpp, ButtonPeer.cpp and FramePeer.h, as on the Win32 face.
#pragma once

#include <string>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

#include "toolkit/Controls.h"
#include "toolkit/FacePolicy.h"
#include "toolkit/Form.h"
#include "toolkit/Peer.h"

class QScrollArea;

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

// A new text colour for the active and inactive states; a disabled control keeps the grey of a
// disabled caption.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, TColor colour);

// The toolkit's button of a mouse event.
face::MouseButton ButtonOf(const QMouseEvent* event);

// A widget that reports a left press and release inside it as its owner's click, as the toolkit
// counts clicks.
template <typename Base, typename Owner>
class ClickReporting : public Base {
public:
    ClickReporting(Owner& owner, QWidget* parent) : Base(parent), owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ArmClick(event);
        Base::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool clicked = click_.Release(ButtonOf(event), this->rect().contains(event->position().toPoint()));
        Base::mouseReleaseEvent(event);
        if (clicked)
            owner_.PeerClicked();
    }
    void ArmClick(const QMouseEvent* event) { click_.Press(ButtonOf(event)); }

    Owner& owner_;

private:
    face::ClickTracker click_;
};

// An arrow key without modifiers passed to the toolkit, where the toolkit says arrows move the
// focus from the control: true when it took the key.
bool ReportedArrow(TControl& owner, const QKeyEvent* event);

// The widgets Qt's accessibility gets wrong, as the corrections know them: a radio button of this
// face (null for any other object), and a field that may hold the eye.
QAbstractButton* AsRadioWidget(QObject* object);
bool IsEditWidget(const QObject* object);

// A form's window: the menu bar, and below it the client area, scrolled when the window is
// smaller than it. A plain widget that lays out its two parts itself: a main window's layout, its
// dock and tool bar areas, would cost every form their code and memory for parts it never has.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& owner);

    QWidget* Client() const { return client_; }
    // A command of the menu bar. The bar itself is made when the window is first shown: a hidden
    // window's bar would cost the start-up its making and its memory.
    void AddCommand(QAction* command);
    // The menu bar, made now if the window has commands; null for a window without any.
    QMenuBar* MenuBar();
    void SetBorderStyle(TBorderStyle style);
    void SetClientSize(QSize size);
    void ShowWindow(bool centre);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitWindowToClient();
    void CentreOnDesktop();
    int MenuHeight(int width) const;
    void LayOut();
    void MakeScroller();

    // Set before the children below are made: making them sends this window events.
    TForm& owner_;
    TBorderStyle border_ = TBorderStyle::Sizeable;
    bool recentrePending_ = false;
    bool watchingExposure_ = false;
    QList<QPointer<QAction>> commands_;  // till the menu bar is made
    QMenuBar* menuBar_ = nullptr;
    // Made the first time the shown window is smaller than its client area: most windows never
    // are, and a scroll area and its bars cost start-up their code and memory.
    QScrollArea* scroller_ = nullptr;
    QWidget* client_;
};
FormWindow* FormWindowOf(const TForm& form);

}  // namespace velmarot::qt
