#pragma once

#include "common/gridsheet.h"
#include "test/answerkey.h"

#include <QString>

// The grid in which the pupil writes the truth table, with what the test
// does to it.
class AnswerGrid : public GridSheet
{
public:
    static_assert(rowCount == keyRowCount);

    // The grid column of each of the key's columns.
    static constexpr int gridColumn(KeyColumn column)
    {
        constexpr std::array<int, keyColumnCount> columns{ColumnA, ColumnB, ColumnC, ResultColumn};
        return columns[std::size_t(column)];
    }
    // The box of each compared cell, in the key's order.
    static constexpr int comparedBoxNumber(int index)
    {
        return boxNumber(gridColumn(KeyColumn(index / keyRowCount)), index % keyRowCount + 1);
    }

    using GridSheet::GridSheet;

    // Empties every box but the headers of A and B.
    void ClearForQuestion();
    // Hides all 80 boxes for the rest of the run; their texts stay.
    void HideGrid();
    // True when every compared cell holds text of length zero.
    bool AnswerIsEmpty() const;
    // The result column's texts, top to bottom, joined with no separator.
    QString ResultText() const;
    ComparedCells comparedTexts() const;
};
