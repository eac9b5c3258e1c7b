/*
 * Lays the grid out from a few twips constants and fills the window with its boxes and labels. The
 * constructor first works out which column and row each box number stands for, then makes the
 * boxes in number order, and only then sets header texts, which are reached through the finished
 * array, and adds the labels. Place and look depend on nothing but column and row. The widgets
 * belong to the window; the sheet keeps plain pointers, valid only while those widgets live.
 */
#include "common/gridsheet.h"

#include "common/fonts.h"
#include "common/units.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>
#include <optional>

namespace {

// Twips. A, B, C, draft columns 1 to 5, result column.
constexpr std::array<int, GridSheet::columnCount> columnWidths{495, 495, 495, 855, 975, 1095, 1335, 1575, 1335};
constexpr int firstColumnLeft = 360;
constexpr int headerTop = 2160;
constexpr int firstRowTop = 2520;
// One pixel less than boxHeight (24 against 25 px), so rows share their frame line as the columns
// do.
constexpr int rowStep = 360;
constexpr int boxHeight = 375;
// Each column starts one pixel inside the one before, so neighbours share
// their frame line.
constexpr int columnOverlap = 15;

constexpr int columnLeft(int column)
{
    // Column B, for instance, starts at 360 + 495 - 15 = 840 twips, pixel 56, which is also the
    // last pixel of A (24 + 33 - 1).
    int left = firstColumnLeft;
    for (int c = 0; c < column; ++c)
        left += columnWidths[std::size_t(c)] - columnOverlap;
    return left;
}

// Row 0 is the header row.
QRect placeOf(int column, int row)
{
    const int top = row == 0 ? headerTop : firstRowTop + rowStep * (row - 1);
    return twipsRect(columnLeft(column), top, columnWidths[std::size_t(column)], boxHeight);
}

bool isDraft(int column)
{
    return column >= GridSheet::FirstDraftColumn && column < GridSheet::ResultColumn;
}

struct BoxLook {
    qreal pointSize;
    bool bold;
    std::optional<quint32> ground; // unset: the platform's text-box colours
    std::optional<quint32> ink;
};

BoxLook lookOf(int column, int row)
{
    // Must come before the plain row 0 test, which would also match the draft headers.
    if (row == 0 && isDraft(column))
        return {12, true, Colors::green, Colors::white};
    if (row == 0)
        return {15.75, true, Colors::lightGreen, Colors::darkGreen};
    if (isDraft(column))
        return {12, false, std::nullopt, std::nullopt};
    return {14.25, true, std::nullopt, Colors::darkGreen};
}

QLineEdit *makeBox(QWidget *window, int number, int column, int row)
{
    auto *edit = new QLineEdit(window);
    edit->setObjectName(QStringLiteral("Text%1").arg(number));
    edit->setGeometry(placeOf(column, row));
    // A pupil's text is kept whole, whatever its length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setAlignment(Qt::AlignCenter);
    const BoxLook look = lookOf(column, row);
    edit->setFont(arialFont(look.pointSize, look.bold));
    QPalette palette = edit->palette();
    if (look.ground)
        palette.setColor(QPalette::Base, bgrColor(*look.ground));
    if (look.ink)
        palette.setColor(QPalette::Text, bgrColor(*look.ink));
    edit->setPalette(palette);
    return edit;
}

QLabel *makeLabel(QWidget *window, const char *name, const QString &text, QRect rect, bool bold)
{
    auto *label = new QLabel(window);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(rect);
    label->setFont(arialFont(12, bold));
    label->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its Window colour, and the green ground set for
    // label3 would not show.
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

GridSheet::GridSheet(QWidget *window)
{
    struct Place {
        int column;
        int row;
    };
    std::array<Place, boxCount> places{};
    for (int column = 0; column < columnCount; ++column) {
        // The result column skips row 0, which its label fills. That leaves 8 headers and 72
        // cells, so each number from 1 to 80 is placed once; column 3, for example, has header 76
        // and first cell 28.
        for (int row = column == ResultColumn ? 1 : 0; row <= rowCount; ++row) {
            const int number = row == 0 ? headerNumber(column) : boxNumber(column, row);
            places[std::size_t(number - 1)] = {column, row};
        }
    }
    // Made in the order of their numbers: where neighbours overlap by their
    // frame line, the later one is drawn on top.
    for (int number = 1; number <= boxCount; ++number) {
        const Place &place = places[std::size_t(number - 1)];
        allBoxes[std::size_t(number - 1)] = makeBox(window, number, place.column, place.row);
    }
    header(ColumnA)->setText(QStringLiteral("A"));
    header(ColumnB)->setText(QStringLiteral("B"));

    label3 = makeLabel(window, "Label3", QStringLiteral("Результат"), placeOf(ResultColumn, 0), true);
    label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette headerPalette = label3->palette();
    headerPalette.setColor(QPalette::Window, bgrColor(Colors::lightGreen));
    headerPalette.setColor(QPalette::WindowText, bgrColor(Colors::darkGreen));
    label3->setPalette(headerPalette);

    // 360 + 1455 = 1815 twips, the right edge of column C, so this caption spans the three
    // argument columns exactly.
    label15 = makeLabel(window, "Label15", QStringLiteral("Аргументы"), twipsRect(360, 1680, 1455, 375), false);
    label8 = makeLabel(window, "Label8", QStringLiteral("Черновик (не проверяется)"), twipsRect(2160, 1680, 3855, 375),
                       false);
}
