#include "bench/starttimeline.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNow()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

// Made right after the QApplication, so its birth is the application's.
StartTimeline::StartTimeline() : applicationReady(monotonicNow())
{
    // A window that never paints must not hang the driver.
    QTimer::singleShot(20'000, this, [] {
        std::fputs("no frame within 20 s\n", stderr);
        QCoreApplication::exit(1);
    });
}

void StartTimeline::show(QWidget *watched)
{
    built = monotonicNow();
    window = watched;
    window->installEventFilter(this);
    window->show();
    shown = monotonicNow();
}

bool StartTimeline::eventFilter(QObject *watched, QEvent *event)
{
    // The window's own paint event opens the frame; the children follow in
    // the same pass and the flush after it. A queued call runs once that
    // whole pass is over. A paint into a window not yet on the screen shows
    // nothing, so it does not count.
    if (watched == window && event->type() == QEvent::Paint && !reportQueued && window->windowHandle()
        && window->windowHandle()->isExposed()) {
        reportQueued = true;
        QMetaObject::invokeMethod(this, &StartTimeline::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void StartTimeline::report()
{
    const qint64 painted = monotonicNow();
    std::printf("frame platform=%s app=%lld built=%lld shown=%lld painted=%lld\n",
                qPrintable(QGuiApplication::platformName()), static_cast<long long>(applicationReady),
                static_cast<long long>(built), static_cast<long long>(shown), static_cast<long long>(painted));
    std::fflush(stdout);
    QCoreApplication::quit();
}
