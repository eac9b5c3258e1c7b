#include "reference/referencewindows.h"

#include "reference/referencewindow.h"

ReferenceWindows::~ReferenceWindows()
{
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

QWidget *ReferenceWindows::window(ReferenceForm form) const
{
    QWidget *window = windows[std::size_t(form)];
    return window && !window->isHidden() ? window : nullptr;
}

void ReferenceWindows::open(ReferenceForm form)
{
    QPointer<QWidget> &window = windows[std::size_t(form)];
    // A window closed by the user is hidden at once but deleted only when
    // the event loop comes round again; a fresh one takes its place.
    if (window && window->isHidden())
        delete window.data();
    if (!window) {
        // A new window opens in front of the others by itself.
        window = new ReferenceWindow(form);
        window->show();
    } else {
        // Back from the taskbar into whatever state it had before (a
        // maximised Form2 stays maximised), and in front of the main window.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    window->activateWindow();
}
