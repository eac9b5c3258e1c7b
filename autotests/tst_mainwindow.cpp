// The main window as it opens: frame, places, looks, focus order, clock and
// the grid's operations.

#include "formhelpers.h"

#include "assets/test/icon.xpm"
#include "common/application.h"
#include "common/units.h"
#include "test/form1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QTimer>

// Box number -> text.
using BoxTexts = QMap<int, QString>;

// Qt Test runs the private slots in declaration order and feeds each row of a slot ending in _data
// to the slot of the same name. The tests build their own windows, so nothing typed or clicked in
// one reaches the next. The exception is the shared application object, which qtTextsInRussian
// changes; it is declared last, so a full run reaches it after the others.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void frameAndClientArea();
    void everyControlInsideClientArea();
    void gridNeighboursOverlapByOnePixel();
    void fixedTextsFit();
    void hiddenWhenOpened();
    void colours_data();
    void colours();
    void clock_data();
    void clock();
    void tabCycle_data();
    void tabCycle();
    void tabSkipsHiddenStartButton();
    void gridOperations_data();
    void gridOperations();
    void longTextKeptWhole();
    void qtTextsInRussian();
};

void MainWindowTest::frameAndClientArea()
{
    Form1 form;
    // Chosen before the window is shown, not left to whichever widget the
    // focus chain offers when the window manager activates it.
    QCOMPARE(form.focusWidget(), command(form, 2));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Таблицы истинности"));
    // geometry() leaves out the window manager's frame, so this is the client area: 622 by 522
    // pixels.
    QCOMPARE(form.geometry(), QRect(187, 55, 622, 522));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    const QImage icon(iconXpm);
    QCOMPARE(icon.size(), QSize(64, 64));
    // The pixmap may come back in another pixel format than the XPM, and images in different
    // formats do not compare equal, hence the conversion.
    QCOMPARE(form.windowIcon().pixmap(icon.size()).toImage().convertToFormat(icon.format()), icon);
    // Asked again after exposure, because showing the window could have moved the focus.
    QCOMPARE(form.focusWidget(), command(form, 2));
}

