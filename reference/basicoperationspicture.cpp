/*
 * Paints a reference table of five logical operations at fixed pixel positions, each with a
 * heading, a truth table and either a diagram or a note below. paint clears the ground, draws the
 * title and the table's rules, then walks the columns array, taking each column's sides from two
 * neighbouring borders. The truth digits are computed by the column's own operation, while
 * headings, notes and diagram positions are literals that must fit between those borders. The
 * painting functions share no state but the painter: each sets the pen it needs, and those that
 * turn on antialiasing restore the painter afterwards.
 */
#include "reference/basicoperationspicture.h"

#include "common/units.h"
#include "reference/picturetext.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace BasicOperationsPicture {

namespace {

const QColor ground = Qt::white;
// Reads as black, but is a very dark blue; only the table's digits are black.
const QColor ink = bgrColor(0x00281619);
const QColor digitInk = Qt::black;
const QColor rule = Qt::black;
const QColor bandRule = bgrColor(0x00C0C0C0);
const QColor diagramInk = bgrColor(0x003782B4);
const QColor shade = bgrColor(0x00EAE6E1);

// The vertical rules of the table; column c lies between borders c and c + 1.
constexpr std::array<int, 6> borders{6, 167, 332, 494, 657, 805};
constexpr int bandTop = 5;
constexpr int tableTop = 22;
constexpr int headingBottom = 74;
constexpr int tableBottom = 317;

constexpr int textPixels = 13; // capitals about 9 px high
constexpr int letterPixels = 29; // the diagrams' capitals, about 20 px high
constexpr int linePitch = 15;
constexpr int firstHeadingBaseline = 37;
// Below the tallest truth table, which ends at 77 + 20 + 4 * 20 = 177.
constexpr std::array<int, 2> diagramCaptionBaselines{189, 203};

constexpr int truthTop = 77;
constexpr int truthRowHeight = 20;
// Room for the bar over the A in the NOT column's header.
constexpr int barredHeaderHeight = 27;
constexpr int argumentCellWidth = 28;
constexpr int resultCellWidth = 54;

// paint names the two notes in its switch and sends everything else to paintDiagram, so a new kind
// without a case in either would get the diagram caption and nothing under it.
enum class LowerPart { NotDiagram, OrDiagram, AndDiagram, ImplicationNote, EquivalenceNote };

struct Column {
    std::array<const char16_t *, 3> heading;
    // Set after the third heading line, larger and bold: the closing
    // bracket that ends the equivalence column's heading.
    const char16_t *headingTail;
    // 1 or 2. The row pattern and the three-entry header array in paintTruthTable hold no more
    // arguments than two.
    int arity;
    const char16_t *resultHeader; // U+0305 after a letter puts a bar over it
    bool (*operation)(bool a, bool b);
    LowerPart lowerPart;
};

// One entry for each gap between borders: paint reads borders[c + 1], so a sixth column needs a
// seventh border as well.
const std::array<Column, 5> columns{{
    {{u"НЕ (инверсия)", u"Логическое отрицание", u"Обозначения: not, НЕ"}, nullptr, 1, u"A\u0305",
     [](bool a, bool) { return !a; }, LowerPart::NotDiagram},
    {{u"ИЛИ (дизъюнкция)", u"Логическое сложение", u"Обозначения: or, ИЛИ, v"}, nullptr, 2, u"A v B",
     [](bool a, bool b) { return a || b; }, LowerPart::OrDiagram},
    {{u"И (конъюнкция)", u"Логическое умножение", u"Обозначения: and, И, &"}, nullptr, 2, u"A & B",
     [](bool a, bool b) { return a && b; }, LowerPart::AndDiagram},
    {{u"Импликация", u"Логическое следование", u"Обозначение: ⇒"}, nullptr, 2, u"A ⇒ B",
     [](bool a, bool b) { return !a || b; }, LowerPart::ImplicationNote},
    {{u"Эквиваленция", u"Логическая равно-", u"значность (~, ⇔ "}, u")", 2, u"A ⇔ B",
     [](bool a, bool b) { return a == b; }, LowerPart::EquivalenceNote},
}};

// Justified notes: every line but the last of a paragraph runs to the right
// margin.
using Paragraph = std::initializer_list<const char16_t *>;
const std::initializer_list<Paragraph> implicationNote{
    {u"Из лжи может", u"следовать все, что", u"угодно!"},
    {u"Из истины – только", u"истина."},
};
const std::initializer_list<Paragraph> equivalenceNote{
    {u"Истина тогда и", u"только тогда,", u"когда оба исход-", u"ных высказывания", u"одновременно ис-",
     u"тинны или однов-", u"ременно ложны."},
};

QStringView view(const char16_t *text)
{
    return QStringView(text);
}

// One-pixel rules, filled rather than stroked so that each covers exactly
// its pixels at a ratio of 1 and scales cleanly above it.
void horizontalRule(QPainter &painter, int left, int right, int y, const QColor &colour)
{
    // Both ends are included, hence the + 1: from 6 to 805 is 800 pixels.
    painter.fillRect(QRect(left, y, right - left + 1, 1), colour);
}

void verticalRule(QPainter &painter, int x, int top, int bottom, const QColor &colour)
{
    painter.fillRect(QRect(x, top, 1, bottom - top + 1), colour);
}

void paintTitleAndRules(QPainter &painter)
{
    horizontalRule(painter, borders.front(), borders.back(), bandTop, bandRule);
    verticalRule(painter, borders.front(), bandTop, tableTop, bandRule);
    verticalRule(painter, borders.back(), bandTop, tableTop, bandRule);
    painter.setPen(ink);
    PictureText::drawCentred(painter, PictureText::font(textPixels, false),
                             QRectF(borders.front() + 1, bandTop + 1, borders.back() - borders.front() - 1,
                                    tableTop - bandTop - 1),
                             u"Основные логические операции");

    // Drawn after the band's grey sides, which reach down to tableTop, so the corner pixels there
    // end up black.
    for (int y : {tableTop, headingBottom, tableBottom})
        horizontalRule(painter, borders.front(), borders.back(), y, rule);
    for (int x : borders)
        verticalRule(painter, x, tableTop, tableBottom, rule);
}

void paintHeading(QPainter &painter, const Column &column, qreal centreX)
{
    const QFont font = PictureText::font(textPixels, false);
    painter.setPen(ink);
    for (int line = 0; line < 3; ++line) {
        const qreal baseline = firstHeadingBaseline + line * linePitch;
        const QStringView text = view(column.heading[std::size_t(line)]);
        if (line < 2 || !column.headingTail) {
            PictureText::drawCentredOn(painter, font, centreX, baseline, text);
            continue;
        }
        const QFont tailFont = PictureText::font(17, true);
        // Only the third line can carry a tail. Text and tail differ in font, so they are measured
        // separately and centred as one: the pair starts half its joint width left of centreX.
        const qreal textWidth = PictureText::width(font, text);
        const qreal whole = textWidth + PictureText::width(tailFont, view(column.headingTail));
        const qreal left = centreX - whole / 2;
        PictureText::draw(painter, font, QPointF(left, baseline), text);
        PictureText::draw(painter, tailFont, QPointF(left + textWidth, baseline), view(column.headingTail));
    }
}

void paintTruthTable(QPainter &painter, const Column &column, int columnLeft, int columnRight)
{
    const bool barredHeader = view(column.resultHeader).contains(QChar(0x0305));
    const int headerHeight = barredHeader ? barredHeaderHeight : truthRowHeight;
    const int rowCount = 1 << column.arity;
    const int cellCount = column.arity + 1;
    auto cellWidth = [&](int cell) { return cell < column.arity ? argumentCellWidth : resultCellWidth; };
    const int width = column.arity * argumentCellWidth + resultCellWidth;
    const int height = headerHeight + rowCount * truthRowHeight;
    // For OR, 2 * 28 + 54 = 110 wide between 167 and 332, this is 167 + 55 / 2 = 194; integer
    // division keeps the rules on whole pixels.
    const int left = columnLeft + (columnRight - columnLeft - width) / 2;

    // Texts first, each centred in its cell; the header's capitals keep the
    // same place above the header's bottom rule whatever its height.
    const QFont headerFont = PictureText::font(textPixels, true);
    const QFont digitFont = PictureText::font(textPixels, false);
    // With one argument the loop stops after two cells, so the result header has to stand second;
    // the third entry is then not read.
    const std::array<QStringView, 3> headers{u"A", column.arity == 1 ? view(column.resultHeader) : u"B",
                                             view(column.resultHeader)};
    int x = left;
    for (int cell = 0; cell < cellCount; ++cell) {
        // The text box is the header's bottom 20 px: it starts at 77 for a plain header and at 84
        // for the barred one, leaving 7 px above for the bar.
        const int cellTop = truthTop + headerHeight - truthRowHeight;
        painter.setPen(ink);
        PictureText::drawCentred(painter, headerFont, QRectF(x, cellTop, cellWidth(cell), truthRowHeight),
                                 headers[std::size_t(cell)]);
        painter.setPen(digitInk);
        for (int row = 0; row < rowCount; ++row) {
            // Rows run 0 0, 0 1, 1 0, 1 1: the first argument is the high bit.
            const bool a = column.arity == 1 ? row == 1 : row >= 2;
            const bool b = row % 2 == 1;
            // The first cell is A, the last the result, and one between them B. For implication
            // the row 1 0 has index 2, giving a = 1, b = 0 and so 0 in the last cell.
            const bool value = cell == 0 ? a : cell == column.arity ? column.operation(a, b) : b;
            const QRectF box(x, truthTop + headerHeight + row * truthRowHeight, cellWidth(cell), truthRowHeight);
            PictureText::drawCentred(painter, digitFont, box, value ? u"1" : u"0");
        }
        x += cellWidth(cell);
    }

    // Rules go over the texts, so no glyph can cover them; the last vertical one lies at left +
    // width, which makes the table width + 1 pixels across.
    horizontalRule(painter, left, left + width, truthTop, rule);
    for (int row = 0; row <= rowCount; ++row)
        horizontalRule(painter, left, left + width, truthTop + headerHeight + row * truthRowHeight, rule);
    x = left;
    for (int cell = 0; cell <= cellCount; ++cell) {
        verticalRule(painter, x, truthTop, truthTop + height, rule);
        if (cell < cellCount)
            x += cellWidth(cell);
    }
}

// A capital of the diagrams, golden brown and slightly raised: lit from the
// top left, with its shadow to the bottom right.
void paintDiagramLetter(QPainter &painter, QPointF centre, QStringView letter)
{
    const QFont font = PictureText::font(letterPixels, false);
    // Moves the baseline down by half a capital's height, so that the letter's body, without any
    // bar above it, is centred on the point.
    const qreal baseline = centre.y() + QFontMetricsF(font).capHeight() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Shadow and highlight must come before the plain letter, which covers all but their offset
    // edges.
    painter.setPen(diagramInk.darker(180));
    PictureText::drawCentredOn(painter, font, centre.x() + 1, baseline + 1, letter);
    painter.setPen(diagramInk.lighter(150));
    PictureText::drawCentredOn(painter, font, centre.x() - 0.6, baseline - 0.6, letter);
    painter.setPen(diagramInk);
    PictureText::drawCentredOn(painter, font, centre.x(), baseline, letter);
    painter.restore();
}

// A circle whose one-pixel outline covers the pixels from `left` to
// `left + diameter - 1` across and the same down from `top`.
QPainterPath circle(int left, int top, int diameter)
{
    QPainterPath path;
    // The half pixel puts the stroke's centre line in the middle of its pixels: left 25 with
    // diameter 82 runs from 25.5 to 106.5, so the outline covers pixels 25 to 106.
    path.addEllipse(QRectF(left + 0.5, top + 0.5, diameter - 1, diameter - 1));
    return path;
}

void paintOutlines(QPainter &painter, std::initializer_list<QPainterPath> shapes)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(diagramInk, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QPainterPath &shape : shapes)
        painter.drawPath(shape);
    painter.restore();
}

