/*
 * Builds a message box on the stack and runs it, its text taken literally.
 */
#include "test/notice.h"

#include <QMessageBox>

namespace Notice {

void show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

} // namespace Notice
