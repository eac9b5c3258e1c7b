#pragma once

#include "reference/referencewindows.h"
#include "test/answergrid.h"
#include "test/questionbank.h"
#include "test/teststate.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class PictureLabel;
class SolidButtonStyle;

// The main window: the whole truth-table test, its state and its clock.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    const TestState &state() const { return test; }
    // Draws the order from this seed instead of the clock.
    void setSeed(quint32 seed) { fixedSeed = seed; }

    // The handlers, in the order the pupil meets them.
    void startTest();    // "Начать тест"
    void nextQuestion(); // "Следующий вопрос"
    void check();        // "Проверить"
    void exitOrGrade();  // "Выход"
    void tick();         // one second of the clock

    void ShowQuestion();
    bool DiffersFromKey(int questionId) const;

signals:
    // "Выход" has decided that the program ends; the program does the rest.
    void endRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createLabels();
    void createButtons();
    void setTabOrder();
    void showGradeScreen();
    quint32 seed() const;

    TestState test;
    std::optional<quint32> fixedSeed;
    std::unique_ptr<SolidButtonStyle> buttonStyle;

    // The controls the handlers touch. Their object names are the numbered
    // ones (Label2, Command4...) by which tests and accessibility find them.
    QLabel *taskLine = nullptr;            // Label1, the grade line on the grade screen
    QLabel *verdict = nullptr;             // Label2
    QLabel *errorCountLabel = nullptr;     // Label4
    QLabel *questionNumberLabel = nullptr; // Label6
    QLabel *correctionsNote = nullptr;     // Label7
    QLabel *minutesLabel = nullptr;        // Label11
    QLabel *secondsLabel = nullptr;        // Label13
    QLabel *tabNote = nullptr;             // Label16
    QLabel *answerEcho = nullptr;          // Label18
    QPushButton *startButton = nullptr;    // Command1 "Начать тест"
    QPushButton *checkButton = nullptr;    // Command2 "Проверить"
    QPushButton *exitButton = nullptr;     // Command3 "Выход"
    QPushButton *nextButton = nullptr;     // Command4 "Следующий вопрос"
    QPushButton *operationsButton = nullptr; // Command5 "Осн. логич. операции"
    QPushButton *exampleButton = nullptr;    // Command6 "Пример"
    QPushButton *orderButton = nullptr;      // Command7 "Порядок действий"
    std::array<PictureLabel *, QuestionBank::count> pictures{}; // Image1..Image30

    AnswerGrid grid{this};
    QTimer timer1;
    ReferenceWindows referenceWindows;
};
