// "Выход": its refusal, the early end, the grade screen and the end of the
// program.

#include "formhelpers.h"

#include "common/programend.h"
#include "test/grade.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The trailing spaces belong to the expected text: press() returns a box's text unchanged and
// QCOMPARE compares it exactly.
const QString pressCheck = QStringLiteral("Нажмите кнопку ПРОВЕРИТЬ    ");

// Answers the question on screen, right or wrong, and checks it.
void answerAndCheck(Form1 &form, bool right)
{
    // answerFor() looks up the question now on screen, so this must run after the form has moved
    // to that question.
    typeAnswer(form, answerFor(form, right));
    // A plain click without the catcher of press(), so a message box that opened here would not be
    // closed by the test.
    QTest::mouseClick(command(form, 2), Qt::LeftButton);
}

// Starts the test and goes on to question `questions`, which waits for its
// check; the first `errors` questions are answered wrong.
void reach(Form1 &form, int questions, int errors)
{
    QTest::mouseClick(command(form, 1), Qt::LeftButton);
    for (int number = 1; number < questions; ++number) {
        answerAndCheck(form, number > errors);
        QTest::mouseClick(command(form, 4), Qt::LeftButton);
    }
}

// Runs the test up to question `questions`, checked, with `errors` of them wrong.
void runTo(Form1 &form, int questions, int errors)
{
    reach(form, questions, errors);
    answerAndCheck(form, questions > errors);
}

} // namespace

class ExitTest : public QObject
{
    Q_OBJECT

private slots:
    void gradeBands_data();
    void gradeBands();
    void workedGrades_data();
    void workedGrades();
    void exitPress_data();
    void exitPress();
    void gradeScreen();
    void gradedOverQuestionsReached();
    void endClosesEveryWindow();
    void closingTheFrameEndsTheProgram();
};

// Each bound belongs to the higher grade, so every bound is paired with a value just below it:
// 83.0 gives 5, 82.999 gives 4.
void ExitTest::gradeBands_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("grade");
    QTest::newRow("100") << 100.0 << 5;
    QTest::newRow("83, the bound of 5") << 83.0 << 5;
    QTest::newRow("just below 83") << 82.999 << 4;
    QTest::newRow("66, the bound of 4") << 66.0 << 4;
    QTest::newRow("just below 66") << 65.999 << 3;
    QTest::newRow("50, the bound of 3") << 50.0 << 3;
    QTest::newRow("just below 50") << 49.999 << 2;
    QTest::newRow("0") << 0.0 << 2;
}

void ExitTest::gradeBands()
{
    QFETCH(double, percent);
    QTEST(gradeFor(percent), "grade");
}

// The expected grades follow the share of right answers: 30/5 is 25 of 30, about 83.3 percent,
// hence 5, while 30/6 is exactly 80, hence 4. 30/15 lands right on the bound of 50 and still gets
// 3.
void ExitTest::workedGrades_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("text");
    QTest::newRow("30/0") << 30 << 0 << "Ваша оценка: 5";
    QTest::newRow("30/5") << 30 << 5 << "Ваша оценка: 5";
    QTest::newRow("30/6") << 30 << 6 << "Ваша оценка: 4";
    QTest::newRow("30/10") << 30 << 10 << "Ваша оценка: 4";
    QTest::newRow("30/11") << 30 << 11 << "Ваша оценка: 3";
    QTest::newRow("30/15") << 30 << 15 << "Ваша оценка: 3";
    QTest::newRow("30/16") << 30 << 16 << "Ваша оценка: 2";
    QTest::newRow("6/1") << 6 << 1 << "Ваша оценка: 5";
    QTest::newRow("3/1") << 3 << 1 << "Ваша оценка: 4";
    QTest::newRow("3/2") << 3 << 2 << "Ваша оценка: 2";
    QTest::newRow("2/1") << 2 << 1 << "Ваша оценка: 3";
    QTest::newRow("2/2") << 2 << 2 << "Ваша оценка: 2";
    QTest::newRow("12/3, stopped after 12") << 12 << 3 << "Ваша оценка: 4";
}

void ExitTest::workedGrades()
{
    QFETCH(int, questions);
    QFETCH(int, errors);
    QTEST(gradeText(questions, errors), "text");
}

