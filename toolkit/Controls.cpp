// The controls' event rules, enforced here so that no handler has to guard against Qt.
#include "toolkit/Controls.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace velmarot {

void ClickTracker::Press(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        armed_ = true;
}

bool ClickTracker::Release(QMouseEvent* event, const QRect& inside)
{
    const bool click = armed_ && event->button() == Qt::LeftButton
                       && inside.contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        armed_ = false;
    return click;
}

TLabel::TLabel(QWidget* parent, Sizing sizing) : QLabel(parent), sizing_(sizing)
{
    // Captions are plain text: runs of spaces stay, nothing is read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(sizing == Sizing::Fixed);
    // A label paints its own background, so a later label hides what lies beneath it.
    setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    if (sizing_ == Sizing::ToText)
        resize(sizeHint());
}

void TLabel::SetLinkLook()
{
    // A link lying over the same words in a sentence hides just those words: its background
    // is painted under its own text only, so the rest of the sentence beside it stays readable.
    link_ = true;
    setAutoFillBackground(false);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
}

void TLabel::paintEvent(QPaintEvent* event)
{
    if (link_) {
        QPainter painter(this);
        const int textWidth = fontMetrics().horizontalAdvance(text());
        painter.fillRect(QRect(0, 0, std::min(width(), textWidth), height()), palette().window());
    }
    QLabel::paintEvent(event);
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    click_.Press(event);
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = click_.Release(event, rect());
    QLabel::mouseReleaseEvent(event);
    if (clicked)
        RaiseEvent(OnClick, this);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // textChanged comes once per real change, from code too, shown or hidden: the change rule.
    connect(this, &QLineEdit::textChanged, this, [this] { RaiseEvent(OnChange, this); });
}

void TEdit::mousePressEvent(QMouseEvent* event)
{
    click_.Press(event);
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event: it arms a click too.
    click_.Press(event);
    QLineEdit::mouseDoubleClickEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = click_.Release(event, rect());
    QLineEdit::mouseReleaseEvent(event);
    if (clicked)
        RaiseEvent(OnClick, this);
}

namespace {

// The keys that type a character: printable ones, and backspace, return and escape. Keys held
// with Control, Alt or Meta are commands (paste, select all), and Delete is a key, not a character.
bool TypesACharacter(const QKeyEvent* event)
{
    if (event->text().size() != 1 || event->key() == Qt::Key_Delete)
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QChar c = event->text().front();
    return c.isPrint() || c == u'\b' || c == u'\r' || c == u'\x1b';
}

}  // namespace

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (!OnKeyPress || !TypesACharacter(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = event->text().front();
    QChar key = typed;
    if (!Guarded([&] { OnKeyPress(this, key); }))
        key = typed;
    if (key.isNull()) {
        event->accept();
    } else if (key == typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        insert(QString(key));
    }
}

TRadioButton::TRadioButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        SyncTabStop();
        if (checked)
            RaiseEvent(OnClick, this);
    });
    SyncTabStop();
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked || !isChecked()) {
        setChecked(checked);
        return;
    }
    // Qt ignores unchecking an exclusive button from code; it is allowed while not exclusive.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void TRadioButton::SyncTabStop()
{
    // Qt keeps one Tab stop per exclusive group whatever is checked; here only the checked
    // button is one, an unchecked one is reached by the mouse alone.
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

TCheckBox::TCheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent)
{
    // toggled, not clicked: it comes on every real change, whoever makes it, and only then.
    connect(this, &QAbstractButton::toggled, this, [this] { RaiseEvent(OnClick, this); });
}

TButton::TButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    setAutoDefault(true);  // Return presses the button that has the focus, as Space does
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent(OnClick, this); });
}

void TButton::SetCaption(const QString& caption)
{
    setText(caption);
    FitCaption();
}

void TButton::SetCaptionFont(const QFont& font)
{
    captionFont_ = font;
    fitCaption_ = true;
    setFont(font);
    FitCaption();
}

void TButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    FitCaption();
}

void TButton::showEvent(QShowEvent* event)
{
    FitCaption();
    QPushButton::showEvent(event);
}

void TButton::FitCaption()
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

TGroupBox::TGroupBox(QWidget* parent, const QString& caption) : QGroupBox(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

TMenuItem::TMenuItem(QMainWindow* window, const QString& caption) : QAction(caption, window)
{
    window->menuBar()->addAction(this);
    connect(this, &QAction::triggered, this, [this] { RaiseEvent(OnClick, this); });
}

}  // namespace velmarot
