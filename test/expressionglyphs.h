#pragma once

#include <QChar>
#include <QPainterPath>

// The outlines the expression pictures are drawn with, in picture pixels.
// Every outline's ink box starts at x = 0 and is measured from the top of the
// capitals (y = 0) down; the capitals end at y = capitalHeight. The boxes of
// the glyphs drawn by the program itself have whole-pixel edges, so that at
// a pixel ratio of 1 each glyph covers exactly its intended pixels.
namespace ExpressionGlyphs {

inline constexpr int capitalHeight = 20;

struct Glyph {
    QPainterPath outline;
    int top = 0;    // ink rows [top, bottom) relative to the capitals' top
    int bottom = 0;
    int width = 0;  // ink columns [0, width)
};

// Outlines are built on first use and kept: this must run on the GUI thread.
const Glyph &glyph(QChar c);

} // namespace ExpressionGlyphs
