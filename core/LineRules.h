// What SourceMod would misread in a line, or would read as an admin other than the one meant.
// It splits fields at double quotes with no escape, reads line by line, keeps at most 63 bytes of
// a field and reads the immunity with strtoul. It decides the kind of an admin from the first
// field itself: a Steam ID is kept only by its account part and matched as text, an address is
// matched as text, and anything else is a player's name, matched exactly, so a space at either
// end of one never matches. Such texts are refused before anything is counted or written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/AdminLine.h"
#include "core/Texts.h"

namespace velmarot {

inline constexpr std::size_t MaxFieldBytes = 63;
inline constexpr std::size_t MaxImmunityDigits = 2;

// The fields of an entry a refusal can be about.
enum class EntryField { Nick, Identity, Immunity };

struct Refusal {
    EntryField field;  // the first field, in the form's order, that breaks the rule
    std::string message;
    bool operator==(const Refusal&) const = default;
};

// The first rule the entry breaks, or nothing when the server reads it as meant. The nick is
// looked at only in nick-and-password mode, where it goes into the line.
std::optional<Refusal> RefusalOf(const AdminEntry& entry);

// The STEAM_0 form of what Steam shows for a player, a SteamID64 or a profile's /profiles/
// address, in Steam ID mode; nothing otherwise. RefusalOf still refuses the text itself.
std::optional<std::string> ConvertibleSteamId(const AdminEntry& entry);

// Whether SourceMod takes a first field for a Steam ID or an address rather than a name.
bool ReadAsSteamIdOrAddress(const std::string& field);

}  // namespace velmarot
