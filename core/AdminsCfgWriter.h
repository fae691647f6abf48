// Adding one admin to admins.cfg: a section of its own at the end of the file's last "Admins",
// named by the nick, in the file's own indentation and line endings, every other byte as it was;
// a new file gets the "Admins" section. What SourceMod could not read back exactly is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ServerFacts.h"

namespace velmarot {

struct NewCfgAdmin {
    std::string name;      // the section's name: the admin's nick
    AuthMethod method = AuthMethod::Steam;
    std::string identity;  // a Steam ID, an address without "!", or the player's name
    std::string password;  // empty: none
    std::string flags;     // letters a to t and z
    std::uint32_t immunity = 0;
    std::vector<std::string> groups;
};

struct CfgWrite {
    std::optional<std::string> bytes;  // the whole new file
    std::string refusal;               // why not, when there are no bytes
};

// `existing` is the file's bytes, or nothing when there is no file yet. `groups` are
// admin_groups.cfg's when it is beside the file; without them the groups are not checked.
CfgWrite AddAdminToAdminsCfg(const std::optional<std::string>& existing, const NewCfgAdmin& admin,
                             const std::optional<ServerGroups>& groups);

}  // namespace velmarot
