/*
 * Clears, hides and reads the grid's boxes. AnswerIsEmpty and comparedTexts both go through
 * comparedBoxNumber, so they look at the same cells.
 */
#include "test/answergrid.h"

#include <QLineEdit>

void AnswerGrid::ClearForQuestion()
{
    // The pupil's own names for A and B stay for the whole run.
    for (QLineEdit *edit : boxes()) {
        if (edit != header(ColumnA) && edit != header(ColumnB))
            edit->clear();
    }
}

void AnswerGrid::HideGrid()
{
    for (QLineEdit *edit : boxes())
        edit->hide();
}

bool AnswerGrid::AnswerIsEmpty() const
{
    for (int index = 0; index < comparedCellCount; ++index) {
        // The text is not trimmed, so a lone space already counts as an answer.
        if (!box(comparedBoxNumber(index))->text().isEmpty())
            return false;
    }
    return true;
}

QString AnswerGrid::ResultText() const
{
    QString text;
    // An empty box adds nothing: rows holding 1, nothing and 0 give "10", without a gap.
    for (int row = 1; row <= rowCount; ++row)
        text += cell(ResultColumn, row)->text();
    return text;
}

ComparedCells AnswerGrid::comparedTexts() const
{
    ComparedCells cells;
    for (int index = 0; index < comparedCellCount; ++index)
        cells[std::size_t(index)] = box(comparedBoxNumber(index))->text();
    return cells;
}
