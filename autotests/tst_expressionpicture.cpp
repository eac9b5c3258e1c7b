#include "common/units.h"
#include "test/expressionpicture.h"
#include "test/questionbank.h"

#include <QImage>
#include <QList>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The pictures are white on green, so a pixel's red channel tells how much
// white it holds.
bool isInk(QRgb pixel)
{
    return qRed(pixel) > 0;
}

qreal whiteness(QRgb pixel)
{
    return qRed(pixel) / 255.0;
}

// Green, white, or a blend of the two.
bool isGreenWhiteBlend(QRgb pixel)
{
    constexpr int tolerance = 2;
    const QColor green = bgrColor(Colors::green);
    const QColor white = bgrColor(Colors::white);
    const qreal t = whiteness(pixel);
    auto near = [&](int value, int from, int to) { return std::abs(value - qRound(from + t * (to - from))) <= tolerance; };
    return near(qRed(pixel), green.red(), white.red()) && near(qGreen(pixel), green.green(), white.green())
        && near(qBlue(pixel), green.blue(), white.blue());
}

QRect inkBox(const QImage &image, int fromX = 0, int toX = -1)
{
    if (toX < 0)
        toX = image.width();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Column ranges [first, last] that hold ink, left to right: one per glyph
// when the glyphs stand apart.
QList<QPair<int, int>> inkColumns(const QImage &image)
{
    QList<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = isInk(image.pixel(x, y));
        if (!ink)
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

QRect glyphBox(const QImage &image, const QPair<int, int> &columns)
{
    return inkBox(image, columns.first, columns.second + 1);
}

int glyphCount(QStringView text)
{
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); }));
}

// Share of the ink pixels that are blends: the softer the edges, the more.
qreal blendShare(const QImage &image)
{
    int ink = 0;
    int blends = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ink += isInk(pixel);
            blends += isInk(pixel) && qRed(pixel) < 255;
        }
    }
    return ink ? qreal(blends) / ink : 0;
}

void addBankRows()
{
    QTest::addColumn<int>("id");
    for (int id = 1; id <= QuestionBank::count; ++id)
        QTest::addRow("%d %s", id, qPrintable(QuestionBank::question(id).expression.toString())) << id;
}

} // namespace

class TestExpressionPicture : public QObject
{
    Q_OBJECT

private slots:
    void bankPicture_data();
    void bankPicture();
    void glyphSize_data();
    void glyphSize();
    void signStroke_data();
    void signStroke();
    void highDpi_data();
    void highDpi();
};

void TestExpressionPicture::bankPicture_data()
{
    addBankRows();
}

void TestExpressionPicture::bankPicture()
{
    QFETCH(int, id);
    const Question &question = QuestionBank::question(id);
    const QImage image = expressionPicture(question.expression, question.pictureSize);

    QCOMPARE(image.size(), question.pictureSize);
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QVERIFY(!image.hasAlphaChannel());

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isGreenWhiteBlend(image.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3").arg(x).arg(y).arg(image.pixel(x, y), 6, 16)));
        }
    }
    // The text may touch the top edge where the picture has no row to spare.
    const QRgb green = bgrColor(Colors::green).rgb();
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.pixel(0, y), green);
        QCOMPARE(image.pixel(image.width() - 1, y), green);
    }
    for (int x = 0; x < image.width(); ++x)
        QCOMPARE(image.pixel(x, image.height() - 1), green);

    const QRect ink = inkBox(image);
    QVERIFY(ink.isValid());
    bool solid = false;
    for (int y = ink.top(); y <= ink.bottom() && !solid; ++y) {
        for (int x = ink.left(); x <= ink.right() && !solid; ++x)
            solid = image.pixel(x, y) == bgrColor(Colors::white).rgb();
    }
    QVERIFY(solid);

    const int left = ink.left();
    const int right = image.width() - 1 - ink.right();
    const int top = ink.top();
    const int bottom = image.height() - 1 - ink.bottom();
    QVERIFY2(left >= 7 && left <= 18, qPrintable(QString::number(left)));
    QVERIFY2(right >= 3 && right <= 12, qPrintable(QString::number(right)));
    QVERIFY2(top >= 0 && top <= 7, qPrintable(QString::number(top)));
    QVERIFY2(bottom >= 1 && bottom <= 6, qPrintable(QString::number(bottom)));

    const QList<QPair<int, int>> columns = inkColumns(image);
    QCOMPARE(columns.size(), glyphCount(question.expression));
    for (qsizetype i = 1; i < columns.size(); ++i) {
        const int gap = columns[i].first - columns[i - 1].second - 1;
        QVERIFY2(gap >= 1 && gap <= 8, qPrintable(QStringLiteral("gap %1 before glyph %2").arg(gap).arg(i)));
    }
}

void TestExpressionPicture::glyphSize_data()
{
    // Each glyph is drawn before a capital A, the measure of its height and
    // position: top is counted from the top of the A.
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<int>("minTop");
    QTest::addColumn<int>("maxTop");

    QTest::newRow("A") << u"A"_s << 19 << 19 << 20 << 20 << 0 << 0;
    QTest::newRow("B") << u"B"_s << 16 << 16 << 20 << 20 << 0 << 0;
    QTest::newRow("C") << u"C"_s << 18 << 18 << 20 << 20 << 0 << 0;
    // Brackets start level with the capitals and reach 6 px below them.
    QTest::newRow("(") << u"("_s << 7 << 7 << 26 << 26 << 0 << 0;
    QTest::newRow(")") << u")"_s << 7 << 7 << 26 << 26 << 0 << 0;
    QTest::newRow("and") << u"∧"_s << 15 << 17 << 20 << 20 << 0 << 0;
    QTest::newRow("or") << u"∨"_s << 15 << 17 << 20 << 20 << 0 << 0;
    // The signs below stand at half the capitals' height.
    QTest::newRow("not") << u"¬"_s << 18 << 19 << 7 << 7 << 8 << 10;
    QTest::newRow("implies") << u"→"_s << 28 << 29 << 12 << 13 << 3 << 5;
    QTest::newRow("equivalent") << u"↔"_s << 38 << 39 << 12 << 13 << 3 << 5;
}

