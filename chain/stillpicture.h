#ifndef STILLPICTURE_H
#define STILLPICTURE_H

#include <QGraphicsEffect>

// Draws an item and its children from one picture of them at whole device pixels. Qt keeps
// the picture until one of the items changes, so a chain that stands still is drawn with
// one blend instead of its hundreds of balls, labels and rotated bars.
class StillPicture : public QGraphicsEffect
{
    Q_OBJECT

public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter *painter) override;
};

#endif // STILLPICTURE_H
