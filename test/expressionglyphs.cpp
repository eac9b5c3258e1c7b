#include "test/expressionglyphs.h"

#include "common/fonts.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <cmath>
#include <unordered_map>

namespace ExpressionGlyphs {
namespace {

// The signs are drawn lighter than the bold capitals, whose stems are about
// 4 px wide.
constexpr qreal barThickness = 2;
// Horizontal width of the legs of ∧ and ∨ where they are cut level with the
// capitals' top or foot; the legs' true thickness is about 2.2 px.
constexpr qreal legWidth = 2.4;
// The point of ∧ and ∨ and the tips of the arrows end in a narrow flat
// instead of a needle, so that the last pixel row or column still shows.
constexpr qreal pointWidth = 1;
// The bar of ¬ and the shafts of the arrows lie at half the capitals' height.
constexpr qreal middle = capitalHeight / 2.0;
constexpr qreal barTop = middle - barThickness / 2;

constexpr int bracketWidth = 7;
constexpr int bracketDescent = 6; // below the capitals' foot
constexpr int wedgeWidth = 16;
constexpr int notWidth = 18;
constexpr int notHeight = 7;
constexpr int arrowWidth = 28;
constexpr int doubleArrowWidth = 38;
constexpr int arrowHeight = 12;
constexpr qreal arrowHeadLength = 7;
constexpr qreal arrowBarbWidth = 2.6; // horizontal, where a barb is cut

// Capitals and brackets keep the bold sans-serif outlines of the window's
// font, stretched to whole-pixel boxes.
QFont outlineFont()
{
    // A large unhinted size gives the designed outline, whatever the screen.
    QFont font = arialFont(12, true);
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QPainterPath fontOutline(QChar c)
{
    QPainterPath path;
    path.addText(0, 0, outlineFont(), QString(c));
    return path;
}

Glyph fitted(const QPainterPath &path, int width, int top, int bottom)
{
    const QRectF ink = path.boundingRect();
    QTransform transform;
    transform.translate(0, top);
    transform.scale(width / ink.width(), (bottom - top) / ink.height());
    transform.translate(-ink.left(), -ink.top());
    return {transform.map(path), top, bottom, width};
}

Glyph polygonGlyph(const QPainterPath &outline)
{
    const QRect box = outline.boundingRect().toAlignedRect();
    Q_ASSERT(box.left() == 0);
    return {outline, box.top(), box.bottom() + 1, box.width()};
}

// ∧ with the point up, ∨ with the point down; the legs are cut level with
// the capitals' top and foot.
Glyph wedge(bool pointUp)
{
    constexpr qreal w = wedgeWidth;
    constexpr qreal h = capitalHeight;
    // The inner edges run parallel to the outer ones and meet on the axis.
    constexpr qreal innerPoint = h * (1 - (w / 2 - legWidth) / (w / 2 - pointWidth / 2));
    QPolygonF polygon{{
        {0, h},
        {w / 2 - pointWidth / 2, 0},
        {w / 2 + pointWidth / 2, 0},
        {w, h},
        {w - legWidth, h},
        {w / 2, innerPoint},
        {legWidth, h},
    }};
    if (!pointUp) {
        for (QPointF &point : polygon)
            point.setY(h - point.y());
    }
    QPainterPath outline;
    outline.addPolygon(polygon);
    outline.closeSubpath();
    return polygonGlyph(outline);
}

// ¬: a bar with a short hook down at its right end.
Glyph negation()
{
    constexpr qreal w = notWidth;
    const QPolygonF polygon{{
        {0, barTop},
        {w, barTop},
        {w, barTop + notHeight},
        {w - barThickness, barTop + notHeight},
        {w - barThickness, barTop + barThickness},
        {0, barTop + barThickness},
    }};
    QPainterPath outline;
    outline.addPolygon(polygon);
    outline.closeSubpath();
    return polygonGlyph(outline);
}

// An open arrowhead pointing right with its tip at x = tip; the barbs are
// cut level with the top and bottom of the arrow.
QPolygonF arrowHead(qreal tip)
{
    constexpr qreal top = middle - arrowHeight / 2.0;
    constexpr qreal bottom = middle + arrowHeight / 2.0;
    constexpr qreal back = -arrowHeadLength;
    // Where the inner edges, parallel to the outer ones, meet on the axis.
    constexpr qreal inner = back + (arrowHeadLength - arrowBarbWidth) * (middle - top) / (middle - top - pointWidth / 2);
    return QPolygonF{{
        {tip + back, top},
        {tip + back + arrowBarbWidth, top},
        {tip, middle - pointWidth / 2},
        {tip, middle + pointWidth / 2},
        {tip + back + arrowBarbWidth, bottom},
        {tip + back, bottom},
        {tip + inner, middle},
    }};
}

// → and ↔: a shaft at half the capitals' height ending in open heads.
Glyph arrow(int width, bool doubleHeaded)
{
    QPainterPath shaft;
    // The shaft runs on into the heads so that the pieces join without a seam.
    const qreal shaftStart = doubleHeaded ? 1 : 0;
    shaft.addRect(QRectF(shaftStart, barTop, width - 1 - shaftStart, barThickness));
    QPainterPath heads;
    heads.addPolygon(arrowHead(width));
    heads.closeSubpath();
    if (doubleHeaded) {
        QPolygonF left = arrowHead(width);
        for (QPointF &point : left)
            point.setX(width - point.x());
        heads.addPolygon(left);
        heads.closeSubpath();
    }
    return polygonGlyph(shaft.united(heads));
}

// A character the bank does not use still shows, at the capitals' scale.
Glyph fontGlyph(QChar c)
{
    const QPainterPath path = fontOutline(c);
    if (path.isEmpty())
        return {};
    const qreal scale = capitalHeight / QFontMetricsF(outlineFont()).capHeight();
    const QRectF ink = path.boundingRect();
    QTransform transform;
    transform.translate(0, capitalHeight);
    transform.scale(scale, scale);
    transform.translate(-ink.left(), 0);
    const QPainterPath outline = transform.map(path);
    const QRectF box = outline.boundingRect();
    return {outline, int(std::floor(box.top())), int(std::ceil(box.bottom())), int(std::ceil(box.width()))};
}

Glyph makeGlyph(QChar c)
{
    switch (c.unicode()) {
    case u'A':
        return fitted(fontOutline(c), 19, 0, capitalHeight);
    case u'B':
        return fitted(fontOutline(c), 16, 0, capitalHeight);
    case u'C':
        return fitted(fontOutline(c), 18, 0, capitalHeight);
    case u'(':
    case u')':
        return fitted(fontOutline(c), bracketWidth, 0, capitalHeight + bracketDescent);
    case u'∧':
        return wedge(true);
    case u'∨':
        return wedge(false);
    case u'¬':
        return negation();
    case u'→':
        return arrow(arrowWidth, false);
    case u'↔':
        return arrow(doubleArrowWidth, true);
    default:
        return fontGlyph(c);
    }
}

} // namespace

const Glyph &glyph(QChar c)
{
    // Node-based, so references handed out stay valid as glyphs are added.
    static std::unordered_map<char16_t, Glyph> glyphs;
    auto it = glyphs.find(c.unicode());
    if (it == glyphs.end())
        it = glyphs.emplace(c.unicode(), makeGlyph(c)).first;
    return it->second;
}

} // namespace ExpressionGlyphs
