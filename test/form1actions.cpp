// The handlers of the main window. Each runs its steps in the order the
// pupil relies on; a refusal is a modal notice after which nothing more
// changes.

#include "test/form1.h"

#include "common/units.h"
#include "test/grade.h"
#include "test/notice.h"
#include "test/picturelabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>

void Form1::startTest()
{
    // One test per run: the button hides itself, and a full order could
    // never be drawn again.
    if (test.isStarted())
        return;
    test.startMark = TestState::startedMark;
    // The next-question action, which the mark lets through, hides this
    // button and empties the grid; question 1 is shown once the order is drawn.
    nextQuestion();
    test.questionOrder.draw(seed());
    verdict->clear();
    test.questionNumber = 1;
    questionNumberLabel->setText(QString::number(test.questionNumber));
    ShowQuestion();
}

void Form1::nextQuestion()
{
    if (!test.isStarted()) {
        Notice::show(this, Notice::pressStart);
        return;
    }
    startButton->hide();
    verdict->clear();
    answerEcho->clear();
    answerEcho->hide();
    // What the lines above did stays done even when this refuses.
    if (!test.currentIsChecked()) {
        Notice::show(this, Notice::pressCheck);
        return;
    }
    ++test.questionNumber;
    questionNumberLabel->setText(QString::number(test.questionNumber));
    if (test.questionNumber == QuestionBank::count) {
        nextButton->hide();
        checkButton->move(twipsPoint(3200, 6100));
    }
    grid.ClearForQuestion();
    ShowQuestion();
}

void Form1::ShowQuestion()
{
    const int questionId = test.currentQuestionId();
    if (QuestionBank::isThreeVariable(questionId))
        grid.header(AnswerGrid::ColumnC)->setText(QStringLiteral("C"));
    for (PictureLabel *picture : pictures)
        picture->setVisible(picture->questionId() == questionId);
}

bool Form1::DiffersFromKey(int questionId) const
{
    return AnswerKey::differs(grid.comparedTexts(), questionId);
}

void Form1::check()
{
    if (!test.isStarted()) {
        Notice::show(this, Notice::pressStart);
        return;
    }
    // Before the once-only test, so a repeated press on an emptied grid
    // still hears about it.
    if (grid.AnswerIsEmpty()) {
        Notice::show(this, Notice::enterAnswer);
        return;
    }
    ++test.checkedCount;
    if (test.checkedCount > test.questionNumber) {
        test.checkedCount = test.questionNumber;
        return;
    }
    verdict->setText(QStringLiteral("Правильно"));
    if (DiffersFromKey(test.currentQuestionId())) {
        ++test.errorCount;
        verdict->setText(QStringLiteral("Ошибка"));
    }
    answerEcho->show();
    answerEcho->setText(QStringLiteral("Был дан ответ: ") + grid.ResultText());
    errorCountLabel->setText(QString::number(test.errorCount));
}

void Form1::exitOrGrade()
{
    if (!test.currentIsChecked()) {
        Notice::show(this, Notice::pressCheck);
        return;
    }
    // Before the second question there is nothing worth a grade.
    if (test.questionNumber < 2) {
        emit endRequested();
        return;
    }
    ++test.exitPresses;
    if (test.exitPresses > 1) {
        emit endRequested();
        return;
    }
    showGradeScreen();
}

void Form1::showGradeScreen()
{
    timer1.stop();
    checkButton->hide();
    nextButton->hide();
    grid.resultHeader()->hide();
    grid.argumentsCaption()->hide();
    grid.draftCaption()->hide();
    tabNote->hide();
    answerEcho->hide();
    for (PictureLabel *picture : pictures)
        picture->hide();
    verdict->clear();
    correctionsNote->clear();
    taskLine->move(twipsPoint(1000, 3000));
    grid.HideGrid();
    taskLine->setText(gradeText(test.questionNumber, test.errorCount));
}

void Form1::tick()
{
    ++test.elapsedSeconds;
    const qint32 minutes = test.elapsedSeconds / 60;
    const qint32 seconds = test.elapsedSeconds - 60 * minutes;
    minutesLabel->setText(QString::number(minutes));
    secondsLabel->setText(QString::number(seconds));
}

quint32 Form1::seed() const
{
    if (fixedSeed)
        return *fixedSeed;
    return quint32(std::chrono::system_clock::now().time_since_epoch().count());
}
