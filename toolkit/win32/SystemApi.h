// The Windows API as the Win32 face includes it: the project's include, less the macros that would
// rename the toolkit's own names. TApplication::MessageBox keeps the classic form library's name;
// the face calls the system's wide functions by their full names (MessageBoxW), so whichever of
// this and the toolkit's headers comes first, every file sees one TApplication::MessageBox.
#pragma once

#include "platform/Windows.h"

#undef MessageBox
