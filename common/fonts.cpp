/*
 * Builds Arial by name, with a sans-serif hint to guide any substitute.
 */
#include "common/fonts.h"

QFont arialFont(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