void TestExpressionPicture::glyphSize()
{
    QFETCH(QString, glyph);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, minHeight);
    QFETCH(int, maxHeight);
    QFETCH(int, minTop);
    QFETCH(int, maxTop);

    const QImage image = expressionPicture(glyph + u" A"_s, QSize(160, 60));
    const QList<QPair<int, int>> columns = inkColumns(image);
    QCOMPARE(columns.size(), 2);
    const QRect box = glyphBox(image, columns.first());
    const QRect capital = glyphBox(image, columns.last());
    QCOMPARE(capital.size(), QSize(19, 20));

    QVERIFY2(box.width() >= minWidth && box.width() <= maxWidth, qPrintable(QString::number(box.width())));
    QVERIFY2(box.height() >= minHeight && box.height() <= maxHeight, qPrintable(QString::number(box.height())));
    const int top = box.top() - capital.top();
    QVERIFY2(top >= minTop && top <= maxTop, qPrintable(QString::number(top)));
}

void TestExpressionPicture::signStroke_data()
{
    // Where a stroke of each sign is crossed: the legs of ∧ and ∨ along the
    // middle row, the bars of the others down the middle column.
    QTest::addColumn<QString>("sign");
    QTest::addColumn<Qt::Orientation>("across");

    QTest::newRow("and") << u"∧"_s << Qt::Horizontal;
    QTest::newRow("or") << u"∨"_s << Qt::Horizontal;
    QTest::newRow("not") << u"¬"_s << Qt::Vertical;
    QTest::newRow("implies") << u"→"_s << Qt::Vertical;
    QTest::newRow("equivalent") << u"↔"_s << Qt::Vertical;
}

void TestExpressionPicture::signStroke()
{
    QFETCH(QString, sign);
    QFETCH(Qt::Orientation, across);

    const QImage image = expressionPicture(u"B "_s + sign, QSize(160, 60));
    const QList<QPair<int, int>> columns = inkColumns(image);
    QCOMPARE(columns.size(), 2);

    // The ink met from `start` along one line up to the first clear pixel.
    auto strokeAt = [&](QPoint start, QPoint step) {
        QPoint p = start;
        while (!isInk(image.pixel(p)))
            p += step;
        qreal sum = 0;
        for (; image.valid(p) && isInk(image.pixel(p)); p += step)
            sum += whiteness(image.pixel(p));
        return sum;
    };
    // The stem of the B, across a quarter of its height.
    const QRect capital = glyphBox(image, columns.first());
    const qreal stem = strokeAt(QPoint(capital.left(), capital.top() + capital.height() / 4), QPoint(1, 0));

    const QRect box = glyphBox(image, columns.last());
    const qreal stroke = across == Qt::Horizontal ? strokeAt(QPoint(box.left(), box.center().y()), QPoint(1, 0))
                                                  : strokeAt(QPoint(box.center().x(), box.top()), QPoint(0, 1));
    QVERIFY2(stroke >= 1.5 && stroke < 0.75 * stem, qPrintable(QStringLiteral("sign %1, B %2").arg(stroke).arg(stem)));
}

void TestExpressionPicture::highDpi_data()
{
    addBankRows();
}

void TestExpressionPicture::highDpi()
{
    QFETCH(int, id);
    const Question &question = QuestionBank::question(id);
    const QImage normal = expressionPicture(question.expression, question.pictureSize);
    const QImage sharp = expressionPicture(question.expression, question.pictureSize, 2);

    QCOMPARE(sharp.size(), question.pictureSize * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(question.pictureSize));

    // The same drawing: the same place, and averaged back to one pixel in
    // four, nearly the same pixels.
    const QRect ink = inkBox(sharp);
    const QRect normalInk = inkBox(normal);
    QCOMPARE(QRect(ink.left() / 2, ink.top() / 2, (ink.width() + 1) / 2, (ink.height() + 1) / 2), normalInk);
    qreal difference = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const qreal average = (whiteness(sharp.pixel(2 * x, 2 * y)) + whiteness(sharp.pixel(2 * x + 1, 2 * y))
                                   + whiteness(sharp.pixel(2 * x, 2 * y + 1)) + whiteness(sharp.pixel(2 * x + 1, 2 * y + 1)))
                / 4;
            difference += std::abs(average - whiteness(normal.pixel(x, y)));
        }
    }
    QVERIFY2(difference / (normal.width() * normal.height()) < 0.02, qPrintable(QString::number(difference)));

    // Drawn at the finer grid, not enlarged: an enlarged copy keeps (nearest
    // neighbour) or widens (smooth scaling) the soft edges, a drawing halves
    // their share of the ink.
    QVERIFY(sharp != normal.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QVERIFY2(blendShare(sharp) < 0.7 * blendShare(normal),
             qPrintable(QStringLiteral("%1 against %2").arg(blendShare(sharp)).arg(blendShare(normal))));
    for (int y = 0; y < sharp.height(); ++y) {
        for (int x = 0; x < sharp.width(); ++x)
            QVERIFY(isGreenWhiteBlend(sharp.pixel(x, y)));
    }
}

QTEST_MAIN(TestExpressionPicture)
#include "tst_expressionpicture.moc"
