// Starts the program's window and two yardsticks alternately, each as a whole
// process, and prints how long each took from exec to its first frame and
// how much memory it held at its peak. The yardsticks are a bare window and
// the bare window with one line of text: any window that shows text pays for
// the font system's start as well, so the goals are set against the second,
// and what lies beyond the first is the cost of this window's own content.
//
//   bench-startup RUNS WARM_UPS FORM1_PROGRAM BARE_PROGRAM TEXT_PROGRAM

#include "bench/samples.h"

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// Handed to posix_spawn unchanged, so a variable set for the benchmark also reaches the programs
// it starts.
extern char **environ;

namespace {

// Nanoseconds on the clock that the started programs use for their own moments. CLOCK_MONOTONIC is
// shared by the processes of one system, so a reading taken here can be subtracted from one
// reported by a child. The seconds are widened before the multiplication to keep the product in 64
// bits.
long long monotonicNow()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<long long>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// One start, in milliseconds from the exec, split as the process saw it.
struct Start {
    std::string platform;
    double application = 0; // exec to the QApplication made
    double built = 0;       // then the window built
    double shown = 0;       // then show() called
    double painted = 0;     // then the first frame flushed
    double total = 0;
    double window = 0;      // the window's own part: QApplication made to first frame
    double peakMiB = 0;
};

// Finds a number in the report line by its name. The space before the name and the "=" after it
// make only a whole name match. In "frame platform=xcb app=120 built=300", asking for app finds "
// app=" and atoll reads 120, stopping at the next space. The result is empty when the name is
// absent.
std::optional<long long> field(const std::string &line, const char *name)
{
    const std::string key = std::string(" ") + name + "=";
    const std::size_t at = line.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    return std::atoll(line.c_str() + at + key.size());
}

// Runs the program once, from spawn to exit, and turns its report line into a Start. It blocks
// until the child has ended, so two measured programs never run side by side. The result is empty
// if the pipe or the spawn fails, or if the child ends without a proper report.
std::optional<Start> startOnce(const char *program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they were added: the pipe must become
    // stdout before its original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    char *arguments[] = {const_cast<char *>(program), nullptr};

    pid_t child = 0;
    // Read immediately before the spawn, so that creating the process and loading the program
    // count towards its start.
    const long long exec = monotonicNow();
    const int failed = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end, or read() would never see the end of the pipe
    // when a child dies without writing a line.
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(failed));
        return std::nullopt;
    }

    std::string output;
    char buffer[512];
    pollfd readable{pipeEnds[0], POLLIN, 0};
    // The line may arrive in several pieces, so reading goes on until a newline, the end of the
    // pipe or an error. The limit of 30 seconds applies to each wait afresh, not to the whole
    // loop.
    while (output.find('\n') == std::string::npos && poll(&readable, 1, 30'000) > 0) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, std::size_t(got));
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child. The figure for all children together would give
    // the largest peak so far, and a small program would inherit that of a larger one before it.
    wait4(child, &status, 0, &usage);
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix "frame ". A child ended by a signal or with a non-zero code is refused even if it
    // printed a line.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.rfind("frame ", 0) != 0) {
        std::fprintf(stderr, "%s reported no frame (status %d): %s\n", program, status, output.c_str());
        return std::nullopt;
    }

    const auto ms = [](long long from, long long to) { return double(to - from) / 1e6; };
    const long long application = field(output, "app").value_or(0);
    const long long built = field(output, "built").value_or(0);
    const long long shown = field(output, "shown").value_or(0);
    const long long painted = field(output, "painted").value_or(0);
    Start start;
    // The 9 is the length of "platform="; the name runs from there to the next space.
    const std::size_t platformAt = output.find("platform=") + 9;
    start.platform = output.substr(platformAt, output.find(' ', platformAt) - platformAt);
    // Each step begins where the previous one ended, so these four add up to total, and the last
    // three add up to window. A step from 5,000,000 ns to 12,500,000 ns becomes 7.5 ms.
    start.application = ms(exec, application);
    start.built = ms(application, built);
    start.shown = ms(built, shown);
    start.painted = ms(shown, painted);
    start.total = ms(exec, painted);
    start.window = ms(application, painted);
    start.peakMiB = double(usage.ru_maxrss) / 1024; // ru_maxrss is in KiB on Linux
    return start;
}

