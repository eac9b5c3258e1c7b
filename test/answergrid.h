#pragma once

#include "test/answerkey.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QWidget;

// The 80 text boxes in which the pupil writes the truth table, with the
// header label of the result column and the two caption labels above the
// grid. The boxes are children of the main window itself, so that their
// places and the window's TAB order are the window's own.
class AnswerGrid
{
public:
    static constexpr int boxCount = 80;

    explicit AnswerGrid(QWidget *window);

    QLineEdit *box(int number) const { return boxes[std::size_t(number - 1)]; }
    QLabel *resultHeader() const { return label3; }
    QLabel *argumentsCaption() const { return label15; }
    QLabel *draftCaption() const { return label8; }

    // Empties Text3..Text80: everything but the headers "A" and "B".
    void ClearForQuestion();
    // Hides all 80 boxes for the rest of the run; their texts stay.
    void HideGrid();
    // True when every compared cell holds text of length zero.
    bool AnswerIsEmpty() const;
    // The result column's texts, top to bottom, joined with no separator.
    QString ResultText() const;
    ComparedCells comparedTexts() const;

private:
    std::array<QLineEdit *, boxCount> boxes{};
    QLabel *label3 = nullptr;
    QLabel *label15 = nullptr;
    QLabel *label8 = nullptr;
};
