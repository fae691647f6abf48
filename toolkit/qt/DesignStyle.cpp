// The design style's metrics and its captioned frames.
#include "toolkit/qt/DesignStyle.h"

#include <QStyleFactory>

namespace velmarot::qt {

// Settles a few style questions itself and passes the rest to QProxyStyle's base style. The
// geometry and painting of group boxes go to a second style, created once here and owned by
// frames_ for as long as this style lives.
DesignStyle::DesignStyle() : frames_(QStyleFactory::create(QStringLiteral("Windows"))) {}

DesignStyle::~DesignStyle() = default;

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
        return LabelSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int DesignStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect DesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const
{
    // QStyleFactory::create returns null for a style it cannot make; the second test then leaves
    // group boxes to the base style.
    if (control == CC_GroupBox && frames_)
        return frames_->subControlRect(control, option, part, widget);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void DesignStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    // The same condition as in subControlRect, so a frame and its caption are painted by the style
    // that placed them.
    if (control == CC_GroupBox && frames_) {
        frames_->drawComplexControl(control, option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace velmarot::qt
