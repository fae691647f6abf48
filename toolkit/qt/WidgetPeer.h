// The base of the Qt face's control peers: what every control's peer does the same way, whatever
// its widget, which the peer owns.
#pragma once

#include <string>

#include <QWidget>

#include "toolkit/qt/Hooks.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot::qt {

// `W` is the control's widget, `Kind` the face's interface of the control's kind.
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

}  // namespace velmarot::qt
