#pragma once

class QWidget;

// Asks the window manager to give `window` no button in the taskbar. Only
// X11 has a way to ask this of an ordinary top-level window; elsewhere the
// call does nothing. It must come before the window is first shown, while
// the window manager still reads the request from the window itself.
void keepOutOfTaskbar(QWidget *window);
