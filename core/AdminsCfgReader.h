// The reader of admins.cfg as SourceMod's admin-flatfile plugin reads it: each subsection of a
// top-level "Admins" is one admin, made at its closing brace from its auth, identity, password,
// groups, flags and immunity, and merged with an admin of the same identity; and the traps the
// plugin leaves silent, each named at its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SimpleFileReader.h"
#include "core/SmcReader.h"

namespace velmarot {

inline constexpr char AdminsCfgName[] = "admins.cfg";
inline constexpr char AdminsSectionName[] = "Admins";

// What became of one admin's section.
enum class SectionFate {
    Made,            // a new admin
    Merged,          // changed an admin an earlier section made
    NotMade,         // its auth or identity is missing or empty
    BindFailed,      // the server could not bind it, and ignores every section after it
    Ignored,         // after a section whose bind failed
    CutBySyntaxError // the file's syntax error came before its closing brace
};

// One admin's section as SourceMod takes its keys (values at most 63 bytes; the last auth,
// identity, password and immunity count; groups and flags add up).
struct AdminsCfgSection {
    std::string name;
    std::string auth;
    std::string identity;
    std::string password;
    std::vector<std::string> groups;  // every group key, known or not, in file order
    std::string flags;                // the flags keys' values, joined
    std::optional<std::string> immunity;
    int line = 0;  // the line of its name, as an editor numbers them
    SectionFate fate = SectionFate::Made;
    bool operator==(const AdminsCfgSection&) const = default;
};

struct AdminsCfgReading {
    std::vector<ServerAdmin> admins;        // in the order SourceMod made them
    std::vector<AdminsCfgSection> sections; // every admin section, in file order
    std::vector<ReadProblem> problems;      // by line
    std::optional<SmcError> syntaxError;
};

AdminsCfgReading ReadAdminsCfg(std::string_view bytes, const ReadContext& context);


}  // namespace velmarot
