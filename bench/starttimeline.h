#pragma once

#include <QObject>

class QWidget;

// The moments of one process's start, reported on stdout once the window's
// first frame has been painted and flushed to an exposed window, after which
// the application quits. The line reads
//   frame platform=<name> app=<ns> built=<ns> shown=<ns> painted=<ns>
// with CLOCK_MONOTONIC times, the clock the benchmark's driver reads before
// it starts the process, so the driver can split the start into its steps.
class StartTimeline : public QObject
{
public:
    StartTimeline();

    // Call once the window is built: notes the moment, watches the window's
    // paints, shows it and notes that moment too.
    void show(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    qint64 applicationReady = 0;
    qint64 built = 0;
    qint64 shown = 0;
    QWidget *window = nullptr;
    bool reportQueued = false;
};
