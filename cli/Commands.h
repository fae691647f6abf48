// The program's three commands, each given what its command line said and returning the exit
// status; what they print goes through the terminal of cli/Console.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmarot::cli {

// The exit statuses scripts rely on.
enum ExitStatus : int {
    Done = 0,
    Problems = 1,  // check: the file has problems; add: the file could not be read or written
    Unusable = 2,  // the command line is wrong, or check could not read the file
};

inline constexpr char ProgramName[] = "velmarot-cli";

// One line on the error stream, after the program's name, as command-line programs say it.
void SayError(const std::string& text);

struct CheckRequest {
    std::string file;
    bool json = false;
};
int Check(const CheckRequest& request);

struct AddRequest {
    std::optional<std::string> steam;
    std::optional<std::string> ip;
    std::optional<std::string> name;
    std::optional<std::string> nick;  // admins.cfg's section name
    std::vector<std::string> groups;  // admins.cfg's only
    std::string immunity;
    std::string flags;
    bool replace = false;
    bool dryRun = false;
    std::string file;
};
int Add(const AddRequest& request);

int Convert(const std::string& steamId);

}  // namespace velmarot::cli
