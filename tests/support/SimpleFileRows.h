// What SourceMod makes of admins_simple.ini's bytes, row by row: the bytes in, the admins and the
// problems out, from how the server reads the file (fgets pieces, comments, fields, the identity's
// kind, the flags field, the merge) and what it takes in silence. The reader's tests and the
// command line's both hold their output against it.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/ServerFacts.h"
#include "core/SimpleFileReader.h"

namespace velmarot::testing {

struct AdminOut {
    AuthMethod method;
    std::string identity;  // what is bound: the Steam key, the address, the name
    std::uint32_t immunity;
    std::string flags;
    std::optional<std::string> password = std::nullopt;
    std::vector<std::string> groups = {};
    std::vector<int> lines = {1};
};

// A problem is known by its line, whether SourceMod logs it, and a piece of its text that says
// which problem it is.
struct ProblemOut {
    int line;
    bool logged;
    std::string says;
};

struct SimpleFileRow {
    const char* name;
    std::string bytes;
    std::vector<AdminOut> admins;  // in the order SourceMod first binds them
    std::vector<ProblemOut> problems = {};
    ServerSystem system = ServerSystem::Linux;
    bool withGroups = false;  // read with the stock admin_groups.cfg beside
};

inline void PrintTo(const SimpleFileRow& row, std::ostream* out)
{
    *out << row.name;
}

const std::vector<SimpleFileRow>& SimpleFileRows();

// The stock admin_groups.cfg's groups, and the file's bytes as SourceMod ships it in short.
ServerGroups StockGroups();
std::string StockGroupsFile();

}  // namespace velmarot::testing
