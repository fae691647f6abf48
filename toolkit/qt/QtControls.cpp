// The controls over Qt Widgets: each widget reports the user's clicks, keys and edits to its
// owner, and its peer changes it for the toolkit without raising anything.
#include <algorithm>

#include <QFontDatabase>
#include <QIconEngine>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QApplication>
#include <QStyle>

#include "toolkit/Peer.h"
#include "toolkit/Texts.h"
#include "toolkit/qt/Hooks.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot::qt {

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string FromQt(const QString& text)
{
    return text.toStdString();
}

QFont QtFont(const TFont& font, const QFont& base)
{
    QFont qt = base;
    // Only a face that is really installed counts: fontconfig would otherwise hand over
    // whatever an alias names for a missing face.
    const QStringList installed = QFontDatabase::families();
    for (const std::string& name : font.Names) {
        if (installed.contains(ToQt(name), Qt::CaseInsensitive) || &name == &font.Names.back()) {
            qt.setFamilies({ToQt(name)});
            break;
        }
    }
    if (font.Height > 0)
        qt.setPixelSize(font.Height);
    qt.setItalic(font.Italic);
    qt.setUnderline(font.Underline);
    return qt;
}

namespace {

QColor QtColor(TColor color)
{
    switch (color) {
    case TColor::clBlue:
        return Qt::blue;
    case TColor::clRed:
        return Qt::red;
    default:
        return {};
    }
}

// A new text colour for the active and inactive states; a disabled control keeps the grey of a
// disabled caption.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, TColor colour)
{
    const QColor qt = QtColor(colour);
    if (!qt.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, qt);
    palette.setColor(QPalette::Inactive, role, qt);
    widget->setPalette(palette);
}

}  // namespace

void ClickTracker::Press(const QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        armed_ = true;
}

bool ClickTracker::Release(const QMouseEvent* event, const QRect& inside)
{
    const bool click = armed_ && event->button() == Qt::LeftButton
                       && inside.contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        armed_ = false;
    return click;
}

int ArrowStep(const QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

LabelWidget::LabelWidget(TLabel& owner, QWidget* parent) : QLabel(parent), owner_(owner)
{
    // Captions are plain text: runs of spaces stay, nothing is read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label paints its own background, so a later label hides what lies beneath it.
    setAutoFillBackground(true);
}

void LabelWidget::SetLinkLook()
{
    // A link lying over the same words in a sentence hides just those words: its background
    // is painted under its own text only, so the rest of the sentence beside it stays readable.
    link_ = true;
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    if (link_) {
        QPainter painter(this);
        const int textWidth = fontMetrics().horizontalAdvance(text());
        painter.fillRect(QRect(0, 0, std::min(width(), textWidth), height()), palette().window());
    }
    QLabel::paintEvent(event);
}

void LabelWidget::mousePressEvent(QMouseEvent* event)
{
    click_.Press(event);
    QLabel::mousePressEvent(event);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = click_.Release(event, rect());
    QLabel::mouseReleaseEvent(event);
    if (clicked)
        owner_.PeerClicked();
}

namespace {

// The eye of a masked field, drawn from its outline at the size and pixel ratio it is asked
// for, so that at 200 % it is as sharp as at 100 % rather than a small picture's pixels doubled;
// drawn rather than taken from an icon theme the desktop may not have. Open while the text is
// masked, struck through while it is shown: the picture of what a press will do.
class EyeEngine final : public QIconEngine {
public:
    explicit EyeEngine(bool struck) : struck_(struck) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal unit = std::min(rect.width(), rect.height()) / 16.0;  // the outline's grid
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.center().x() + 0.5 - 8 * unit, rect.center().y() + 0.5 - 8 * unit);
        const QColor ink = mode == QIcon::Disabled ? QColor(150, 150, 150) : QColor(60, 60, 60);
        painter->setPen(QPen(ink, 1.5 * unit, Qt::SolidLine, Qt::RoundCap));
        painter->setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(1 * unit, 8 * unit);
        lid.quadTo(8 * unit, 1 * unit, 15 * unit, 8 * unit);
        lid.quadTo(8 * unit, 15 * unit, 1 * unit, 8 * unit);
        painter->drawPath(lid);
        painter->setBrush(ink);
        painter->drawEllipse(QPointF(8 * unit, 8 * unit), 2.5 * unit, 2.5 * unit);
        if (struck_)
            painter->drawLine(QPointF(2 * unit, 14 * unit), QPointF(14 * unit, 2 * unit));
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return drawn;
    }
    // Asked with the size in device pixels: drawn at that size, not scaled up from a smaller one.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    QIconEngine* clone() const override { return new EyeEngine(struck_); }

private:
    bool struck_;
};

