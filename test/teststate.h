#pragma once

#include "test/questionorder.h"

#include <QtGlobal>

// The progress of the one test of a run. The 16-bit members start unset,
// which counts as 0 in every sum and comparison; nothing ever resets them.
struct TestState {
    // The start sets this; any other value means the test has not started.
    static constexpr qint16 startedMark = 5;

    qint16 startMark = 0;
    qint16 questionNumber = 0; // position in the order of the question shown
    qint16 checkedCount = 0;   // questions that have been through the check
    qint16 errorCount = 0;     // questions whose table differed at the check
    qint16 exitPresses = 0;    // presses of "Выход" that reached the grade
    qint32 elapsedSeconds = 0; // clock ticks since the window opened
    QuestionOrder questionOrder;

    bool isStarted() const { return startMark == startedMark; }
    bool currentIsChecked() const { return checkedCount >= questionNumber; }
    int currentQuestionId() const { return questionOrder.at(questionNumber); }
};
