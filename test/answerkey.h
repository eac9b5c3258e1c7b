#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The cells that the check compares: the argument columns A, B and C and
// the result column, eight rows each, column by column from the top.
enum class KeyColumn { A, B, C, Result };
inline constexpr int keyColumnCount = 4;
inline constexpr int keyRowCount = 8;
inline constexpr int comparedCellCount = keyColumnCount * keyRowCount;
using ComparedCells = std::array<QString, comparedCellCount>;

// Where the cell of `column` in `row` (1..8) stands among the compared cells.
constexpr std::size_t cellIndex(KeyColumn column, int row)
{
    return std::size_t(int(column) * keyRowCount + (row - 1));
}

namespace AnswerKey {

// The value of an expression of the question bank, worked out in the order
// brackets, NOT, AND, OR, implication, equivalence; nullopt if the text is
// not a well-formed expression.
std::optional<bool> evaluate(QStringView expression, bool a, bool b, bool c);

// The expected text of each compared cell for a question id 1..30: "0", "1"
// or empty. The argument rows count up in binary, A the highest digit; a
// two-variable question leaves rows 5-8 and column C empty.
ComparedCells expected(int questionId);

// True when any cell's text differs from its expected text, character for
// character: nothing is trimmed, folded or parsed.
bool differs(const ComparedCells &cells, int questionId);

} // namespace AnswerKey
