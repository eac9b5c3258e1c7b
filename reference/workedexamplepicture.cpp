#include "reference/workedexamplepicture.h"

#include "common/gridsheet.h"
#include "common/units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

namespace WorkedExamplePicture {

namespace {

// Where the grid's first header box lands in the picture: 2 px in from the
// left, under the caption labels and the green band below them.
constexpr QPoint gridOrigin(2, 33);
const QRect argumentsCaption(2, 0, 97, 26);
const QRect draftCaption(122, 0, 337, 26);

QString digit(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void paint(QPainter &painter)
{
    // The example is the main window's own grid, built by the same code and
    // rendered here, so that its boxes, fonts and colours are exactly the
    // ones the pupil types into. The sheet is never shown.
    QWidget sheet;
    sheet.resize(size);
    GridSheet grid(&sheet);
    const QPoint shift = gridOrigin - grid.header(GridSheet::ColumnA)->pos();
    const auto parts = sheet.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *part : parts)
        part->move(part->pos() + shift);
    grid.argumentsCaption()->setGeometry(argumentsCaption);
    grid.draftCaption()->setGeometry(draftCaption);
    grid.draftCaption()->setText(QStringLiteral("Черновик для действий (не проверяется)"));

    constexpr int notB = GridSheet::FirstDraftColumn;
    constexpr int aAndNotB = GridSheet::FirstDraftColumn + 1;
    grid.header(notB)->setText(QStringLiteral("- B"));
    grid.header(aAndNotB)->setText(QStringLiteral("A * (- B)"));
    // The rows of a two-variable question: A B = 0 0, 0 1, 1 0, 1 1.
    for (int row = 1; row <= 4; ++row) {
        const bool a = row >= 3;
        const bool b = row % 2 == 0;
        grid.cell(GridSheet::ColumnA, row)->setText(digit(a));
        grid.cell(GridSheet::ColumnB, row)->setText(digit(b));
        grid.cell(notB, row)->setText(digit(!b));
        grid.cell(aAndNotB, row)->setText(digit(a && !b));
        grid.cell(GridSheet::ResultColumn, row)->setText(digit(a && !b));
    }
    for (QLineEdit *box : grid.boxes())
        box->setCursorPosition(0);

    // The main window's green shows between the boxes, as it does there.
    painter.fillRect(QRect(QPoint(0, 0), size), bgrColor(Colors::green));
    sheet.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

} // namespace WorkedExamplePicture
