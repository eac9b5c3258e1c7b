/*
 * Holds the expressions as constant data and looks them up by 1-based id. The other lookups reach
 * the table through question(), which requires a valid id. Positions are kept in twips and
 * converted on request, while sizes are already pixels.
 */
#include "test/questionbank.h"

#include "common/units.h"

#include <array>

namespace {

using namespace Qt::StringLiterals;

// A row's place is its id, so inserting or reordering rows changes which question an id names.
constexpr std::array<Question, QuestionBank::count> questions{{
    {u"A ∧ ¬B", 2, {103, 29}, 4080, 960},
    {u"(A ∨ ¬B) ∧ C", 3, {160, 32}, 3600, 960},
    {u"(¬A ∨ B) ∧ C", 3, {163, 34}, 3480, 960},
    {u"¬A ∧ (B ∨ ¬C)", 3, {194, 38}, 3240, 960},
    {u"¬A ∨ B", 2, {105, 33}, 3960, 960},
    {u"(A ∨ ¬C) ∧ B", 3, {163, 29}, 3600, 1080},
    {u"¬A ∧ B", 2, {105, 31}, 3960, 960},
    {u"A ∨ ¬B", 2, {109, 30}, 3960, 960},
    {u"A ∨ ¬B ∨ C", 3, {153, 29}, 3600, 960},
    {u"A ∧ ¬B ∨ C", 3, {147, 30}, 3600, 960},
    {u"A ∨ B ∧ ¬C", 3, {142, 32}, 3720, 960},
    {u"(¬A ∨ C) ∧ B", 3, {160, 33}, 3600, 960},
    {u"¬A ∧ B ∧ C", 3, {142, 29}, 3720, 960},
    {u"A ∨ ¬B ∨ ¬C", 3, {175, 33}, 3480, 960},
    {u"A ∧ (B ∨ ¬C)", 3, {164, 32}, 3600, 960},
    {u"(¬A ∨ ¬B) ∧ (A ∨ B)", 2, {247, 31}, 2880, 960},
    {u"(A ∨ B) ∧ ¬C", 3, {172, 33}, 3600, 960},
    {u"A → ¬B", 2, {118, 29}, 3960, 960},
    {u"¬A ↔ B", 2, {130, 32}, 3840, 960},
    {u"A ∧ (¬A ∨ B)", 2, {166, 33}, 3600, 960},
    {u"¬A → B", 2, {118, 32}, 3960, 960},
    {u"A ↔ ¬B", 2, {125, 32}, 3840, 960},
    {u"(A ∨ B) ∧ C", 3, {147, 32}, 3720, 960},
    {u"A ∧ (A ∨ ¬B)", 2, {161, 36}, 3600, 960},
    {u"¬A ∧ (A ∨ ¬B)", 2, {184, 35}, 3360, 960},
    {u"¬A ∧ (A ∨ B)", 2, {158, 36}, 3480, 960},
    {u"(A ∨ B) → C", 3, {159, 34}, 3480, 960},
    {u"A → (B ∨ C)", 3, {154, 35}, 3480, 960},
    {u"(A ∨ B) ↔ C", 3, {162, 36}, 3360, 960},
    {u"A ↔ (B ∨ C)", 3, {158, 34}, 3480, 960},
}};

} // namespace

namespace QuestionBank {

bool isValidId(int id)
{
    return id >= 1 && id <= count;
}

const Question &question(int id)
{
    // Checks nothing when QT_NO_DEBUG is defined, so callers must pass a valid id: 1 reads element
    // 0, 30 reads element 29.
    Q_ASSERT(isValidId(id));
    return questions[std::size_t(id - 1)];
}

bool isThreeVariable(int id)
{
    // The range test comes first so that id 0 yields false without reaching the assertion in
    // question().
    return isValidId(id) && question(id).variables == 3;
}

QRect pictureGeometry(int id)
{
    const Question &q = question(id);
    return QRect(twipsPoint(q.leftTwips, q.topTwips), q.pictureSize);
}

} // namespace QuestionBank
