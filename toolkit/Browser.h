// Opening a web address in the user's browser.
#pragma once

#include <string>

namespace velmarot {

// The result is not examined: an address that cannot be opened simply opens nothing.
void OpenWebAddress(const std::string& address);

}  // namespace velmarot
