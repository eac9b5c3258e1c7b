#pragma once

#include <QSize>

class QPainter;

// The picture of Form2: the five basic logical operations side by side,
// each with its heading, its truth table and an Euler–Venn diagram or a
// note on its meaning.
namespace BasicOperationsPicture {

inline constexpr QSize size{813, 322};

// Paints the whole picture in its own pixels from (0, 0).
void paint(QPainter &painter);

} // namespace BasicOperationsPicture
