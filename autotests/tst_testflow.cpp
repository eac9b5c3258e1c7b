// A test run through the real window: the start, the next question and the
// check, with their refusals.

#include "formhelpers.h"

#include "test/answerkey.h"
#include "test/questionbank.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <set>

namespace {

// The trailing spaces belong to the expected texts: the notices are compared whole, as lists of
// strings, so trimming a constant here fails each test that waits for it.
const QString pressStart = QStringLiteral("Нажмите кнопку НАЧАТЬ ТЕСТ    ");
const QString pressCheck = QStringLiteral("Нажмите кнопку ПРОВЕРИТЬ    ");
const QString enterAnswer = QStringLiteral("Введите ответ    ");

// Every window of these tests draws its order from this seed.
constexpr quint32 seed = 12345;

// Box number -> text.
using BoxTexts = QMap<int, QString>;

// Sends a real left click and hands no notices back, so it suits steps whose notices the test does
// not examine. Where they matter, the tests use press(), which returns their texts.
void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The answer is worked out for the question the form is on, so call it after the start and again
// after every move to the next question.
void answerRight(Form1 &form)
{
    typeAnswer(form, answerFor(form, true));
}

void answerWrong(Form1 &form)
{
    typeAnswer(form, answerFor(form, false));
}

// The key of the first question a window of these tests asks.
ComparedCells firstQuestionKey()
{
    // This window is never shown, and startTest() is called directly. The equal seed makes its
    // first question the same as that of the window under test, a match checkVerdict() confirms
    // before it types anything. A window of its own is needed because Qt Test runs a _data
    // function before init() makes the window for its rows.
    Form1 form;
    form.setSeed(seed);
    form.startTest();
    return answerFor(form, true);
}

// A snapshot of the whole grid, with box n at index n - 1. Two snapshots compared show that a step
// in between wrote to no box, headers and drafts included.
QStringList gridTexts(const Form1 &form)
{
    QStringList texts;
    for (int number = 1; number <= 80; ++number)
        texts << box(form, number)->text();
    return texts;
}

} // namespace

// Qt Test calls the private slots by name and pairs each test with the slot of the same name
// ending in _data. The tests share only `form`, which is replaced before each of them, so none
// relies on what another left behind.
class TestFlowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and again before every data row, so each row starts from an
    // unstarted window.
    void init();
    void refusedBeforeStart_data();
    void refusedBeforeStart();
    void stateRightAfterStart();
    void nextRefusedBeforeCheck();
    void wholeRunShowsEveryQuestionOnce();
    void checkRefusesEmptyAnswer_data();
    void checkRefusesEmptyAnswer();
    void checkTakesOneFilledCell_data();
    void checkTakesOneFilledCell();
    void checkVerdict_data();
    void checkVerdict();
    void repeatedCheckChangesNothing();
    void emptiedAfterCheckIsRefusedButCounted();
    void wholeRunCountsPlannedErrors();
    void exoticTextIsComparedAndEchoed();
    void echoShowsMarkupAsTyped_data();
    void echoShowsMarkupAsTyped();

private:
    // Owned here and replaced in init(). The new window is built before the assignment destroys
    // the old one, so two exist for a moment, and pointers to boxes or labels must not be kept
    // from one test to the next.
    std::unique_ptr<Form1> form;
};

void TestFlowTest::init()
{
    form = std::make_unique<Form1>();
    // The seed has to be in place before the start, where the order of questions is drawn.
    form->setSeed(seed);
    // A failure here makes Qt Test skip the test function for this row. The window must be active,
    // since some tests look at the keyboard focus.
    QVERIFY(showAndActivate(*form));
}

void TestFlowTest::refusedBeforeStart_data()
{
    // Holds the number given to command(). The column name must equal the variable name in QFETCH,
    // which looks it up by that text at run time.
    QTest::addColumn<int>("button");
    QTest::newRow("check") << 2;
    QTest::newRow("next question") << 4;
}

