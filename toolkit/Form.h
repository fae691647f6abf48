// TForm, the base of the program's windows: Show, Hide and Close with their handlers, the two
// frames the windows use, placement at the centre of the desktop on the first showing, scroll
// bars when the window is smaller than its contents, and design pixels scaled to the window font.
#pragma once

#include <functional>

#include <QFont>
#include <QMainWindow>
#include <QRect>

#include "toolkit/Guard.h"

class QScrollArea;

namespace velmarot {

enum class TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(QObject* Sender, TCloseAction& Action)>;

enum class TBorderStyle {
    Dialog,    // fixed size, close button only
    Sizeable,  // the user drags the edges; no caption-bar buttons at all
};

class TForm : public QMainWindow {
public:
    // Design sizes assume text this high in the window font; other heights scale the design.
    static constexpr int DesignTextHeight = 13;

    explicit TForm(const QString& caption);
    ~TForm() override;

    // Runs the show handler before the window appears; centres the window on its first showing.
    void Show();
    void Hide();
    // Runs the close handler with the action set to hiding. Closing the main form ends the program.
    void Close();

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;

    // Fixes the window font, and with it the scale of every design value.
    void SetWindowFont(const QFont& font);
    double Scale() const { return scale_; }
    int Scaled(int designPixels) const;
    QRect Scaled(const QRect& design) const;

    // The surface the controls live on, below the menu bar.
    QWidget* Client() const { return client_; }
    void SetClientSize(int designWidth, int designHeight);
    void SetBorderStyle(TBorderStyle style);
    // Puts a control at its design place and size.
    void Place(QWidget* control, int left, int top, int width, int height) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CentreOnDesktop();
    void FitWindowToClient();

    QScrollArea* scroller_;
    QWidget* client_;
    TBorderStyle border_ = TBorderStyle::Sizeable;
    double scale_ = 1.0;
    bool placed_ = false;
    bool closing_ = false;
};

}  // namespace velmarot
