/*
 * Runs the event loop around one Form1, whose end request is connected to endProgram before it is
 * shown.
 */
#include "common/application.h"
#include "common/programend.h"
#include "test/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication(application);
    Form1 window;
    QObject::connect(&window, &Form1::endRequested, &application, &endProgram);
    window.show();
    return application.exec();
}
