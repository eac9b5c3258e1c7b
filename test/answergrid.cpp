#include "test/answergrid.h"

#include "test/fonts.h"
#include "test/units.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>
#include <optional>

namespace {

constexpr int columnCount = 9;
constexpr int rowCount = 8;
constexpr int firstColumnLeft = 360;
// A, B, C, draft columns 1 to 5, result column.
constexpr std::array<int, columnCount> columnWidths{495, 495, 495, 855, 975, 1095, 1335, 1575, 1335};
constexpr int resultColumn = 8;
constexpr int headerTop = 2160;
constexpr int firstRowTop = 2520;
constexpr int rowStep = 360;
constexpr int boxHeight = 375;
// Each column starts one pixel inside the one before, so neighbours share
// their frame line.
constexpr int columnOverlap = 15;

constexpr int columnLeft(int column)
{
    int left = firstColumnLeft;
    for (int c = 0; c < column; ++c)
        left += columnWidths[std::size_t(c)] - columnOverlap;
    return left;
}

QRect cellRect(int column, int top)
{
    return twipsRect(columnLeft(column), top, columnWidths[std::size_t(column)], boxHeight);
}

// Where box `number` stands: the headers Text1..Text3 and Text76..Text80
// in the header row, Text4..Text75 column by column, top to bottom.
QRect boxRect(int number)
{
    if (number <= 3)
        return cellRect(number - 1, headerTop);
    if (number >= 76)
        return cellRect(3 + number - 76, headerTop);
    const int index = number - 4;
    return cellRect(index / rowCount, firstRowTop + rowStep * (index % rowCount));
}

struct BoxLook {
    qreal pointSize;
    bool bold;
    std::optional<quint32> ground; // unset: the platform's text-box colours
    std::optional<quint32> ink;
};

BoxLook boxLook(int number)
{
    if (number <= 3)
        return {15.75, true, Colors::lightGreen, Colors::darkGreen};
    if (number >= 76)
        return {12, true, Colors::green, Colors::white};
    if (number >= 28 && number <= 67)
        return {12, false, std::nullopt, std::nullopt};
    return {14.25, true, std::nullopt, Colors::darkGreen};
}

bool isCompared(int number)
{
    return (number >= 4 && number <= 27) || (number >= 68 && number <= 75);
}

QLabel *makeLabel(QWidget *window, const char *name, const QString &text, QRect rect)
{
    auto *label = new QLabel(window);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

AnswerGrid::AnswerGrid(QWidget *window)
{
    for (int number = 1; number <= boxCount; ++number) {
        auto *edit = new QLineEdit(window);
        edit->setObjectName(QStringLiteral("Text%1").arg(number));
        edit->setGeometry(boxRect(number));
        // A pupil's text is kept whole, whatever its length.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setAlignment(Qt::AlignCenter);
        const BoxLook look = boxLook(number);
        edit->setFont(arialFont(look.pointSize, look.bold));
        QPalette palette = edit->palette();
        if (look.ground)
            palette.setColor(QPalette::Base, bgrColor(*look.ground));
        if (look.ink)
            palette.setColor(QPalette::Text, bgrColor(*look.ink));
        edit->setPalette(palette);
        boxes[std::size_t(number - 1)] = edit;
    }
    box(1)->setText(QStringLiteral("A"));
    box(2)->setText(QStringLiteral("B"));

    label3 = makeLabel(window, "Label3", QStringLiteral("Результат"), cellRect(resultColumn, headerTop));
    label3->setFont(arialFont(12, true));
    label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette headerPalette = label3->palette();
    headerPalette.setColor(QPalette::Window, bgrColor(Colors::lightGreen));
    headerPalette.setColor(QPalette::WindowText, bgrColor(Colors::darkGreen));
    label3->setPalette(headerPalette);

    label15 = makeLabel(window, "Label15", QStringLiteral("Аргументы"), twipsRect(360, 1680, 1455, 375));
    label15->setFont(arialFont(12, false));
    label8 = makeLabel(window, "Label8", QStringLiteral("Черновик (не проверяется)"),
                       twipsRect(2160, 1680, 3855, 375));
    label8->setFont(arialFont(12, false));
}

void AnswerGrid::ClearForQuestion()
{
    for (int number = 3; number <= boxCount; ++number)
        box(number)->clear();
}

void AnswerGrid::HideGrid()
{
    for (QLineEdit *edit : boxes)
        edit->hide();
}

bool AnswerGrid::AnswerIsEmpty() const
{
    for (int number = 1; number <= boxCount; ++number) {
        if (isCompared(number) && !box(number)->text().isEmpty())
            return false;
    }
    return true;
}

QString AnswerGrid::ResultText() const
{
    QString text;
    for (int row = 0; row < rowCount; ++row)
        text += box(68 + row)->text();
    return text;
}

ComparedCells AnswerGrid::comparedTexts() const
{
    ComparedCells cells;
    std::size_t index = 0;
    for (int number = 1; number <= boxCount; ++number) {
        if (isCompared(number))
            cells[index++] = box(number)->text();
    }
    return cells;
}
