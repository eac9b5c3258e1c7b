// Thousands of random actions on the real window, from fixed seeds: clicks
// on whatever buttons are visible, odd texts typed or pasted into the boxes,
// TAB and Shift+TAB, the reference windows opened, moved and closed, and the
// notices closed as they come. The test state must stay sound after every
// single action.
//
// TRUTHTABLES_LONGRUN_SEEDS (a comma-separated list) and
// TRUTHTABLES_LONGRUN_ACTIONS (actions per seed) make it run longer or from
// other seeds.

#include "formhelpers.h"
#include "modalboxcatcher.h"

#include "test/grade.h"
#include "test/notice.h"
#include "test/questionbank.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <set>

namespace {

const QList<quint32> defaultSeeds{20261226, 7, 424242, 1};
constexpr int defaultActionsPerSeed = 2500;

QList<quint32> seedsToRun()
{
    const QString listed = qEnvironmentVariable("TRUTHTABLES_LONGRUN_SEEDS");
    if (listed.trimmed().isEmpty())
        return defaultSeeds;
    QList<quint32> seeds;
    for (const QString &part : listed.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const quint32 seed = part.trimmed().toUInt(&ok);
        if (!ok)
            qFatal("TRUTHTABLES_LONGRUN_SEEDS: not a seed: %s", qPrintable(part));
        seeds << seed;
    }
    return seeds;
}

int actionsPerSeed()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("TRUTHTABLES_LONGRUN_ACTIONS", &ok);
    return ok && actions > 0 ? actions : defaultActionsPerSeed;
}

// What the whole long run has done, printed at its end.
struct Counts {
    int actions = 0;
    int runs = 0;
    int programEnds = 0;
    int gradeScreens = 0;
    int notices = 0;
    int referenceWindowsOpened = 0;
    int longTexts = 0;
    int deepestQuestion = 0;
};

// One run of the program: a fresh window that random actions drive until
// it asks to end or the seed's actions run out.
class Run
{
public:
    Run(std::mt19937 &random, Counts &counts) : random(random), counts(counts)
    {
        form.setSeed(random());
        diligent = chance(50);
        QObject::connect(&form, &Form1::endRequested, &form, [this] { ended = true; });
        for (int number = 1; number <= 7; ++number)
            buttons[std::size_t(number)] = command(form, number);
        for (int number = 1; number <= AnswerGrid::boxCount; ++number)
            boxes[std::size_t(number)] = box(form, number);
        for (int id = 1; id <= QuestionBank::count; ++id)
            images[std::size_t(id)] = image(form, id);
        questionLabel = label(form, 6);
        errorLabel = label(form, 4);
        taskLabel = label(form, 1);
        echoLabel = label(form, 18);
    }

    bool open() { return showAndActivate(form); }
    bool hasEnded() const { return ended; }
    const QString &lastAction() const { return action; }

    // One random action, with the notices it brings up closed. Returns what
    // went wrong with those notices, if anything.
    QString act()
    {
        ModalBoxCatcher catcher;
        const int openWindowsBefore = int(referenceWindows().size());
        const bool onGradeScreen = form.state().exitPresses > 0;
        const int checkedBefore = form.state().checkedCount;
        QString resultTyped;
        for (int row = 1; row <= GridSheet::rowCount; ++row)
            resultTyped += boxes[std::size_t(GridSheet::boxNumber(GridSheet::ResultColumn, row))]->text();
        doSomething();
        // A counted check echoes the result column as it stood.
        echoExpected.reset();
        if (form.state().checkedCount > checkedBefore)
            echoExpected = QStringLiteral("Был дан ответ: ") + resultTyped;
        counts.deepestQuestion = std::max(counts.deepestQuestion, int(form.state().questionNumber));
        counts.gradeScreens += !onGradeScreen && form.state().exitPresses > 0 ? 1 : 0;
        // Let the window paint what changed, and let closed windows go.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        counts.referenceWindowsOpened += std::max(0, int(referenceWindows().size()) - openWindowsBefore);
        counts.notices += int(catcher.seen.size());
        for (const ModalBoxCatcher::Box &box : catcher.seen) {
            const bool known = box.text == Notice::pressStart || box.text == Notice::pressCheck
                || box.text == Notice::enterAnswer;
            if (box.title != Notice::title || box.icon != QMessageBox::Information || box.buttons != QMessageBox::Ok
                || !known)
                return QStringLiteral("unexpected box \"%1\": \"%2\"").arg(box.title, box.text);
        }
        return {};
    }

