// Scroll boxes on the Qt face: a sunken scroll area whose inner widget is the place of the controls
// it holds, kept in view as the focus moves among them.
#pragma once

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "toolkit/qt/Hooks.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot::qt {

class ScrollBoxPeer final : public face::ScrollBoxPeer, public QtPeer {
public:
    ScrollBoxPeer(TScrollBox&, QWidget* parent) : area_(new QScrollArea(parent)), column_(new QWidget)
    {
        area_->setFrameShape(QFrame::StyledPanel);
        area_->setFrameShadow(QFrame::Sunken);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area_->setFocusPolicy(Qt::NoFocus);
        area_->setWidget(column_);
        // Tab and the toolkit's arrows both move the focus; either way it is brought into view.
        QObject::connect(qApp, &QApplication::focusChanged, area_, [this](QWidget*, QWidget* now) {
            if (now != nullptr && column_->isAncestorOf(now))
                area_->ensureWidgetVisible(now, 0, 0);
        });
    }
    ~ScrollBoxPeer() override { delete area_; }

    QWidget* Widget() const override { return area_; }
    // Where the controls it holds are made.
    QWidget* Column() const { return column_; }

    void SetContentHeight(int pixels) override
    {
        contentHeight_ = pixels;
        FitColumn();
        area_->verticalScrollBar()->setValue(0);
    }
    void SetBounds(const Box& b) override
    {
        area_->setGeometry(b.left, b.top, b.width, b.height);
        FitColumn();
    }
    Box Bounds() const override
    {
        const QRect r = area_->geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    void SetVisible(bool visible) override { area_->setVisible(visible); }
    void SetEnabled(bool enabled) override { area_->setEnabled(enabled); }
    // What a screen reader calls the list.
    void SetText(const std::string& text) override { area_->setAccessibleName(ToQt(text)); }
    std::string Text() const override { return FromQt(area_->accessibleName()); }
    void SetFont(const TFont& font) override { area_->setFont(QtFont(font, area_->font())); }
    void SetFocus() override {}
    bool Focused() const override { return false; }
    TSize CaptionSize() const override { return {0, 0}; }

private:
    // As wide as the room beside the scroll bar, as tall as its controls stand.
    void FitColumn()
    {
        const int bar = area_->verticalScrollBar()->sizeHint().width();
        const int room = area_->contentsRect().width();
        const bool scrolls = contentHeight_ > area_->contentsRect().height();
        column_->resize(scrolls ? room - bar : room, contentHeight_);
    }

    QScrollArea* area_;
    QWidget* column_;
    int contentHeight_ = 0;
};

}  // namespace velmarot::qt
