#pragma once

#include <QColor>
#include <QProxyStyle>

// Draws a push button with a flat face of exactly one colour and a classic
// raised bevel. The stock styles lighten a palette's button colour and add a
// gradient, so the test buttons would not show their green as it is.
class SolidButtonStyle : public QProxyStyle
{
public:
    explicit SolidButtonStyle(QColor face);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    QColor face;
};
