// A small reader of admins_simple.ini lines that reads them the way SourceMod does, written from
// its documented behaviour and not from our composer: fields between double quotes with no
// escape, at most 63 bytes kept of each, the kind of admin decided by the first field.
#pragma once

#include <optional>
#include <string>

namespace velmarot::testing {

enum class ReadKind { SteamId, IpAddress, Name };

struct ReadAdmin {
    ReadKind kind = ReadKind::Name;
    std::string identity;  // the Steam account key "Y:Z", the address, or the name
    unsigned long immunity = 0;
    std::string flags;
    std::optional<std::string> password;
};

// The admin the server makes of one line (CR LF at its end allowed), or nothing when it drops it.
std::optional<ReadAdmin> ReadLikeSourceMod(const std::string& line);

// The key the server itself computes for the player whose 32-bit account number is given.
std::string ServerKeyOfAccount(unsigned long long account);

}  // namespace velmarot::testing