struct Series {
    const char *name;
    const char *program;
    std::vector<Start> starts;

    // Collects one figure from all the counted starts; the member pointer chooses which, as in
    // of(&Start::total).
    std::vector<double> of(double Start::*figure) const
    {
        std::vector<double> values;
        for (const Start &start : starts)
            values.push_back(start.*figure);
        return values;
    }
};

void printRow(const char *name, const Summary &summary, const char *unit)
{
    std::printf("  %-34s %9.2f %9.2f %9.2f  %s\n", name, summary.median, summary.min, summary.max, unit);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s RUNS WARM_UPS FORM1_PROGRAM BARE_PROGRAM TEXT_PROGRAM\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int warmUps = std::max(0, std::atoi(argv[2]));
    std::vector<Series> series{{"Form1", argv[3], {}},
                               {"bare QWidget 622x522", argv[4], {}},
                               {"bare QWidget with one label of text", argv[5], {}}};
    const std::size_t count = series.size();

    // In turn, and rotating which goes first every round, so that none gains
    // from a cache another has just warmed.
    for (int round = 0; round < warmUps + runs; ++round) {
        for (std::size_t turn = 0; turn < count; ++turn) {
            Series &current = series[(std::size_t(round) + turn) % count];
            const std::optional<Start> start = startOnce(current.program);
            if (!start)
                return 1;
            if (round >= warmUps)
                current.starts.push_back(*start);
        }
    }

    // A desktop has a session bus; without one, Qt's first accessibility
    // check waits for an attempt to start one, in every program alike.
    const char *bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::printf("Start-up, exec to the first frame: platform %s, %s session bus, %d runs of each after %d warm-ups, "
                "alternating\n",
                series[0].starts.front().platform.c_str(), bus && *bus ? "with a" : "no", runs, warmUps);
    std::printf("  %-34s %9s %9s %9s\n", "", "median", "min", "max");
    for (const Series &current : series) {
        std::printf("%s\n", current.name);
        printRow("exec to first frame", summarize(current.of(&Start::total)), "ms");
        printRow("  exec to QApplication made", summarize(current.of(&Start::application)), "ms");
        printRow("  then window built", summarize(current.of(&Start::built)), "ms");
        printRow("  then show()", summarize(current.of(&Start::shown)), "ms");
        printRow("  then first frame flushed", summarize(current.of(&Start::painted)), "ms");
        printRow("QApplication made to first frame", summarize(current.of(&Start::window)), "ms");
        printRow("peak resident memory (ru_maxrss)", summarize(current.of(&Start::peakMiB)), "MiB");
    }

    const auto ratio = [&](std::size_t of, std::size_t to, double Start::*figure) {
        return summarize(series[of].of(figure)).median / summarize(series[to].of(figure)).median;
    };
    const auto verdict = [](double value, double goal) { return value <= goal ? "within" : "MISSES"; };
    constexpr double timeGoal = 1.25;
    constexpr double memoryGoal = 1.08;
    const double timeRatio = ratio(0, 2, &Start::total);
    const double memoryRatio = ratio(0, 2, &Start::peakMiB);
    std::printf("Form1 / bare with one label, medians: start %.3f (%s the goal of %.2f), peak memory %.3f (%s the goal "
                "of %.2f)\n",
                timeRatio, verdict(timeRatio, timeGoal), timeGoal, memoryRatio, verdict(memoryRatio, memoryGoal),
                memoryGoal);
    std::printf("  the windows' own parts, QApplication made to first frame: %.2f\n", ratio(0, 2, &Start::window));
    std::printf("Form1 / bare, medians: start %.3f, peak memory %.3f, own parts %.2f (beyond the one label: this "
                "window's own content)\n",
                ratio(0, 1, &Start::total), ratio(0, 1, &Start::peakMiB), ratio(0, 1, &Start::window));
    return 0;
}
