// A second yardstick: the bare window with one line of Arial text, so that
// the figures show apart what any window pays to start the font system
// (fontconfig, the font database, a font engine and its glyphs) and what the
// program's own window costs on top of that.

#include "bench/starttimeline.h"
#include "common/fonts.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    StartTimeline timeline;
    QLabel window(QStringLiteral("Составьте таблицу истинности логического выражения"));
    window.setFont(arialFont(14.25, false));
    window.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    window.resize(622, 522);
    timeline.show(&window);
    return application.exec();
}