    // The first broken rule of the test state and its display, or nothing.
    QString brokenRule() const
    {
        const TestState &state = form.state();
        const int question = state.questionNumber;
        const int checked = state.checkedCount;
        const int errors = state.errorCount;
        const QString numbers =
            QStringLiteral(" (question %1, checked %2, errors %3)").arg(question).arg(checked).arg(errors);

        if (!state.isStarted()) {
            if (question != 0 || checked != 0 || errors != 0 || state.exitPresses != 0)
                return QStringLiteral("counts moved before the start") + numbers;
            for (int position = 1; position <= QuestionBank::count; ++position) {
                if (state.questionOrder.at(position) != 0)
                    return QStringLiteral("an order before the start");
            }
            if (visiblePictures() != 0)
                return QStringLiteral("a picture before the start");
            if (!questionLabel->text().isEmpty())
                return QStringLiteral("Label6 shows \"%1\" before the start").arg(questionLabel->text());
            if (!errorLabel->text().isEmpty())
                return QStringLiteral("Label4 shows \"%1\" before the start").arg(errorLabel->text());
            if (buttons[1]->isHidden())
                return QStringLiteral("the start button went before the start");
            return {};
        }

        if (!(0 <= errors && errors <= checked && checked <= question && question <= QuestionBank::count))
            return QStringLiteral("0 <= errors <= checked <= question <= 30 broken") + numbers;
        if (question < 1)
            return QStringLiteral("started without a question") + numbers;
        if (checked != question - 1 && checked != question)
            return QStringLiteral("checked is neither question - 1 nor question") + numbers;
        std::set<int> ids;
        for (int position = 1; position <= QuestionBank::count; ++position)
            ids.insert(state.questionOrder.at(position));
        if (ids.size() != std::size_t(QuestionBank::count) || *ids.begin() != 1 || *ids.rbegin() != QuestionBank::count)
            return QStringLiteral("the order is not a permutation of 1..30");
        if (questionLabel->text() != QString::number(question))
            return QStringLiteral("Label6 shows \"%1\"").arg(questionLabel->text()) + numbers;
        const QString expectedErrors = checked == 0 ? QString() : QString::number(errors);
        if (errorLabel->text() != expectedErrors)
            return QStringLiteral("Label4 shows \"%1\"").arg(errorLabel->text()) + numbers;
        if (!buttons[1]->isHidden())
            return QStringLiteral("the start button is still there after the start");

        // The second exit ends the program: nothing may come after it.
        if (state.exitPresses > 1 && !ended)
            return QStringLiteral("a second exit did not end the program");
        if (state.exitPresses >= 1) {
            if (visiblePictures() != 0)
                return QStringLiteral("a picture on the grade screen");
            if (taskLabel->text() != gradeText(question, errors))
                return QStringLiteral("the grade screen shows \"%1\"").arg(taskLabel->text()) + numbers;
            if (!buttons[2]->isHidden() || !buttons[4]->isHidden())
                return QStringLiteral("a test button on the grade screen");
            return {};
        }
        if (echoExpected) {
            if (!echoLabel->isVisible())
                return QStringLiteral("no answer echo after a check");
            if (!showsAsPlainText(echoLabel, *echoExpected))
                return QStringLiteral("the answer echo does not show the result column as typed");
        }
        if (visiblePictures() != 1)
            return QStringLiteral("%1 pictures during a question").arg(visiblePictures()) + numbers;
        if (!images[std::size_t(state.currentQuestionId())]->isVisible())
            return QStringLiteral("the picture shown is not the current question's") + numbers;
        return {};
    }

private:
    int below(int bound) { return int(random() % quint32(bound)); }
    bool chance(int percent) { return below(100) < percent; }

