/*
 * Places a hidden label from the question bank's geometry and leaves its picture to the show
 * event.
 */
#include "test/picturelabel.h"

#include "test/expressionpicture.h"
#include "test/questionbank.h"

#include <QPixmap>

PictureLabel::PictureLabel(int questionId, QWidget *parent)
    : QLabel(parent), id(questionId)
{
    setObjectName(QStringLiteral("Image%1").arg(questionId));
    setGeometry(QuestionBank::pictureGeometry(questionId));
    hide();
}

void PictureLabel::showEvent(QShowEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    // The initial 0 matches no real ratio, so the first show draws; later ones redraw only after a
    // ratio change.
    if (ratio != drawnRatio) {
        const Question &question = QuestionBank::question(id);
        setPixmap(QPixmap::fromImage(expressionPicture(question.expression, question.pictureSize, ratio)));
        drawnRatio = ratio;
    }
    QLabel::showEvent(event);
}
