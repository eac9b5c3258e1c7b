// The three reference windows: their frames, places and pictures, and the
// handlers that open them.

#include "assets/test/icon.xpm"
#include "common/units.h"
#include "reference/basicoperationspicture.h"
#include "reference/referencewindow.h"
#include "reference/referencewindows.h"
#include "reference/workedexamplepicture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWindow>

#ifdef TRUTHTABLES_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>

// Opens the three reference windows through ReferenceWindows and checks their frames, their
// pictures pixel by pixel, their opening and closing, and their X11 properties. Most tests build a
// ReferenceWindows of their own and call press, so each starts with no window open, and what is
// still open goes when that object does. Colours are read either from picture(), which is the
// drawing alone, or from a grab of the widget, which also shows the area around it. ReferenceForm
// is declared as a metatype so that it can be a column of test data.
Q_DECLARE_METATYPE(ReferenceForm)

namespace {

// The client areas as placed on the screen: twips / 15.
struct FormRow {
    const char *name;
    ReferenceForm form;
    // Compared with QWidget::geometry(), which leaves out the window frame.
    QRect client;
};

// Tests pick entries by number, with formRows[0] as Form2, formRows[1] as Form3 and formRows[2] as
// Form4, so the order must stay.
const std::array<FormRow, 3> formRows{{
    {"Form2", ReferenceForm::Form2, QRect(96, 407, 792, 326)},
    {"Form3", ReferenceForm::Form3, QRect(294, 409, 582, 258)},
    {"Form4", ReferenceForm::Form4, QRect(88, 421, 501, 75)},
}};

// Rows are streamed in column order, so a data function that calls this first must begin each row
// with the form and its client area, followed by the columns it adds itself.
void addFormColumns()
{
    QTest::addColumn<ReferenceForm>("form");
    QTest::addColumn<QRect>("client");
}

// Presses the window's button, as the main window does, and returns the
// window it opened.
ReferenceWindow *press(ReferenceWindows &windows, ReferenceForm form)
{
    windows.open(form);
    // The cast passes a null pointer through, so the caller gets null when no window of this form
    // is open.
    return qobject_cast<ReferenceWindow *>(windows.window(form));
}

QString nameOf(ReferenceForm form)
{
    // Relies on the enum counting up from 0 for Form2: Form3 has the value 1, and 1 + 2 gives
    // "Form3".
    return QStringLiteral("Form%1").arg(int(form) + 2);
}

// Every top-level widget of that name, shown or not, deleted or pending.
int topLevelCount(const QString &name)
{
    const auto widgets = QApplication::topLevelWidgets();
    return int(std::count_if(widgets.begin(), widgets.end(),
                             [&](const QWidget *widget) { return widget->objectName() == name; }));
}

// Read at call time because the palette belongs to the application, which does not exist yet when
// the colour constants below are initialised.
QColor defaultBackground()
{
    return QApplication::palette().color(QPalette::Window);
}

// The tolerance applies to each channel by itself, and alpha is not looked at. With a tolerance of
// 0 the red, green and blue values must be equal.
bool near(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QByteArray mismatch(QPoint at, QColor actual, QColor expected)
{
    return QStringLiteral("at (%1, %2): %3, expected %4")
        .arg(at.x())
        .arg(at.y())
        .arg(actual.name(), expected.name())
        .toUtf8();
}

// Gives a null image when the window did not open. The picture is asked for directly, so callers
// need not wait for the window to appear on the screen.
QImage pictureOf(ReferenceWindows &windows, ReferenceForm form)
{
    ReferenceWindow *window = press(windows, form);
    return window ? window->picture().toImage() : QImage();
}

QImage grabbed(QWidget *window)
{
    return window->grab().toImage();
}

const QColor black(Qt::black);
const QColor white(Qt::white);
const QColor green = bgrColor(Colors::green);
const QColor lightGreen = bgrColor(Colors::lightGreen);
const QColor darkGreen = bgrColor(Colors::darkGreen);
const QColor goldenBrown = bgrColor(0x003782B4);
const QColor greyBlue = bgrColor(0x00EAE6E1);
const QColor paleGreen = bgrColor(0x00AAFFA8);

// The ink of a cell of the worked example: what is not the cell's ground.
struct Ink {
    QRect box; // the ink's bounding box, empty when none
    QColor strongest; // the pixel that stands out most from the ground
    // Cut to the bounding box, so two digits of the same shape compare equal wherever they stand
    // in their cells. It stays a null image when there is no ink.
    QImage image;
};

// Scans the area for pixels more than 24 away from the ground in some channel, grows a box around
// them and remembers the one furthest from the ground. Smoothed edges of letters mix ink and
// ground, so that furthest pixel is the best reading of the text's own colour.
Ink inkIn(const QImage &picture, const QRect &area, QColor ground)
{
    Ink ink;
    int strongestDistance = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (near(colour, ground, 24))
                continue;
            // Uniting with a null rectangle gives the other one, so the first ink pixel starts the
            // box without a special case.
            ink.box |= QRect(x, y, 1, 1);
            const int distance = std::abs(colour.red() - ground.red()) + std::abs(colour.green() - ground.green())
                                 + std::abs(colour.blue() - ground.blue());
            // The distance starts at -1, so the first ink pixel is always taken; among equally
            // strong pixels the earliest one found stays.
            if (distance > strongestDistance) {
                strongestDistance = distance;
                ink.strongest = colour;
            }
        }
    }
    if (!ink.box.isEmpty())
        ink.image = picture.copy(ink.box);
    return ink;
}

} // namespace