QIcon EyeIcon(bool shown)
{
    return QIcon(new EyeEngine(shown));
}

bool IsRevealKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_F8 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

// Keys held with Control alone (or with Shift) are commands: paste, undo, select all. Any other
// key whose text is a character would insert it, whatever else it is held with.
bool WouldInsertText(const QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Delete)
        return false;
    const QChar c = text.front();
    return c.isPrint() || c.isSurrogate() || c == u'\b' || c == u'\r' || c == u'\x1b';
}

}  // namespace

EditWidget::EditWidget(TEdit& owner, QWidget* parent) : QLineEdit(parent), owner_(owner)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!quiet_)
            owner_.PeerChanged();
    });
    reveal_ = addAction(EyeIcon(false), QLineEdit::TrailingPosition);
    reveal_->setCheckable(true);
    reveal_->setVisible(false);
    ShowRevealState(false);
    // The press goes to the toolkit, which raises the field's click and then tells the field
    // whether to show its text; the action's own toggle is put back to what the toolkit says.
    connect(reveal_, &QAction::triggered, this, [this] { owner_.PeerRevealPressed(); });
}

void EditWidget::ShowRevealState(bool shown)
{
    reveal_->setChecked(shown);
    reveal_->setIcon(EyeIcon(shown));
    // Named for what a press will do, with its key, as the tooltip shows it and a screen
    // reader says it.
    reveal_->setText(QString::fromStdString(texts::RevealName(shown)));
    reveal_->setToolTip(reveal_->text());
}

void EditWidget::SetRevealed(bool revealed)
{
    setEchoMode(revealed ? QLineEdit::Normal : QLineEdit::Password);
    ShowRevealState(revealed);
}

void EditWidget::SetTextQuietly(const QString& text)
{
    quiet_ = true;
    setText(text);
    quiet_ = false;
}

void EditWidget::SetMasked(bool masked)
{
    // Password, not PasswordEchoOnEdit: that mode clears the whole field on the first key after
    // the focus comes back, and what was typed is lost.
    ShowRevealState(false);
    reveal_->setVisible(masked);
    setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void EditWidget::mousePressEvent(QMouseEvent* event)
{
    click_.Press(event);
    QLineEdit::mousePressEvent(event);
}

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event: it arms a click too.
    click_.Press(event);
    QLineEdit::mouseDoubleClickEvent(event);
}

void EditWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = click_.Release(event, rect());
    QLineEdit::mouseReleaseEvent(event);
    if (clicked)
        owner_.PeerClicked();
}

QString EditWidget::Filtered(const QString& typed)
{
    QString kept;
    for (char32_t c : typed.toUcs4()) {
        const char32_t key = owner_.PeerKeyTyped(c);
        if (key != 0)
            kept += QString::fromUcs4(&key, 1);
    }
    return kept;
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    if (IsRevealKey(event) && reveal_->isVisible()) {
        event->accept();
        owner_.PeerRevealPressed();
        return;
    }
    if (!owner_.OnKeyPress || !WouldInsertText(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const QString kept = Filtered(typed);
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);  // backspace deletes as it always does
    } else {
        event->accept();
        if (!kept.isEmpty())
            insert(kept);
    }
}

