// What a screen reader meets on the Qt face, put right where Qt's own accessibility gets it wrong
// for this toolkit: a form's window is a window, radio buttons whose siblings the toolkit
// unchecks are radio buttons, not check boxes, a masked field's eye is a toggle with a key, and
// what is typed into a masked field never leaves the program in an event.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>

#include "toolkit/Texts.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/FaceState.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot::qt {
namespace {

// A button that is checked or not, and says so, whatever role it plays.
class CheckableAccessible : public QAccessibleWidget {
public:
    CheckableAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

protected:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt calls a checkable button that is not auto-exclusive a check box; ours say what they are.
class RadioAccessible : public CheckableAccessible {
public:
    explicit RadioAccessible(QAbstractButton* button) : CheckableAccessible(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return QString(Button()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            Button()->click();  // as a click: the toolkit checks it and unchecks its siblings
        else
            QAccessibleWidget::doAction(action);
    }
};

// The eye inside a masked field: a toggle button named for what a press will do, whose key a
// screen reader can say; Qt's own interface knows only a button's mnemonic for a key.
class RevealAccessible : public CheckableAccessible {
public:
    explicit RevealAccessible(QAbstractButton* button) : CheckableAccessible(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Button()->text();
        if (t == QAccessible::Accelerator)
            return QString::fromUtf8(texts::RevealShortcut);
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            Button()->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() || action == toggleAction())
            return {QString::fromUtf8(texts::RevealShortcut)};
        return {};
    }
};

QAccessibleInterface* OurInterfaces(const QString&, QObject* object)
{
    // A form's window is a plain widget, which Qt would call a client area.
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* radio = AsRadioWidget(object))
        return new RadioAccessible(radio);
    // Asked as soon as the field makes its eye, before the field could mark it: known by its place.
    if (auto* button = qobject_cast<QAbstractButton*>(object);
        button != nullptr && IsEditWidget(button->parent()))
        return new RevealAccessible(button);
    return nullptr;
}

void MaskTypedText(QAccessibleEvent* event);

void Deliver(QAccessibleEvent* event)
{
    // After the mask: to a listener if there is one, else Qt's own delivery to the platform's bridge.
    if (const auto listener = State().accessibilityListener; listener != nullptr) {
        listener(event);
        return;
    }
    // Qt has no public way to hand an event on to the bridge but with no handler installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&MaskTypedText);
}

const QLineEdit* MaskedEdit(const QAccessibleEvent* event)
{
    const auto* edit = qobject_cast<const QLineEdit*>(event->object());
    return edit != nullptr && edit->echoMode() != QLineEdit::Normal ? edit : nullptr;
}

QString Masked(const QLineEdit& edit, const QString& text)
{
    const QChar mask(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &edit));
    return QString(text.size(), mask);
}

// The same event with every typed character replaced by the mask: positions and the caret stay,
// so a screen reader still hears that something was typed or deleted, and where.
void MaskTypedText(QAccessibleEvent* event)
{
    const QLineEdit* edit = MaskedEdit(event);
    if (edit == nullptr) {
        Deliver(event);
        return;
    }
    QObject* object = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent masked(object, inserted->changePosition(), Masked(*edit, inserted->textInserted()));
        masked.setCursorPosition(inserted->cursorPosition());
        Deliver(&masked);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(object, removed->changePosition(), Masked(*edit, removed->textRemoved()));
        masked.setCursorPosition(removed->cursorPosition());
        Deliver(&masked);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(object, updated->changePosition(), Masked(*edit, updated->textRemoved()),
                                          Masked(*edit, updated->textInserted()));
        masked.setCursorPosition(updated->cursorPosition());
        Deliver(&masked);
        return;
    }
    case QAccessible::ValueChanged: {
        const auto* changed = static_cast<QAccessibleValueChangeEvent*>(event);
        QAccessibleValueChangeEvent masked(object, Masked(*edit, changed->value().toString()));
        Deliver(&masked);
        return;
    }
    default:
        Deliver(event);
        return;
    }
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(&OurInterfaces);
    QAccessible::installUpdateHandler(&MaskTypedText);
}

void ListenToAccessibilityUpdates(QAccessible::UpdateHandler handler)
{
    State().accessibilityListener = handler;
}

}  // namespace velmarot::qt
