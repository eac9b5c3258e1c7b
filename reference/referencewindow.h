#pragma once

#include <QPixmap>
#include <QWidget>

struct ReferenceDesign;

enum class ReferenceForm;

// One reference window: a caption over a fixed picture, with nothing to
// click or type. It is a top-level window of its own, owned by no other
// window, and is destroyed when the user closes it.
class ReferenceWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ReferenceWindow(ReferenceForm form);

    // The background picture at the window's pixel ratio, drawn on first
    // use and kept.
    QPixmap picture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ReferenceDesign &design;
    QPixmap drawn;
};