void ExitTest::exitPress_data()
{
    // How far the test went before the press...
    QTest::addColumn<int>("questions");    // reached; 0 before the start
    QTest::addColumn<int>("errors");       // the first questions answered wrong
    QTest::addColumn<int>("refusedFirst"); // presses while the question waits for its check
    QTest::addColumn<bool>("checked");     // the question on screen has been checked
    QTest::addColumn<int>("passedFirst");  // presses that got through before this one
    // ...and what the press does.
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("grade"); // empty: no grade screen
    QTest::addColumn<int>("exitPresses");

    const QStringList none;
    const QStringList refused{pressCheck};
    // Nothing waits for a check before the start, so nothing refuses.
    QTest::newRow("before the start") << 0 << 0 << 0 << false << 0 << none << true << "" << 0;
    QTest::newRow("question 1 waiting for its check") << 1 << 0 << 0 << false << 0 << refused << false << "" << 0;
    // No grade after a single question: the program simply ends.
    QTest::newRow("question 1 checked") << 1 << 1 << 0 << true << 0 << none << true << "" << 0;
    QTest::newRow("question 2 waiting for its check") << 2 << 1 << 0 << false << 0 << refused << false << "" << 0;
    QTest::newRow("question 2 checked")
        << 2 << 1 << 0 << true << 0 << none << false << "Ваша оценка: 3" << 1;
    QTest::newRow("question 2, second press")
        << 2 << 1 << 0 << true << 1 << none << true << "Ваша оценка: 3" << 2;
    // A refused press does not count towards the two.
    QTest::newRow("question 3, refused again") << 3 << 0 << 1 << false << 0 << refused << false << "" << 0;
    QTest::newRow("question 3 checked after two refusals")
        << 3 << 0 << 2 << true << 0 << none << false << "Ваша оценка: 5" << 1;
    QTest::newRow("question 30 waiting for its check")
        << 30 << 7 << 0 << false << 0 << refused << false << "" << 0;
    QTest::newRow("question 30 checked")
        << 30 << 7 << 0 << true << 0 << none << false << "Ваша оценка: 4" << 1;
    QTest::newRow("grade screen, second press")
        << 30 << 7 << 0 << true << 1 << none << true << "Ваша оценка: 4" << 2;
}

void ExitTest::exitPress()
{
    QFETCH(int, questions);
    QFETCH(int, errors);
    QFETCH(int, refusedFirst);
    QFETCH(bool, checked);
    QFETCH(int, passedFirst);
    QFETCH(bool, ends);
    QFETCH(QString, grade);

    Form1 form;
    form.setSeed(2024);
    QVERIFY(showAndActivate(form));
    QSignalSpy end(&form, &Form1::endRequested);
    const QString task = label(form, 1)->text();
    if (questions > 0)
        reach(form, questions, errors);
    QCOMPARE(form.state().questionNumber, questions);
    for (int i = 0; i < refusedFirst; ++i)
        QCOMPARE(press(command(form, 3)), QStringList{pressCheck});
    if (checked)
        answerAndCheck(form, questions > errors);
    for (int i = 0; i < passedFirst; ++i)
        QCOMPARE(press(command(form, 3)), QStringList());
    QCOMPARE(end.count(), 0);
    QCOMPARE(form.state().exitPresses, passedFirst);

    QTEST(press(command(form, 3)), "notices");
    QCOMPARE(end.count(), ends ? 1 : 0);
    QTEST(int(form.state().exitPresses), "exitPresses");
    if (grade.isEmpty()) {
        // Still the test's own screen, with its clock going.
        QCOMPARE(label(form, 1)->text(), task);
        QVERIFY(box(form, 4)->isVisible());
        QVERIFY(command(form, 2)->isVisible());
        QCOMPARE(command(form, 4)->isVisible(), questions < 30);
        QVERIFY(child<QTimer>(form, QStringLiteral("Timer1"))->isActive());
    } else {
        QCOMPARE(label(form, 1)->text(), grade);
        QVERIFY(box(form, 4)->isHidden());
        QVERIFY(command(form, 2)->isHidden());
        QVERIFY(command(form, 4)->isHidden());
        QVERIFY(!child<QTimer>(form, QStringLiteral("Timer1"))->isActive());
    }
}