void TestFlowTest::refusedBeforeStart()
{
    QFETCH(int, button);
    // The window opens with the focus on "Проверить": the space bar presses it.
    QCOMPARE(QApplication::focusWidget(), command(*form, 2));
    {
        // The catcher lives only in this block, so it holds just the notice from the space bar and
        // is gone before press() gathers its own.
        ModalBoxCatcher catcher;
        QTest::keyClick(command(*form, 2), Qt::Key_Space);
        QCOMPARE(catcher.texts(), QStringList{pressStart});
    }
    // Box 4 is the first cell of column A. With it filled, a missing answer cannot be the reason
    // for the refusal: the missing start has to be.
    box(*form, 4)->setText(QStringLiteral("1"));
    const QStringList before = gridTexts(*form);
    QCOMPARE(press(command(*form, button)), QStringList{pressStart});
    QVERIFY(command(*form, 1)->isVisible());
    QVERIFY(label(*form, 6)->text().isEmpty());
    QVERIFY(label(*form, 4)->text().isEmpty());
    QVERIFY(label(*form, 2)->text().isEmpty());
    QVERIFY(label(*form, 18)->isHidden());
    QCOMPARE(gridTexts(*form), before);
    // Number 0 stands for a test that has not started; the first question is number 1.
    QCOMPARE(form->state().questionNumber, 0);
    QCOMPARE(visibleImageCount(*form), 0);
}

void TestFlowTest::stateRightAfterStart()
{
    // Leftovers from before the start, one in the third header and the others among answer cells,
    // drafts and draft headers. The start has to clear boxes 4, 28, 68 and 76 and give box 3 the
    // heading its question needs, while the "a" put in box 1 survives.
    for (int number : {3, 4, 28, 68, 76})
        box(*form, number)->setText(QStringLiteral("x"));
    box(*form, 1)->setText(QStringLiteral("a"));
    // One second counted by hand before the start. Label 13 must still read 1 further down, so a
    // start that reset the clock would be caught there.
    form->tick();
    QVERIFY(press(command(*form, 1)).isEmpty());

    const TestState &state = form->state();
    QVERIFY(state.isStarted());
    QCOMPARE(state.questionNumber, 1);
    QCOMPARE(state.checkedCount, 0);
    QVERIFY(command(*form, 1)->isHidden());
    QCOMPARE(label(*form, 6)->text(), QStringLiteral("1"));
    QVERIFY(label(*form, 2)->text().isEmpty());
    QVERIFY(label(*form, 18)->isHidden());
    QCOMPARE(box(*form, 1)->text(), QStringLiteral("a"));
    QCOMPARE(box(*form, 2)->text(), QStringLiteral("B"));
    const int id = state.currentQuestionId();
    QCOMPARE(box(*form, 3)->text(), QuestionBank::isThreeVariable(id) ? QStringLiteral("C") : QString());
    for (int number = 4; number <= 80; ++number)
        QVERIFY(box(*form, number)->text().isEmpty());
    QCOMPARE(visibleImageCount(*form), 1);
    QVERIFY(image(*form, id)->isVisible());
    QCOMPARE(image(*form, id)->geometry(), QuestionBank::pictureGeometry(id));
    // A label can be visible and still have no picture, so the pixmap is tested apart from the
    // visibility.
    QVERIFY(!image(*form, id)->pixmap().isNull());
    // The clock goes on from the window's opening.
    QCOMPARE(label(*form, 13)->text(), QStringLiteral("1"));
    // Positions in the order count from 1. A set drops duplicates, so one repeated question would
    // leave 29 ids instead of 30.
    std::set<int> ids;
    for (int position = 1; position <= 30; ++position)
        ids.insert(state.questionOrder.at(position));
    QCOMPARE(int(ids.size()), 30);

    // One test per run: starting again, had anything a way to, changes nothing.
    answerRight(*form);
    // Called directly because the start button is hidden by now. A second start that took effect
    // would empty box 4, as the first one did with its "x"; the "0" from the right answer has to
    // stay.
    form->startTest();
    QCOMPARE(state.currentQuestionId(), id);
    QCOMPARE(box(*form, 4)->text(), QStringLiteral("0"));
}

