#pragma once

#include <QSize>

class QPainter;

// The picture of Form4: the order in which logical operations are worked
// out, three centred lines on light green.
namespace OperationOrderPicture {

inline constexpr QSize size{500, 78};

// Paints the whole picture in its own pixels from (0, 0).
void paint(QPainter &painter);

} // namespace OperationOrderPicture
