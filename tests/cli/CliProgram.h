// Running the built velmarot-cli as a user or a script would: in a folder, with the standard
// input given, its output and errors caught whole; or on a pseudo-terminal, typing into it. The
// Linux program runs as it is, the Windows one under Wine in a prefix made once for the tests.
#pragma once

#include <string>
#include <vector>

namespace velmarot::testing {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// The program, and what runs it: nothing, or Wine.
std::vector<std::string> ProgramCommand();
bool UnderWine();

// `prefix` goes before the program (strace, say).
Ran RunCli(const std::vector<std::string>& arguments, const std::string& folder, const std::string& input = {},
           const std::vector<std::string>& prefix = {});

// A write the system refuses, made to happen for real: strace injects the error into the
// program's calls of that kind. `reason` is how the program says it.
struct RefusedWrite {
    const char* name;
    std::vector<std::string> strace;
    std::string reason;
};
// A rename refused on a read-only disk, a flush refused on a full one.
const std::vector<RefusedWrite>& RefusedRenameAndFlush();
// The prefix that runs the program under strace with the refusal injected.
std::vector<std::string> UnderStrace(const RefusedWrite& refusal);
// The names of the entries in a folder.
std::vector<std::string> NamesIn(const std::string& folder);

// On a pseudo-terminal: waits for `prompt` in the output, types `typed` and a Return, and gives
// everything the terminal showed.
Ran RunCliInTerminal(const std::vector<std::string>& arguments, const std::string& folder, const std::string& prompt,
                     const std::string& typed);

}  // namespace velmarot::testing
