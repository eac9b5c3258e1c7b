#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Armed before an action that may show a modal message box: each box that
// opens is recorded and closed with its OK button, so a test never hangs on
// one. A test then compares what was seen.
class ModalBoxCatcher
{
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    ModalBoxCatcher()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { closeOpenBox(); });
        timer.start();
    }

    // The texts of the boxes seen so far, in order.
    QStringList texts() const
    {
        QStringList result;
        for (const Box &box : seen)
            result << box.text;
        return result;
    }

    QList<Box> seen;

private:
    void closeOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    QTimer timer;
};
