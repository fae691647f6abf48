// Quick keys on the Qt face: its menu bar takes each key from the widget with the focus as it
// comes, so one after another is the same as all at once.
#include "KeysInOneGo.h"

namespace velmarot::testing {

void PressInOneGo(std::initializer_list<Key> keys)
{
    for (Key key : keys)
        PressKeyOnFocus(key);
}

}  // namespace velmarot::testing
