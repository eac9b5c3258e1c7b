#pragma once

#include "modalboxcatcher.h"

#include "test/answergrid.h"
#include "test/answerkey.h"
#include "test/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Finds a widget of the window by its name; a missing one fails loudly.
template <typename T>
T *child(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("no child named %s", qPrintable(name));
    return found;
}

inline QLineEdit *box(const Form1 &form, int number)
{
    return child<QLineEdit>(form, QStringLiteral("Text%1").arg(number));
}

// Row 1..8 of the result column.
inline QLineEdit *resultCell(const Form1 &form, int row)
{
    return box(form, GridSheet::boxNumber(GridSheet::ResultColumn, row));
}

inline QLabel *label(const Form1 &form, int number)
{
    return child<QLabel>(form, QStringLiteral("Label%1").arg(number));
}

inline QPushButton *command(const Form1 &form, int number)
{
    return child<QPushButton>(form, QStringLiteral("Command%1").arg(number));
}

inline QLabel *image(const Form1 &form, int id)
{
    return child<QLabel>(form, QStringLiteral("Image%1").arg(id));
}

// Types a whole answer into the compared cells, as a pupil would.
inline void typeAnswer(Form1 &form, const ComparedCells &cells)
{
    for (int index = 0; index < comparedCellCount; ++index) {
        QLineEdit *edit = box(form, AnswerGrid::comparedBoxNumber(index));
        edit->clear();
        QTest::keyClicks(edit, cells[std::size_t(index)]);
    }
}

// Puts a whole answer into the compared cells at once, as a paste would.
inline void putAnswer(Form1 &form, const ComparedCells &cells)
{
    for (int index = 0; index < comparedCellCount; ++index)
        box(form, AnswerGrid::comparedBoxNumber(index))->setText(cells[std::size_t(index)]);
}

// The answer key of the question on screen; a wrong answer is the same
// with its first result cell flipped.
inline ComparedCells answerFor(const Form1 &form, bool right)
{
    ComparedCells cells = AnswerKey::expected(form.state().currentQuestionId());
    QString &first = cells[cellIndex(KeyColumn::Result, 1)];
    if (!right)
        first = first == u"0" ? QStringLiteral("1") : QStringLiteral("0");
    return cells;
}

// Clicks a button and returns the texts of the message boxes it showed,
// each closed with OK; a box of another title, icon or buttons is reported
// as such.
inline QStringList press(QPushButton *button)
{
    ModalBoxCatcher catcher;
    QTest::mouseClick(button, Qt::LeftButton);
    QStringList texts;
    for (const ModalBoxCatcher::Box &seen : catcher.seen) {
        const bool notice = seen.title == u"Внимание!" && seen.icon == QMessageBox::Information
            && seen.buttons == QMessageBox::Ok;
        texts << (notice ? seen.text : QStringLiteral("unexpected box: ") + seen.title);
    }
    return texts;
}

inline int visibleImageCount(const Form1 &form)
{
    int count = 0;
    for (int id = 1; id <= 30; ++id)
        count += image(form, id)->isVisible() ? 1 : 0;
    return count;
}

// Whether `label` draws `text` character for character, as a label of the
// same font, colours, box and alignment draws it as plain text. Its stored
// text() cannot tell: a label that takes its text for markup keeps it raw
// and draws tags as formatting, entities as the characters they name, and
// images it has loaded.
inline bool showsAsPlainText(QLabel *label, const QString &text)
{
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setText(text);
    plain.setFont(label->font());
    plain.setPalette(label->palette());
    plain.setAlignment(label->alignment());
    plain.setWordWrap(label->wordWrap());
    plain.setAutoFillBackground(label->autoFillBackground());
    plain.setFrameStyle(label->frameStyle());
    plain.resize(label->size());
    return plain.sizeHint() == label->sizeHint() && plain.grab().toImage() == label->grab().toImage();
}

// A shown window with the focus, as the pupil sees it.
inline bool showAndActivate(Form1 &form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}
