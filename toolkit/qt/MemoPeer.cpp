// Read-only texts of many lines on the Qt face: a plain text edit whose text the keyboard and the
// mouse select and copy and whose pages they scroll, Tab passing on to the next control.
#include <QPlainTextEdit>

#include "toolkit/qt/Peers.h"
#include "toolkit/qt/WidgetPeer.h"

namespace velmarot::qt {
namespace {

// Under the names the shared peer code uses for a widget's text.
class MemoWidget : public QPlainTextEdit {
public:
    explicit MemoWidget(QWidget* parent) : QPlainTextEdit(parent)
    {
        setTabChangesFocus(true);
        setUndoRedoEnabled(false);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    void setText(const QString& text) { setPlainText(text); }
    QString text() const { return toPlainText(); }
};

class MemoPeer : public FocusableWidgetPeer<MemoWidget, face::MemoPeer> {
public:
    using FocusableWidgetPeer::FocusableWidgetPeer;
    void SetReadOnly(bool readOnly) override
    {
        widget_->setReadOnly(readOnly);
        // Read-only, the caret still moves and selects by the keys: Ctrl+A and the arrows with
        // Shift select, the arrows and PageDown scroll.
        if (readOnly)
            widget_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    void SetSpokenName(const std::string& name) override { widget_->setAccessibleName(ToQt(name)); }
};

}  // namespace

std::unique_ptr<face::MemoPeer> MakeMemoPeer(TMemo& owner, QWidget* place)
{
    (void)owner;  // a memo reports nothing to its control
    return std::make_unique<MemoPeer>(new MemoWidget(place), QPalette::Text);
}

}  // namespace velmarot::qt
