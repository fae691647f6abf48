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

// On a pseudo-terminal: waits for `prompt` in the output, types `typed` and a Return, and gives
// everything the terminal showed.
Ran RunCliInTerminal(const std::vector<std::string>& arguments, const std::string& folder, const std::string& prompt,
                     const std::string& typed);

}  // namespace velmarot::testing
