#pragma once

#include <QIcon>

// The icon that all four windows share, read once for the whole program.
const QIcon &sharedWindowIcon();