// Runs every test against real top-level widgets. Qt Test calls cleanup after each test function
// and after each of its data rows, so a window left behind is reported against the row that left
// it.
class ReferenceWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void frame_data();
    void frame();
    void pictureSamples_data();
    void pictureSamples();
    void defaultBackgroundBeyondPicture_data();
    void defaultBackgroundBeyondPicture();
    void form2WideningShowsWholePicture();
    void workedExampleColumns_data();
    void workedExampleColumns();
    void workedExampleCells_data();
    void workedExampleCells();
    void operationOrderLines();
    void sharpAtDoubleRatio();

    void oneCopyPerWindow_data();
    void oneCopyPerWindow();
    void allThreeOpenAtOnce();
    void reopensAsDesignedAfterClose_data();
    void reopensAsDesignedAfterClose();
    void maximisedForm2ReopensNormal();
    void pressWhileOpenRestoresAndActivates_data();
    void pressWhileOpenRestoresAndActivates();
    void pressRestoresMinimisedForm2Maximised();
    void pressRightAfterCloseOpensOneFreshWindow();
    void endingDeletesOpenWindows();

    void x11Hints_data();
    void x11Hints();
};

void ReferenceWindowsTest::cleanup()
{
    // Windows closed by a test are deleted later; none may outlive it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // By now the test's own objects are destroyed, so any top-level widget still listed has been
    // leaked.
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void ReferenceWindowsTest::frame_data()
{
    addFormColumns();
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("sizable");
    QTest::addColumn<QSize>("pictureSize");
    // The picture and the client area differ on purpose in these numbers: Form2's picture is 21
    // pixels wider than its window but 4 shorter, and Form4's is 1 narrower but 3 taller.
    QTest::newRow("Form2") << ReferenceForm::Form2 << formRows[0].client
                           << QStringLiteral("Основные логические операции") << true << QSize(813, 322);
    // The two escapes are the Cyrillic letters that look like A and B. Typed as Latin letters the
    // caption would look the same and the comparison would fail.
    QTest::newRow("Form3") << ReferenceForm::Form3 << formRows[1].client
                           << QStringLiteral("Таблица истинности логического выражения \u0410 * (- \u0412)")
                           << false << QSize(574, 252);
    QTest::newRow("Form4") << ReferenceForm::Form4 << formRows[2].client
                           << QStringLiteral("Порядок выполнения логических операций") << false << QSize(500, 78);
}

void ReferenceWindowsTest::frame()
{
    QFETCH(ReferenceForm, form);
    QFETCH(QRect, client);
    QFETCH(QString, caption);
    QFETCH(bool, sizable);
    QFETCH(QSize, pictureSize);

    ReferenceWindows windows;
    ReferenceWindow *window = press(windows, form);
    QVERIFY(window);
    // The native window has to exist before windowHandle() is used further down.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->objectName(), nameOf(form));
    QCOMPARE(window->windowTitle(), caption);
    // The grid's headers are the Latin A and B; the caption's are Cyrillic.
    if (form == ReferenceForm::Form3)
        QCOMPARE_NE(window->windowTitle(), QStringLiteral("Таблица истинности логического выражения A * (- B)"));
    QCOMPARE(window->geometry(), client);
    QVERIFY(!window->parentWidget());
    // A transient parent would tie the window to another one in stacking, even without a parent
    // widget.
    QVERIFY(!window->windowHandle()->transientParent());

    // Only Form2 has a sizable frame with minimise and maximise; the other
    // two are fixed, with a caption and a close button, and neither is a
    // Qt::Dialog or Qt::Tool, which X11 would keep above the main window.
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(window->windowType(), Qt::Window);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), sizable);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), sizable);
    // A fixed window has equal minimum and maximum sizes, so the two differ only where the user
    // may resize.
    QCOMPARE(window->minimumSize() != window->maximumSize(), sizable);
    if (!sizable)
        QCOMPARE(window->maximumSize(), client.size());

    // An open reference window must not keep the program running once the main window is closed.
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    // Closing destroys the window, which is why a later press has to build a new one; the
    // reopening tests depend on it.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    const QIcon shared(QPixmap::fromImage(QImage(iconXpm)));
    QVERIFY(!shared.isNull());
    // QIcon has no comparison of its own, so both icons are rendered at 32 pixels and compared as
    // images.
    QCOMPARE(window->windowIcon().pixmap(32).toImage(), shared.pixmap(32).toImage());

    const QPixmap picture = window->picture();
    // The size is taken in device-independent pixels, so it holds for a picture rendered at a
    // higher pixel ratio too.
    QCOMPARE(picture.deviceIndependentSize().toSize(), pictureSize);
}

