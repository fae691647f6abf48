// The program's terminal: its output and error streams, and a secret line from its input. The
// texts are UTF-8; cli/posix and cli/windows each write and read them as their platform wants
// (a Windows console gets UTF-16, anything redirected gets the bytes).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmarot::cli {

void WriteOut(std::string_view text);
void WriteError(std::string_view text);

// A line of the standard input without its line end, nothing at its end. On a terminal the
// prompt goes to the error stream and what is typed is not shown.
std::optional<std::string> ReadSecretLine(const std::string& prompt);

// One line read a byte at a time by `readByte(char&)`, false at the input's end: without its LF
// or CR LF; nothing when the input ended before any byte.
template <typename ReadByte>
std::optional<std::string> ReadLineBy(ReadByte readByte)
{
    std::string line;
    bool any = false;
    for (char c = 0; readByte(c);) {
        any = true;
        if (c == '\n')
            break;
        line += c;
    }
    if (!any)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

}  // namespace velmarot::cli
