#pragma once

#include <QSize>

class QPainter;

// The picture of Form3: the main window's answer grid filled in with the
// truth table of A * (- B), with the caption labels above it.
namespace WorkedExamplePicture {

inline constexpr QSize size{574, 252};

// Paints the whole picture in its own pixels from (0, 0).
void paint(QPainter &painter);

} // namespace WorkedExamplePicture
