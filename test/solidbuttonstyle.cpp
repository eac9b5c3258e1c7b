/*
 * Takes over the bevel of push buttons and passes other control elements to the base style. The
 * bevel is painted in the fixed face colour, pressed or raised, with a dotted frame on top when
 * focused.
 */
#include "test/solidbuttonstyle.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

SolidButtonStyle::SolidButtonStyle(QColor face)
    : face(face)
{
}

void SolidButtonStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (element != CE_PushButtonBevel) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const bool sunken = option->state & (State_Sunken | State_On);
    // The option is const, so the face colour goes into a copy of its palette.
    QPalette palette = option->palette;
    palette.setColor(QPalette::Button, face);
    const QBrush fill(face);
    qDrawWinButton(painter, option->rect, palette, sunken, &fill);
    if (option->state & State_HasFocus) {
        painter->save();
        painter->setPen(QPen(palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline extends a pixel past the rectangle's width and height, so -5 leaves
        // the same four-pixel inset as the 4 opposite.
        painter->drawRect(option->rect.adjusted(4, 4, -5, -5));
        painter->restore();
    }
}
