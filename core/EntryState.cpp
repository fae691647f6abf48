// Clearing what the user has touched since the last reset.
#include "core/EntryState.h"

namespace velmarot {

void EntryState::ClearTouched()
{
    Mode = AdminMode::None;
    FlagsTouched = false;
    NickTouched = false;
    IdTouched = false;
    ModeChosen = false;
    TypedIdentities = {};
}

}  // namespace velmarot
