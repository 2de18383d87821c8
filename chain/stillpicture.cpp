/*
 * Draws the cached picture with the painter's transform reset, because the picture and its offset
 * are in device pixels.
 */
#include "stillpicture.h"

#include <QPainter>

void StillPicture::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, picture);
    painter->restore();
}
