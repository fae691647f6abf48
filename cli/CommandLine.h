// The command line: the commands, their options and their Russian help, parsed by CLI11, and
// what the program says when it cannot follow it.
#pragma once

#include <string>
#include <vector>

namespace velmarot::cli {

// Parses the arguments after the program's name and runs the command they name; the exit status.
int Run(const std::vector<std::string>& arguments);

}  // namespace velmarot::cli
