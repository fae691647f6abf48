// The look the designs assume, on top of whatever style the desktop gives Qt.
#pragma once

#include <QProxyStyle>

namespace velmarot {

// A check box or radio button puts its caption this close to its box, as the designs assume;
// Qt's own styles leave more room and would cut the last letters of the designed captions.
class DesignStyle : public QProxyStyle {
public:
    static constexpr int LabelSpacing = 3;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace velmarot
