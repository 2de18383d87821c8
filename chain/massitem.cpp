/*
 * Draws one mass as a shaded ball with an optional number and places both. createPixmap or
 * createBall must run before setPos, and setLabel needs the label that createPixmap allocates.
 */
#include "massitem.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPixmap>

#include <cmath>

// The cube root makes the ball's volume proportional to its mass: mass 1 is 45 px across, mass 8
// is 90.
MassItem::MassItem(double mass, const QGradient &gradient, double velocity)
    : velocity(velocity)
    , size(45.0 * std::pow(mass, 0.3333333333333333))
    , mass(mass)
    , gradient(gradient)
{
}

QGraphicsItem *MassItem::createPixmap()
{
    createBall();
    label = new QGraphicsTextItem;
    return pixmapItem;
}

QGraphicsItem *MassItem::createBall()
{
    const int side = int(size + 2);
    const int diameter = int(size);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    {
        // The inner block ends painting before the picture is handed to its item.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(Qt::transparent));
        painter.setBrush(QBrush(gradient));
        // The 1 px margin keeps the antialiased rim inside the picture.
        painter.drawEllipse(QRect(1, 1, diameter, diameter));
    }
    pixmapItem = new QGraphicsPixmapItem(picture);
    // The margin is not subtracted, so at size 45 the ball's centre lies 1 px right of and below
    // the item's position.
    pixmapItem->setOffset(-size / 2, -size / 2);
    return pixmapItem;
}

QGraphicsTextItem *MassItem::setLabel(const QString &text)
{
    // One font object for every label, so that its family is looked up only once.
    static const QFont font(QStringLiteral("Times New Roman"), 19, 19, false);
    label->setFont(font);
    label->setDefaultTextColor(Qt::white);
    label->setPlainText(text);
    return label;
}

void MassItem::setPos(double x, double y)
{
    restX = x;
    pixmapItem->setX(x);
    pixmapItem->setY(y);
    // Still null if only createBall ran.
    if (label) {
        label->setX(restX + displacement / 100);
        label->setY(y - 25);
    }
}
