// The reference buttons of the main window, in every state of a test: each
// opens its window, and nothing of the test changes.

#include "formhelpers.h"

#include <QApplication>
#include <QTimer>

namespace {

// Types an answer and presses button 2, so the question has been checked before the caller moves
// on with button 4 or ends with button 3.
void answerAndCheck(Form1 &form)
{
    typeAnswer(form, answerFor(form, false));
    QTest::mouseClick(command(form, 2), Qt::LeftButton);
}

// Returns null both when no visible window has the name and when two have, so a caller that needs
// exactly one fails in either case.
QWidget *openWindow(const QString &name)
{
    const auto windows = QApplication::topLevelWidgets();
    QWidget *found = nullptr;
    for (QWidget *window : windows) {
        // A closed window stays among the top-level widgets until its deferred deletion runs, so
        // hidden ones must not count.
        if (window->objectName() == name && window->isVisible()) {
            if (found)
                return nullptr; // two copies
            found = window;
        }
    }
    return found;
}

// Everything of the main window a reference window could disturb.
QStringList snapshot(const Form1 &form)
{
    QStringList lines;
    const TestState &state = form.state();
    lines << QStringLiteral("state %1 %2 %3 %4 %5 %6")
                 .arg(state.startMark)
                 .arg(state.questionNumber)
                 .arg(state.checkedCount)
                 .arg(state.errorCount)
                 .arg(state.exitPresses)
                 .arg(state.elapsedSeconds);
    // Positions in questionOrder are read from 1 to 30, not from 0.
    for (int position = 1; position <= 30; ++position)
        lines << QString::number(state.questionOrder.at(position));
    const auto widgets = form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *widget : widgets) {
        // Other kinds of widget keep an empty text here, but their name, visibility and place are
        // still compared.
        QString text;
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            text = edit->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QPushButton *>(widget))
            text = button->text();
        const QRect place = widget->geometry();
        // The text goes in by the last arg() call, so a percent sign in it cannot be taken for a
        // place marker.
        lines << QStringLiteral("%1 %2 %3,%4 %5")
                     .arg(widget->objectName(), widget->isVisible() ? u"shown" : u"hidden")
                     .arg(place.x())
                     .arg(place.y())
                     .arg(text);
    }
    return lines;
}

} // namespace

class ReferenceButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void openInEveryState_data();
    void openInEveryState();
};

void ReferenceButtonsTest::cleanup()
{
    // Closed windows go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ReferenceButtonsTest::openInEveryState_data()
{
    QTest::addColumn<int>("questions"); // reached; 0 before the start
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("graded");
    QTest::newRow("before the start") << 0 << false << false;
    QTest::newRow("waiting for its check") << 1 << false << false;
    QTest::newRow("after its check") << 3 << true << false;
    QTest::newRow("question 30") << 30 << false << false;
    // Here four questions are reached, the fourth is checked as well, and only then is button 3
    // pressed.
    QTest::newRow("grade screen") << 4 << true << true;
}

void ReferenceButtonsTest::openInEveryState()
{
    QFETCH(int, questions);
    QFETCH(bool, checked);
    QFETCH(bool, graded);
    Form1 form;
    form.setSeed(99);
    QVERIFY(showAndActivate(form));
    if (questions > 0) {
        QTest::mouseClick(command(form, 1), Qt::LeftButton);
        // Leaves the form on the wanted question: for 3 the loop runs twice, answering questions 1
        // and 2 and pressing button 4 after each.
        for (int number = 1; number < questions; ++number) {
            answerAndCheck(form);
            QTest::mouseClick(command(form, 4), Qt::LeftButton);
        }
        // Gives box 40 a text of its own, so that the snapshot would show it being cleared or
        // replaced.
        box(form, 40)->setText(QStringLiteral("draft"));
        if (checked)
            answerAndCheck(form);
        if (graded)
            QTest::mouseClick(command(form, 3), Qt::LeftButton);
    }
    // Guards the set-up: the grade must show in the graded row and in no other, or the test would
    // run in the wrong state.
    QCOMPARE(label(form, 1)->text().startsWith(u"Ваша оценка"), graded);
    // Taken after the whole set-up and before the first reference button, so any difference later
    // comes from the windows.
    const QStringList before = snapshot(form);

    const QList<std::pair<int, QString>> buttons{{5, "Form2"}, {6, "Form3"}, {7, "Form4"}};
    for (const auto &[number, name] : buttons) {
        QVERIFY(press(command(form, number)).isEmpty());
        QWidget *window = openWindow(name);
        QVERIFY2(window, qPrintable(name));
        QVERIFY(!window->parentWidget());
        // A second press brings the same window back, never a second one.
        QVERIFY(press(command(form, number)).isEmpty());
        QCOMPARE(openWindow(name), window);
    }
    for (const auto &[number, name] : buttons) {
        QWidget *window = openWindow(name);
        // Moving each window before it closes brings that handling into the comparison of the main
        // window too.
        window->move(window->pos() + QPoint(30, -20));
        window->close();
    }
    // Runs the pending deletions now, so that the snapshot below also covers what destroying the
    // windows might do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto &[number, name] : buttons)
        QVERIFY(!openWindow(name));

    QCOMPARE(snapshot(form), before);
    // The clock goes on while they are open, up to the grade screen.
    QCOMPARE(child<QTimer>(form, QStringLiteral("Timer1"))->isActive(), !graded);
}

QTEST_MAIN(ReferenceButtonsTest)
#include "tst_referencebuttons.moc"
