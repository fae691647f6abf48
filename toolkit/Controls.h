// The controls the windows are built from. Each raises its handlers by the same rules whether a
// user or code makes the change:
//   edit         OnChange once per real change of its text; OnClick for a left press and release
//                inside it; OnKeyPress for each typed character before it is inserted, where a Key
//                set to 0 discards it.
//   check box    OnClick once after every change of its state, never without one.
//   radio button OnClick when it becomes checked, never when it is unchecked; Tab reaches it only
//                while it is checked.
//   label        OnClick for a left press and release inside it.
//   button, menu item  OnClick when pressed.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "toolkit/Guard.h"

class QMainWindow;

namespace velmarot {

// Counts a click as a left press followed by a left release inside the control.
class ClickTracker {
public:
    void Press(QMouseEvent* event);
    bool Release(QMouseEvent* event, const QRect& inside);

private:
    bool armed_ = false;
};

class TLabel : public QLabel {
public:
    enum class Sizing { ToText, Fixed };

    explicit TLabel(QWidget* parent, Sizing sizing = Sizing::ToText);

    QString Caption() const { return text(); }
    // A label that sizes to its text takes the caption's size; its left and top stay put.
    void SetCaption(const QString& caption);
    // Blue, underlined and a pointing hand over it.
    void SetLinkLook();

    TNotifyEvent OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Sizing sizing_;
    bool link_ = false;
    ClickTracker click_;
};

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TKeyPressEvent OnKeyPress;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ClickTracker click_;
};

class TRadioButton : public QRadioButton {
public:
    TRadioButton(QWidget* parent, const QString& caption);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);

    TNotifyEvent OnClick;

private:
    void SyncTabStop();
};

class TCheckBox : public QCheckBox {
public:
    TCheckBox(QWidget* parent, const QString& caption);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    TNotifyEvent OnClick;
};

class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const QString& caption);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // A font of its own, whose height, style and colour stay; where a stand-in face is wider than
    // the designed one, the caption is narrowed just enough to fit the button.
    void SetCaptionFont(const QFont& font);

    TNotifyEvent OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitCaption();

    bool fitCaption_ = false;
    QFont captionFont_;
};

// A captioned frame; also stands for a radio group without items of its own.
class TGroupBox : public QGroupBox {
public:
    TGroupBox(QWidget* parent, const QString& caption);
};

// A command that stands on the window's menu bar itself, with no submenu.
class TMenuItem : public QAction {
public:
    TMenuItem(QMainWindow* window, const QString& caption);

    TNotifyEvent OnClick;
};

}  // namespace velmarot
