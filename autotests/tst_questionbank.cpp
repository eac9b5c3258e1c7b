// The question bank, its answer key and the draw of the order, without a
// window.

#include "test/answerkey.h"
#include "test/questionbank.h"
#include "test/questionorder.h"

#include <QTest>

#include <algorithm>
#include <set>

// Holds the question table, the answer key and the drawn order against values written out by hand,
// so a change in the expression evaluator cannot quietly change what counts as right. A slot whose
// name ends in _data fills a table, and Qt Test runs its partner once for each row. The cell
// layout links the tests: cellIndex maps a column and a row from 1 to 8 to one position in a
// ComparedCells, in the order A, B, C, result.
class QuestionBankTest : public QObject
{
    Q_OBJECT

private slots:
    void threeVariableQuestions();
    void everyExpressionUsesItsVariables();
    void pictureWidgetPlaces();
    void keyResultColumn_data();
    void keyResultColumn();
    void keyArgumentColumns();
    void keyCounts();
    void evaluatorRefusesMalformedText_data();
    void evaluatorRefusesMalformedText();
    void differsFromKey_data();
    void differsFromKey();
    void equalRowsMatchEachOther_data();
    void equalRowsMatchEachOther();
    void drawIsAPermutation();
    void drawDependsOnSeed();
};

void QuestionBankTest::threeVariableQuestions()
{
    // These 17 ids leave 13 questions with two variables, and the totals in keyCounts rest on that
    // split.
    const std::set<int> expected{2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 17, 23, 27, 28, 29, 30};
    std::set<int> found;
    for (int id = 1; id <= QuestionBank::count; ++id) {
        if (QuestionBank::isThreeVariable(id))
            found.insert(id);
    }
    QCOMPARE(found, expected);
    QVERIFY(!QuestionBank::isThreeVariable(0));
    QVERIFY(!QuestionBank::isValidId(0));
    QVERIFY(!QuestionBank::isValidId(31));
}

void QuestionBankTest::everyExpressionUsesItsVariables()
{
    for (int id = 1; id <= QuestionBank::count; ++id) {
        const Question &question = QuestionBank::question(id);
        QVERIFY(question.expression.contains(u'A'));
        QVERIFY(question.expression.contains(u'B'));
        // This ties the stored number of variables to the text: a C in a question marked as
        // two-variable fails, and so does a three-variable question without one.
        QCOMPARE(question.expression.contains(u'C'), question.variables == 3);
        // Negation only ever stands directly before a letter.
        for (qsizetype i = 0; i < question.expression.size(); ++i) {
            if (question.expression[i] == u'¬')
                QVERIFY(QStringView(u"ABC").contains(question.expression[i + 1]));
        }
    }
}

void QuestionBankTest::pictureWidgetPlaces()
{
    for (int id = 1; id <= QuestionBank::count; ++id) {
        const QRect place = QuestionBank::pictureGeometry(id);
        QCOMPARE(place.size(), QuestionBank::question(id).pictureSize);
        QCOMPARE(place.top(), id == 6 ? 72 : 64);
        // Near the middle of the 622-pixel window, clear of its edges.
        QVERIFY(place.left() >= 150 && place.right() <= 460);
    }
}

void QuestionBankTest::keyResultColumn_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("result");
    // Entry id - 1 belongs to question id, and character n is the result in row n. The length
    // follows the variables: four characters for two, eight for three. Question 1 has "0010",
    // since A ∧ ¬B is true only in row 3, where A is 1 and B is 0.
    const char *results[] = {
        "0010",     "01000101", "01010001", "10110000", "1101", "00100011", "0100", "1011",
        "11011111", "01011101", "00101111", "00110001", "00010000", "11101111", "00001011", "0110",
        "00101010", "1110",     "0110",     "0001",     "0111", "0110",     "00010101", "0011",
        "1000",     "0100",     "11010101", "11110111", "10010101", "10000111",
    };
    for (int id = 1; id <= 30; ++id)
        QTest::addRow("%d", id) << id << QString::fromLatin1(results[id - 1]);
}

void QuestionBankTest::keyResultColumn()
{
    QFETCH(int, id);
    QFETCH(QString, result);
    const ComparedCells key = AnswerKey::expected(id);
    for (int row = 1; row <= 8; ++row) {
        // Rows past the end of the string must be empty in the key, so a two-variable question is
        // checked in rows 5 to 8 as well.
        const QString expected = row <= result.size() ? result.mid(row - 1, 1) : QString();
        QCOMPARE(key[cellIndex(KeyColumn::Result, row)], expected);
    }
}

