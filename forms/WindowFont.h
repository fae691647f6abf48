// The font both windows are designed in.
#pragma once

#include <QFont>

namespace velmarot {

// "MS Sans Serif" 11 pixels. Where it is missing, DejaVu Sans Condensed stands in: its text is
// 13 pixels high as the design assumes, and narrow enough that the captions fit their controls.
inline QFont WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(11);
    return font;
}

}  // namespace velmarot