void TestFlowTest::nextRefusedBeforeCheck()
{
    click(command(*form, 1));
    // The answer is typed but not checked: filled cells alone do not open the way to the next
    // question.
    answerWrong(*form);
    box(*form, 30)->setText(QStringLiteral("draft"));
    const QStringList entries = gridTexts(*form);
    const int id = form->state().currentQuestionId();
    QCOMPARE(press(command(*form, 4)), QStringList{pressCheck});
    QCOMPARE(label(*form, 6)->text(), QStringLiteral("1"));
    QCOMPARE(gridTexts(*form), entries);
    QVERIFY(image(*form, id)->isVisible());

    // A check that refused an empty answer does not count either.
    QCOMPARE(press(command(*form, 2)), QStringList());
    QCOMPARE(label(*form, 2)->text(), QStringLiteral("Ошибка"));
    // A wrong answer, once checked, lets the pupil go on just as a right one does. The new
    // question begins with empty answer cells, which is why the check after it asks for an answer.
    QVERIFY(press(command(*form, 4)).isEmpty());
    QCOMPARE(press(command(*form, 2)), QStringList{enterAnswer});
    QCOMPARE(press(command(*form, 4)), QStringList{pressCheck});
    // The refusal has already emptied the verdict and hidden the echo.
    QVERIFY(label(*form, 2)->text().isEmpty());
    QVERIFY(label(*form, 18)->isHidden());
    // Three presses on the next button, of which only the middle one moved on: 1 became 2.
    QCOMPARE(form->state().questionNumber, 2);
}

void TestFlowTest::wholeRunShowsEveryQuestionOnce()
{
    click(command(*form, 1));
    // A heading the pupil changed must last through all the questions, unlike box 3, which is
    // rewritten to suit each of them.
    box(*form, 2)->setText(QStringLiteral("b"));
    std::set<int> shown;
    for (int number = 1; number <= 30; ++number) {
        const int id = form->state().currentQuestionId();
        shown.insert(id);
        QCOMPARE(label(*form, 6)->text(), QString::number(number));
        QCOMPARE(visibleImageCount(*form), 1);
        QVERIFY(image(*form, id)->isVisible());
        // "C" heads the third column exactly for a three-variable question,
        // on the way from two variables to three and back.
        QCOMPARE(box(*form, 3)->text(), QuestionBank::isThreeVariable(id) ? QStringLiteral("C") : QString());
        QCOMPARE(box(*form, 2)->text(), QStringLiteral("b"));
        QCOMPARE(command(*form, 4)->isVisible(), number < 30);
        // On question 30 the next button goes away and the check button moves to another place.
        QCOMPARE(command(*form, 2)->geometry().topLeft(), number < 30 ? QPoint(40, 408) : QPoint(213, 407));
        answerRight(*form);
        // Box 77 lies outside the compared cells, so the verdict stays right with text in it. The
        // next question must clear it all the same.
        box(*form, 77)->setText(QStringLiteral("A ∧ ¬B"));
        QVERIFY(press(command(*form, 2)).isEmpty());
        QCOMPARE(label(*form, 2)->text(), QStringLiteral("Правильно"));
        if (number < 30) {
            QVERIFY(press(command(*form, 4)).isEmpty());
            QVERIFY(box(*form, 77)->text().isEmpty());
            // Nothing of the last answer stays behind in the window.
            QVERIFY(label(*form, 18)->isHidden());
            QVERIFY(label(*form, 18)->text().isEmpty());
        }
    }
    // Thirty steps gave thirty different ids, so no question came twice.
    QCOMPARE(int(shown.size()), 30);
    QCOMPARE(form->state().checkedCount, 30);
    QCOMPARE(label(*form, 4)->text(), QStringLiteral("0"));
    // Question 30 has no next: TAB no longer reaches the hidden button.
    command(*form, 3)->setFocus();
    QTest::keyClick(command(*form, 3), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), command(*form, 5));
}