void ReferenceWindowsTest::pictureSamples_data()
{
    QTest::addColumn<ReferenceForm>("form");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");

    // Form2: the table's black rules, each one pixel wide, with white on
    // either side, low in the body where nothing else is drawn.
    for (int x : {6, 167, 332, 494, 657, 805}) {
        QTest::addRow("Form2 rule x %d", x) << ReferenceForm::Form2 << QPoint(x, 314) << black << 0;
        QTest::addRow("Form2 left of rule x %d", x) << ReferenceForm::Form2 << QPoint(x - 1, 314) << white << 0;
        QTest::addRow("Form2 right of rule x %d", x) << ReferenceForm::Form2 << QPoint(x + 1, 314) << white << 0;
    }
    // Column 10 lies between the first two vertical rules, at 6 and 167, so only the horizontal
    // rules cross it.
    for (int y : {22, 74, 317}) {
        QTest::addRow("Form2 rule y %d", y) << ReferenceForm::Form2 << QPoint(10, y) << black << 0;
        QTest::addRow("Form2 above rule y %d", y) << ReferenceForm::Form2 << QPoint(10, y - 1) << white << 0;
        QTest::addRow("Form2 below rule y %d", y) << ReferenceForm::Form2 << QPoint(10, y + 1) << white << 0;
    }
    const QColor lightGrey = bgrColor(0x00C0C0C0);
    QTest::newRow("Form2 title band top") << ReferenceForm::Form2 << QPoint(100, 5) << lightGrey << 40;
    QTest::newRow("Form2 title band left") << ReferenceForm::Form2 << QPoint(6, 12) << lightGrey << 40;
    QTest::newRow("Form2 title band right") << ReferenceForm::Form2 << QPoint(805, 12) << lightGrey << 40;
    // White in row 4 and grey in row 5 fix the band's upper edge to the pixel.
    QTest::newRow("Form2 above the band") << ReferenceForm::Form2 << QPoint(100, 4) << white << 0;
    QTest::newRow("Form2 truth table top") << ReferenceForm::Form2 << QPoint(249, 77) << black << 0;
    QTest::newRow("Form2 above truth table") << ReferenceForm::Form2 << QPoint(249, 76) << white << 0;
    // The Euler–Venn diagrams: NOT shades all but the circle, OR both
    // circles, AND only their lens.
    QTest::newRow("Form2 NOT frame left") << ReferenceForm::Form2 << QPoint(17, 230) << goldenBrown << 0;
    QTest::newRow("Form2 NOT frame right") << ReferenceForm::Form2 << QPoint(161, 230) << goldenBrown << 0;
    QTest::newRow("Form2 NOT frame top") << ReferenceForm::Form2 << QPoint(120, 208) << goldenBrown << 0;
    QTest::newRow("Form2 NOT frame bottom") << ReferenceForm::Form2 << QPoint(120, 302) << goldenBrown << 0;
    QTest::newRow("Form2 NOT outside circle") << ReferenceForm::Form2 << QPoint(150, 215) << greyBlue << 0;
    QTest::newRow("Form2 NOT inside circle") << ReferenceForm::Form2 << QPoint(66, 225) << white << 0;
    // A smoothed curve covers its edge pixels only in part, so a circle's outline gets a tolerance
    // of 60, while the straight frame above must match exactly.
    QTest::newRow("Form2 NOT circle left edge") << ReferenceForm::Form2 << QPoint(25, 255) << goldenBrown << 60;
    QTest::newRow("Form2 OR left circle") << ReferenceForm::Form2 << QPoint(222, 225) << greyBlue << 0;
    // The lens lies midway between the outer edges of the two circles: (178 + 321) / 2 is 249.5,
    // sampled at 250. For AND below, (349 + 475) / 2 is 412.
    QTest::newRow("Form2 OR lens") << ReferenceForm::Form2 << QPoint(250, 254) << greyBlue << 0;
    QTest::newRow("Form2 OR right circle") << ReferenceForm::Form2 << QPoint(278, 285) << greyBlue << 0;
    QTest::newRow("Form2 OR outside") << ReferenceForm::Form2 << QPoint(180, 212) << white << 0;
    QTest::newRow("Form2 OR left edge") << ReferenceForm::Form2 << QPoint(178, 254) << goldenBrown << 60;
    QTest::newRow("Form2 OR right edge") << ReferenceForm::Form2 << QPoint(321, 254) << goldenBrown << 60;
    QTest::newRow("Form2 AND lens") << ReferenceForm::Form2 << QPoint(412, 254) << greyBlue << 0;
    // Places inside just one circle tell AND from OR: they are shaded in the OR diagram and must
    // stay white in this one.
    QTest::newRow("Form2 AND left circle only") << ReferenceForm::Form2 << QPoint(365, 235) << white << 0;
    QTest::newRow("Form2 AND right circle only") << ReferenceForm::Form2 << QPoint(460, 235) << white << 0;
    QTest::newRow("Form2 AND left edge") << ReferenceForm::Form2 << QPoint(349, 254) << goldenBrown << 60;
    QTest::newRow("Form2 AND right edge") << ReferenceForm::Form2 << QPoint(475, 254) << goldenBrown << 60;

    // Form3: the main window's green around and between the boxes, the
    // grey caption labels and the boxes' grounds.
    QTest::newRow("Form3 left margin") << ReferenceForm::Form3 << QPoint(1, 100) << green << 0;
    QTest::newRow("Form3 right margin") << ReferenceForm::Form3 << QPoint(572, 100) << green << 0;
    QTest::newRow("Form3 bottom margin") << ReferenceForm::Form3 << QPoint(300, 251) << green << 0;
    QTest::newRow("Form3 band under captions") << ReferenceForm::Form3 << QPoint(300, 29) << green << 0;
    QTest::newRow("Form3 between captions") << ReferenceForm::Form3 << QPoint(110, 10) << green << 0;
    // Together with the sample at 457 this pins the end of the caption label between columns 457
    // and 461.
    QTest::newRow("Form3 right of draft caption") << ReferenceForm::Form3 << QPoint(461, 10) << green << 0;
    // The labels take the palette's window colour, so the expected value is asked of the
    // application and not written as a number.
    QTest::newRow("Form3 arguments caption") << ReferenceForm::Form3 << QPoint(4, 2) << defaultBackground() << 0;
    QTest::newRow("Form3 draft caption end") << ReferenceForm::Form3 << QPoint(457, 24) << defaultBackground()
                                            << 0;
    QTest::newRow("Form3 header A") << ReferenceForm::Form3 << QPoint(6, 52) << lightGreen << 0;
    QTest::newRow("Form3 draft header") << ReferenceForm::Form3 << QPoint(150, 52) << green << 0;
    QTest::newRow("Form3 cell") << ReferenceForm::Form3 << QPoint(6, 100) << white << 0;
    QTest::newRow("Form3 result header") << ReferenceForm::Form3 << QPoint(485, 36) << lightGreen << 0;
    QTest::newRow("Form3 result header border left") << ReferenceForm::Form3 << QPoint(482, 45) << darkGreen
                                                    << 0;
    QTest::newRow("Form3 result header border right") << ReferenceForm::Form3 << QPoint(570, 45) << darkGreen
                                                     << 0;
    QTest::newRow("Form3 result header border top") << ReferenceForm::Form3 << QPoint(500, 33) << darkGreen
                                                   << 0;

    // Form4: light green all over, to the bottom rows that the window cuts.
    for (QPoint at : {QPoint(0, 0), QPoint(499, 0), QPoint(250, 4), QPoint(2, 60), QPoint(499, 77)})
        QTest::addRow("Form4 ground %d,%d", at.x(), at.y()) << ReferenceForm::Form4 << at << paleGreen << 0;
}

