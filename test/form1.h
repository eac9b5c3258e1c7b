#pragma once

#include "reference/referencewindows.h"
#include "test/answergrid.h"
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
    QLabel *addLabel(int number);
    QPushButton *addButton(int number);
    void setTabOrder();
    void showGradeScreen();
    quint32 seed() const;

    TestState test;
    std::optional<quint32> fixedSeed;
    std::unique_ptr<SolidButtonStyle> buttonStyle;
    std::array<QLabel *, 19> labels{};       // Label1..Label18 by number
    std::array<QPushButton *, 8> commands{}; // Command1..Command7 by number
    std::array<PictureLabel *, 31> images{}; // Image1..Image30 by question id
    AnswerGrid grid{this};
    QTimer timer1;
    ReferenceWindows referenceWindows;
};
