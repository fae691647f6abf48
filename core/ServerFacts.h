// What the server's readers of the admin files share: which system the server runs on (its C
// run-time reads text files differently), how an admin is recognised, and a group as
// admin_groups.cfg defines it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace velmarot {

// Windows opens the files in text mode: CR LF becomes LF and Ctrl-Z ends the file.
enum class ServerSystem { Linux, Windows };

enum class AuthMethod { Steam, Ip, Name };

struct ServerGroup {
    std::string flags;           // the letters it grants, each once, in a to z order
    std::uint32_t immunity = 0;  // the level a member's immunity is raised to
};

// admin_groups.cfg's groups by their exact names.
using ServerGroups = std::map<std::string, ServerGroup>;

// core.cfg's stock PassInfoVar, which the server counts as no key at all: no password is ever
// checked with it.
inline constexpr char StockPassInfoVar[] = "_password";

}  // namespace velmarot
