// Times the main window's handlers on the shown window: the start, the next
// question, the check with a right and with a wrong answer, the exit to the
// grade screen, a full repaint, and the opening of each reference window.
// Every round is a whole test on a fresh window, as a pupil's run would be,
// so each picture is drawn on its first show here too.
//
//   bench-handlers [ROUNDS]

#include "bench/samples.h"

#include "formhelpers.h"
#include "modalboxcatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Collects durations in milliseconds under a name and prints one line per name. The name is the
// only link between a measurement, its earlier runs and its goal.
class Timings
{
public:
    // Runs `action` once on a settled event queue and records its time.
    void time(const std::string &name, const std::function<void()> &action)
    {
        // Events left by the previous step are handled before the clock starts, so they are not
        // charged to this one. Likewise, what `action` itself only queues is not in its figure.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        action();
        // Nanoseconds become milliseconds: 2500000 gives 2.5.
        record(name, double(timer.nsecsElapsed()) / 1e6);
    }

    void record(const std::string &name, double ms)
    {
        // Must come before series[name], which creates the entry and would make every name look
        // known.
        if (!series.count(name))
            order.push_back(name);
        series[name].push_back(ms);
    }

    void print(const std::map<std::string, double> &goals) const
    {
        std::printf("  %-44s %8s %8s %8s %6s\n", "", "median", "max", "first", "runs");
        for (const std::string &name : order) {
            const std::vector<double> &values = series.at(name);
            const Summary summary = summarize(values);
            std::string verdict;
            // A name without a goal, such as the yardstick, gets an empty verdict.
            if (const auto goal = goals.find(name); goal != goals.end()) {
                // Only the median is judged, and equality passes: a median of 0.8 with a maximum
                // of 5 is within a goal of 1.
                const char *how = summary.median <= goal->second ? "within" : "MISSES";
                char text[64];
                std::snprintf(text, sizeof text, "%s the goal of %g ms", how, goal->second);
                verdict = text;
            }
            // A name enters `order` together with its first value, so front() has something to
            // return: the earliest run, shown apart from the median.
            std::printf("  %-44s %8.3f %8.3f %8.3f %6zu  %s\n", name.c_str(), summary.median, summary.max,
                        values.front(), summary.count, verdict.c_str());
        }
    }

private:
    std::vector<std::string> order;
    // The map sorts by name, so `order` keeps the sequence of first use for printing.
    std::map<std::string, std::vector<double>> series;
};

// Hidden windows are left out, so comparing two of these sets shows which windows a click brought
// up.
std::set<QWidget *> shownTopLevels()
{
    std::set<QWidget *> shown;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            shown.insert(window);
    }
    return shown;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // atoi() gives 0 for text that is no number, and max() lifts that and negative values to 1.
    // Without an argument 20 rounds run.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    ModalBoxCatcher catcher; // a notice here would mean the script went wrong
    Timings timings;
    int referenceWindowsOpened = 0;

    for (int round = 0; round < rounds; ++round) {
        Form1 form;
        // Each round gets its own order of questions, and a repeated run of the program gets the
        // same ones.
        form.setSeed(quint32(1000 + round));
        if (!showAndActivate(form)) {
            std::fprintf(stderr, "the window did not open\n");
            return 1;
        }
        timings.time("repaint(), before the start", [&] { form.repaint(); });
        timings.time("start (order drawn, first picture)", [&] { command(form, 1)->click(); });

        for (int number = 1; number <= 30; ++number) {
            timings.time("repaint(), during a question", [&] { form.repaint(); });
            // Odd questions are answered right, even ones wrong: 15 of each per round, so 20
            // rounds give 300 runs of either check.
            const bool right = number % 2 == 1;
            // Filling in the answer stays outside the timed part.
            putAnswer(form, answerFor(form, right));
            timings.time(right ? "check, right answer" : "check, wrong answer", [&] { command(form, 2)->click(); });
            if (number < 30)
                timings.time("next question", [&] { command(form, 4)->click(); });
        }
        timings.time("exit to the grade screen", [&] { command(form, 3)->click(); });
        timings.time("repaint(), grade screen", [&] { form.repaint(); });

        for (int number = 5; number <= 7; ++number) {
            const std::set<QWidget *> before = shownTopLevels();
            const std::string name = "open reference window (Command" + std::to_string(number) + ")";
            timings.time(name, [&] { command(form, number)->click(); });
            const std::string repaintName = "  repaint() of the Command" + std::to_string(number) + " window";
            // The set is a copy made before the loop, so closing windows inside it does not
            // disturb the iteration.
            for (QWidget *window : shownTopLevels()) {
                if (before.count(window))
                    continue;
                ++referenceWindowsOpened;
                // A window that is not exposed in time gets no repaint figure, though it still
                // counts as opened.
                if (QTest::qWaitForWindowExposed(window))
                    timings.time(repaintName, [&] { window->repaint(); });
                window->close();
            }
            // processEvents() leaves deferred deletions alone, so windows that closing marked for
            // deletion are destroyed here, before the next snapshot.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        // What any new top-level window costs on this platform, for reading
        // the figures of the reference windows.
        auto bare = std::make_unique<QWidget>();
        bare->resize(400, 300);
        // Only show() is timed; creating and destroying the widget fall outside.
        timings.time("yardstick: a bare top-level QWidget shown", [&] { bare->show(); });
        bare.reset();
    }

    std::printf("Handlers on the shown window: platform %s, %d rounds of a whole test, ms\n",
                qPrintable(QGuiApplication::platformName()), rounds);
    // Goals in milliseconds. The keys must match the names given to time() to the letter, leading
    // spaces included, or the line prints without a verdict.
    const std::map<std::string, double> goals{
        {"start (order drawn, first picture)", 1},
        {"next question", 1},
        {"check, right answer", 1},
        {"check, wrong answer", 1},
        {"exit to the grade screen", 1},
        {"open reference window (Command5)", 1},
        {"open reference window (Command6)", 1},
        {"open reference window (Command7)", 1},
        {"repaint(), before the start", 16},
        {"repaint(), during a question", 16},
        {"repaint(), grade screen", 16},
        {"  repaint() of the Command5 window", 16},
        {"  repaint() of the Command6 window", 16},
        {"  repaint() of the Command7 window", 16},
    };
    timings.print(goals);
    // Three buttons are clicked per round, so 20 rounds make 60 clicks.
    std::printf("  reference windows opened: %d of %d clicks\n", referenceWindowsOpened, 3 * rounds);
    if (!catcher.seen.isEmpty())
        std::printf("  WARNING: %lld notices were shown, the figures include them\n",
                    static_cast<long long>(catcher.seen.size()));
    // Missed goals and notices show only in the printed text; the status is 1 just when a window
    // did not open.
    return 0;
}
