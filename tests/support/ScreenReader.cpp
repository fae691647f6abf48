// How a heard control is printed in a failing test.
#include "ScreenReader.h"

namespace velmarot::testing {

std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
    static const char* const roles[] = {"push button", "radio button", "check box", "text", "label", "grouping",
                                        "other"};
    return out << roles[static_cast<int>(heard.role)] << " \"" << heard.name << "\"" << (heard.checked ? " checked" : "")
               << (heard.focusable ? " focusable" : "") << (heard.password ? " password" : "")
               << (heard.shortcut.empty() ? "" : " key " + heard.shortcut);
}

}  // namespace velmarot::testing
