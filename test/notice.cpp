/*
 * Runs a stack-allocated message box in a nested event loop, so timers keep firing meanwhile.
 */
#include "test/notice.h"

#include <QMessageBox>

namespace Notice {

void show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace Notice