void ExitTest::gradeScreen()
{
    Form1 form;
    QVERIFY(showAndActivate(form));
    QSignalSpy end(&form, &Form1::endRequested);
    // Ticks the clock by hand instead of waiting: 75 ticks are 1 minute 15 seconds, the values
    // expected in Label11 and Label13 below.
    for (int i = 0; i < 75; ++i)
        form.tick();
    runTo(form, 30, 7);
    QVERIFY(command(form, 4)->isHidden());
    QVERIFY(press(command(form, 3)).isEmpty());
    QCOMPARE(end.count(), 0);

    // The complete set of direct children that may be visible. The loop compares both ways, so an
    // extra widget fails as well as a missing one.
    const QSet<QString> shown{"Label1",  "Label2",  "Label4",  "Label5",   "Label6",   "Label7",
                              "Label10", "Label11", "Label12", "Label13",  "Label14",  "Command3",
                              "Command5", "Command6", "Command7"};
    const auto widgets = form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *widget : widgets)
        QVERIFY2(widget->isVisible() == shown.contains(widget->objectName()), qPrintable(widget->objectName()));
    // 23 right of 30 is about 76.7 percent, between 66 and 83.
    QCOMPARE(label(form, 1)->text(), QStringLiteral("Ваша оценка: 4"));
    QCOMPARE(label(form, 1)->geometry(), QRect(67, 200, 513, 25));
    QVERIFY(label(form, 2)->text().isEmpty());
    QVERIFY(label(form, 7)->text().isEmpty());
    QCOMPARE(label(form, 6)->text(), QStringLiteral("30"));
    QCOMPARE(label(form, 4)->text(), QStringLiteral("7"));
    // The clock has stopped at the last tick.
    QVERIFY(!child<QTimer>(form, QStringLiteral("Timer1"))->isActive());
    QCOMPARE(label(form, 11)->text(), QStringLiteral("1"));
    QCOMPARE(label(form, 13)->text(), QStringLiteral("15"));
    // TAB reaches no box of the hidden grid.
    command(form, 3)->setFocus();
    // Four push buttons are visible, so six TABs go past a full round and would meet a box still
    // in the focus chain.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
    }

    QVERIFY(press(command(form, 3)).isEmpty());
    QCOMPARE(end.count(), 1);
    QCOMPARE(form.state().exitPresses, 2);
}

// 9 right of the 12 reached is 75 percent, grade 4. Measured against all 30 questions, 9 right
// would give 2, and 3 errors would give 5.
void ExitTest::gradedOverQuestionsReached()
{
    Form1 form;
    QVERIFY(showAndActivate(form));
    runTo(form, 12, 3);
    QTest::mouseClick(command(form, 3), Qt::LeftButton);
    QCOMPARE(label(form, 1)->text(), QStringLiteral("Ваша оценка: 4"));
    QCOMPARE(label(form, 6)->text(), QStringLiteral("12"));
}

void ExitTest::endClosesEveryWindow()
{
    Form1 form;
    QObject::connect(&form, &Form1::endRequested, &endProgram);
    QVERIFY(showAndActivate(form));
    QTest::mouseClick(command(form, 5), Qt::LeftButton);
    QTest::mouseClick(command(form, 6), Qt::LeftButton);
    QTest::mouseClick(command(form, 7), Qt::LeftButton);
    QTRY_VERIFY(QApplication::topLevelWidgets().size() >= 4);
    // "Выход" before the start ends the program from inside its event loop.
    QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(command(form, 3), Qt::LeftButton); });
    QCOMPARE(QCoreApplication::exec(), 0);
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void ExitTest::closingTheFrameEndsTheProgram()
{
    // Held by pointer so that the form can be destroyed in the middle of the test.
    auto form = std::make_unique<Form1>();
    QVERIFY(showAndActivate(*form));
    QTest::mouseClick(command(*form, 5), Qt::LeftButton);
    // endRequested is left unconnected, so the loop has to end through the closing of the window
    // itself.
    QTimer::singleShot(0, form.get(), [&form] { form->close(); });
    // An open reference window does not keep the program alive...
    QCOMPARE(QCoreApplication::exec(), 0);
    // ...and goes with the main window.
    form.reset();
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

QTEST_MAIN(ExitTest)
#include "tst_exit.moc"
