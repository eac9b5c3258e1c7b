/*
 * Fills the panel with one colour, then sets each entry of a short list centred across its width,
 * stepping down by a fixed pitch.
 */
#include "reference/operationorderpicture.h"

#include "common/units.h"
#include "reference/picturetext.h"

#include <QPainter>

namespace OperationOrderPicture {

namespace {

constexpr std::initializer_list<const char16_t *> lines{
    u"Логические операции имеют следующий приоритет:",
    u"действия в скобках, инверсия, конъюнкция,",
    u"дизъюнкция, импликация, эквиваленция",
};
constexpr int firstBaseline = 23;
// The baselines fall at 23, 45 and 67, leaving 11 px of the 78 px height below the last.
constexpr int linePitch = 22;
// Capitals about 13 px high; the first line then nearly fills the width.
constexpr int textPixels = 19;

} // namespace

void paint(QPainter &painter)
{
    painter.fillRect(QRect(QPoint(0, 0), size), bgrColor(0x00AAFFA8));
    // PictureText::draw takes its ink from this pen, so set it before the loop.
    painter.setPen(bgrColor(Colors::darkGreen));
    const QFont font = PictureText::font(textPixels, false, true);
    int baseline = firstBaseline;
    for (const char16_t *line : lines) {
        PictureText::drawCentredOn(painter, font, size.width() / 2.0, baseline, QStringView(line));
        baseline += linePitch;
    }
}

} // namespace OperationOrderPicture