void MainWindowTest::everyControlInsideClientArea()
{
    Form1 form;
    // Direct children only: a widget's geometry is relative to its parent, so it can be compared
    // with form.rect() only at this level.
    const auto widgets = form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // At least 133 widgets, so that the loop below cannot pass merely because it found few or
    // none. The 7 and the 80 match the buttons and boxes walked in tabCycle.
    QVERIFY(widgets.size() >= 7 + 80 + 30 + 16);
    for (const QWidget *widget : widgets) {
        QVERIFY2(form.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        QVERIFY2(!widget->objectName().isEmpty(), widget->metaObject()->className());
    }
}

void MainWindowTest::gridNeighboursOverlapByOnePixel()
{
    Form1 form;
    const auto place = [&form](int number) { return box(form, number)->geometry(); };
    // The corners of the grid, in the window's twips.
    QCOMPARE(place(1), twipsRect(360, 2160, 495, 375));
    // Box 4 starts 360 twips below box 1, which is 375 high, so they share 15 twips. The same
    // holds across: box 80 ends at 6000 + 1575 = 7575, and box 75 begins at 7560.
    QCOMPARE(place(4), twipsRect(360, 2520, 495, 375));
    QCOMPARE(place(80), twipsRect(6000, 2160, 1575, 375));
    QCOMPARE(place(75), twipsRect(7560, 5040, 1335, 375));
    // Each row left to right, the header row included.
    for (int row = 0; row <= GridSheet::rowCount; ++row) {
        // The header row stops before the result column, whose header is a label and not a box.
        const int columns = row == 0 ? GridSheet::ResultColumn : GridSheet::columnCount;
        for (int column = 1; column < columns; ++column) {
            const auto number = [row](int c) { return row == 0 ? GridSheet::headerNumber(c) : GridSheet::boxNumber(c, row); };
            const QRect before = place(number(column - 1));
            const QRect after = place(number(column));
            // QRect::right() is left + width - 1, the last pixel inside the box. Equality
            // therefore means one shared pixel column: a box at 24 with width 33 ends at 56, and
            // its neighbour must begin at 56.
            QCOMPARE(after.left(), before.right());
            QCOMPARE(after.top(), before.top());
        }
    }
    // The result column's header is a label in line with the draft headers.
    QCOMPARE(label(form, 3)->geometry().left(), place(80).right());
    QCOMPARE(label(form, 3)->geometry().left(), place(68).left());
    // Each column top to bottom, from its header.
    for (int column = 0; column < GridSheet::columnCount; ++column) {
        for (int row = 1; row <= GridSheet::rowCount; ++row) {
            // The neighbour above row 1 is the column's header, which is the label for the result
            // column and a box for the others.
            const QRect above = row == 1 ? (column == GridSheet::ResultColumn ? label(form, 3)->geometry()
                                                                                : place(GridSheet::headerNumber(column)))
                                         : place(GridSheet::boxNumber(column, row - 1));
            // bottom() is also the last pixel inside, so equality again means an overlap of one
            // row.
            QCOMPARE(place(GridSheet::boxNumber(column, row)).top(), above.bottom());
        }
    }
}

void MainWindowTest::fixedTextsFit()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto labels = form.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text().isEmpty() || label->objectName().startsWith(u"Image"))
            continue;
        // Every wrapped line must fit the width, and the letters of the last
        // line must stand above the bottom edge (a descender may touch it,
        // as it does in the two-line notes).
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        // The width is the label's own and the height practically unlimited, so the text wraps as
        // it would in the label and shows how much it needs. The result is wider than the room
        // only when something cannot be wrapped, such as one long word.
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000),
                                                  int(label->alignment()) | Qt::TextWordWrap, label->text());
        // The measured height may lack the leading after the last line, so the quotient can fall
        // just short of a whole number: 28 pixels at a spacing of 15 gives 1.87, rounded to 2
        // lines.
        const int lines = qRound(double(needed.height()) / metrics.lineSpacing());
        QVERIFY2(needed.width() <= room.width(), qPrintable(label->objectName()));
        // With 2 lines, a spacing of 15 and an ascent of 12, the label needs 15 + 12 = 27 pixels;
        // the last line's descent is not counted.
        QVERIFY2((lines - 1) * metrics.lineSpacing() + metrics.ascent() <= room.height(),
                 qPrintable(label->objectName()));
    }
    const auto buttons = form.findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        const QFontMetrics metrics(button->font());
        // Six pixels across and four down are kept for the button's border; the height is judged
        // by capital letters alone.
        QVERIFY2(metrics.horizontalAdvance(button->text()) + 6 <= button->width(), qPrintable(button->objectName()));
        QVERIFY2(metrics.capHeight() + 4 <= button->height(), qPrintable(button->objectName()));
    }
}

void MainWindowTest::hiddenWhenOpened()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto widgets = form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *widget : widgets) {
        const QString name = widget->objectName();
        const bool hidden = name == u"Label18" || name.startsWith(u"Image");
        // Checks both directions: the listed widgets must be hidden and all the others visible. It
        // needs the shown window, since children of an unshown one are never visible.
        QVERIFY2(widget->isVisible() != hidden, qPrintable(name));
    }
    // These labels are visible but blank; 11 and 13 are filled by the clock.
    for (int number : {6, 4, 2, 11, 13})
        QVERIFY(label(form, number)->text().isEmpty());
    QCOMPARE(box(form, 1)->text(), QStringLiteral("A"));
    QCOMPARE(box(form, 2)->text(), QStringLiteral("B"));
}

void MainWindowTest::colours_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QPoint>("at"); // inside the widget
    QTest::addColumn<QColor>("expected");
    const QColor green(0, 128, 0);
    const QColor brightGreen(0, 192, 0);
    const QColor lightGreen(192, 255, 192);
    // Read from the running palette, so these rows hold whatever theme the platform uses.
    const QColor platformWindow = QApplication::palette().color(QPalette::Window);
    const QColor platformBase = QApplication::palette().color(QPalette::Base);
    QTest::newRow("window ground") << "Form1" << QPoint(2, 2) << green;
    QTest::newRow("label ground") << "Label5" << QPoint(1, 1) << green;
    QTest::newRow("start button face") << "Command1" << QPoint(8, 8) << brightGreen;
    QTest::newRow("check button face") << "Command2" << QPoint(8, 8) << brightGreen;
    QTest::newRow("exit button face") << "Command3" << QPoint(8, 8) << brightGreen;
    QTest::newRow("next button face") << "Command4" << QPoint(8, 8) << brightGreen;
    QTest::newRow("arguments caption") << "Label15" << QPoint(2, 2) << platformWindow;
    QTest::newRow("draft caption") << "Label8" << QPoint(2, 2) << platformWindow;
    QTest::newRow("header box") << "Text1" << QPoint(4, 4) << lightGreen;
    QTest::newRow("draft header") << "Text76" << QPoint(4, 4) << green;
    QTest::newRow("compared cell") << "Text4" << QPoint(4, 4) << platformBase;
    QTest::newRow("draft cell") << "Text28" << QPoint(4, 4) << platformBase;
    QTest::newRow("result header") << "Label3" << QPoint(4, 4) << lightGreen;
}

