#pragma once

#include <array>

class QLabel;
class QLineEdit;
class QWidget;

// The answer grid as the main window shows it: 80 text boxes in a header row
// and eight rows of nine columns, the label that heads the result column and
// the two caption labels above. The widgets are children of the given window
// itself, so that their places and the window's TAB order are the window's
// own.
//
// Boxes carry the numbers of their object names, Text1..Text80, which are
// also their focus order: the headers of A, B and C, then every cell column
// by column from the top, then the headers of the five draft columns.
class GridSheet
{
public:
    static constexpr int argumentColumnCount = 3;
    static constexpr int draftColumnCount = 5;
    // Left to right: the arguments, the drafts that nothing compares, the result.
    enum Column {
        ColumnA,
        ColumnB,
        ColumnC,
        FirstDraftColumn,
        ResultColumn = FirstDraftColumn + draftColumnCount,
    };
    static constexpr int columnCount = ResultColumn + 1;
    static constexpr int rowCount = 8;
    // The result column is headed by a label, not a box.
    static constexpr int boxCount = (columnCount - 1) + columnCount * rowCount;

    // The box of `column` in `row`, 1..8 from the top.
    static constexpr int boxNumber(int column, int row)
    {
        return argumentColumnCount + 1 + rowCount * column + (row - 1);
    }
    // The box at the head of `column`, for every column but the result.
    static constexpr int headerNumber(int column)
    {
        return column < FirstDraftColumn ? column + 1 : boxNumber(columnCount, 1) + (column - FirstDraftColumn);
    }

    explicit GridSheet(QWidget *window);

    QLineEdit *box(int number) const { return allBoxes[std::size_t(number - 1)]; }
    QLineEdit *cell(int column, int row) const { return box(boxNumber(column, row)); }
    QLineEdit *header(int column) const { return box(headerNumber(column)); }
    // Text1..Text80 in order.
    const std::array<QLineEdit *, boxCount> &boxes() const { return allBoxes; }

    QLabel *resultHeader() const { return label3; }
    QLabel *argumentsCaption() const { return label15; }
    QLabel *draftCaption() const { return label8; }

private:
    std::array<QLineEdit *, boxCount> allBoxes{};
    QLabel *label3 = nullptr;
    QLabel *label15 = nullptr;
    QLabel *label8 = nullptr;
};
