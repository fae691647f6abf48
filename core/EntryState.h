// The progress record of the entry form: the chosen mode, the sample-wipe flags, what the user has
// touched since the last reset and how far the current run has got.
#pragma once

#include <cstdint>

namespace velmarot {

// How the server recognises an admin. Stored in EntryState as a plain integer.
enum class AdminMode : std::int32_t {
    None = 0,
    SteamId = 1,
    IpAddress = 2,
    NickPassword = 3,
};

struct EntryState {
    std::int32_t AdminMode = 0;
    std::int32_t NickPlaceholderArmed = 1;
    std::int32_t IdPlaceholderArmed = 1;
    std::int32_t FlagsTouched = 0;
    std::int32_t NickTouched = 0;
    std::int32_t IdTouched = 0;
    bool ModeChosen = false;
    std::int32_t AdminTotal = 0;
    std::int32_t AdminsWritten = 0;

    // Both resets call this after all of their control changes, so whatever the events raised
    // by those changes wrote into the touched flags is wiped as well.
    void ClearTouched();
};

}  // namespace velmarot