void TestFlowTest::checkRefusesEmptyAnswer_data()
{
    // These numbers lie outside the compared cells, which run from 4 to 27 and from 68 to 75. Box
    // 28 directly follows the last compared cell of column C, and box 67 directly precedes the
    // first of the result.
    QTest::addColumn<QList<int>>("filled"); // boxes that get text
    QTest::newRow("nothing") << QList<int>{};
    QTest::newRow("only drafts") << QList<int>{28, 40, 67};
    QTest::newRow("only draft headers") << QList<int>{76, 80};
    QTest::newRow("only header boxes") << QList<int>{1, 2, 3};
}

void TestFlowTest::checkRefusesEmptyAnswer()
{
    QFETCH(QList<int>, filled);
    click(command(*form, 1));
    for (int number : filled)
        box(*form, number)->setText(QStringLiteral("1"));
    QCOMPARE(press(command(*form, 2)), QStringList{enterAnswer});
    // A refused check is not counted, and that is what keeps the next button refusing below.
    QCOMPARE(form->state().checkedCount, 0);
    QVERIFY(label(*form, 2)->text().isEmpty());
    QVERIFY(label(*form, 4)->text().isEmpty());
    QVERIFY(label(*form, 18)->isHidden());
    QCOMPARE(press(command(*form, 4)), QStringList{pressCheck});
}

void TestFlowTest::checkTakesOneFilledCell_data()
{
    // The edges of both compared ranges: 27 makes an answer here, while its neighbour 28 is a
    // draft in checkRefusesEmptyAnswer().
    QTest::addColumn<int>("number");
    QTest::newRow("first of column A") << 4;
    QTest::newRow("last of column C") << 27;
    QTest::newRow("first of the result") << 68;
    QTest::newRow("last of the result") << 75;
}

void TestFlowTest::checkTakesOneFilledCell()
{
    QFETCH(int, number);
    click(command(*form, 1));
    // A single character anywhere in the compared cells is an answer.
    QTest::keyClicks(box(*form, number), QStringLiteral("1"));
    QVERIFY(press(command(*form, 2)).isEmpty());
    QCOMPARE(form->state().checkedCount, 1);
    QCOMPARE(label(*form, 2)->text(), QStringLiteral("Ошибка"));
    QCOMPARE(label(*form, 4)->text(), QStringLiteral("1"));
    QVERIFY(press(command(*form, 4)).isEmpty());
    QCOMPARE(label(*form, 6)->text(), QStringLiteral("2"));
}

void TestFlowTest::checkVerdict_data()
{
    // The texts typed into the compared cells, every other one left empty.
    QTest::addColumn<BoxTexts>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("errors");

    const ComparedCells key = firstQuestionKey();
    BoxTexts right;
    for (int index = 0; index < comparedCellCount; ++index) {
        // Cells the key leaves empty get no entry, so nothing is typed into them and they stay
        // empty as the key wants.
        if (!key[std::size_t(index)].isEmpty())
            right[AnswerGrid::comparedBoxNumber(index)] = key[std::size_t(index)];
    }
    BoxTexts oneWrong = right;
    const int firstResult = GridSheet::boxNumber(GridSheet::ResultColumn, 1);
    // The new value differs from the key whatever that holds: "0" turns into "1", anything else
    // into "0".
    oneWrong[firstResult] = right[firstResult] == u"0" ? QStringLiteral("1") : QStringLiteral("0");
    BoxTexts allWrong;
    // Fills even the cells the key leaves empty. The row still expects one error, because a check
    // counts wrong answers, not wrong cells.
    for (int index = 0; index < comparedCellCount; ++index)
        allWrong[AnswerGrid::comparedBoxNumber(index)] = QStringLiteral("7");
    // The result column is right but columns A to C stay empty, which shows that the verdict
    // depends on them too.
    BoxTexts resultOnly;
    for (int row = 1; row <= GridSheet::rowCount; ++row) {
        const QString &cell = key[cellIndex(KeyColumn::Result, row)];
        if (!cell.isEmpty())
            resultOnly[GridSheet::boxNumber(GridSheet::ResultColumn, row)] = cell;
    }

    QTest::newRow("right") << right << "Правильно" << 0;
    QTest::newRow("one wrong cell") << oneWrong << "Ошибка" << 1;
    QTest::newRow("every cell wrong") << allWrong << "Ошибка" << 1;
    // A space counts as text: box 70, the third result cell, is enough for a verdict instead of
    // the request for an answer.
    QTest::newRow("a single space") << BoxTexts{{70, " "}} << "Ошибка" << 1;
    QTest::newRow("only the result column, right") << resultOnly << "Ошибка" << 1;
}

