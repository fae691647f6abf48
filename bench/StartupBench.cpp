// Starts a program and its floors (bare windows of the same face) in turn, many rounds, on the X
// display named by DISPLAY, and measures the time from starting the process to its settled first
// paint: the first window's pixels, read back from the X server, reach their final state and stay
// there. Peak resident memory is sampled after that. Prints the medians, and for each floor the
// median and spread of the per-round ratios of the program to it.
//   velmarot_startup_bench RUNS PROGRAM FLOOR [FLOOR...]
// It ends only the processes it started.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Pixels that stay as they are this long are taken as the window's final state.
constexpr auto SettlePeriod = std::chrono::milliseconds(400);

struct Sample {
    double milliseconds = -1;
    long peakKilobytes = -1;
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

// The first top-level window mapped; 0 when none comes in time.
Window WaitForFirstMap(Display* display, Clock::time_point deadline)
{
    pollfd wait{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return event.xmap.window;
        }
        poll(&wait, 1, 2);
    }
    return 0;
}

// The window's pixels as the X server holds them; empty while it cannot be read.
std::string Pixels(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return {};
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return bytes;
}

bool Blank(const std::string& pixels)
{
    return std::all_of(pixels.begin(), pixels.end(), [](char c) { return c == 0; });
}

// The moment the window's pixels last changed before staying put for the settle period; the
// window as the server first shows it (all black) does not count as painted.
Clock::time_point WaitForSettledPaint(Display* display, Window window, Clock::time_point deadline)
{
    std::string last;
    auto changed = Clock::now();
    while (Clock::now() < deadline) {
        std::string now = Pixels(display, window);
        if (now != last) {
            last = std::move(now);
            changed = Clock::now();
        } else if (!Blank(last) && Clock::now() - changed >= SettlePeriod) {
            return changed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return {};
}

Sample RunOnce(Display* display, const char* program, const std::string& folder)
{
    XSync(display, True);  // forget what earlier runs left in the queue
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::seconds(30);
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
    Sample sample;
    if (const Window window = WaitForFirstMap(display, deadline)) {
        const auto painted = WaitForSettledPaint(display, window, deadline);
        if (painted != Clock::time_point{}) {
            sample.milliseconds = std::chrono::duration<double, std::milli>(painted - start).count();
            sample.peakKilobytes = PeakResidentKilobytes(pid);
        }
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return sample;
}

template <typename T>
T Quantile(std::vector<T> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

const char* BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

void PrintRatios(const char* what, const std::vector<double>& ratios)
{
    std::printf("  %-12s ratio median %.3f, quartiles %.3f to %.3f\n", what, Quantile(ratios, 0.5),
                Quantile(ratios, 0.25), Quantile(ratios, 0.75));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM FLOOR [FLOOR...]\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::vector<const char*> programs(argv + 2, argv + argc);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The pointer in a corner, over no window: a control under it would light up once the
    // program sees the pointer, a change of pixels that has nothing to do with starting.
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 0, 0);
    XSync(display, False);
    // The programs run in a folder of their own, so nothing they might write lands here.
    const char* temp = std::getenv("TMPDIR");
    std::string pattern = std::string(temp != nullptr && *temp != '\0' ? temp : "/tmp") + "/velmarot-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern.data());

    const std::size_t n = programs.size();
    std::vector<std::vector<Sample>> samples(n);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < n; ++k) {  // each round starts with another program
            const std::size_t which = (static_cast<std::size_t>(round) + k) % n;
            const Sample s = RunOnce(display, programs[which], folder);
            if (s.milliseconds < 0) {
                std::fprintf(stderr, "%s painted no window\n", programs[which]);
                return 1;
            }
            samples[which].push_back(s);
        }
    }
    std::printf("rounds: %d, settled after %lld ms unchanged\n", rounds,
                static_cast<long long>(SettlePeriod.count()));
    for (std::size_t p = 0; p < n; ++p) {
        std::vector<double> time;
        std::vector<long> memory;
        for (const Sample& s : samples[p]) {
            time.push_back(s.milliseconds);
            memory.push_back(s.peakKilobytes);
        }
        std::printf("%s: settled first paint %.1f ms, peak memory %ld KiB (medians)\n", BaseName(programs[p]),
                    Quantile(time, 0.5), Quantile(memory, 0.5));
    }
    for (std::size_t floor = 1; floor < n; ++floor) {
        std::vector<double> time, memory;
        for (int round = 0; round < rounds; ++round) {
            const Sample& program = samples[0][static_cast<std::size_t>(round)];
            const Sample& bare = samples[floor][static_cast<std::size_t>(round)];
            time.push_back(program.milliseconds / bare.milliseconds);
            memory.push_back(static_cast<double>(program.peakKilobytes) / static_cast<double>(bare.peakKilobytes));
        }
        std::printf("against %s:\n", BaseName(programs[floor]));
        PrintRatios("first paint", time);
        PrintRatios("peak memory", memory);
    }
    XCloseDisplay(display);
    rmdir(folder.c_str());
    return 0;
}
