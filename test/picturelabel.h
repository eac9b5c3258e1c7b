#pragma once

#include <QLabel>

// Shows the picture of one question. The picture is drawn the first time the
// widget is shown, at the screen's pixel ratio, so that hidden questions
// cost nothing at start-up.
class PictureLabel : public QLabel
{
    Q_OBJECT

public:
    PictureLabel(int questionId, QWidget *parent);

    int questionId() const { return id; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    int id;
    qreal drawnRatio = 0;
};