void TestFlowTest::checkVerdict()
{
    QFETCH(BoxTexts, typed);
    QFETCH(int, errors);
    click(command(*form, 1));
    // The rows were made for the question the seed puts first.
    QCOMPARE(AnswerKey::expected(form->state().currentQuestionId()), firstQuestionKey());
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        QTest::keyClicks(box(*form, it.key()), it.value());
    // Builds the expected echo from the top row down. value() gives an empty string for a box
    // without an entry, so gaps vanish: the row with one space expects the prefix and that space.
    const QString result = [&] {
        QString text;
        for (int row = 1; row <= GridSheet::rowCount; ++row)
            text += typed.value(GridSheet::boxNumber(GridSheet::ResultColumn, row));
        return text;
    }();
    // Taken before the check, to prove that the echo's text does not move or resize its label.
    const QRect echoPlace = label(*form, 18)->geometry();
    const QStringList before = gridTexts(*form);
    QVERIFY(press(command(*form, 2)).isEmpty());
    QTEST(label(*form, 2)->text(), "verdict");
    QCOMPARE(form->state().errorCount, errors);
    QCOMPARE(form->state().checkedCount, 1);
    QCOMPARE(label(*form, 4)->text(), QString::number(errors));
    QVERIFY(label(*form, 18)->isVisible());
    QCOMPARE(label(*form, 18)->text(), QStringLiteral("Был дан ответ: ") + result);
    QCOMPARE(label(*form, 18)->geometry(), echoPlace);
    // The check writes no box of the grid.
    QCOMPARE(gridTexts(*form), before);
}

void TestFlowTest::repeatedCheckChangesNothing()
{
    click(command(*form, 1));
    answerWrong(*form);
    click(command(*form, 2));
    const QString echo = label(*form, 18)->text();
    // Corrected after the check: too late, and silently so.
    answerRight(*form);
    // A check that evaluated the answer again would find this cell empty and raise the error count
    // to 2.
    box(*form, 68)->clear();
    QVERIFY(press(command(*form, 2)).isEmpty());
    QVERIFY(press(command(*form, 2)).isEmpty());
    QCOMPARE(label(*form, 2)->text(), QStringLiteral("Ошибка"));
    QCOMPARE(label(*form, 18)->text(), echo);
    QCOMPARE(label(*form, 4)->text(), QStringLiteral("1"));
    QCOMPARE(form->state().errorCount, 1);
    QCOMPARE(form->state().checkedCount, 1);
}

void TestFlowTest::emptiedAfterCheckIsRefusedButCounted()
{
    click(command(*form, 1));
    answerRight(*form);
    click(command(*form, 2));
    for (int index = 0; index < comparedCellCount; ++index)
        box(*form, AnswerGrid::comparedBoxNumber(index))->clear();
    // The test for an empty answer comes before the one for a question already checked, so the
    // notice appears although the verdict and the count stand.
    QCOMPARE(press(command(*form, 2)), QStringList{enterAnswer});
    QCOMPARE(label(*form, 2)->text(), QStringLiteral("Правильно"));
    QCOMPARE(form->state().checkedCount, 1);
    QVERIFY(press(command(*form, 4)).isEmpty());
    QCOMPARE(form->state().questionNumber, 2);
}