    int visiblePictures() const
    {
        int count = 0;
        for (int id = 1; id <= QuestionBank::count; ++id)
            count += images[std::size_t(id)]->isVisible() ? 1 : 0;
        return count;
    }

    // The program's other windows now on the screen, by name: Qt lists its
    // windows in the order of their addresses, which differs from run to
    // run, and a seed must replay the same actions.
    QList<QWidget *> referenceWindows() const
    {
        QList<QWidget *> windows;
        const auto topLevels = QApplication::topLevelWidgets();
        for (QWidget *window : topLevels) {
            if (window != &form && window->isVisible() && !qobject_cast<QMessageBox *>(window))
                windows << window;
        }
        std::sort(windows.begin(), windows.end(),
                  [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
        return windows;
    }

    QList<QLineEdit *> visibleBoxes() const
    {
        QList<QLineEdit *> shown;
        for (int number = 1; number <= AnswerGrid::boxCount; ++number) {
            if (boxes[std::size_t(number)]->isVisible())
                shown << boxes[std::size_t(number)];
        }
        return shown;
    }

    // A short text of the kind a pupil, a cat or a copy from elsewhere
    // would put in a box.
    QString shortText()
    {
        static const QStringList samples{
            QString(), QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"),
            QStringLiteral("A"), QStringLiteral("¬A ∧ B"), QStringLiteral("😀"), QStringLiteral("👩‍👩‍👧"),
            QStringLiteral("שָׁלוֹם"), QStringLiteral("مرحبا"), QStringLiteral("\u202Eabc"),
            QStringLiteral("a\u0301"), QStringLiteral("\t"), QStringLiteral("1\n0"),
            QStringLiteral("\u0007\u001b[0m"), QStringLiteral("%1 %s %n"), QStringLiteral("<b>1</b>"),
            QStringLiteral("&lt;&amp;"), QStringLiteral("a<br>b"), QStringLiteral("<h1>1</h1>"),
            QStringLiteral("<img src=\"/nonexistent.png\">"),
        };
        if (chance(70))
            return samples[below(int(samples.size()))];
        QString text;
        const int length = 1 + below(8);
        for (int i = 0; i < length; ++i)
            text += QChar(char16_t(0x20 + below(0x5f)));
        return text;
    }

    // 40,000 characters of one kind, rarely: each one costs the boxes and
    // the answer echo a long layout.
    QString longText()
    {
        ++counts.longTexts;
        switch (below(4)) {
        case 0:
            return QString(40000, u'1');
        case 1:
            return QStringLiteral("😀").repeated(20000);
        case 2:
            return QStringLiteral("שלום ").repeated(8000);
        default: {
            QString text(40000, u' ');
            for (QChar &c : text)
                c = QChar(char16_t(below(0x30)));
            return text;
        }
        }
    }

    void doSomething()
    {
        if (diligent && chance(50))
            return pupilStep();
        const int pick = below(100);
        if (pick < 30)
            return clickVisibleButton();
        if (pick < 45)
            return typeShortText();
        if (pick < 52)
            return putText();
        if (pick < 60)
            return answer();
        if (pick < 72)
            return moveFocus();
        if (pick < 78)
            return pressFocused();
        if (pick < 84)
            return openReferenceWindow();
        if (pick < 90)
            return moveReferenceWindow();
        if (pick < 94)
            return closeReferenceWindow();
        if (pick < 96) {
            action = QStringLiteral("back to the main window");
            return bringMainWindowForward();
        }
        if (pick < 98) {
            action = QStringLiteral("clock tick");
            return form.tick();
        }
        action = QStringLiteral("repaint");
        form.repaint();
    }

    // The next step of a pupil who works through the test, so that runs
    // also reach the last question and its grade.
    void pupilStep()
    {
        const TestState &state = form.state();
        int number = 3;
        if (!state.isStarted())
            number = 1;
        else if (state.exitPresses > 0)
            number = chance(10) ? 3 : 5 + below(3);
        else if (!state.currentIsChecked())
            number = chance(50) ? 0 : 2;
        else if (buttons[4]->isVisible())
            number = 4;
        if (number == 0)
            return answer();
        action = QStringLiteral("pupil clicks Command%1").arg(number);
        bringMainWindowForward();
        QTest::mouseClick(buttons[std::size_t(number)], Qt::LeftButton);
    }

    void clickVisibleButton()
    {
        // "Выход" ends the run soon after the start, so it comes up less
        // often than the others to let runs go deep.
        QList<int> visible;
        for (int number = 1; number <= 7; ++number) {
            if (!buttons[std::size_t(number)]->isVisible())
                continue;
            visible << number;
            if (number != 3)
                visible << number << number << number << number << number;
        }
        if (visible.isEmpty()) {
            action = QStringLiteral("no button to click");
            return;
        }
        const int number = visible[below(int(visible.size()))];
        action = QStringLiteral("click Command%1").arg(number);
        bringMainWindowForward();
        QTest::mouseClick(buttons[std::size_t(number)], Qt::LeftButton);
    }

    void typeShortText()
    {
        const QList<QLineEdit *> shown = visibleBoxes();
        if (shown.isEmpty())
            return moveFocus();
        QLineEdit *edit = shown[below(int(shown.size()))];
        const QString text = shortText();
        action = QStringLiteral("type %1 characters into %2").arg(text.size()).arg(edit->objectName());
        if (chance(50))
            edit->clear();
        typeText(edit, text);
    }

    // Key by key as a keyboard or an input method would send them: QTest's
    // own keyClicks knows only Latin-1, so other characters go as their
    // text with an unknown key, a surrogate pair together.
    static void typeText(QLineEdit *edit, const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if ((c >= u' ' && c <= u'~') || c == u'\t') {
                QTest::keyClick(edit, char(c.unicode()));
                continue;
            }
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
    }

    // Long texts go in whole, set or pasted: typed key by key they would
    // cost a layout of the whole box per key.
    void putText()
    {
        const QList<QLineEdit *> shown = visibleBoxes();
        if (shown.isEmpty())
            return moveFocus();
        QLineEdit *edit = shown[below(int(shown.size()))];
        const QString text = chance(10) ? longText() : shortText();
        if (chance(50)) {
            action = QStringLiteral("set %1 characters in %2").arg(text.size()).arg(edit->objectName());
            edit->setText(text);
        } else {
            action = QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(edit->objectName());
            QApplication::clipboard()->setText(text);
            edit->setFocus();
            if (chance(50))
                edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
    }

    // A pupil's whole answer for the question on screen, right or wrong,
    // so that runs also see right answers.
    void answer()
    {
        const TestState &state = form.state();
        if (!state.isStarted() || state.exitPresses > 0)
            return clickVisibleButton();
        const bool right = chance(60);
        action = right ? QStringLiteral("answer right") : QStringLiteral("answer wrong");
        putAnswer(form, answerFor(form, right));
    }

    // Keys go where the focus is, else to the window in front.
    QWidget *focusTarget()
    {
        if (QWidget *focused = QApplication::focusWidget())
            return focused;
        if (QWidget *active = QApplication::activeWindow())
            return active;
        return &form;
    }

    // A click into the main window brings it to the front first, so that
    // the focus a click gives lands in the active window, as it does for a
    // real mouse.
    void bringMainWindowForward()
    {
        if (QApplication::activeWindow() == &form)
            return;
        form.raise();
        form.activateWindow();
        QCoreApplication::processEvents();
    }

    void moveFocus()
    {
        QWidget *target = focusTarget();
        if (chance(50)) {
            action = QStringLiteral("TAB from %1").arg(target->objectName());
            QTest::keyClick(target, Qt::Key_Tab);
        } else {
            action = QStringLiteral("Shift+TAB from %1").arg(target->objectName());
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        }
    }

    // The space bar or Enter on whatever has the focus: a button presses,
    // a box takes a space.
    void pressFocused()
    {
        QWidget *target = focusTarget();
        const bool space = chance(70);
        action = QStringLiteral("%1 on %2").arg(space ? u"space" : u"Enter", target->objectName());
        QTest::keyClick(target, space ? Qt::Key_Space : Qt::Key_Return);
    }

    void openReferenceWindow()
    {
        const int number = 5 + below(3);
        action = QStringLiteral("open the window of Command%1").arg(number);
        bringMainWindowForward();
        QTest::mouseClick(buttons[std::size_t(number)], Qt::LeftButton);
    }

    void moveReferenceWindow()
    {
        const QList<QWidget *> windows = referenceWindows();
        if (windows.isEmpty())
            return openReferenceWindow();
        QWidget *window = windows[below(int(windows.size()))];
        action = QStringLiteral("move %1").arg(window->objectName());
        window->move(below(1200) - 100, below(900) - 50);
    }

    void closeReferenceWindow()
    {
        const QList<QWidget *> windows = referenceWindows();
        if (windows.isEmpty())
            return moveFocus();
        QWidget *window = windows[below(int(windows.size()))];
        action = QStringLiteral("close %1").arg(window->objectName());
        window->close();
    }

    std::mt19937 &random;
    Counts &counts;
    Form1 form;
    bool diligent = false; // half the actions are a pupil's next step
    bool ended = false;
    QString action;
    std::array<QPushButton *, 8> buttons{};
    std::array<QLineEdit *, AnswerGrid::boxCount + 1> boxes{};
    std::array<QLabel *, QuestionBank::count + 1> images{};
    QLabel *questionLabel = nullptr;
    QLabel *errorLabel = nullptr;
    QLabel *taskLabel = nullptr;
    QLabel *echoLabel = nullptr;
    std::optional<QString> echoExpected; // set by an action that was a counted check
};

// The offscreen platform says so for every window raised or resized to
// its contents; thousands of such lines would bury the test's own output.
QtMessageHandler testlibHandler = nullptr;

void dropPlatformRemarks(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"))
        return;
    testlibHandler(type, context, message);
}

} // namespace

class LongRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomActionsKeepTheStateSound();
};

void LongRunTest::initTestCase()
{
    testlibHandler = qInstallMessageHandler(dropPlatformRemarks);
}

void LongRunTest::randomActionsKeepTheStateSound()
{
    const QList<quint32> seeds = seedsToRun();
    const int actions = actionsPerSeed();
    Counts counts;
    for (const quint32 seed : seeds) {
        std::mt19937 random(seed);
        int done = 0;
        while (done < actions) {
            // LeakSanitizer cannot see a widget that is never deleted: Qt
            // keeps every widget in a set of its own. Counting them can.
            const qsizetype widgetsBefore = QApplication::allWidgets().size();
            auto run = std::make_unique<Run>(random, counts);
            ++counts.runs;
            QVERIFY(run->open());
            const QString atStart = run->brokenRule();
            QVERIFY2(atStart.isEmpty(), qPrintable(QStringLiteral("seed %1, new window: %2").arg(seed).arg(atStart)));
            while (done < actions && !run->hasEnded()) {
                const QString boxes = run->act();
                ++done;
                ++counts.actions;
                const QString broken = boxes.isEmpty() ? run->brokenRule() : boxes;
                QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                                          .arg(seed)
                                                          .arg(done)
                                                          .arg(run->lastAction(), broken)));
            }
            counts.programEnds += run->hasEnded() ? 1 : 0;
            // The window goes, and every window it opened goes with it.
            run.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
        }
    }
    qInfo("long run: %lld seeds, %d actions (%d per seed) with the state checked after each, %d windows, "
          "%d program ends, %d grade screens, %d notices closed, %d reference windows opened, "
          "%d texts of 40,000 characters, deepest question %d",
          static_cast<long long>(seeds.size()), counts.actions, actions, counts.runs, counts.programEnds,
          counts.gradeScreens, counts.notices, counts.referenceWindowsOpened, counts.longTexts,
          counts.deepestQuestion);
}

QTEST_MAIN(LongRunTest)
#include "tst_longrun.moc"
