// Buttons, check boxes and radio buttons on the Qt face: checked only by the toolkit, the arrow
// keys moving the focus as the toolkit says; a push button narrows its caption where a stand-in
// face is wider than the designed one.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "toolkit/FacePolicy.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/WidgetPeer.h"

namespace velmarot::qt {
namespace {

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
        if (!ReportedArrow(owner_, event))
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

ButtonWidget::ButtonWidget(TButton& owner, QWidget* parent) : QPushButton(parent), owner_(owner)
{
    setAutoDefault(true);  // Return presses the button that has the focus, as Space does
    connect(this, &QAbstractButton::clicked, this, [this] { owner_.PeerClicked(); });
}

void ButtonWidget::SetCaption(const QString& caption)
{
    setText(caption);
    FitCaption();
}

void ButtonWidget::SetCaptionFont(const QFont& font)
{
    captionFont_ = font;
    fitCaption_ = true;
    setFont(font);
    FitCaption();
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    if (!ReportedArrow(owner_, event))
        QPushButton::keyPressEvent(event);
}

void ButtonWidget::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    FitCaption();
}

void ButtonWidget::showEvent(QShowEvent* event)
{
    FitCaption();
    QPushButton::showEvent(event);
}

void ButtonWidget::FitCaption()
{
    // Measuring loads the face; a button never shown, like that of a window created hidden at
    // start-up, need not pay for it yet.
    if (!fitCaption_ || !isVisible())
        return;
    // The room a push button leaves for its text, with a little more for an italic overhang.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this)
                             + style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this))
                        + captionFont_.pixelSize() / 4;
    const int stretch = face::CaptionStretch(QFontMetrics(captionFont_).horizontalAdvance(text()), width() - margins);
    QFont fitted = captionFont_;
    if (stretch < 100)
        fitted.setStretch(stretch);
    setFont(fitted);
}

template <typename W>
class CheckablePeer : public FocusableWidgetPeer<W, face::CheckablePeer> {
public:
    using FocusableWidgetPeer<W, face::CheckablePeer>::FocusableWidgetPeer;
    void SetChecked(bool checked) override { this->widget_->setChecked(checked); }
};

class ButtonPeer : public FocusableWidgetPeer<ButtonWidget, face::ButtonPeer> {
public:
    using FocusableWidgetPeer::FocusableWidgetPeer;
    void SetText(const std::string& text) override { widget_->SetCaption(ToQt(text)); }
    void SetFont(const TFont& font) override
    {
        // A font of its own, whose height, style and colour stay; where a stand-in face is
        // wider than the designed one, the caption is narrowed just enough to fit the button.
        widget_->SetCaptionFont(QtFont(font, widget_->font()));
        SetTextColour(widget_, QPalette::ButtonText, font.Color);
    }
};

}  // namespace

QAbstractButton* AsRadioWidget(QObject* object)
{
    return dynamic_cast<RadioWidget*>(object);
}

std::unique_ptr<face::ButtonPeer> MakeButtonPeer(TButton& owner, QWidget* place)
{
    return std::make_unique<ButtonPeer>(new ButtonWidget(owner, place), QPalette::ButtonText);
}

std::unique_ptr<face::CheckablePeer> MakeCheckBoxPeer(TCheckBox& owner, QWidget* place)
{
    return std::make_unique<CheckablePeer<CheckWidget>>(new CheckWidget(owner, place), QPalette::WindowText);
}

std::unique_ptr<face::CheckablePeer> MakeRadioButtonPeer(TRadioButton& owner, QWidget* place)
{
    return std::make_unique<CheckablePeer<RadioWidget>>(new RadioWidget(owner, place), QPalette::WindowText);
}

}  // namespace velmarot::qt
