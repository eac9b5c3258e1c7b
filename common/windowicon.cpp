#include "common/windowicon.h"

#include "assets/test/icon.xpm"

#include <QImage>
#include <QPixmap>

const QIcon &sharedWindowIcon()
{
    // From pixels compiled in: a file would have Qt's image reader look
    // through its format plugins, loading each with its libraries, before
    // the first window could show.
    static const QIcon icon(QPixmap::fromImage(QImage(iconXpm)));
    return icon;
}
