// Starting the program with pipes or a pseudo-terminal and reading until it ends.
#include "CliProgram.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmarot::testing {
namespace {

// Runs in the forked child and never returns. _exit skips the exit handlers and stdio buffers
// copied from the test process, which would otherwise print its pending output twice. A folder
// that cannot be entered gives status 126, a program that cannot be started 127.
[[noreturn]] void Exec(const std::vector<std::string>& command, const std::string& folder)
{
    // Done before the exec, so relative file names among the arguments are resolved in the test's
    // folder.
    if (::chdir(folder.c_str()) != 0)
        ::_exit(126);
    // The pointers lead into the strings of `command`, which must stay alive and unchanged until
    // execvp; the list must end in a null pointer.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// Puts the line together from the outside in: the prefix, then Wine if it is used, then the
// program, then its arguments.
std::vector<std::string> Command(const std::vector<std::string>& prefix, const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = prefix;
    for (const std::string& word : ProgramCommand())
        command.push_back(word);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// Waits for the child to end. A child killed by a signal gives -1, which no real exit code can be,
// so a crash is not taken for a refusal.
int Status(pid_t pid)
{
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so EINTR means waiting
    // again.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads both pipes until both are closed, so neither fills while the other is read.
void ReadBoth(int out, int err, Ran& ran)
{
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* into[2] = {&ran.out, &ran.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            throw std::runtime_error("poll failed");
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not just POLLIN: a pipe closed with nothing left in it may report
            // only POLLHUP, and the read below is what finds its end.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(fds[i].fd);
                // poll skips entries with a negative descriptor, so the closed pipe is left out
                // while the other is still read.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

std::vector<std::string> ProgramCommand()
{
#ifdef VELMAROT_CLI_EXE
    // The program's path becomes the first argument of wine, which execvp finds on the PATH.
    return {"wine", VELMAROT_CLI_EXE};
#else
    return {VELMAROT_CLI_PROGRAM};
#endif
}

bool UnderWine()
{
#ifdef VELMAROT_CLI_EXE
    return true;
#else
    return false;
#endif
}

Ran RunCli(const std::vector<std::string>& arguments, const std::string& folder, const std::string& input,
           const std::vector<std::string>& prefix)
{
    // O_CLOEXEC closes the child's copies of the pipe ends at the exec, while those that dup2 puts
    // on 0, 1 and 2 stay open. Without it the program would itself hold the write end of its input
    // and never see that input end.
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const std::vector<std::string> command = Command(prefix, arguments);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        Exec(command, folder);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The input is small: it fits the pipe, and closing it ends the program's reading.
    if (!input.empty() && ::write(in[1], input.data(), input.size()) < 0)
        throw std::runtime_error("write to the program failed");
    ::close(in[1]);
    Ran ran;
    // Ends because the parent closed its own write ends above; while one stayed open here, the
    // read would never report the end.
    ReadBoth(out[0], err[0], ran);
    // Waited for after the reading: a program blocked on a full pipe would never exit.
    ran.status = Status(pid);
    return ran;
}

Ran RunCliInTerminal(const std::vector<std::string>& arguments, const std::string& folder, const std::string& prompt,
                     const std::string& typed)
{
    const std::vector<std::string> command = Command({}, arguments);
    int terminal = -1;
    // The child gets the terminal as its input, output and error stream together, so everything it
    // prints lands in ran.out and ran.err stays empty.
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0)
        throw std::runtime_error("forkpty failed");
    if (pid == 0)
        Exec(command, folder);
    Ran ran;
    bool typedIt = false;
    for (;;) {
        char buffer[4096];
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            break;  // EIO once the program has ended and closed the terminal
        ran.out.append(buffer, static_cast<std::size_t>(got));
        // Searched for in all the output so far, since the prompt may arrive split between two
        // reads. It stays there once found, so typedIt keeps the answer from being typed again.
        if (!typedIt && ran.out.find(prompt) != std::string::npos) {
            // The Return key sends \r, which a terminal in its default mode hands to the program
            // as a line end.
            const std::string keys = typed + "\r";
            if (::write(terminal, keys.data(), keys.size()) < 0)
                throw std::runtime_error("typing failed");
            typedIt = true;
        }
    }
    ::close(terminal);
    ran.status = Status(pid);
    return ran;
}

const std::vector<RefusedWrite>& RefusedRenameAndFlush()
{
    // Each refusal names the several system calls that can do the same job, so it works whichever
    // one the program ends up making. The reasons are in Russian, the tests' system language.
    static const std::vector<RefusedWrite> refusals = {
        {"ReadOnlyDisk", {"-e", "trace=rename,renameat,renameat2", "-e", "inject=rename,renameat,renameat2:error=EROFS"},
         "диск доступен только для чтения"},
        {"FullDisk", {"-e", "trace=fsync,fdatasync", "-e", "inject=fsync,fdatasync:error=ENOSPC"}, "на диске нет места"},
    };
    return refusals;
}

std::vector<std::string> UnderStrace(const RefusedWrite& refusal)
{
    // The leak check cannot run under a tracer.
    std::vector<std::string> prefix = {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", "/dev/null"};
    // The refusal's options go last, right before the program that Command adds. -f follows child
    // processes, and -o /dev/null keeps strace's own lines out of the program's error stream.
    prefix.insert(prefix.end(), refusal.strace.begin(), refusal.strace.end());
    return prefix;
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    // In the order the directory gives them, which is not specified, so callers must not rely on
    // it. Subfolders are named but not entered.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace velmarot::testing

#ifdef VELMAROT_CLI_EXE
namespace velmarot::testing {
namespace {

// One Wine prefix in a temporary folder for the whole program, quiet, ended with it.
class WinePrefix : public ::testing::Environment {
public:
    // GoogleTest calls this once before the first test; the variables set here are inherited by
    // each program started later.
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X's.
        char folder[] = "/tmp/velmarot-cli-wine.XXXXXX";
        if (::mkdtemp(folder) == nullptr)
            throw std::runtime_error("no folder for the Wine prefix");
        prefix_ = folder;
        ::setenv("WINEPREFIX", prefix_.c_str(), 1);
        ::setenv("WINEDEBUG", "-all", 1);
        ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
        ::unsetenv("DISPLAY");
        // wineserver -w waits for the server to finish, so the new prefix is complete before a
        // test uses it.
        if (std::system("wineboot -i >/dev/null 2>&1 && wineserver -w") != 0)
            throw std::runtime_error("wineboot failed");
    }
    void TearDown() override
    {
        if (std::system("wineserver -k >/dev/null 2>&1") != 0) {
            // nothing of the prefix was running any more
        }
        std::filesystem::remove_all(prefix_);
    }

private:
    std::string prefix_;
};

// GoogleTest takes ownership of the environment and deletes it. The variable is there so that the
// call runs during static initialization, before the tests start.
const auto* const prefix = ::testing::AddGlobalTestEnvironment(new WinePrefix);

}  // namespace
}  // namespace velmarot::testing
#endif
