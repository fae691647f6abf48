// Labels on the Qt face: plain text, painting their own background so a later label hides what
// lies beneath it; a link paints only under its own words, with a pointing hand over it.
#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/qt/Peers.h"
#include "toolkit/qt/WidgetPeer.h"

namespace velmarot::qt {
namespace {

class LabelWidget : public ClickReporting<QLabel, TLabel> {
public:
    LabelWidget(TLabel& owner, QWidget* parent);
    void SetLinkLook();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool link_ = false;
};

LabelWidget::LabelWidget(TLabel& owner, QWidget* parent) : ClickReporting(owner, parent)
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

}  // namespace

std::unique_ptr<face::LabelPeer> MakeLabelPeer(TLabel& owner, QWidget* place)
{
    return std::make_unique<LabelPeer>(new LabelWidget(owner, place), QPalette::WindowText);
}

}  // namespace velmarot::qt
