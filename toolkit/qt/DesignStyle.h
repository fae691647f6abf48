// The look the designs assume, on top of whatever style the desktop gives Qt.
#pragma once

#include <memory>

#include <QProxyStyle>

namespace velmarot::qt {

// Three things the designs rely on that Qt's own styles do otherwise:
// - a check box or radio button puts its caption this close to its box; more room would cut the
//   last letters of the designed captions;
// - a frame's caption stands in a gap of the frame's top line, so the controls designed just
//   below that line do not sit on it;
// - Alt alone selects the menu bar, as the classic form library's keyboard does.
class DesignStyle : public QProxyStyle {
public:
    static constexpr int LabelSpacing = 3;

    DesignStyle();
    ~DesignStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl part, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    std::unique_ptr<QStyle> frames_;  // draws captioned frames with the caption on the line
};

}  // namespace velmarot::qt