void TestFlowTest::wholeRunCountsPlannedErrors()
{
    // Holds the first and the last question as well as neighbours, so an error missed at either
    // end or after another error changes the total of 6.
    const std::set<int> wrongAt{1, 2, 9, 17, 29, 30};
    click(command(*form, 1));
    for (int number = 1; number <= 30; ++number) {
        if (wrongAt.count(number))
            answerWrong(*form);
        else
            answerRight(*form);
        QVERIFY(press(command(*form, 2)).isEmpty());
        QCOMPARE(label(*form, 2)->text(), wrongAt.count(number) ? QStringLiteral("Ошибка") : QStringLiteral("Правильно"));
        if (number < 30)
            QVERIFY(press(command(*form, 4)).isEmpty());
    }
    QCOMPARE(form->state().errorCount, qint16(wrongAt.size()));
    QCOMPARE(label(*form, 4)->text(), QString::number(wrongAt.size()));
}

void TestFlowTest::exoticTextIsComparedAndEchoed()
{
    click(command(*form, 1));
    answerRight(*form);
    // Emoji, right-to-left letters, a combining mark and a control character.
    const QString exotic = QStringLiteral("😀שָׁלוֹם\u202Eمرحبا\u0007") + QString(40000, u'1');
    box(*form, 68)->setText(exotic);
    const QRect echoPlace = label(*form, 18)->geometry();
    QVERIFY(press(command(*form, 2)).isEmpty());
    QCOMPARE(label(*form, 2)->text(), QStringLiteral("Ошибка"));
    // Only the beginning is compared, because the result cells below box 68 add their own text to
    // the echo.
    QVERIFY(label(*form, 18)->text().startsWith(QStringLiteral("Был дан ответ: ") + exotic));
    QCOMPARE(label(*form, 18)->geometry(), echoPlace);
    QCOMPARE(box(*form, 68)->text(), exotic);
    // Paints at once, inside the test, so that drawing the long mixed text is exercised too.
    // Nothing is compared afterwards.
    form->repaint();
}

void TestFlowTest::echoShowsMarkupAsTyped_data()
{
    // The result column's cells from the top; "IMAGE" stands for the path
    // of a picture that exists.
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("tags") << QStringList{"<b>0</b>", "1"};
    QTest::newRow("entities among tags") << QStringList{"<i>&lt;</i>", "&amp;", "&lt;&amp;"};
    // A label that decoded entities would show <&1 for this row instead of the characters typed.
    QTest::newRow("entities alone") << QStringList{"&lt;&amp;", "&#49;"};
    QTest::newRow("line break") << QStringList{"a<br>b"};
    QTest::newRow("heading") << QStringList{"<h1>1</h1>"};
    QTest::newRow("image") << QStringList{"<img src=\"IMAGE\">", "0"};
    QTest::newRow("unknown tags") << QStringList{"<q1>", "</x>"};
}

void TestFlowTest::echoShowsMarkupAsTyped()
{
    QFETCH(QStringList, cells);
    // Removes the directory and the picture when the function ends, so the file exists for as long
    // as the label could load it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    // This local name hides the image() helper for the rest of the function.
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));
    // QFETCH made a local copy, so the row's own data keeps the placeholder. Rows without the word
    // pass through unchanged.
    cells.replaceInStrings(QStringLiteral("IMAGE"), picture);

    click(command(*form, 1));
    // The list counts from 0 and the result rows from 1, hence the + 1.
    for (qsizetype row = 0; row < cells.size(); ++row)
        QTest::keyClicks(resultCell(*form, int(row) + 1), cells[row]);
    const QStringList typed = gridTexts(*form);
    QVERIFY(press(command(*form, 2)).isEmpty());
    QCOMPARE(label(*form, 2)->text(), QStringLiteral("Ошибка"));
    QVERIFY(showsAsPlainText(label(*form, 18), QStringLiteral("Был дан ответ: ") + cells.join(QString())));
    QCOMPARE(gridTexts(*form), typed);
}

// Supplies a main() that creates the application and runs the slots. The moc file is included
// below because the class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestFlowTest)
#include "tst_testflow.moc"
