// The terminal on POSIX systems: the bytes as they are, and the echo turned off while a secret
// line is typed, turned back on however the reading ends.
#include "cli/Console.h"

#include <csignal>
#include <cstdio>

#include <termios.h>
#include <unistd.h>

namespace velmarot::cli {
namespace {

void WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0)
            return;  // a closed pipe: nothing more can be said
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The terminal's settings while the echo is off, for a signal that ends the program then.
struct termios savedTerminal;
volatile std::sig_atomic_t echoOff = 0;

void RestoreEchoAndDie(int signal)
{
    if (echoOff)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::optional<std::string> ReadLine()
{
    return ReadLineBy([](char& c) { return ::read(STDIN_FILENO, &c, 1) == 1; });
}

}  // namespace

void WriteOut(std::string_view text)
{
    WriteAll(STDOUT_FILENO, text);
}

void WriteError(std::string_view text)
{
    WriteAll(STDERR_FILENO, text);
}

std::optional<std::string> ReadSecretLine(const std::string& prompt)
{
    if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return ReadLine();
    struct termios silent = savedTerminal;
    silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
    silent.c_lflag |= ECHONL;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP})
        std::signal(signal, RestoreEchoAndDie);
    echoOff = 1;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    WriteError(prompt);  // only once nothing typed is shown
    std::optional<std::string> line = ReadLine();
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    echoOff = 0;
    return line;
}

std::vector<std::string> Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace velmarot::cli
