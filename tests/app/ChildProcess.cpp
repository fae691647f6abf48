// fork, exec and wait, with a bounded wait and a kill for what does not end.
#include "ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmarot::testing {

// Forks a child that sets up its own folder, environment and standard streams before it execs the
// command, while the parent keeps just the pid. status_ stays -1 until waitpid reaps the child,
// and Running, WaitForExit and the destructor rely on that mark. XServer builds on this: it reads
// the display number from its script's output, then can start openbox on that display.
ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& folder,
                           const std::vector<std::string>& environment, int outputPipe,
                           int errorPipe)
{
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(127);
        // putenv keeps the pointer, not a copy; the strings last in the child's memory until exec.
        for (const std::string& entry : environment) {
            if (entry.front() == '-')
                unsetenv(entry.c_str() + 1);
            else
                putenv(const_cast<char*>(entry.c_str()));
        }
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(outputPipe >= 0 ? outputPipe : devNull, 1);
        if (errorPipe >= 0)
            dup2(errorPipe, 2);
        std::vector<char*> argv;
        for (const std::string& part : command)
            argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached when exec fails; _exit skips the exit handlers and unflushed buffers inherited
        // from the parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    if (Running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
}

bool ChildProcess::Running()
{
    // Once reaped, the pid may belong to another process, so it is neither waited for nor killed
    // again.
    if (pid_ <= 0 || status_ != -1)
        return false;
    const pid_t done = waitpid(pid_, &status_, WNOHANG);
    if (done == 0)
        return true;
    if (done != pid_)
        throw std::runtime_error("waiting for a child process failed");
    return false;
}

int ChildProcess::WaitForExit(int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Asks once more, so an exit during the last sleep still counts.
    if (Running())
        return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

XServer::XServer(WindowManager manager)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"bash", VELMAROT_XVFB_SCRIPT, "serve"}, "",
        std::vector<std::string>{}, fds[1]);
    // With the parent's write end open, read would not see end of file if the script died.
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    // The 20 seconds bound the wait for each byte, not the whole number; "99\n" gives display
    // ":99".
    while (poll(&wait, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start (is it installed? scripts/install-deps test)");
    display_ = ":" + number;
    if (manager == WindowManager::Openbox) {
        manager_ = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"}, "",
                                                  std::vector<std::string>{"DISPLAY=" + display_});
    }
}

}  // namespace velmarot::testing
