// The handlers of the main window. Each runs its steps in the order the
// pupil relies on; a refusal is a modal notice after which nothing more
// changes.

#include "test/form1.h"

#include "test/grade.h"
#include "test/notice.h"
#include "test/picturelabel.h"
#include "test/units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>

namespace {

constexpr int lastQuestion = QuestionBank::count;

} // namespace

void Form1::startTest()
{
    // One test per run: the button hides itself, and a full order could
    // never be drawn again.
    if (test.isStarted())
        return;
    // First, or the next-question action below would refuse.
    test.startMark = TestState::startedMark;
    // With nothing checked and nothing asked yet it always goes through:
    // it hides this button, clears the grid and moves to question 1, but
    // shows no picture, since the order is not drawn yet.
    nextQuestion();
    test.questionOrder.draw(seed());
    labels[2]->clear();
    test.questionNumber = 1;
    labels[6]->setText(QString::number(test.questionNumber));
    ShowQuestion();
}

void Form1::nextQuestion()
{
    if (!test.isStarted()) {
        Notice::show(this, Notice::pressStart);
        return;
    }
    commands[1]->hide();
    labels[2]->clear();
    labels[18]->clear();
    labels[18]->hide();
    // What the lines above did stays done even when this refuses.
    if (!test.currentIsChecked()) {
        Notice::show(this, Notice::pressCheck);
        return;
    }
    ++test.questionNumber;
    labels[6]->setText(QString::number(test.questionNumber));
    if (test.questionNumber == lastQuestion) {
        commands[4]->hide();
        commands[2]->move(twipsPoint(3200, 6100));
    }
    grid.ClearForQuestion();
    ShowQuestion();
}

void Form1::ShowQuestion()
{
    const int questionId = test.currentQuestionId();
    if (QuestionBank::isThreeVariable(questionId))
        grid.box(3)->setText(QStringLiteral("C"));
    for (int id = 1; id <= QuestionBank::count; ++id)
        images[std::size_t(id)]->setVisible(id == questionId);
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
    labels[2]->setText(QStringLiteral("Правильно"));
    if (DiffersFromKey(test.currentQuestionId())) {
        ++test.errorCount;
        labels[2]->setText(QStringLiteral("Ошибка"));
    }
    labels[18]->show();
    labels[18]->setText(QStringLiteral("Был дан ответ: ") + grid.ResultText());
    labels[4]->setText(QString::number(test.errorCount));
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
    commands[2]->hide();
    commands[4]->hide();
    grid.resultHeader()->hide();
    grid.argumentsCaption()->hide();
    grid.draftCaption()->hide();
    labels[16]->hide();
    labels[18]->hide();
    for (int id = 1; id <= QuestionBank::count; ++id)
        images[std::size_t(id)]->hide();
    labels[2]->clear();
    labels[7]->clear();
    labels[1]->move(twipsPoint(1000, 3000));
    grid.HideGrid();
    labels[1]->setText(gradeText(test.questionNumber, test.errorCount));
}

void Form1::tick()
{
    ++test.elapsedSeconds;
    const qint32 minutes = test.elapsedSeconds / 60;
    const qint32 seconds = test.elapsedSeconds - 60 * minutes;
    labels[11]->setText(QString::number(minutes));
    labels[13]->setText(QString::number(seconds));
}

quint32 Form1::seed() const
{
    if (fixedSeed)
        return *fixedSeed;
    return quint32(std::chrono::system_clock::now().time_since_epoch().count());
}
