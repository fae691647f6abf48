// What every face decides the same way, written once above them: what counts as a click, which
// typed characters reach a key filter, how far a caption is narrowed to fit, where a window is
// centred, and the program's name and icon sizes. A face measures and reports; these decide.
// Names no platform type.
#pragma once

#include "toolkit/Types.h"

namespace velmarot::face {

// The program's name where the platform is handed none.
inline constexpr char kProgramName[] = "velmarot";
// The sizes MAINICON is drawn at, the largest first: one picture each, which the Qt face loads.
inline constexpr int kIconSizes[] = {128, 96, 64, 48, 32, 16};
// The images of the Windows icon file, which the Win32 face's resources hold whole: the system
// picks from them, and asks for 20, 24 and 40 pixels at 125 % and 150 % and 256 in its largest
// views. Both sets have the caption's 16 and the task switcher's 32.
inline constexpr int kIconFileSizes[] = {256, 64, 48, 40, 32, 24, 20, 16};

enum class MouseButton { Left, Other };

// A click: a left press and a left release both inside the control. The second press of a
// double click arms one too, so a double click is two clicks. A face feeds it every press
// (double click presses included) and release the control sees.
class ClickTracker {
public:
    void Press(MouseButton button);
    // True when this release completes a click; `inside` says whether it lies in the control.
    bool Release(MouseButton button, bool inside);

private:
    bool armed_ = false;
};

// The modifier keys held while a character was typed.
struct HeldKeys {
    bool control = false;
    bool shift = false;
    bool alt = false;
};

// Whether a typed code point reaches an edit's OnKeyPress: a printable character of any plane,
// backspace, return or escape; not while Control is held alone or with Shift, when the key is
// a command (paste, undo). Control with Alt is how some layouts type characters, which count.
bool ReachesKeyFilter(char32_t typed, HeldKeys held);

// The narrowest a caption is drawn, in percent of its width, however little room it has: any
// narrower and its letters no longer read.
inline constexpr int kNarrowestCaption = 50;

// How wide a caption is drawn, in percent of its width in its font, in a room of `room` pixels
// where it needs `needed`: 100 where it fits, or where there is no room to speak of.
int CaptionStretch(int needed, int room);

// Where a window's outer frame of `frame` goes, centred on the desktop; a frame larger than the
// desktop keeps its top left corner on it.
Box CentredOn(const Box& desktop, TSize frame);

}  // namespace velmarot::face
