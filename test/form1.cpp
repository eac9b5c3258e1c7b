#include "test/form1.h"

#include "common/fonts.h"
#include "common/units.h"
#include "common/windowicon.h"
#include "test/picturelabel.h"
#include "test/solidbuttonstyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// The window's client area on the screen, in twips.
constexpr int windowLeft = 2805;
constexpr int windowTop = 825;
constexpr int windowWidth = 9330;
constexpr int windowHeight = 7830;

struct LabelDesign {
    int number;
    QLabel *Form1::*member; // null for a caption that nothing changes
    int left, top, width, height; // twips
    const char16_t *text;
    qreal pointSize;
    bool bold;
    Qt::Alignment alignment;
    quint32 ink;
    std::optional<quint32> ground; // unset: the platform's label colour
};

struct ButtonDesign {
    int number;
    QPushButton *Form1::*member;
    int left, top, width, height; // twips
    const char16_t *text;
    qreal pointSize;
    bool solidGreen; // the four test buttons; the others keep the platform's look
};

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment right = Qt::AlignRight;
constexpr Qt::Alignment centre = Qt::AlignHCenter;

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      buttonStyle(std::make_unique<SolidButtonStyle>(bgrColor(Colors::brightGreen)))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Таблицы истинности"));
    setWindowIcon(sharedWindowIcon());
    const QRect client = twipsRect(windowLeft, windowTop, windowWidth, windowHeight);
    setFixedSize(client.size());
    setGeometry(client);

    createLabels();
    createButtons();
    for (int id = 1; id <= QuestionBank::count; ++id)
        pictures[std::size_t(id - 1)] = new PictureLabel(id, this);

    connect(startButton, &QPushButton::clicked, this, &Form1::startTest);
    connect(checkButton, &QPushButton::clicked, this, &Form1::check);
    connect(exitButton, &QPushButton::clicked, this, &Form1::exitOrGrade);
    connect(nextButton, &QPushButton::clicked, this, &Form1::nextQuestion);
    connect(operationsButton, &QPushButton::clicked, this, [this] { referenceWindows.open(ReferenceForm::Form2); });
    connect(exampleButton, &QPushButton::clicked, this, [this] { referenceWindows.open(ReferenceForm::Form3); });
    connect(orderButton, &QPushButton::clicked, this, [this] { referenceWindows.open(ReferenceForm::Form4); });

    timer1.setObjectName(QStringLiteral("Timer1"));
    timer1.setParent(this);
    timer1.setInterval(1000);
    connect(&timer1, &QTimer::timeout, this, &Form1::tick);
    timer1.start();

    setTabOrder();
    checkButton->setFocus();
}

Form1::~Form1() = default;

void Form1::createLabels()
{
    // Every label outside the grid. They paint their own ground and wrap
    // long texts at word boundaries.
    static constexpr LabelDesign designs[] = {
        // The top strip: question number, clock and error count.
        {5, nullptr, 360, 120, 1335, 375, u"Вопрос:", 12, true, right, Colors::lightGreen, Colors::green},
        {6, &Form1::questionNumberLabel, 1800, 120, 615, 375, u"", 12, true, left, Colors::lightGreen, Colors::green},
        {14, nullptr, 3840, 0, 1815, 255, u"мин  :  сек", 9.75, false, centre, Colors::lightGreen, Colors::green},
        {11, &Form1::minutesLabel, 3600, 240, 855, 375, u"", 12, true, right, Colors::lightGreen, Colors::green},
        {12, nullptr, 4560, 240, 375, 375, u":", 14.25, true, centre, Colors::lightGreen, Colors::green},
        {13, &Form1::secondsLabel, 5040, 240, 855, 375, u"", 12, true, left, Colors::lightGreen, Colors::green},
        {10, nullptr, 6840, 120, 1335, 255, u"Ошибок:", 12, true, right, Colors::lightGreen, Colors::green},
        {4, &Form1::errorCountLabel, 8280, 120, 615, 255, u"", 12, true, left, Colors::lightGreen, Colors::green},
        {1, &Form1::taskLine, 840, 600, 7695, 375, u"Составьте таблицу истинности логического выражения", 14.25,
         false, centre, Colors::white, Colors::green},
        {18, &Form1::answerEcho, 6240, 1680, 2655, 255, u"", 9.75, true, centre, Colors::red, std::nullopt},
        // The notes under the grid and the verdict.
        {7, &Form1::correctionsNote, 360, 5520, 3855, 495,
         u"Исправления принимаются только до нажатия на кнопку ПРОВЕРИТЬ", 11.25, false, centre, Colors::white,
         Colors::green},
        {16, &Form1::tabNote, 5280, 5520, 3735, 495, u"Используйте клавишу TAB для перемещения по таблице", 11.25,
         false, centre, Colors::white, Colors::green},
        {2, &Form1::verdict, 3120, 6600, 3015, 375, u"", 12, true, centre, Colors::white, Colors::green},
    };
    for (const LabelDesign &design : designs) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(design.number));
        // The answer echo repeats what the pupil typed: markup in it is
        // text, never formatting, links or pictures to load.
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf16(design.text));
        label->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
        label->setFont(arialFont(design.pointSize, design.bold));
        label->setAlignment(design.alignment | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, bgrColor(design.ink));
        if (design.ground)
            palette.setColor(QPalette::Window, bgrColor(*design.ground));
        label->setPalette(palette);
        if (design.member)
            this->*design.member = label;
    }
    // Until the first check.
    answerEcho->hide();
}

void Form1::createButtons()
{
    static constexpr ButtonDesign designs[] = {
        {1, &Form1::startButton, 3240, 960, 3015, 495, u"Начать тест", 12, true},
        {2, &Form1::checkButton, 600, 6120, 3015, 495, u"Проверить", 12, true},
        {4, &Form1::nextButton, 5640, 6120, 3015, 495, u"Следующий вопрос", 12, true},
        {3, &Form1::exitButton, 3720, 6960, 1935, 495, u"Выход", 12, true},
        {5, &Form1::operationsButton, 600, 6720, 2055, 255, u"Осн. логич. операции", 8.25, false},
        {6, &Form1::exampleButton, 600, 7080, 2055, 255, u"Пример", 8.25, false},
        {7, &Form1::orderButton, 600, 7440, 2055, 255, u"Порядок действий", 8.25, false},
    };
    for (const ButtonDesign &design : designs) {
        auto *button = new QPushButton(QString::fromUtf16(design.text), this);
        button->setObjectName(QStringLiteral("Command%1").arg(design.number));
        button->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
        button->setFont(arialFont(design.pointSize, true));
        if (design.solidGreen)
            button->setStyle(buttonStyle.get());
        this->*design.member = button;
    }
}

void Form1::setTabOrder()
{
    // Not the order on the screen: the start button, above the grid, comes
    // after it, and so do two of the three reference buttons.
    QList<QWidget *> order{checkButton, exitButton, nextButton, operationsButton};
    for (QLineEdit *box : grid.boxes())
        order.append(box);
    order << startButton << exampleButton << orderButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form1::paintEvent(QPaintEvent *)
{
    // Painted here rather than set in the palette, which every child would
    // inherit: the text boxes and standard buttons keep the platform's look.
    QPainter painter(this);
    painter.fillRect(rect(), bgrColor(Colors::green));
}
