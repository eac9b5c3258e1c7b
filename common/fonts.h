#pragma once

#include <QFont>

// Every control of the main window uses Arial; on Linux fontconfig maps the
// name to a metric-compatible face.
QFont arialFont(qreal pointSize, bool bold);
