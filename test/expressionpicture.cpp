#include "test/expressionpicture.h"

#include "common/units.h"
#include "test/expressionglyphs.h"

#include <QList>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

using ExpressionGlyphs::Glyph;

// The text is cut close: these are the margins and gaps, in pixels, that
// every picture keeps around and between its glyphs.
constexpr int minLeft = 7;
constexpr int maxLeft = 18;
constexpr int minRight = 3;
constexpr int maxRight = 12;
constexpr int maxTop = 7;
constexpr int minBottom = 1;
constexpr int maxBottom = 6;
constexpr int minGap = 1;
constexpr int maxGap = 8;
// Glyphs written together, as in "¬A" or "(B", stand closer than those the
// expression separates by a space.
constexpr int preferredTightGap = 2;
constexpr int preferredSpacedGap = 6;

struct Line {
    QList<const Glyph *> glyphs;
    QList<bool> spacedBefore; // whether a space separates a glyph from the previous one
    int inkWidth = 0;         // of the glyphs alone, without gaps
    int tightGaps = 0;
    int spacedGaps = 0;
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
};

Line lineOf(QStringView expression)
{
    Line line;
    bool space = false;
    for (QChar c : expression) {
        if (c.isSpace()) {
            space = true;
            continue;
        }
        const Glyph &glyph = ExpressionGlyphs::glyph(c);
        if (glyph.width == 0)
            continue;
        if (!line.glyphs.isEmpty())
            ++(space ? line.spacedGaps : line.tightGaps);
        line.glyphs.append(&glyph);
        line.spacedBefore.append(space);
        line.inkWidth += glyph.width;
        line.top = std::min(line.top, glyph.top);
        line.bottom = std::max(line.bottom, glyph.bottom);
        space = false;
    }
    return line;
}

struct Spacing {
    int left = 0;
    int tightGap = preferredTightGap;
    int spacedGap = preferredSpacedGap;
};

constexpr qreal square(qreal x)
{
    return x * x;
}

// The pictures differ in width, so each gets the gaps and left margin that
// keep everything within its ranges while staying nearest the preferred gaps
// and the middles of the margin ranges.
Spacing spacingFor(const Line &line, int width)
{
    Spacing best;
    qreal bestCost = std::numeric_limits<qreal>::max();
    for (int tight = minGap; tight <= maxGap; ++tight) {
        for (int spaced = tight; spaced <= maxGap; ++spaced) {
            const int margins = width - line.inkWidth - tight * line.tightGaps - spaced * line.spacedGaps;
            for (int left = minLeft; left <= maxLeft; ++left) {
                const int right = margins - left;
                if (right < minRight || right > maxRight)
                    continue;
                const qreal cost = square(tight - preferredTightGap) + square(spaced - preferredSpacedGap)
                    + (square(left - (minLeft + maxLeft) / 2.0) + square(right - (minRight + maxRight) / 2.0)) / 4;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = {left, tight, spaced};
                }
            }
        }
    }
    if (bestCost == std::numeric_limits<qreal>::max()) {
        // No way to keep the margins: centre the text at the preferred gaps.
        const int run = line.inkWidth + best.tightGap * line.tightGaps + best.spacedGap * line.spacedGaps;
        best.left = (width - run) / 2;
    }
    return best;
}

// Rows above the text's highest ink. The text is centred a row high, which
// looks centred to the eye, as far as the margins allow.
int topMarginFor(const Line &line, int height)
{
    const int spare = height - (line.bottom - line.top);
    const int least = std::max(0, spare - maxBottom);
    const int most = std::min(maxTop, spare - minBottom);
    if (least > most)
        return spare / 2;
    return std::clamp((spare - 2) / 2, least, most);
}

} // namespace

QImage expressionPicture(QStringView expression, QSize size, qreal devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(bgrColor(Colors::green));

    const Line line = lineOf(expression);
    if (line.glyphs.isEmpty())
        return image;
    const Spacing spacing = spacingFor(line, size.width());
    const int capitalsTop = topMarginFor(line, size.height()) - line.top;

    // The painter works in the picture's own pixels and the image's pixel
    // ratio scales the outlines, so a high-DPI picture is drawn, not enlarged.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bgrColor(Colors::white));
    int x = spacing.left;
    for (qsizetype i = 0; i < line.glyphs.size(); ++i) {
        if (i > 0)
            x += line.spacedBefore[i] ? spacing.spacedGap : spacing.tightGap;
        painter.save();
        painter.translate(x, capitalsTop);
        painter.drawPath(line.glyphs[i]->outline);
        painter.restore();
        x += line.glyphs[i]->width;
    }
    return image;
}
