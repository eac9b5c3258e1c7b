#pragma once

#include <QRect>
#include <QSize>
#include <QStringView>

#include <span>

// The 30 expressions of the test, indexed by their question id 1..30.
struct Question {
    QStringView expression; // A B C, ¬ ∧ ∨ → ↔ and brackets
    int variables;          // 2 (A, B) or 3 (A, B, C)
    QSize pictureSize;      // pixels; the picture widget is exactly this size
    int leftTwips;
    int topTwips;
};

namespace QuestionBank {

inline constexpr int count = 30;

// Entries 1..30; id 0, the value of an undrawn order, names no question.
const Question &question(int id);
bool isValidId(int id);
bool isThreeVariable(int id);
QRect pictureGeometry(int id);

} // namespace QuestionBank
