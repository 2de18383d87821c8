#ifndef SPRINGITEM_H
#define SPRINGITEM_H

#include <QGradient>
#include <QGraphicsItemGroup>
#include <QPixmap>
#include <QVector>

// One spring, drawn as a zig-zag of narrow rounded bars that lean alternately left
// and right; the bars are laid out anew whenever the spring's length changes.
class SpringItem
{
public:
    SpringItem(double width, double length, const QGradient &gradient);

    QGraphicsItem *createItems();
    void setLength(double length);
    void setPos(double x, double y);

    double width;
    double length;
    double thickness;
    double angleDegrees = 0.0;
    double angle = 0.0;
    double offset = 0.0;
    double restLength;
    double restX = 0.0;
    int coils;
    QVector<QGraphicsItem *> segments; // owned by group
    QGradient gradient;
    QGraphicsItemGroup group;

private:
    QPixmap barPicture() const;
    QGraphicsItem *makeSegment(const QPixmap &picture) const;
    void updateAngle();
    void relayout();
};

#endif // SPRINGITEM_H
