#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The 32 cells that the check compares, in this order: column A rows 1-8,
// B rows 1-8, C rows 1-8, then the result column rows 1-8.
inline constexpr int comparedCellCount = 32;
using ComparedCells = std::array<QString, comparedCellCount>;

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
