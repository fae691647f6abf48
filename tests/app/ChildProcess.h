// Starting and ending the processes an end-to-end test needs: the X server and the program.
// POSIX only, as these tests run only where there is an X server to start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>

namespace velmarot::testing {

class ChildProcess {
public:
    // Starts the program with the arguments, in the folder, with extra environment entries
    // ("NAME=value" sets, "-NAME" removes). Its output and errors go to the pipes given, or
    // nowhere.
    ChildProcess(const std::vector<std::string>& command, const std::string& folder,
                 const std::vector<std::string>& environment, int outputPipe = -1,
                 int errorPipe = -1);
    ~ChildProcess();  // ends the process if it is still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code once it has ended by itself within the time, or -1 (also for a process
    // ended by a signal). Throws when waiting itself fails, which fails the test.
    int WaitForExit(int seconds);
    bool Running();
    bool EndedBySignal() const { return status_ != -1 && WIFSIGNALED(status_); }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// An X server of the test's own, started by the project's one routine for it (scripts/xvfb) on a
// free display number, ended with the test; optionally with a window manager on it.
class XServer {
public:
    enum class WindowManager { None, Openbox };
    explicit XServer(WindowManager manager = WindowManager::None);
    const std::string& display() const { return display_; }

private:
    std::string display_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> manager_;
};

}  // namespace velmarot::testing