void ReferenceWindowsTest::pictureSamples()
{
    QFETCH(ReferenceForm, form);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);

    ReferenceWindows windows;
    const QImage picture = pictureOf(windows, form);
    // At any other ratio the sample points, given in picture coordinates, would not be pixel
    // positions in the image.
    QCOMPARE(picture.devicePixelRatio(), 1.0);
    const QColor actual = picture.pixelColor(at);
    QVERIFY2(near(actual, colour, tolerance), mismatch(at, actual, colour));
}

void ReferenceWindowsTest::defaultBackgroundBeyondPicture_data()
{
    addFormColumns();
    QTest::addColumn<QRect>("strip");   // client pixels past the picture
    QTest::addColumn<QPoint>("inside"); // the picture's pixel next to it
    QTest::addColumn<QColor>("insideColour");
    // Each strip fills what the picture leaves free: 322 + 4 = 326 rows for Form2, and 574 + 8 =
    // 582 columns and 252 + 6 = 258 rows for Form3. Form2 has no strip on the right and Form4 none
    // at the bottom, since the picture is larger than the window there.
    QTest::newRow("Form2 bottom") << ReferenceForm::Form2 << formRows[0].client << QRect(0, 322, 792, 4)
                                  << QPoint(10, 321) << white;
    QTest::newRow("Form3 right") << ReferenceForm::Form3 << formRows[1].client << QRect(574, 0, 8, 258)
                                 << QPoint(573, 100) << green;
    QTest::newRow("Form3 bottom") << ReferenceForm::Form3 << formRows[1].client << QRect(0, 252, 582, 6)
                                  << QPoint(100, 251) << green;
    QTest::newRow("Form4 right") << ReferenceForm::Form4 << formRows[2].client << QRect(500, 0, 1, 75)
                                 << QPoint(499, 74) << paleGreen;
}

// Checks every pixel of the strip and then the last picture pixel beside it. The two together show
// that the picture ends exactly where it should and is not stretched to fill the window.
void ReferenceWindowsTest::defaultBackgroundBeyondPicture()
{
    QFETCH(ReferenceForm, form);
    QFETCH(QRect, client);
    QFETCH(QRect, strip);
    QFETCH(QPoint, inside);
    QFETCH(QColor, insideColour);

    ReferenceWindows windows;
    ReferenceWindow *window = press(windows, form);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage image = grabbed(window);
    // Also makes sure that one client pixel is one image pixel before the coordinates are used.
    QCOMPARE(image.size(), client.size());
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x) {
            const QColor actual = image.pixelColor(x, y);
            QVERIFY2(actual == defaultBackground(), mismatch(QPoint(x, y), actual, defaultBackground()));
        }
    }
    QCOMPARE(image.pixelColor(inside), insideColour);
}

void ReferenceWindowsTest::form2WideningShowsWholePicture()
{
    ReferenceWindows windows;
    ReferenceWindow *window = press(windows, ReferenceForm::Form2);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // At its designed size the picture's last 21 columns, with the right
    // border of the fifth column, lie beyond the edge.
    QCOMPARE(grabbed(window).width(), 792);
    // The border is there in the picture although the window does not show it yet; widening only
    // has to uncover it.
    QCOMPARE(window->picture().toImage().pixelColor(805, 200), black);

    // 813 is exactly the picture's width, so column 812 is the last one and nothing lies to its
    // right.
    window->resize(813, 326);
    QImage image = grabbed(window);
    QCOMPARE(image.pixelColor(805, 200), black);
    QCOMPARE(image.pixelColor(812, 200), white);

    // Now the window is larger both ways. The picture must stay at the top left in its own size,
    // with the default background from column 813 and from row 322 on.
    window->resize(900, 400);
    image = grabbed(window);
    QCOMPARE(image.pixelColor(812, 200), white);
    QCOMPARE(image.pixelColor(813, 200), defaultBackground());
    QCOMPARE(image.pixelColor(899, 10), defaultBackground());
    QCOMPARE(image.pixelColor(10, 322), defaultBackground());
    QCOMPARE(image.pixelColor(850, 399), defaultBackground());
}