void MainWindowTest::colours()
{
    QFETCH(QString, widget);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    // The form is not its own child, so its name is handled before the lookup.
    const QWidget *target = widget == u"Form1" ? &form : child<QWidget>(form, widget);
    // The picture covers the whole form, so a point inside a child has to be moved to the form's
    // coordinates.
    const QPoint point = target == &form ? at : target->mapTo(&form, at);
    // rgb() reduces both colours to 8 bits a channel, so differences in how QColor stores them do
    // not matter.
    QCOMPARE(shot.pixelColor(point).rgb(), expected.rgb());
    // The reference buttons keep the platform's look: grey, not green.
    const QColor referenceFace = shot.pixelColor(command(form, 5)->mapTo(&form, QPoint(4, 8)));
    // Grey has nearly equal red and green, while the green buttons' (0, 192, 0) would differ by
    // 192.
    QVERIFY(qAbs(referenceFace.red() - referenceFace.green()) < 16);
}

void MainWindowTest::clock_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("first second") << 1 << "0" << "1";
    QTest::newRow("last second of a minute") << 59 << "0" << "59";
    QTest::newRow("one minute") << 60 << "1" << "0";
    QTest::newRow("no leading zero") << 61 << "1" << "1";
    // 3600 / 60 = 60, and the minutes go on counting past 59.
    QTest::newRow("no hours field") << 3600 << "60" << "0";
}

void MainWindowTest::clock()
{
    QFETCH(int, ticks);
    Form1 form;
    const auto *timer = child<QTimer>(form, QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(label(form, 14)->text(), QStringLiteral("мин  :  сек"));
    QVERIFY(label(form, 11)->text().isEmpty());
    // Ticks are called directly and no event loop runs here, so the real timer cannot add one of
    // its own and the 3600 row does not take an hour.
    for (int i = 0; i < ticks; ++i)
        form.tick();
    QTEST(label(form, 11)->text(), "minutes");
    QTEST(label(form, 13)->text(), "seconds");
    // The state keeps the total, not the remainder: 61 ticks show as 1 and 1 but are stored as 61.
    QCOMPARE(form.state().elapsedSeconds, ticks);
}

void MainWindowTest::tabCycle_data()
{
    QTest::addColumn<bool>("backward");
    QTest::newRow("TAB") << false;
    QTest::newRow("Shift+TAB") << true;
}

void MainWindowTest::tabCycle()
{
    QFETCH(bool, backward);
    Form1 form;
    QVERIFY(showAndActivate(form));
    QStringList expected{"Command2", "Command3", "Command4", "Command5"};
    for (int number = 1; number <= 80; ++number)
        expected << QStringLiteral("Text%1").arg(number);
    // Command2 closes the ring it opened. As it stands at both ends, the reversed list also begins
    // with the widget that has the focus at the start.
    expected << "Command1" << "Command6" << "Command7" << "Command2";
    if (backward)
        std::reverse(expected.begin(), expected.end());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // The key goes to whichever widget holds the focus now, so each step depends on the one
        // before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected[i]);
    }
}

void MainWindowTest::tabSkipsHiddenStartButton()
{
    Form1 form;
    QVERIFY(showAndActivate(form));
    box(form, 80)->setFocus();
    QTest::keyClick(box(form, 80), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), command(form, 1));
    // Starting the test takes Command1 out of the chain, so the same key press from box 80 now
    // lands on Command6, and Shift+TAB from there returns to box 80.
    form.startTest();
    box(form, 80)->setFocus();
    QTest::keyClick(box(form, 80), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), command(form, 6));
    QTest::keyClick(command(form, 6), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box(form, 80));
}