void QuestionBankTest::keyArgumentColumns()
{
    const QStringList two{"0", "0", "1", "1", "", "", "", "", "0", "1", "0", "1", "", "", "", "",
                          "", "", "", "", "", "", "", ""};
    const QStringList three{"0", "0", "0", "0", "1", "1", "1", "1", "0", "0", "1", "1", "0", "0", "1", "1",
                            "0", "1", "0", "1", "0", "1", "0", "1"};
    for (int id = 1; id <= QuestionBank::count; ++id) {
        const ComparedCells key = AnswerKey::expected(id);
        // Everything before the first result cell, that is 3 columns of 8 rows, gives the 24
        // strings that the two lists spell out.
        const QStringList arguments(key.begin(), key.begin() + cellIndex(KeyColumn::Result, 1));
        QCOMPARE(arguments, QuestionBank::isThreeVariable(id) ? three : two);
    }
}

void QuestionBankTest::keyCounts()
{
    int zeros = 0, ones = 0, empty = 0;
    for (int id = 1; id <= QuestionBank::count; ++id) {
        for (const QString &cell : AnswerKey::expected(id)) {
            zeros += cell == u"0";
            ones += cell == u"1";
            empty += cell.isEmpty();
        }
    }
    // The 30 questions have 32 cells each, 960 in all. A two-variable key leaves 4 + 4 + 8 + 4 =
    // 20 cells empty, and 13 × 20 = 260. The arguments hold 17 × 12 + 13 × 4 = 256 of each digit,
    // and the results add 94 of each.
    QCOMPARE(zeros, 350);
    QCOMPARE(ones, 350);
    QCOMPARE(empty, 260);
}

void QuestionBankTest::evaluatorRefusesMalformedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("dangling sign") << "A ∧";
    QTest::newRow("open bracket") << "(A ∨ B";
    QTest::newRow("stray bracket") << "A ∨ B)";
    QTest::newRow("unknown letter") << "A ∧ D";
    QTest::newRow("two letters") << "A B";
}

void QuestionBankTest::evaluatorRefusesMalformedText()
{
    QFETCH(QString, text);
    // The whole text has to parse: "A ∨ B)" and "A B" both begin with a valid expression and must
    // still give no value.
    QVERIFY(!AnswerKey::evaluate(text, true, false, true).has_value());
}

namespace {

// The cells of a two-variable answer: rows 1 to 4 of A, B and the result.
ComparedCells twoVariableCells(const QStringList &a, const QStringList &b, const QStringList &result)
{
    // Column C and rows 5 to 8 are not filled in, which is what the key expects of a two-variable
    // question. Each list needs at least four entries.
    ComparedCells cells;
    for (int row = 1; row <= 4; ++row) {
        cells[cellIndex(KeyColumn::A, row)] = a[row - 1];
        cells[cellIndex(KeyColumn::B, row)] = b[row - 1];
        cells[cellIndex(KeyColumn::Result, row)] = result[row - 1];
    }
    return cells;
}

// The cells come by value, so the caller's answer stays as it was and each data row differs from
// it in a single cell.
ComparedCells with(ComparedCells cells, KeyColumn column, int row, const QString &text)
{
    cells[cellIndex(column, row)] = text;
    return cells;
}

} // namespace

