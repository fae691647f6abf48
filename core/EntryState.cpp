// Clearing what the user has touched since the last reset.
#include "core/EntryState.h"

namespace velmarot {

void EntryState::ClearTouched()
{
    AdminMode = static_cast<std::int32_t>(velmarot::AdminMode::None);
    FlagsTouched = 0;
    NickTouched = 0;
    IdTouched = 0;
    ModeChosen = false;
    TypedIdentities = {};
}

}  // namespace velmarot
