#pragma once

#include <QColor>
#include <QRect>

// The window layouts are written in twips, 15 to a pixel at 96 dpi, and the
// colours as 0x00BBGGRR values; these helpers are the one place where they
// become pixels and QColors.

constexpr int twipsPerPixel = 15;

// Rounds to the nearest pixel: 3200 twips is 213 px, 6100 twips is 407 px.
constexpr int twipsToPixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QPoint twipsPoint(int left, int top)
{
    return QPoint(twipsToPixels(left), twipsToPixels(top));
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Blue comes first in these values: 0x000000C0 is a dark red.
constexpr QColor bgrColor(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

namespace Colors {
inline constexpr quint32 green = 0x00008000;
inline constexpr quint32 lightGreen = 0x00C0FFC0;
inline constexpr quint32 darkGreen = 0x00004000;
inline constexpr quint32 brightGreen = 0x0000C000;
inline constexpr quint32 white = 0x00FFFFFF;
inline constexpr quint32 red = 0x000000C0;
} // namespace Colors
