#include "common/programend.h"

#include <QApplication>
#include <QWidget>

void endProgram()
{
    // Hiding rather than close(): a close event could be refused, and the
    // end must not depend on what a window thinks of it.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    QCoreApplication::exit(0);
}
