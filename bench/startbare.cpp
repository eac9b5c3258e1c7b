// The yardstick for the program's start: an empty top-level window of the
// main window's client size, with its first frame reported.

#include "bench/starttimeline.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    StartTimeline timeline;
    QWidget window;
    window.resize(622, 522);
    timeline.show(&window);
    return application.exec();
}
