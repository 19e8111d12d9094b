// Not a test: the start-up of one window program against another's, side by
// side on the X display of the environment (scripts/bench-startup.sh runs it
// in an Xvfb of its own). Each round starts both, in turns of order, and
// measures each from its start to the first drawing in its window (the
// DAMAGE extension reports it), then closes the window as a window manager
// does and takes the process's CPU time and peak resident memory from the
// system. Prints the medians and their ratios, the first program's over the
// second's.
// Usage: bench_startup ROUNDS PROGRAM BASELINE

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "e2e/wm_delete.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double toMapMs, toPaintMs, cpuMs, peakRssMb;
};

// The windows of a program that is going away draw errors that do not matter.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline)
{
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
    XNextEvent(display, &event);
    return true;
}

std::optional<Start> StartOnce(Display* display, int damageEvent, const char* program)
{
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return std::nullopt;
    }
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    // Every new top-level window is watched from its creation, before it can
    // be drawn; the first that is mapped is the program's.
    Window shown = 0;
    double toMap = 0, toPaint = -1;
    const auto deadline = started + std::chrono::seconds(30);
    XEvent event;
    while (toPaint < 0 && NextEvent(display, event, deadline)) {
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && !shown) {
            shown = event.xmap.window;
            toMap = MillisecondsSince(started);
        } else if (event.type == damageEvent + XDamageNotify &&
                   reinterpret_cast<XDamageNotifyEvent&>(event).drawable == shown && shown) {
            toPaint = MillisecondsSince(started);
        }
    }
    if (shown)
        SendWmDelete(display, shown);
    int status = 0;
    rusage usage{};
    if (toPaint < 0)
        kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
    if (toPaint < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: %s\n", program,
                     toPaint < 0 ? "no window was drawn within 30 s" : "did not exit with 0");
        return std::nullopt;
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return Start{toMap, toPaint, ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Field>
void PrintRatio(const char* what, const char* unit, const std::vector<Start>& a, const std::vector<Start>& b,
                Field field)
{
    std::vector<double> x, y;
    for (const Start& s : a)
        x.push_back(s.*field);
    for (const Start& s : b)
        y.push_back(s.*field);
    const double mx = Median(x), my = Median(y);
    std::printf("%-28s %8.1f %s against %8.1f %s: %.3fx\n", what, mx, unit, my, unit, mx / my);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const char* programs[2] = {argv[2], argv[3]};
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "bench_startup: no X display with the DAMAGE extension\n");
        return 1;
    }
    int major = 1, minor = 1;
    XDamageQueryVersion(display, &major, &minor);
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<Start> starts[2];
    for (int round = 0; round < rounds; ++round)
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2;
            const auto start = StartOnce(display, damageEvent, programs[which]);
            if (!start)
                return 1;
            starts[which].push_back(*start);
        }
    const auto name = [](const char* path) {
        return std::string(path).substr(std::string(path).find_last_of('/') + 1);
    };
    std::printf("%s against %s, medians of %d starts each:\n", name(programs[0]).c_str(), name(programs[1]).c_str(),
                rounds);
    PrintRatio("start-up, to the first paint", "ms", starts[0], starts[1], &Start::toPaintMs);
    PrintRatio("  to the window's mapping", "ms", starts[0], starts[1], &Start::toMapMs);
    PrintRatio("CPU time, start to exit", "ms", starts[0], starts[1], &Start::cpuMs);
    PrintRatio("peak resident memory (RSS)", "MB", starts[0], starts[1], &Start::peakRssMb);
    XCloseDisplay(display);
    return 0;
}
