// One admin as read from the entry form, and the admins_simple.ini line made from it.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/EntryState.h"

namespace velmarot {

inline constexpr std::size_t SingleFlagCount = 15;

// Texts are UTF-8 bytes, used exactly as the user typed them.
struct AdminEntry {
    AdminMode Mode = AdminMode::SteamId;
    std::string Nick;
    std::string Identity;  // Steam ID, IP address or password, by mode
    std::string Immunity;
    bool AllPrivileges = false;
    std::array<bool, SingleFlagCount> Flags{};  // Flags[0] is flag 1 ("a")

    bool Flag(std::size_t number) const { return Flags.at(number - 1); }
    void SetFlag(std::size_t number, bool on) { Flags.at(number - 1) = on; }
};

// The composed line, ending with a single line feed; the file stores that as CR LF.
using AdminLine = std::string;

AdminLine ComposeAdminLine(const AdminEntry& entry);

}  // namespace velmarot
