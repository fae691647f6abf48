// A user's input on the toolkit's controls, as a person gives it: clicks where a person would
// click, typing, keys. Each face implements it with real input events for its platform; the
// tests that use it run against any face.
#pragma once

#include <functional>
#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace velmarot::testing {

// AltF8 is the whole chord as a person plays it: Alt down, F8 pressed and let go, Alt let go.
enum class Key { Tab, Backtab, Return, Space, Backspace, Escape, Left, Right, Up, Down, F10, Alt, AltF8 };
enum class Mouse { Left, Right };

// On the box of a check box or radio button, in the middle of anything else.
void ClickOn(TControl& control, Mouse button = Mouse::Left);
void DoubleClick(TControl& control);
// A left press inside and its release just outside, up and to the left.
void PressInsideReleaseOutside(TControl& control);
void ClickMenuItem(TMenuItem& item);

// Typed as characters, whatever alphabet they are from.
void TypeInto(TControl& control, const std::string& utf8);
// A key with Control, Alt or Meta held down.
enum Modifier { NoModifier = 0, Control = 1, Alt = 2, Meta = 4, Shift = 8 };
void TypeCharacter(TControl& control, char32_t character, int modifiers);
void PressKey(TControl& control, Key key);
// The key goes to whatever has the focus; returns what has it afterwards (null for nothing of
// the toolkit's).
TControl* PressKeyOnFocus(Key key);
TControl* PressTab();
TControl* FocusedControl();
// Pastes the text from the clipboard with the platform's paste key.
void Paste(TControl& control, const std::string& utf8);
// Text an input method commits, as one piece.
void CommitFromInputMethod(TControl& control, const std::string& utf8);

// The window system's close request (a window manager's close button).
void RequestClose(TForm& form);
// Whether a person sees the control: its native control is on screen.
bool SeenOnScreen(const TControl& control);
// Whether any window of the program is left, shown or hidden.
bool AnyWindowLeft();
// Waits until the window is on screen and active.
bool WaitUntilActive(TForm& form);
// Waits, delivering events, until the condition holds; false when it never did within the time.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000);

}  // namespace velmarot::testing
