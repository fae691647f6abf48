// What the server's other configuration files beside admins_simple.ini tell the program: core.cfg's
// PassInfoVar (whether admin passwords can work at all) and the groups admin_groups.cfg defines,
// each read as SourceMod reads it. The program only reads these files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileSystem.h"
#include "core/ServerFacts.h"
#include "core/SmcReader.h"

namespace velmarot {

struct PassInfoVarReading {
    std::optional<std::string> written;  // the last PassInfoVar value in the file, as written
    std::string key;                     // the setinfo key the server then uses; empty: none
    bool passwordsWork = false;          // a key is set: passwords and name admins can work
    std::optional<SmcError> syntaxError; // the server keeps what came before it
};

// The server takes PassInfoVar from any section of core.cfg (not only "Core"), in exact case; the
// last value counts, except that "_password" is skipped, so it never undoes an earlier value.
PassInfoVarReading ReadPassInfoVar(std::string_view coreCfgBytes, ServerSystem system);

// What the check says about core.cfg for a list that has admins with a password, name admins, or
// both: that they will not work and what to change. Nothing when the server has a password key, or
// when no admin needs one.
std::optional<std::string> PassInfoVarProblem(const PassInfoVarReading& reading, bool passwordAdmins,
                                              bool nameAdmins);

// An `immunity` key naming a group the file does not define: the server logs
// `Unable to find group: "<named>"` for it.
struct UnknownImmunityGroup {
    std::string group;      // the group whose key it is
    std::string named;      // the name it gives, without its leading "@"
    std::size_t line = 0;   // the key's line
    bool operator==(const UnknownImmunityGroup&) const = default;
};

struct GroupDefinitions {
    ServerGroups groups;
    std::vector<UnknownImmunityGroup> unknownImmunityGroups;
    std::optional<SmcError> syntaxError;             // groups and keys before it stay applied
};

// The groups of admin_groups.cfg by the stock admin_levels.cfg's letters.
GroupDefinitions ReadGroupDefinitions(std::string_view adminGroupsBytes, ServerSystem system);

// One file beside admins_simple.ini: nothing when it is not there, otherwise what it says, or why it
// could not be read.
template <typename Reading>
struct FileBeside {
    std::optional<Reading> reading;
    std::optional<FileError> failure;
    bool Present() const { return reading || failure; }
};

struct ServerFolder {
    FileBeside<PassInfoVarReading> coreCfg;
    FileBeside<GroupDefinitions> adminGroups;
};

// What is at `path`: nothing when it is missing (a missing folder too), the failure when it is no
// file that can be read, otherwise its bytes.
FileBeside<std::string> BytesAt(const std::string& path, FileSystem& files);

inline constexpr char CoreCfgName[] = "core.cfg";
inline constexpr char AdminGroupsName[] = "admin_groups.cfg";

// core.cfg and admin_groups.cfg from the folder of `simpleFilePath` (the server's configs folder),
// as a server on `system` reads them.
ServerFolder LookBeside(const std::string& simpleFilePath, FileSystem& files, ServerSystem system);

}  // namespace velmarot
