// Steam IDs as SourceMod turns them into the keys it matches players by, and as Steam shows them
// to people: a SteamID64 and a profile address, turned offline into the STEAM_0 form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ServerFacts.h"

namespace velmarot {

// What C's strtoul(text, &end, 10) gives on the server: leading whitespace, a sign, digits.
// `consumed` is 0 when no digit was read. On Windows and 32-bit builds unsigned long has 32
// bits and an overflow saturates there; on 64-bit Linux it saturates at 64 bits.
struct ServerNumber {
    std::uint64_t value = 0;
    std::size_t consumed = 0;
};
ServerNumber ReadServerNumber(std::string_view text, ServerSystem system);

// The key SourceMod stores for a Steam identity, or nothing when it cannot make one and the
// bind fails. Byte for byte as SourceMod does it, quirks included: the universe digit is
// ignored, STEAM_ forms are cut to 15 bytes and never validated, and the number of a [U:…]
// form is read from its sixth byte on and cut to 32 bits. A player matches only the key
// SourceMod makes of the player's own STEAM_X:Y:Z, that is "Y:Z".
std::optional<std::string> UnifiedSteamKey(std::string_view identity,
                                           ServerSystem system = ServerSystem::Linux);

// The account number of a SteamID64 written in plain digits, when it is an individual account
// by SourceMod's own test (universe 1 to 4, type 1, instance at most 4, account not 0).
std::optional<std::uint32_t> IndividualSteamId64Account(std::string_view digits);

// "STEAM_0:Y:Z" for the account, the form SourceMod reads.
std::string LegacySteamId(std::uint32_t account);

// STEAM_0:Y:Z for a SteamID64 or a steamcommunity.com/profiles/<SteamID64> address (http://,
// https://, www. and a trailing / allowed) of an individual account; nothing for anything else.
std::optional<std::string> SteamIdFromWhatSteamShows(std::string_view text);

// Whether the text is a steamcommunity.com/id/<name> address: only Steam knows whose it is.
bool IsSteamVanityAddress(std::string_view text);

// Whether a key is one a player can have: "Y:Z" with Y 0 or 1 and Z as the server prints it,
// below 2^31, and not the empty account 0:0.
bool IsPlayerSteamKey(std::string_view key);

}  // namespace velmarot
