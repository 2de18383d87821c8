#ifndef MASSITEM_H
#define MASSITEM_H

#include <QGradient>
#include <QString>

class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsTextItem;

// One mass of a chain: its physical state and, once drawn, its ball and number label.
// The scene items belong to the chain's item group, not to this record.
class MassItem
{
public:
    MassItem(double mass, const QGradient &gradient, double velocity);

    // The ball and an empty number label.
    QGraphicsItem *createPixmap();
    // The ball alone, for a mass drawn without its number.
    QGraphicsItem *createBall();
    QGraphicsTextItem *setLabel(const QString &text);
    void setPos(double x, double y);

    double restX = 0.0;
    double velocity;
    double size;
    double mass;
    QGradient gradient;
    double displacement = 0.0; // hundredths of a scene pixel
    QGraphicsPixmapItem *pixmapItem = nullptr;
    QGraphicsTextItem *label = nullptr;
};

#endif // MASSITEM_H
