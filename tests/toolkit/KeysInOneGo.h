// Keys pressed one after another faster than the program takes them: all of them waiting before
// the first is handled, as a person's quick keys wait while a menu loop of the platform's runs.
#pragma once

#include <initializer_list>

#include "UserInput.h"

namespace velmarot::testing {

// Each key to whatever has the focus when it arrives; returns once all are handled.
void PressInOneGo(std::initializer_list<Key> keys);

}  // namespace velmarot::testing
