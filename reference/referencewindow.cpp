#include "reference/referencewindow.h"

#include "common/units.h"
#include "common/windowicon.h"
#include "reference/basicoperationspicture.h"
#include "reference/operationorderpicture.h"
#include "reference/taskbar.h"
#include "reference/workedexamplepicture.h"

#include <QImage>
#include <QPainter>

#include <array>

struct ReferenceDesign {
    const char *name;
    const char16_t *caption;
    bool sizable; // else a fixed dialog-like frame with a close button only
    int left, top, width, height; // the client area on the screen, twips
    QSize pictureSize;
    void (*paintPicture)(QPainter &);
};

namespace {

// In Form3's caption А and В are the Cyrillic capitals.
const std::array<ReferenceDesign, 3> designs{{
    {"Form2", u"Основные логические операции", true, 1440, 6105, 11880, 4890, BasicOperationsPicture::size,
     &BasicOperationsPicture::paint},
    {"Form3", u"Таблица истинности логического выражения \u0410 * (- \u0412)", false, 4410, 6135, 8730, 3870,
     WorkedExamplePicture::size, &WorkedExamplePicture::paint},
    {"Form4", u"Порядок выполнения логических операций", false, 1320, 6315, 7515, 1125,
     OperationOrderPicture::size, &OperationOrderPicture::paint},
}};

const ReferenceDesign &designOf(ReferenceForm form)
{
    return designs[std::size_t(form)];
}

// Form2 is an ordinary window: resizable, with minimise and maximise, and
// its own taskbar button. Form3 and Form4 look like fixed dialogs, but are
// deliberately not Qt::Dialog or Qt::Tool: on X11 Qt marks parentless
// windows of those types transient for the whole program, and window
// managers then keep them above the main window, which the pupil must be
// able to bring in front of them. An ordinary window with a caption and a
// close button, a fixed size and the skip-taskbar state stacks like any
// other window and still gets no taskbar button.
Qt::WindowFlags frameFlags(const ReferenceDesign &design)
{
    if (design.sizable)
        return Qt::Window;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

} // namespace

ReferenceWindow::ReferenceWindow(ReferenceForm form)
    : QWidget(nullptr, frameFlags(designOf(form))), design(designOf(form))
{
    setObjectName(QLatin1StringView(design.name));
    setWindowTitle(QString::fromUtf16(design.caption));
    setWindowIcon(sharedWindowIcon());
    // An open reference window must not keep the program running once the
    // main window has gone, and a closed one is not kept: the next opening
    // starts afresh.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);

    const QRect client = twipsRect(design.left, design.top, design.width, design.height);
    if (!design.sizable)
        setFixedSize(client.size());
    setGeometry(client);
    if (!design.sizable)
        keepOutOfTaskbar(this);
}

QPixmap ReferenceWindow::picture()
{
    const qreal ratio = devicePixelRatioF();
    if (drawn.isNull() || drawn.devicePixelRatio() != ratio) {
        QImage image(design.pictureSize * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        design.paintPicture(painter);
        painter.end();
        drawn = QPixmap::fromImage(image);
    }
    return drawn;
}

void ReferenceWindow::paintEvent(QPaintEvent *)
{
    // At its own size from the top-left corner: the window's default
    // background shows wherever the client area passes the picture, and
    // the picture is cut where it passes the client area.
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
}
