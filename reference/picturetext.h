#pragma once

#include <QStringView>

class QFont;
class QPainter;
class QPointF;
class QRectF;

// Text for the reference pictures. The pictures are laid out in pixels, so
// their fonts are sized in pixels too. The installed stand-in for Arial has
// no double arrows, so ⇒ (U+21D2) and ⇔ (U+21D4) are drawn here as strokes
// matched to the font, and a letter followed by U+0305 (combining overline)
// gets its bar drawn here, over the letter's own ink.
namespace PictureText {

QFont font(int pixelSize, bool bold, bool italic = false);

// The advance of `text` as draw() sets it.
qreal width(const QFont &font, QStringView text);

// Sets `text` from `origin`, a point on the baseline, in the painter's pen
// colour.
void draw(QPainter &painter, const QFont &font, QPointF origin, QStringView text);

// Sets `text` centred in `box`, with its capitals centred vertically.
void drawCentred(QPainter &painter, const QFont &font, const QRectF &box, QStringView text);

// Sets `text` centred on x = centreX on the given baseline.
void drawCentredOn(QPainter &painter, const QFont &font, qreal centreX, qreal baseline, QStringView text);

// Sets one line of a justified paragraph: its words are spread so that the
// line runs from `left` to `right`.
void drawStretched(QPainter &painter, const QFont &font, qreal left, qreal right, qreal baseline,
                   QStringView text);

} // namespace PictureText