void fillShape(QPainter &painter, const QPainterPath &shape, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, colour);
    painter.restore();
}

void paintNotDiagram(QPainter &painter)
{
    const QRect universe(17, 208, 145, 95);
    painter.fillRect(universe, shade);
    // QRect's right() and bottom() are the last pixels inside, here 161 and 302, which is what the
    // inclusive rule functions expect.
    horizontalRule(painter, universe.left(), universe.right(), universe.top(), diagramInk);
    horizontalRule(painter, universe.left(), universe.right(), universe.bottom(), diagramInk);
    verticalRule(painter, universe.left(), universe.top(), universe.bottom(), diagramInk);
    verticalRule(painter, universe.right(), universe.top(), universe.bottom(), diagramInk);
    const QPainterPath a = circle(25, 214, 82);
    // Painted in the ground colour over the shade, so what stays shaded is the part outside A; the
    // outline follows, since the fill would cover its inner half.
    fillShape(painter, a, ground);
    paintOutlines(painter, {a});
    paintDiagramLetter(painter, a.boundingRect().center(), u"A");
    paintDiagramLetter(painter, QPointF(136, 282), u"A\u0305");
}

// Two overlapping circles A and B of one size, side by side; OR shades all
// that either holds, AND only the lens where they meet.
struct TwoSetDiagram {
    int left, top, diameter, distance; // distance between the circles' lefts
    QPointF letterA, letterB;
    bool shadeBoth;
};

