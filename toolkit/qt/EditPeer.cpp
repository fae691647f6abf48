// Edits on the Qt face: a line edit that reports clicks and hands each typed code point to the
// toolkit's key filter, typed or committed by an input method; a masked edit holds an eye that
// shows its text, pressed by a click or by its key from the field.
#include <algorithm>

#include <QAction>
#include <QIconEngine>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "toolkit/FacePolicy.h"
#include "toolkit/Texts.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/WidgetPeer.h"

namespace velmarot::qt {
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

// Whether the key types text the toolkit's key filter sees: its first code point, with the
// modifiers held. Delete is a key, not text, whatever the platform gives it as its text.
bool WouldInsertText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Delete)
        return false;
    const auto modifiers = event->modifiers();
    const face::HeldKeys held{modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier),
                              modifiers.testFlag(Qt::AltModifier)};
    return face::ReachesKeyFilter(text.toUcs4().front(), held);
}


class EditWidget : public ClickReporting<QLineEdit, TEdit> {
public:
    EditWidget(TEdit& owner, QWidget* parent);
    void SetTextQuietly(const QString& text);
    void SetMasked(bool masked);
    void SetRevealed(bool revealed);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString Filtered(const QString& typed);
    void ShowRevealState(bool shown);

    QAction* reveal_;
    bool quiet_ = false;
};

EditWidget::EditWidget(TEdit& owner, QWidget* parent) : ClickReporting(owner, parent)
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

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event: it arms a click too.
    ArmClick(event);
    QLineEdit::mouseDoubleClickEvent(event);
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

class EditPeer : public FocusableWidgetPeer<EditWidget, face::EditPeer> {
public:
    using FocusableWidgetPeer::FocusableWidgetPeer;
    void SetText(const std::string& text) override { widget_->SetTextQuietly(ToQt(text)); }
    void SetMaxLength(int length) override { widget_->setMaxLength(length); }
    void SetMasked(bool masked) override { widget_->SetMasked(masked); }
    void SetRevealed(bool revealed) override { widget_->SetRevealed(revealed); }
    void SelectAll() override { widget_->selectAll(); }
};

}  // namespace

bool IsEditWidget(const QObject* object)
{
    return dynamic_cast<const EditWidget*>(object) != nullptr;
}

std::unique_ptr<face::EditPeer> MakeEditPeer(TEdit& owner, QWidget* place)
{
    return std::make_unique<EditPeer>(new EditWidget(owner, place), QPalette::Text);
}

}  // namespace velmarot::qt
