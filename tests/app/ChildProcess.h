// Starting and ending the processes an end-to-end test needs: the X server and the program.
// POSIX only, as these tests run only where there is an X server to start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace velmarot::testing {

class ChildProcess {
public:
    // Starts the program with the arguments, in the folder, with extra environment entries.
    ChildProcess(const std::vector<std::string>& command, const std::string& folder,
                 const std::vector<std::string>& environment, int outputPipe = -1);
    ~ChildProcess();  // ends the process if it is still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code once it has ended by itself within the time, or -1.
    int WaitForExit(int seconds);
    bool Running();

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// An X server of the test's own: Xvfb on a free display number, ended with the test.
class XServer {
public:
    XServer();
    const std::string& display() const { return display_; }

private:
    std::string display_;
    std::unique_ptr<ChildProcess> server_;
};

}  // namespace velmarot::testing
