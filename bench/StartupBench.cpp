// Starts each program in turn, many times, alternating, on the X display named by DISPLAY, and
// measures the time from starting the process to its first window being mapped, and its peak
// resident memory by then. Prints the medians and the ratios of the first program to the second.
//   velmarot_startup_bench RUNS PROGRAM FLOOR
// It ends only the processes it started.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

long PeakResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// Waits for the first MapNotify of a top-level window; false when none comes in time.
bool WaitForFirstMap(Display* display, int seconds)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    pollfd wait{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        poll(&wait, 1, 5);
    }
    return false;
}

Sample RunOnce(Display* display, const char* program, const std::string& folder)
{
    XSync(display, True);  // forget what earlier runs left in the queue
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(devNull, 2);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool mapped = WaitForFirstMap(display, 20);
    const auto end = Clock::now();
    // What it holds right after it first shows, and a moment later once the first paint is done.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long peak = PeakResidentKilobytes(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!mapped)
        return {-1, -1};
    return {std::chrono::duration<double, std::milli>(end - start).count(), peak};
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM FLOOR\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The programs run in a folder of their own, so nothing they might write lands here.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmarot-bench-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());

    std::vector<double> time[2];
    std::vector<long> memory[2];
    const char* programs[2] = {argv[2], argv[3]};
    for (int i = 0; i < runs; ++i) {
        for (int which : {i % 2, 1 - i % 2}) {  // alternate who goes first
            const Sample s = RunOnce(display, programs[which], folder);
            if (s.milliseconds < 0) {
                std::fprintf(stderr, "%s showed no window\n", programs[which]);
                return 1;
            }
            time[which].push_back(s.milliseconds);
            memory[which].push_back(s.peakKilobytes);
        }
    }
    const double t0 = Median(time[0]), t1 = Median(time[1]);
    const long m0 = Median(memory[0]), m1 = Median(memory[1]);
    std::printf("runs each:            %d\n", runs);
    std::printf("start-up, median:     program %.1f ms, floor %.1f ms, ratio %.3f\n", t0, t1, t0 / t1);
    std::printf("peak memory, median:  program %ld KiB, floor %ld KiB, ratio %.3f\n", m0, m1,
                static_cast<double>(m0) / static_cast<double>(m1));
    XCloseDisplay(display);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
