#include "reference/picturetext.h"

#include "common/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace PictureText {

namespace {

constexpr QChar implies(0x21D2);
constexpr QChar equivalent(0x21D4);
constexpr QChar overline(0x0305);

// The strokes of the drawn signs, taken from the font's own '=' so that the
// arrows match the weight and height of the letters around them.
struct SignMetrics {
    qreal em;
    qreal stroke;  // thickness of one bar
    qreal axis;    // y of the middle between the two bars, baseline = 0
    qreal halfGap; // from the axis to the middle of either bar
};

SignMetrics signMetrics(const QFont &font)
{
    QPainterPath equals;
    equals.addText(0, 0, font, QStringLiteral("="));
    const QRectF bars = equals.boundingRect();
    // The outline only gives the box of both bars; one bar's thickness is
    // where a vertical line through the middle first leaves the ink.
    const qreal step = bars.height() / 200;
    qreal stroke = bars.height() / 3;
    for (qreal y = bars.top() + step; y < bars.bottom(); y += step) {
        if (!equals.contains(QPointF(bars.center().x(), y))) {
            stroke = y - bars.top();
            break;
        }
    }
    const qreal em = QFontInfo(font).pixelSize();
    return {em, stroke, bars.center().y(), (bars.height() - stroke) / 2};
}

// ⇒ is about one em wide, as in the faces that have it; ⇔ needs a little
// more for its second head.
qreal signAdvance(const QFont &font, QChar sign)
{
    const qreal em = QFontInfo(font).pixelSize();
    return sign == equivalent ? 1.15 * em : em;
}

// A double arrow from x = 0 on the baseline y = 0: two shafts with a head at
// the right, and for ⇔ at the left too.
QPainterPath arrowPath(const SignMetrics &m, qreal advance, bool bothWays)
{
    const qreal bearing = 0.1 * m.em;
    const qreal tip = advance - bearing;
    // Bold strokes would close the gap between the shafts at small sizes.
    const qreal halfGap = std::max(m.halfGap, 0.55 * m.stroke + 0.6);
    const qreal headLength = 0.28 * m.em;
    const qreal headHalf = 2.1 * halfGap;
    // Where the head's arms cross the shafts.
    const qreal meet = headLength * halfGap / headHalf;

    QPainterPath path;
    auto head = [&](qreal tipX, qreal direction) {
        path.moveTo(tipX - direction * headLength, m.axis - headHalf);
        path.lineTo(tipX, m.axis);
        path.lineTo(tipX - direction * headLength, m.axis + headHalf);
    };
    const qreal shaftLeft = bothWays ? bearing + meet : bearing;
    const qreal shaftRight = tip - meet;
    for (qreal offset : {-halfGap, halfGap}) {
        path.moveTo(shaftLeft, m.axis + offset);
        path.lineTo(shaftRight, m.axis + offset);
    }
    head(tip, 1);
    if (bothWays)
        head(bearing, -1);
    return path;
}

enum class PieceKind { Run, Sign, BarredLetter };

struct Piece {
    PieceKind kind;
    QStringView text; // the run, the sign, or the letter under its bar
    qreal x;          // left end of the piece's advance
};

// The single place where a line is cut into pieces, so that measuring and
// drawing always agree. Returns the advance of the whole line.
template <typename Visit>
qreal layOut(const QFont &font, QStringView text, Visit visit)
{
    const QFontMetricsF metrics(font);
    qreal x = 0;
    qsizetype runStart = 0;
    auto flushRun = [&](qsizetype end) {
        if (end > runStart) {
            const QStringView run = text.sliced(runStart, end - runStart);
            visit(Piece{PieceKind::Run, run, x});
            x += metrics.horizontalAdvance(run.toString());
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == implies || c == equivalent) {
            flushRun(i);
            visit(Piece{PieceKind::Sign, text.sliced(i, 1), x});
            x += signAdvance(font, c);
            runStart = i + 1;
        } else if (i + 1 < text.size() && text[i + 1] == overline) {
            flushRun(i);
            const QStringView letter = text.sliced(i, 1);
            visit(Piece{PieceKind::BarredLetter, letter, x});
            x += metrics.horizontalAdvance(letter.toString());
            ++i;
            runStart = i + 1;
        }
    }
    flushRun(text.size());
    return x;
}

} // namespace

QFont font(int pixelSize, bool bold, bool italic)
{
    // The main window's Arial, but sized in pixels: the pictures are pixel
    // designs and must not grow or shrink with the screen's DPI setting.
    QFont result = arialFont(pixelSize * 0.75, bold);
    result.setPixelSize(pixelSize);
    result.setItalic(italic);
    return result;
}

qreal width(const QFont &font, QStringView text)
{
    return layOut(font, text, [](const Piece &) {});
}

void draw(QPainter &painter, const QFont &font, QPointF origin, QStringView text)
{
    const QColor ink = painter.pen().color();
    const SignMetrics metrics = signMetrics(font);
    QPen signPen(ink, metrics.stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.save();
    painter.setFont(font);
    layOut(font, text, [&](const Piece &piece) {
        const QPointF at = origin + QPointF(piece.x, 0);
        switch (piece.kind) {
        case PieceKind::Run:
            painter.drawText(at, piece.text.toString());
            break;
        case PieceKind::Sign: {
            const QChar sign = piece.text.front();
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(arrowPath(metrics, signAdvance(font, sign), sign == equivalent).translated(at),
                               signPen);
            painter.restore();
            break;
        }
        case PieceKind::BarredLetter: {
            painter.drawText(at, piece.text.toString());
            QPainterPath letter;
            letter.addText(at, font, piece.text.toString());
            const QRectF inked = letter.boundingRect();
            const qreal gap = 0.12 * metrics.em;
            painter.fillRect(QRectF(inked.left(), inked.top() - gap - metrics.stroke, inked.width(), metrics.stroke),
                             ink);
            break;
        }
        }
    });
    painter.restore();
}

void drawCentredOn(QPainter &painter, const QFont &font, qreal centreX, qreal baseline, QStringView text)
{
    draw(painter, font, QPointF(centreX - width(font, text) / 2, baseline), text);
}

void drawCentred(QPainter &painter, const QFont &font, const QRectF &box, QStringView text)
{
    const qreal capHeight = QFontMetricsF(font).capHeight();
    drawCentredOn(painter, font, box.center().x(), box.center().y() + capHeight / 2, text);
}

void drawStretched(QPainter &painter, const QFont &font, qreal left, qreal right, qreal baseline,
                   QStringView text)
{
    QList<QStringView> words;
    for (QStringView word : text.tokenize(u' ', Qt::SkipEmptyParts))
        words.append(word);
    qreal inked = 0;
    for (QStringView word : words)
        inked += width(font, word);
    const qreal gap = words.size() > 1 ? (right - left - inked) / qreal(words.size() - 1) : 0;
    qreal x = left;
    for (QStringView word : words) {
        draw(painter, font, QPointF(x, baseline), word);
        x += width(font, word) + gap;
    }
}

} // namespace PictureText
