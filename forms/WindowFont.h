// The fonts the windows are designed in.
#pragma once

#include "toolkit/Types.h"

namespace velmarot {

// "MS Sans Serif" 11 pixels. Where it is missing, DejaVu Sans Condensed stands in: its text is
// 13 pixels high as the design assumes, and narrow enough that the captions fit their controls.
inline TFont WindowFont()
{
    TFont font;
    font.Names = {"MS Sans Serif", "DejaVu Sans Condensed"};
    font.Height = 11;
    return font;
}

// "Comic Sans MS" 27 pixels italic in red. Where it is missing, Fantasque Sans Mono stands in: a
// handwritten, informal face that has every Cyrillic letter of the captions, so no letter comes
// from another face.
inline TFont GenerateButtonFont()
{
    TFont font;
    font.Names = {"Comic Sans MS", "Fantasque Sans Mono"};
    font.Height = 27;
    font.Italic = true;
    font.Color = TColor::clRed;
    return font;
}

}  // namespace velmarot