void paintTwoSetDiagram(QPainter &painter, const TwoSetDiagram &diagram)
{
    const QPainterPath a = circle(diagram.left, diagram.top, diagram.diameter);
    const QPainterPath b = circle(diagram.left + diagram.distance, diagram.top, diagram.diameter);
    // Shade first, then both full outlines, so the arcs inside the shape stay visible in the union
    // too.
    fillShape(painter, diagram.shadeBoth ? a.united(b) : a.intersected(b), shade);
    paintOutlines(painter, {a, b});
    paintDiagramLetter(painter, diagram.letterA, u"A");
    paintDiagramLetter(painter, diagram.letterB, u"B");
}

void paintDiagram(QPainter &painter, LowerPart kind, qreal centreX)
{
    const QFont font = PictureText::font(textPixels, false);
    painter.setPen(ink);
    PictureText::drawCentredOn(painter, font, centreX, diagramCaptionBaselines[0], u"Диаграмма");
    PictureText::drawCentredOn(painter, font, centreX, diagramCaptionBaselines[1], u"Эйлера-Венна");
    switch (kind) {
    case LowerPart::NotDiagram:
        paintNotDiagram(painter);
        break;
    case LowerPart::OrDiagram:
        // A covers pixels 178 to 265 and B 234 to 321, inside the column's 167 to 332; the
        // letters, centred on 206 and 294, miss the lens from 234 to 265.
        paintTwoSetDiagram(painter, {178, 210, 88, 56, {206, 254}, {294, 254}, true});
        break;
    case LowerPart::AndDiagram:
        paintTwoSetDiagram(painter, {349, 216, 77, 50, {374, 254}, {450, 254}, false});
        break;
    default:
        break;
    }
}