void ReferenceWindowsTest::workedExampleColumns_data()
{
    QTest::addColumn<int>("left");
    // Nine left edges, each also the right edge of the column before it. The last column runs from
    // 482 to 570.
    for (int left : {2, 34, 66, 98, 154, 218, 290, 378, 482})
        QTest::addRow("x %d", left) << left;
}

void ReferenceWindowsTest::workedExampleColumns()
{
    QFETCH(int, left);
    ReferenceWindows windows;
    const QImage picture = pictureOf(windows, ReferenceForm::Form3);
    // Each box's frame starts at its column's left edge, in the middle of
    // every row, and its white ground follows a few pixels in.
    for (int top = 57; top <= 225; top += 24) {
        const QPoint edge(left, top + 12);
        const QColor frame = picture.pixelColor(edge);
        // Being darker than white is not enough, as the green ground must not pass for a frame
        // either.
        QVERIFY2(frame.lightness() < 200 && !near(frame, green, 16),
                 qPrintable(QStringLiteral("no frame at (%1, %2): %3").arg(edge.x()).arg(edge.y()).arg(frame.name())));
        QCOMPARE(picture.pixelColor(edge + QPoint(4, 0)), white);
        // Only the first column has the green margin on its left; every other one touches the box
        // of its neighbour.
        if (left == 2)
            QCOMPARE(picture.pixelColor(edge - QPoint(1, 0)), green);
    }
    if (left == 482) {
        // The result column ends at 570, with the green margin beyond it.
        QVERIFY(picture.pixelColor(570, 69).lightness() < 200);
        QCOMPARE(picture.pixelColor(571, 69), green);
        QCOMPARE(picture.pixelColor(566, 69), white);
    }
}

void ReferenceWindowsTest::workedExampleCells_data()
{
    // A column's boxes and what they hold: the header's text colour (an
    // invalid colour where it holds no text) and the digits of rows 1 to 4;
    // rows 5 to 8 are empty in every column.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QColor>("headerGround");
    QTest::addColumn<QColor>("headerInk");
    QTest::addColumn<QColor>("digitInk");
    QTest::addColumn<QString>("digits");
    // A default-constructed QColor is invalid, which the test reads as "no text in this header".
    const QColor none;
    QTest::newRow("A") << 2 << 34 << lightGreen << darkGreen << darkGreen << QStringLiteral("0011");
    QTest::newRow("B") << 34 << 66 << lightGreen << darkGreen << darkGreen << QStringLiteral("0101");
    QTest::newRow("C") << 66 << 98 << lightGreen << none << none << QString();
    // The digits are the worked example itself: B is 0101, so - B is 1010, and together with A =
    // 0011 the product is 0010, which the result column repeats.
    QTest::newRow("- B") << 98 << 154 << green << white << black << QStringLiteral("1010");
    QTest::newRow("A * (- B)") << 154 << 218 << green << white << black << QStringLiteral("0010");
    QTest::newRow("draft 3") << 218 << 290 << green << none << none << QString();
    QTest::newRow("draft 5") << 378 << 482 << green << none << none << QString();
    QTest::newRow("result") << 482 << 570 << lightGreen << darkGreen << darkGreen << QStringLiteral("0010");
}

// Reads text back from the drawing without recognising characters: it checks where there is ink,
// which colour it has, and which cells look the same.
void ReferenceWindowsTest::workedExampleCells()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QColor, headerGround);
    QFETCH(QColor, headerInk);
    QFETCH(QColor, digitInk);
    QFETCH(QString, digits);

    ReferenceWindows windows;
    const QImage picture = pictureOf(windows, ReferenceForm::Form3);
    // Leaves out the frames on all sides. For column A, from 2 to 34, the width is 34 - 2 - 7 =
    // 25, so x runs from 6 to 30; in the row that starts at 57, y runs from 61 to 77.
    auto interior = [&](int top) { return QRect(left + 4, top + 4, right - left - 7, 17); };

    // The header sits in the 24 pixels above the first row, from 33 to 57, and has its own ground
    // colour, so it cannot be measured against white like the cells.
    const Ink header = inkIn(picture, interior(33), headerGround);
    QCOMPARE(header.box.isEmpty(), !headerInk.isValid());
    if (headerInk.isValid())
        QVERIFY2(near(header.strongest, headerInk, 40), qPrintable(header.strongest.name()));

    std::array<Ink, 8> cells;
    for (int row = 0; row < 8; ++row)
        cells[std::size_t(row)] = inkIn(picture, interior(57 + 24 * row), white);
    for (int row = 0; row < 8; ++row) {
        const Ink &cell = cells[std::size_t(row)];
        // With no digits the size is 0, so all eight cells must be empty; with four digits rows 5
        // to 8 must be.
        QCOMPARE(cell.box.isEmpty(), row >= digits.size());
        if (row < digits.size())
            QVERIFY2(near(cell.strongest, digitInk, 40), qPrintable(cell.strongest.name()));
    }
    // Cells with the same digit are drawn alike, and a 1 is narrower than a
    // 0: together they read the column's digits back from the pixels.
    for (int row = 1; row < digits.size(); ++row) {
        const Ink &first = cells[0];
        const Ink &cell = cells[std::size_t(row)];
        QCOMPARE(cell.image == first.image, digits[row] == digits[0]);
        if (digits[row] != digits[0]) {
            // In the column "- B" the first digit is 1 and the second 0, so the first box must be
            // the narrower one. In column A it is the other way round, and the first box must not
            // be narrower than that of the 1 in row 3.
            const bool firstIsOne = digits[0] == u'1';
            QCOMPARE(first.box.width() < cell.box.width(), firstIsOne);
        }
    }
}