void QuestionBankTest::differsFromKey_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<ComparedCells>("cells");
    QTest::addColumn<bool>("differs");
    // Question 1 is A ∧ ¬B.
    const ComparedCells right = twoVariableCells({"0", "0", "1", "1"}, {"0", "1", "0", "1"}, {"0", "0", "1", "0"});
    constexpr KeyColumn result = KeyColumn::Result;
    QTest::newRow("right") << 1 << right << false;
    QTest::newRow("0 in column C") << 1 << with(right, KeyColumn::C, 1, "0") << true;
    QTest::newRow("text in row 5 of A") << 1 << with(right, KeyColumn::A, 5, "0") << true;
    QTest::newRow("text in row 5 of the result") << 1 << with(right, result, 5, "1") << true;
    QTest::newRow("space where empty is expected") << 1 << with(right, result, 8, " ") << true;
    // Cells are compared as exact text: nothing is trimmed, read as a number or folded to a
    // lookalike character.
    QTest::newRow("space before 0") << 1 << with(right, result, 1, " 0") << true;
    QTest::newRow("space after 0") << 1 << with(right, result, 1, "0 ") << true;
    QTest::newRow("00") << 1 << with(right, result, 1, "00") << true;
    QTest::newRow("Latin O") << 1 << with(right, result, 1, "O") << true;
    QTest::newRow("Cyrillic О") << 1 << with(right, result, 1, "О") << true;
    QTest::newRow("fullwidth 0") << 1 << with(right, result, 1, "０") << true;
    // As a truth table this is still correct, with the 1 beside A = 1, B = 0, but the rows must
    // stand in the key's order.
    QTest::newRow("rows in another order")
        << 1 << twoVariableCells({"1", "1", "0", "0"}, {"1", "0", "1", "0"}, {"0", "1", "0", "0"}) << true;
    const ComparedCells second = AnswerKey::expected(2);
    QTest::newRow("three variables right") << 2 << second << false;
    // The key's last result for question 2 is 1, so writing 0 there is a real change.
    QTest::newRow("three variables, one result changed") << 2 << with(second, result, 8, "0") << true;
    ComparedCells noC = second;
    for (int row = 1; row <= 8; ++row)
        noC[cellIndex(KeyColumn::C, row)].clear();
    QTest::newRow("three variables, column C empty") << 2 << noC << true;
    QTest::newRow("only the result column")
        << 1 << twoVariableCells({"", "", "", ""}, {"", "", "", ""}, {"0", "0", "1", "0"}) << true;
}

void QuestionBankTest::differsFromKey()
{
    QFETCH(int, id);
    QFETCH(ComparedCells, cells);
    QTEST(AnswerKey::differs(cells, id), "differs");
}

void QuestionBankTest::equalRowsMatchEachOther_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("checkedAgainst");
    // The result columns of 16, 19 and 22 are all "0110", and those of 7 and 26 are both "0100";
    // with equal arguments the whole keys are the same.
    QTest::newRow("16 as 19") << 16 << 19;
    QTest::newRow("16 as 22") << 16 << 22;
    QTest::newRow("19 as 22") << 19 << 22;
    QTest::newRow("7 as 26") << 7 << 26;
}

void QuestionBankTest::equalRowsMatchEachOther()
{
    QFETCH(int, answered);
    QFETCH(int, checkedAgainst);
    QVERIFY(!AnswerKey::differs(AnswerKey::expected(answered), checkedAgainst));
    // ...while a neighbouring two-variable row differs.
    QVERIFY(AnswerKey::differs(AnswerKey::expected(answered), 1));
}

void QuestionBankTest::drawIsAPermutation()
{
    for (quint32 seed = 0; seed < 2000; ++seed) {
        QuestionOrder order;
        QVERIFY(!order.isDrawn());
        order.draw(seed);
        std::set<int> ids;
        for (int position = 1; position <= QuestionBank::count; ++position)
            ids.insert(order.at(position));
        // Thirty distinct whole numbers with 1 as the smallest and 30 as the largest can only be 1
        // to 30, each drawn once.
        QCOMPARE(int(ids.size()), 30);
        QCOMPARE(*ids.begin(), 1);
        QCOMPARE(*ids.rbegin(), 30);
    }
}

void QuestionBankTest::drawDependsOnSeed()
{
    QuestionOrder first, again, other;
    first.draw(7);
    again.draw(7);
    other.draw(8);
    std::vector<int> a, b, c;
    for (int position = 1; position <= QuestionBank::count; ++position) {
        a.push_back(first.at(position));
        b.push_back(again.at(position));
        c.push_back(other.at(position));
    }
    QCOMPARE(a, b);
    QVERIFY(a != c);
    // Each id lands first for some seed: the draw is not stuck on a few.
    std::set<int> firstIds;
    // An even draw would put each id first about 100 times in 3000 seeds. The seeds are fixed, so
    // the outcome does not vary by chance between runs.
    for (quint32 seed = 0; seed < 3000; ++seed) {
        QuestionOrder order;
        order.draw(seed);
        firstIds.insert(order.at(1));
    }
    QCOMPARE(int(firstIds.size()), 30);
}

// No application object is created, so code under test must not need one.
QTEST_APPLESS_MAIN(QuestionBankTest)
#include "tst_questionbank.moc"