void EditWidget::inputMethodEvent(QInputMethodEvent* event)
{
    // Text an input method commits is typed too, and goes through the same filter.
    if (!owner_.OnKeyPress || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(Filtered(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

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
    if (const int step = ArrowStep(event)) {
        owner_.PeerArrowKey(step);
        return;
    }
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
    const int room = width() - margins;
    const int needed = QFontMetrics(captionFont_).horizontalAdvance(text());
    QFont fitted = captionFont_;
    if (needed > room && room > 0)
        fitted.setStretch(std::max(50, 100 * room / needed));
    setFont(fitted);
}

FrameWidget::FrameWidget(TGroupBox&, QWidget* parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// What every control's peer does the same way, whatever its widget; `Kind` is the face's
// interface of the control's kind.
template <typename W, typename Kind>
class WidgetPeer : public Kind, public QtPeer {
public:
    WidgetPeer(W* widget, QPalette::ColorRole textRole) : widget_(widget), textRole_(textRole) {}
    ~WidgetPeer() override { delete widget_; }

    QWidget* Widget() const override { return widget_; }

    void SetBounds(const Box& b) override { widget_->setGeometry(b.left, b.top, b.width, b.height); }
    Box Bounds() const override
    {
        const QRect r = widget_->geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetText(const std::string& text) override
    {
        if constexpr (requires { widget_->setText(QString()); })
            widget_->setText(ToQt(text));
        else
            widget_->setTitle(ToQt(text));
    }
    std::string Text() const override
    {
        if constexpr (requires { widget_->text(); })
            return FromQt(widget_->text());
        else
            return FromQt(widget_->title());
    }
    void SetFont(const TFont& font) override
    {
        widget_->setFont(QtFont(font, widget_->font()));
        SetTextColour(widget_, textRole_, font.Color);
    }
    void SetFocus() override
    {
        // As on Windows: the focus sent into a window that is not active (a box just closed over
        // it) makes it active, or the keys that follow go nowhere.
        widget_->activateWindow();
        widget_->setFocus(Qt::OtherFocusReason);
    }
    bool Focused() const override { return widget_->hasFocus(); }
    TSize CaptionSize() const override
    {
        const QSize hint = widget_->sizeHint();
        return {hint.width(), hint.height()};
    }

protected:
    W* widget_;
    QPalette::ColorRole textRole_;
};

// A widget the focus can reach: by Tab too, or only by a click.
template <typename W, typename Kind>
class FocusableWidgetPeer : public WidgetPeer<W, Kind> {
public:
    using WidgetPeer<W, Kind>::WidgetPeer;
    void SetTabStop(bool stop) override { this->widget_->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus); }
};

class LabelPeer : public WidgetPeer<LabelWidget, face::LabelPeer> {
public:
    using WidgetPeer::WidgetPeer;
    void SetWordWrap(bool wrap) override { widget_->setWordWrap(wrap); }
    void SetLinkLook() override { widget_->SetLinkLook(); }
    void SetFocusControl(face::ControlPeer& control) override
    {
        // A screen reader names the edit by the label that names it on screen.
        widget_->setBuddy(WidgetOfPeer(control));
    }
};

class EditPeer : public FocusableWidgetPeer<EditWidget, face::EditPeer> {
public:
    using FocusableWidgetPeer::FocusableWidgetPeer;
    void SetText(const std::string& text) override { widget_->SetTextQuietly(ToQt(text)); }
    void SetMaxLength(int length) override { widget_->setMaxLength(length); }
    void SetMasked(bool masked) override { widget_->SetMasked(masked); }
    void SetRevealed(bool revealed) override { widget_->SetRevealed(revealed); }
    void SelectAll() override { widget_->selectAll(); }
};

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

using FramePeer = WidgetPeer<FrameWidget, face::FramePeer>;

}  // namespace

QWidget* WidgetOfPeer(const face::ControlPeer& peer)
{
    return dynamic_cast<const QtPeer&>(peer).Widget();
}

constexpr char ControlProperty[] = "velmarotControl";

QWidget* WidgetOf(const TControl& control)
{
    return WidgetOfPeer(control.Peer());
}

TControl* ControlOf(const QWidget* widget)
{
    return widget == nullptr ? nullptr
                             : static_cast<TControl*>(widget->property(ControlProperty).value<void*>());
}

namespace {

template <typename Peer, typename Widget, typename Owner>
std::unique_ptr<Peer> Made(Owner& owner, TForm& form, face::FramePeer* parent, QPalette::ColorRole role)
{
    QWidget* place = parent != nullptr ? WidgetOfPeer(*parent) : static_cast<FormWindow*>(WindowOf(form))->Client();
    auto* widget = new Widget(owner, place);
    widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(static_cast<TControl*>(&owner))));
    return std::make_unique<Peer>(widget, role);
}

}  // namespace

}  // namespace velmarot::qt

namespace velmarot::face {

using namespace velmarot::qt;

std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& owner, TForm& form, FramePeer* parent)
{
    return Made<qt::LabelPeer, LabelWidget>(owner, form, parent, QPalette::WindowText);
}

std::unique_ptr<EditPeer> CreateEditPeer(TEdit& owner, TForm& form, FramePeer* parent)
{
    return Made<qt::EditPeer, EditWidget>(owner, form, parent, QPalette::Text);
}

std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, TForm& form, FramePeer* parent)
{
    return Made<qt::ButtonPeer, ButtonWidget>(owner, form, parent, QPalette::ButtonText);
}

std::unique_ptr<CheckablePeer> CreateCheckBoxPeer(TCheckBox& owner, TForm& form, FramePeer* parent)
{
    return Made<qt::CheckablePeer<CheckWidget>, CheckWidget>(owner, form, parent, QPalette::WindowText);
}

std::unique_ptr<CheckablePeer> CreateRadioButtonPeer(TRadioButton& owner, TForm& form, FramePeer* parent)
{
    return Made<qt::CheckablePeer<RadioWidget>, RadioWidget>(owner, form, parent, QPalette::WindowText);
}

std::unique_ptr<FramePeer> CreateFramePeer(TGroupBox& owner, TForm& form, FramePeer* parent)
{
    return Made<qt::FramePeer, FrameWidget>(owner, form, parent, QPalette::WindowText);
}

}  // namespace velmarot::face