// Finds the lines of text as runs of pixel rows that hold ink, then checks where each run starts
// and ends, so no exact letter shapes are needed.
void ReferenceWindowsTest::operationOrderLines()
{
    ReferenceWindows windows;
    const QImage picture = pictureOf(windows, ReferenceForm::Form4);
    // Bands of rows that hold ink, top to bottom.
    QList<QPair<int, int>> bands;
    // Both start outside the possible range, so the first ink pixel replaces them.
    int firstInkX = picture.width();
    int lastInkX = -1;
    for (int y = 0; y < picture.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (near(colour, paleGreen, 60))
                continue;
            // The text has to be some shade in which green is at least as strong as red and blue.
            QVERIFY2(colour.green() >= colour.red() && colour.green() >= colour.blue(), qPrintable(colour.name()));
            inked = true;
            if (bands.size() <= 1 && y < 30) {
                firstInkX = std::min(firstInkX, x);
                lastInkX = std::max(lastInkX, x);
            }
        }
        if (inked && (bands.isEmpty() || bands.last().second != y - 1))
            bands.append({y, y});
        else if (inked)
            bands.last().second = y;
    }
    // A failed comparison leaves the function, so the three bands indexed below do exist.
    QCOMPARE(bands.size(), 3);
    QVERIFY2(std::abs(bands[0].first - 10) <= 2 && std::abs(bands[0].second - 26) <= 2, "line 1");
    QVERIFY2(std::abs(bands[1].first - 32) <= 2 && std::abs(bands[1].second - 48) <= 2, "line 2");
    // The last line has no capital: from its small letters' tops to its
    // baseline it runs from about 57 to 67, its descenders below.
    QVERIFY2(bands[2].first >= 52 && bands[2].second <= 72, "line 3");
    // The first line nearly fills the width, centred.
    QVERIFY2(std::abs(firstInkX - 8) <= 3 && std::abs(lastInkX - 490) <= 3,
             qPrintable(QStringLiteral("%1..%2").arg(firstInkX).arg(lastInkX)));
}

void ReferenceWindowsTest::sharpAtDoubleRatio()
{
    // At a pixel ratio of 2 the picture has four device pixels for each of
    // its own, and a one-pixel rule covers exactly two device columns.
    QImage image(BasicOperationsPicture::size * 2, QImage::Format_RGB32);
    // Has to be set before the painter is created, which takes its scale from the image. The
    // drawing code goes on using picture coordinates.
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    BasicOperationsPicture::paint(painter);
    painter.end();
    for (int x : {6, 167, 805}) {
        // For the rule at x = 6 the device columns 12 and 13 are black, with 11 and 14 white.
        // Device row 628 is picture row 314, the same as in pictureSamples_data.
        QCOMPARE(image.pixelColor(2 * x - 1, 628), white);
        QCOMPARE(image.pixelColor(2 * x, 628), black);
        QCOMPARE(image.pixelColor(2 * x + 1, 628), black);
        QCOMPARE(image.pixelColor(2 * x + 2, 628), white);
    }

    QImage example(WorkedExamplePicture::size * 2, QImage::Format_RGB32);
    example.setDevicePixelRatio(2);
    QPainter examplePainter(&example);
    WorkedExamplePicture::paint(examplePainter);
    examplePainter.end();
    // Device columns 3, 12 and 1143 fall in picture columns 1, 6 and 571: the left margin, a cell
    // of column A and the right margin, all in picture row 100.
    QCOMPARE(example.pixelColor(3, 200), green);
    QCOMPARE(example.pixelColor(12, 200), white);
    QCOMPARE(example.pixelColor(1143, 200), green);
}

void ReferenceWindowsTest::oneCopyPerWindow_data()
{
    addFormColumns();
    for (const FormRow &row : formRows)
        QTest::newRow(row.name) << row.form << row.client;
}

void ReferenceWindowsTest::oneCopyPerWindow()
{
    QFETCH(ReferenceForm, form);
    ReferenceWindows windows;
    QCOMPARE(windows.window(form), nullptr);
    // A QPointer turns null if the window is deleted, so the later checks would notice a window
    // that was replaced.
    QPointer<ReferenceWindow> first = press(windows, form);
    QVERIFY(first);
    for (int again = 0; again < 3; ++again) {
        QCOMPARE(press(windows, form), first.data());
        QCoreApplication::processEvents();
    }
    // Counting widgets by name also finds a second copy that ReferenceWindows itself does not know
    // about.
    QCOMPARE(topLevelCount(nameOf(form)), 1);
    QVERIFY(first->isVisible());
}

