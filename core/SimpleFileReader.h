// The reader of admins_simple.ini that reads it exactly as SourceMod's admin-flatfile plugin
// does, byte for byte, and says what in it SourceMod would read other than as meant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServerFacts.h"

namespace velmarot {

// What one line did to its admin, in the order SourceMod applies it. SourceMod keeps the admins of
// admins.cfg and of this file in one cache, so the same lines change an admin admins.cfg made.
struct SimpleLineChange {
    int line = 0;
    std::optional<std::uint32_t> immunity;  // set by the number the flags field starts with, or by "$"
    std::string flags;                      // the letters it added
    std::optional<std::string> group;       // the group it joined, which raises the immunity
    std::optional<std::string> password;    // the third field, when there was one
    bool operator==(const SimpleLineChange&) const = default;
};

struct ServerAdmin {
    AuthMethod method = AuthMethod::Name;
    std::string identity;  // what is bound: the Steam key "Y:Z", the address, the name
    std::string written;   // the identity field as the file first gave it (at most 63 bytes)
    std::uint32_t immunity = 0;
    std::string flags;  // letters a to t and z, each once, in order
    std::vector<std::string> groups;
    bool hasPassword = false;
    std::string password;  // as SourceMod keeps it, to compare; no report shows it
    std::vector<int> lines;  // every line, as an editor numbers them, that made or changed it
    std::vector<SimpleLineChange> changes;  // admins_simple.ini's lines: each one's own part
    bool operator==(const ServerAdmin&) const = default;
};

struct ReadProblem {
    int line = 0;  // as a text editor shows it: 1 + the LFs before it
    std::string text;
    bool loggedBySourceMod = false;  // it goes to SourceMod's error log, with a wrong line number
    bool operator==(const ReadProblem&) const = default;
};

struct ReadContext {
    ServerSystem system = ServerSystem::Linux;
    // admin_groups.cfg's groups when it is beside the file; without it groups are not checked.
    std::optional<ServerGroups> groups;
};

struct SimpleFileReading {
    std::vector<ServerAdmin> admins;  // in the order SourceMod made them
    std::vector<ReadProblem> problems;  // by line
};

SimpleFileReading ReadSimpleFile(std::string_view bytes, const ReadContext& context);

// The Linux server's admins, and the problems of both systems: one only one of them has says so.
SimpleFileReading ReadSimpleFileForBoth(std::string_view bytes, const std::optional<ServerGroups>& groups);

// What an admin ends up with, as the reports say it: immunity, flags, groups, whether it has a
// password.
std::string AdminOutcomeText(const ServerAdmin& admin);

// The check window's text: how many admins, the problems by line, then each admin on a line.
std::string ReportText(const SimpleFileReading& reading);

}  // namespace velmarot
