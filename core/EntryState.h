// The progress record of the entry form: the chosen mode, the sample-wipe flags, what the user has
// touched since the last reset, what they typed as each mode's identity, and how far the current
// run has got.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmarot {

// How the server recognises an admin.
enum class AdminMode : std::int32_t {
    None = 0,
    SteamId = 1,
    IpAddress = 2,
    NickPassword = 3,
};

inline constexpr int AdminModeCount = 3;  // the modes after None

struct EntryState {
    AdminMode Mode = AdminMode::None;
    // Whether the next click in the nick's or the identity's field wipes the sample it holds.
    bool NickPlaceholderArmed = true;
    bool IdPlaceholderArmed = true;
    bool FlagsTouched = false;
    // Whether the nick's and the identity's fields hold what the user gave them: a text the
    // program put there (a sample, a reset, a wipe) never counts, whatever events it raised.
    bool NickTouched = false;
    bool IdTouched = false;
    bool ModeChosen = false;
    std::int32_t AdminTotal = 0;
    std::int32_t AdminsWritten = 0;
    // What the user last typed as the identity in each mode during this admin, by mode number
    // less one; empty when nothing, and the mode's sample comes back instead.
    std::array<std::string, AdminModeCount> TypedIdentities;
    // The file command chose another target: its next press starts the file as a run's first does.
    bool TargetChosen = false;
    // Whether this run has told what the server needs for a nick-and-password admin.
    bool PasswordNoticeGiven = false;
    // The key the server's core.cfg names for the password, when a check of it found one.
    std::optional<std::string> PassInfoVar;
    // While true, the text changes the edits report are the program's own.
    bool ProgramSettingText = false;

    // Both resets call this after all of their control changes, so whatever the events raised
    // by those changes wrote into the touched flags is wiped as well, and what was typed for
    // the last admin is forgotten.
    void ClearTouched();
};

}  // namespace velmarot