void ReferenceWindowsTest::allThreeOpenAtOnce()
{
    ReferenceWindows windows;
    for (const FormRow &row : formRows)
        press(windows, row.form);
    // The second round presses buttons whose windows are already open, with the other two open as
    // well; it must add nothing and move nothing.
    for (const FormRow &row : formRows)
        press(windows, row.form);
    QCoreApplication::processEvents();
    for (const FormRow &row : formRows) {
        QCOMPARE(topLevelCount(QLatin1StringView(row.name)), 1);
        QWidget *window = windows.window(row.form);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->geometry(), row.client);
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), 3);
}

void ReferenceWindowsTest::reopensAsDesignedAfterClose_data()
{
    addFormColumns();
    for (const FormRow &row : formRows)
        QTest::newRow(row.name) << row.form << row.client;
}

void ReferenceWindowsTest::reopensAsDesignedAfterClose()
{
    QFETCH(ReferenceForm, form);
    QFETCH(QRect, client);

    ReferenceWindows windows;
    QPointer<ReferenceWindow> window = press(windows, form);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The user moves it, and enlarges it where the frame lets them.
    window->move(window->pos() + QPoint(40, -30));
    // A fixed window is held to its maximum size, so the request takes effect for Form2 alone, as
    // the check two lines down states.
    window->resize(client.size() + QSize(60, 50));
    // The window system may carry out a move with a delay, so this waits for it instead of
    // checking once.
    QTRY_VERIFY(window->geometry().topLeft() != client.topLeft());
    QCOMPARE(window->size() != client.size(), form == ReferenceForm::Form2);

    QVERIFY(window->close());
    // Deletion happens in the event loop, which this macro keeps running until the pointer turns
    // null.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(windows.window(form), nullptr);
    QCOMPARE(topLevelCount(nameOf(form)), 0);

    ReferenceWindow *again = press(windows, form);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    // The old place and size must not carry over: the new window appears at its designed geometry.
    QCOMPARE(again->geometry(), client);
}

void ReferenceWindowsTest::maximisedForm2ReopensNormal()
{
    ReferenceWindows windows;
    QPointer<ReferenceWindow> window = press(windows, ReferenceForm::Form2);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    // Closed while still maximised, so a state remembered from the old window would show up in the
    // next one.
    window->close();
    QTRY_VERIFY(window.isNull());

    ReferenceWindow *again = press(windows, ReferenceForm::Form2);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->windowState(), Qt::WindowNoState);
    QCOMPARE(again->geometry(), formRows[0].client);
}

void ReferenceWindowsTest::pressWhileOpenRestoresAndActivates_data()
{
    addFormColumns();
    for (const FormRow &row : formRows)
        QTest::newRow(row.name) << row.form << row.client;
}

void ReferenceWindowsTest::pressWhileOpenRestoresAndActivates()
{
    QFETCH(ReferenceForm, form);
    // Another window stands for the main window, which has the focus when
    // the pupil presses a button.
    QWidget mainWindow;
    mainWindow.setGeometry(200, 60, 300, 200);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    ReferenceWindows windows;
    QPointer<ReferenceWindow> window = press(windows, form);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The focus has to leave the reference window first, or finding it active after the press
    // would prove nothing.
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    QCOMPARE(press(windows, form), window.data());
    QVERIFY(QTest::qWaitForWindowActive(window));

    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    // Takes the focus again, so that the second press has to both restore the window and activate
    // it.
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    QCOMPARE(press(windows, form), window.data());
    QTRY_VERIFY(!window->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(topLevelCount(nameOf(form)), 1);
}

void ReferenceWindowsTest::pressRestoresMinimisedForm2Maximised()
{
    // Back from the taskbar, a maximised Form2 is maximised again, not
    // shrunk to its designed place.
    ReferenceWindows windows;
    QPointer<ReferenceWindow> window = press(windows, ReferenceForm::Form2);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    // Window states are flags: minimising adds its own and keeps the maximised one, which is how
    // the window can find its way back.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    QCOMPARE(press(windows, ReferenceForm::Form2), window.data());
    QTRY_VERIFY(!window->isMinimized());
    // The state must be exactly this one, with the minimised flag gone and the maximised flag
    // kept.
    QCOMPARE(window->windowState(), Qt::WindowMaximized);
    QVERIFY(window->isVisible());
}

void ReferenceWindowsTest::pressRightAfterCloseOpensOneFreshWindow()
{
    // The close and the next press come in the same pass of the event
    // loop: the closed window is not yet deleted when the button is pressed.
    ReferenceWindows windows;
    QPointer<ReferenceWindow> window = press(windows, ReferenceForm::Form3);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->close();
    // Closed is closed, deleted or not.
    QVERIFY(window);
    QCOMPARE(windows.window(ReferenceForm::Form3), nullptr);
    QPointer<ReferenceWindow> fresh = press(windows, ReferenceForm::Form3);
    QVERIFY(fresh && fresh != window);
    QVERIFY(fresh->isVisible());
    // Carries out the pending deletion now. It must remove the old window and leave the fresh one,
    // which guards against mixing up the two when the old one goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QVERIFY(fresh);
    QCOMPARE(topLevelCount(QStringLiteral("Form3")), 1);
}

void ReferenceWindowsTest::endingDeletesOpenWindows()
{
    // Held by a pointer so that the test can end its life at a chosen moment and look at the
    // windows afterwards.
    auto windows = std::make_unique<ReferenceWindows>();
    std::array<QPointer<ReferenceWindow>, 3> open;
    for (std::size_t i = 0; i < formRows.size(); ++i)
        open[i] = press(*windows, formRows[i].form);
    open[1]->showMinimized();
    // No events are processed between this and the checks, so the destructor has to delete the
    // windows directly, the minimised one included, and not leave it to the event loop.
    windows.reset();
    for (const QPointer<ReferenceWindow> &window : open)
        QVERIFY(window.isNull());
}

void ReferenceWindowsTest::x11Hints_data()
{
    addFormColumns();
    QTest::addColumn<bool>("inTaskbar");
    // Only Form2 is expected in the taskbar; the others must carry the hint that keeps them out.
    for (const FormRow &row : formRows)
        QTest::newRow(row.name) << row.form << row.client << (row.form == ReferenceForm::Form2);
}

#ifdef TRUTHTABLES_HAVE_XCB
namespace {

// Looks up the number the X server uses for a name, creating it if needed, because the second
// argument of the request is 0. Gives XCB_ATOM_NONE when no reply comes. Replies from xcb are
// allocated with malloc, so the caller frees them, and free accepts null.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    auto *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// The 32-bit items of a window property; empty when it is not set.
QList<quint32> windowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    // Asks for at most 1024 items of 32 bits each, of any type.
    auto *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    QList<quint32> items;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        // The value length is in bytes, so it is divided by 4. The data lies inside the reply and
        // is copied out before that is freed.
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            items.append(data[i]);
    }
    std::free(reply);
    return items;
}

