// A screen reader on the Qt face: the accessible interface Qt gives each widget.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "ScreenReader.h"
#include "toolkit/qt/Hooks.h"

namespace velmarot::testing {
namespace {

// Finds out what is heard of a live widget by asking Qt's accessible interface for it. Hear,
// HearForm and HearReveal each find their widget and leave the rest to HearWidget, which fills a
// Heard with the help of RoleOf and KeyOf. A role without a case of its own is heard as Other.
Role RoleOf(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton: return Role::PushButton;
    case QAccessible::RadioButton: return Role::RadioButton;
    case QAccessible::CheckBox: return Role::CheckBox;
    case QAccessible::EditableText: return Role::Text;
    case QAccessible::StaticText: return Role::Label;
    case QAccessible::Grouping: return Role::Grouping;
    case QAccessible::Window: return Role::Window;
    default: return Role::Other;
    }
}

// The key bound to any of its actions, as the AT-SPI bridge hands it to a screen reader.
std::string KeyOf(QAccessibleInterface* reader)
{
    QAccessibleActionInterface* actions = reader->actionInterface();
    if (actions == nullptr)
        return {};
    // The first key that is not empty wins, in the order Qt lists the actions.
    for (const QString& action : actions->actionNames()) {
        for (const QString& key : actions->keyBindingsForAction(action)) {
            if (!key.isEmpty())
                return key.toStdString();
        }
    }
    return {};
}

Heard HearWidget(QWidget* widget)
{
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    const QAccessible::State state = reader->state();
    // The state's members are bit-fields, so each is compared with 0 to give the bool that Heard's
    // braces accept without narrowing.
    return {RoleOf(reader->role()), reader->text(QAccessible::Name).toStdString(), state.checked != 0,
            state.focusable != 0, state.passwordEdit != 0, KeyOf(reader)};
}

QToolButton* RevealOf(const TEdit& edit)
{
    QToolButton* reveal = qt::WidgetOf(edit)->findChild<QToolButton*>();
    // A button that exists but is hidden counts as none, and so does one in a window not yet
    // shown.
    return reveal != nullptr && reveal->isVisible() ? reveal : nullptr;
}

}  // namespace

std::optional<Heard> Hear(const TControl& control)
{
    // Always a value on this face: an empty frame or a label has a widget too.
    return HearWidget(qt::WidgetOf(control));
}

Heard HearForm(const TForm& form)
{
    return HearWidget(qt::WindowOf(form));
}

std::string HearValue(const TEdit& edit)
{
    return QAccessible::queryAccessibleInterface(qt::WidgetOf(edit))->text(QAccessible::Value).toStdString();
}

std::optional<Heard> HearReveal(const TEdit& edit)
{
    QToolButton* reveal = RevealOf(edit);
    if (reveal == nullptr)
        return std::nullopt;
    return HearWidget(reveal);
}

void PressReveal(TEdit& edit)
{
    // Needs a visible button, so call it only when HearReveal returns a value.
    QTest::mouseClick(RevealOf(edit), Qt::LeftButton);
}

}  // namespace velmarot::testing
