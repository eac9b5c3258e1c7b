// The program's start as main.cpp makes it, with its first frame reported.

#include "bench/starttimeline.h"
#include "common/application.h"
#include "common/programend.h"
#include "test/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    StartTimeline timeline;
    prepareApplication(application);
    Form1 window;
    QObject::connect(&window, &Form1::endRequested, &application, &endProgram);
    timeline.show(&window);
    return application.exec();
}