// The top-level windows of the screen that `window` is on, bottom to top,
// as the X server stacks them.
QList<xcb_window_t> stackingOrder(xcb_connection_t *connection, xcb_window_t window)
{
    // The first query serves only to learn the root window; the second lists the root's children.
    auto *own = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    QList<xcb_window_t> order;
    if (!own)
        return order;
    auto *reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, own->root), nullptr);
    std::free(own);
    if (reply) {
        const xcb_window_t *children = xcb_query_tree_children(reply);
        order = QList<xcb_window_t>(children, children + xcb_query_tree_children_length(reply));
    }
    std::free(reply);
    return order;
}

// Whether `upper` is stacked above `lower`, both children of the root.
bool stackedAbove(xcb_connection_t *connection, xcb_window_t upper, xcb_window_t lower)
{
    const QList<xcb_window_t> order = stackingOrder(connection, upper);
    const qsizetype up = order.indexOf(upper);
    const qsizetype down = order.indexOf(lower);
    // indexOf gives -1 for a window that is not in the list, so a failed query or a window that is
    // not a direct child of the root counts as "not above", and a waiting caller simply tries
    // again.
    return up >= 0 && down >= 0 && up > down;
}

} // namespace
#endif

void ReferenceWindowsTest::x11Hints()
{
#ifdef TRUTHTABLES_HAVE_XCB
    QFETCH(ReferenceForm, form);
    QFETCH(QRect, client);
    QFETCH(bool, inTaskbar);
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Also covers a run on another platform plugin, where there is no X connection to ask.
    if (QGuiApplication::platformName() != QLatin1StringView("xcb") || !x11 || !x11->connection())
        QSKIP("The window manager hints exist only on X11 (QT_QPA_PLATFORM=xcb).");
    xcb_connection_t *connection = x11->connection();

    ReferenceWindows windows;
    ReferenceWindow *window = press(windows, form);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), client);
    const auto id = xcb_window_t(window->winId());

    // Not transient for the program: the main window can come in front.
    QVERIFY(windowProperty(connection, id, XCB_ATOM_WM_TRANSIENT_FOR).isEmpty());
    // The list must hold this one type and no other, so a dialog or utility type fails even if the
    // normal type is given as well.
    QCOMPARE(windowProperty(connection, id, atom(connection, "_NET_WM_WINDOW_TYPE")),
             QList<quint32>{atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")});
    const QList<quint32> states = windowProperty(connection, id, atom(connection, "_NET_WM_STATE"));
    QCOMPARE(states.contains(atom(connection, "_NET_WM_STATE_SKIP_TASKBAR")), !inTaskbar);
    QVERIFY(!states.contains(atom(connection, "_NET_WM_STATE_ABOVE")));
    QVERIFY(!states.contains(atom(connection, "_NET_WM_STATE_MODAL")));

    // A second press brings the open window in front of the one that came
    // over it. With no window manager on this server the windows are the
    // root's own children, and its stacking order is the one the pupil sees.
    QWidget mainWindow;
    // Reaches 40 pixels past the reference window on every side, so it covers that window
    // completely.
    mainWindow.setGeometry(client.adjusted(-40, -40, 40, 40));
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    const auto mainId = xcb_window_t(mainWindow.winId());
    // Confirms that the reference window really is covered; without this the last check could pass
    // although the press did nothing.
    QTRY_VERIFY(stackedAbove(connection, mainId, id));
    QCOMPARE(press(windows, form), window);
    QTRY_VERIFY(stackedAbove(connection, id, mainId));
#else
    QSKIP("Built without xcb: the window manager hints are not set.");
#endif
}

// Creates a QApplication before any slot runs, data functions included, so widgets and the palette
// are available to all of them.
QTEST_MAIN(ReferenceWindowsTest)
#include "tst_referencewindows.moc"