void paintNote(QPainter &painter, const std::initializer_list<Paragraph> &paragraphs, int left, int right,
               int capitalTop)
{
    const QFont font = PictureText::font(textPixels, false);
    // The caller gives the top of the first capitals; about 9 px of capital height turns 198 into
    // a baseline near 207.
    const int firstBaseline = capitalTop + qRound(QFontMetricsF(font).capHeight());
    painter.setPen(ink);
    int line = 0;
    for (const Paragraph &paragraph : paragraphs) {
        std::size_t index = 0;
        for (const char16_t *text : paragraph) {
            const int baseline = firstBaseline + line * linePitch;
            // True until the paragraph's last line, which keeps its natural width; a paragraph of
            // one line would be left unstretched as well.
            if (++index < paragraph.size())
                PictureText::drawStretched(painter, font, left, right, baseline, view(text));
            else
                PictureText::draw(painter, font, QPointF(left, baseline), view(text));
            // Counts on across paragraphs, so they follow each other at the normal pitch with no
            // gap between.
            ++line;
        }
    }
}

} // namespace

void paint(QPainter &painter)
{
    painter.fillRect(QRect(QPoint(0, 0), size), ground);
    paintTitleAndRules(painter);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Column &column = columns[c];
        const int left = borders[c];
        const int right = borders[c + 1];
        // The middle of the space between the rules, measured at pixel edges: for 6 and 167 the
        // inside runs from 7 to 167, so the centre is 87.
        const qreal centreX = (left + right + 1) / 2.0;
        paintHeading(painter, column, centreX);
        paintTruthTable(painter, column, left, right);
        switch (column.lowerPart) {
        case LowerPart::ImplicationNote:
            paintNote(painter, implicationNote, left + 5, right - 5, 198);
            break;
        case LowerPart::EquivalenceNote:
            paintNote(painter, equivalenceNote, left + 5, right - 2, 195);
            break;
        default:
            paintDiagram(painter, column.lowerPart, centreX);
            break;
        }
    }
}

} // namespace BasicOperationsPicture