void MainWindowTest::gridOperations_data()
{
    QTest::addColumn<BoxTexts>("texts");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("resultText");
    QTest::newRow("as opened") << BoxTexts{} << true << "";
    // A space counts as an answer, but box 20 lies outside the result column, so the result text
    // stays empty.
    QTest::newRow("a single space in a compared cell") << BoxTexts{{20, " "}} << false << "";
    // Filled headers and draft cells do not make the answer non-empty.
    QTest::newRow("only drafts and headers")
        << BoxTexts{{1, "X"}, {3, "C"}, {28, "1"}, {67, "0"}, {76, "¬B"}, {80, "?"}} << true << "";
    QTest::newRow("last result cell") << BoxTexts{{75, "1"}} << false << "1";
    QTest::newRow("four result cells run together")
        << BoxTexts{{68, "0"}, {69, "1"}, {70, "1"}, {71, "0"}} << false << "0110";
    // Boxes 69 and 71 are empty and add nothing, while the space in 70 is kept: "10", then " ",
    // then the letter from 72.
    QTest::newRow("every character kept")
        << BoxTexts{{68, "10"}, {70, " "}, {72, "О"}} << false << "10 О";
}

void MainWindowTest::gridOperations()
{
    QFETCH(BoxTexts, texts);
    QWidget window;
    // A plain widget as parent shows that the grid's operations do not need Form1.
    AnswerGrid grid(&window);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        grid.box(it.key())->setText(it.value());
    QTEST(grid.AnswerIsEmpty(), "empty");
    QTEST(grid.ResultText(), "resultText");

    // Child widgets count as hidden until their window is first shown, so without this the
    // isHidden() checks would pass even if HideGrid did nothing.
    window.show();
    grid.HideGrid();
    for (int number = 1; number <= AnswerGrid::boxCount; ++number) {
        QVERIFY(grid.box(number)->isHidden());
        // Hiding must not touch the texts. Boxes a row does not set keep their opening text: 'A' +
        // 0 for box 1, 'A' + 1 for box 2, nothing for the rest.
        QCOMPARE(grid.box(number)->text(), texts.value(number, number <= 2 ? QString(QChar(u'A' + number - 1)) : QString()));
    }

    grid.ClearForQuestion();
    // Clearing spares boxes 1 and 2, even when edited: the row that puts "X" in box 1 still finds
    // it there. No row changes box 2.
    QCOMPARE(grid.box(1)->text(), texts.value(1, QStringLiteral("A")));
    QCOMPARE(grid.box(2)->text(), QStringLiteral("B"));
    for (int number = 3; number <= AnswerGrid::boxCount; ++number)
        QVERIFY(grid.box(number)->text().isEmpty());
    QVERIFY(grid.AnswerIsEmpty());
}

void MainWindowTest::longTextKeptWhole()
{
    Form1 form;
    QVERIFY(showAndActivate(form));
    // Longer than QLineEdit's default limit, at which setText would cut the text off.
    const QString text(40000, u'1');
    box(form, 68)->setText(text);
    QCOMPARE(box(form, 68)->text(), text);
    // Typed in, too, past Qt's usual limit of 32767 characters.
    box(form, 69)->setText(QString(32767, u'0'));
    box(form, 69)->setFocus();
    QTest::keyClick(box(form, 69), Qt::Key_End);
    QTest::keyClicks(box(form, 69), QStringLiteral("11"));
    // 32767 + 2: both typed characters were accepted beyond the default limit.
    QCOMPARE(box(form, 69)->text().size(), 32769);
}

void MainWindowTest::qtTextsInRussian()
{
    prepareApplication(*qApp);
    QLineEdit edit;
    // The caller owns the menu. Being declared after the edit, it is destroyed before it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    // An action's text may carry its shortcut after a tab; only the part before it is kept. The &
    // that marks the mnemonic stays and is part of the comparison.
    for (const QAction *action : menu->actions())
        entries << action->text().section(u'\t', 0, 0);
    QVERIFY2(entries.contains(QStringLiteral("&Копировать")), qPrintable(entries.join(u'|')));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
