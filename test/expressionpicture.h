#pragma once

#include <QImage>
#include <QSize>
#include <QStringView>

// Draws an expression of the question bank as its picture: white glyphs on
// the main window's green, filling exactly `size` device-independent pixels,
// at `devicePixelRatio` device pixels per pixel so that it stays sharp on a
// high-DPI screen.
QImage expressionPicture(QStringView expression, QSize size, qreal devicePixelRatio = 1.0);
