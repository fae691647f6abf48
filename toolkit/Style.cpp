// The design style's metrics.
#include "toolkit/Style.h"

namespace velmarot {

// Answers the two caption-spacing metrics with a fixed 3 pixels, whatever the option or widget,
// and passes other metrics on.
int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
        return LabelSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace velmarot
