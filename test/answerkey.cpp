/*
 * Builds the expected truth table of a question by evaluating its expression once per row, and
 * compares a filled-in grid with it. Evaluator parses and computes in a single pass: its functions
 * share one read position and a failure flag, so each instance serves one run with one set of
 * values.
 */
#include "test/answerkey.h"

#include "test/questionbank.h"

namespace {

// Recursive descent, one function per priority level, lowest first.
class Evaluator
{
public:
    Evaluator(QStringView text, bool a, bool b, bool c)
        : text(text), values{a, b, c}
    {
    }

    std::optional<bool> run()
    {
        const bool value = equivalence();
        skipSpaces();
        // Leftover text also counts as malformed: "A B" stops at position 2 of 3 and gives
        // nullopt.
        if (failed || position != text.size())
            return std::nullopt;
        return value;
    }

private:
    bool equivalence()
    {
        bool value = implication();
        while (accept(u'↔'))
            value = (value == implication());
        return value;
    }

    bool implication()
    {
        bool value = disjunction();
        // Chains group from the left: A→B→C is (A→B)→C, so three zeros give 0.
        while (accept(u'→')) {
            const bool right = disjunction();
            value = !value || right;
        }
        return value;
    }

    bool disjunction()
    {
        bool value = conjunction();
        while (accept(u'∨')) {
            // Read into a local first: inside the || a true left side would skip the call and
            // leave the operand unread.
            const bool right = conjunction();
            value = value || right;
        }
        return value;
    }

    bool conjunction()
    {
        bool value = negation();
        while (accept(u'∧')) {
            const bool right = negation();
            value = value && right;
        }
        return value;
    }

    bool negation()
    {
        // Recursing here accepts repeated signs, as in ¬¬A, and binds tighter than ∧.
        if (accept(u'¬'))
            return !negation();
        return primary();
    }

    bool primary()
    {
        if (accept(u'(')) {
            const bool value = equivalence();
            if (!accept(u')'))
                failed = true;
            return value;
        }
        skipSpaces();
        if (position < text.size()) {
            const char16_t letter = text[position].unicode();
            if (letter >= u'A' && letter <= u'C') {
                ++position;
                return values[letter - u'A'];
            }
        }
        // Parsing carries on after a failure; the false is only a placeholder, since run()
        // discards the result.
        failed = true;
        return false;
    }

    bool accept(char16_t sign)
    {
        skipSpaces();
        if (position < text.size() && text[position] == sign) {
            ++position;
            return true;
        }
        return false;
    }

    void skipSpaces()
    {
        while (position < text.size() && text[position] == u' ')
            ++position;
    }

    QStringView text;
    qsizetype position = 0;
    bool values[3];
    bool failed = false;
};

QString digit(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

namespace AnswerKey {

std::optional<bool> evaluate(QStringView expression, bool a, bool b, bool c)
{
    return Evaluator(expression, a, b, c).run();
}

ComparedCells expected(int questionId)
{
    const Question &question = QuestionBank::question(questionId);
    const int rows = 1 << question.variables;
    // Cells not filled below stay null strings, which QString compares as equal to empty ones.
    ComparedCells cells;
    for (int row = 1; row <= rows; ++row) {
        // Row r holds r - 1 in binary, A being the most significant digit.
        const int bits = row - 1;
        // With three variables, row 4 has bits 3, giving A=0, B=1, C=1; with two, row 3 has bits
        // 2, giving A=1, B=0.
        const bool a = bits >> (question.variables - 1) & 1;
        const bool b = bits >> (question.variables - 2) & 1;
        const bool c = question.variables == 3 && (bits & 1);
        cells[cellIndex(KeyColumn::A, row)] = digit(a);
        cells[cellIndex(KeyColumn::B, row)] = digit(b);
        if (question.variables == 3)
            cells[cellIndex(KeyColumn::C, row)] = digit(c);
        cells[cellIndex(KeyColumn::Result, row)] = digit(evaluate(question.expression, a, b, c).value_or(false));
    }
    return cells;
}

bool differs(const ComparedCells &cells, int questionId)
{
    return cells != expected(questionId);
}

} // namespace AnswerKey
