#include "springitem.h"

#include <QBrush>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {
constexpr double pi = 3.141592653589793;
}

SpringItem::SpringItem(double width, double length, const QGradient &gradient)
    : width(width)
    , length(length)
    , thickness(width / 15)
    , restLength(length)
    , coils(int(std::lround(length / (5 * thickness) * 0.7)))
    , gradient(gradient)
{
    updateAngle();
}

void SpringItem::updateAngle()
{
    // A spring stretched past the reach of its zig-zag keeps its bars flat instead of
    // getting a NaN slant.
    const double sine = (length - 2 * thickness) / (2 * coils - 1) / (width - 2 * thickness);
    angle = std::asin(std::clamp(sine, -1.0, 1.0));
    angleDegrees = angle * 180 / pi;
    offset = (width - 2 * thickness) * (1 - std::cos(angle)) * 0.5;
}

QPixmap SpringItem::barPicture() const
{
    // Only as wide as the bar and one clear column: the rasterizer fetches and blends the
    // whole picture of a rotated bar, and the rest of a square one would be transparent.
    const int barWidth = int(2 * thickness);
    const int barHeight = int(width);
    QPixmap picture(barWidth + 1, barHeight);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setPen(QColor(Qt::transparent));
        painter.setBrush(QBrush(gradient));
        painter.drawRoundedRect(QRectF(0, 0, barWidth, barHeight), thickness, width * 0.5, Qt::AbsoluteSize);
    }
    return picture;
}

QGraphicsItem *SpringItem::makeSegment(const QPixmap &picture) const
{
    auto *segment = new QGraphicsPixmapItem(picture);
    segment->setTransformationMode(Qt::SmoothTransformation);
    return segment;
}

QGraphicsItem *SpringItem::createItems()
{
    // Every bar shows the same picture; it is drawn once and shared.
    const QPixmap picture = barPicture();
    const int barCount = 2 * coils;
    segments.reserve(barCount);
    for (int j = 0; j < barCount; ++j) {
        QGraphicsItem *segment = makeSegment(picture);
        segments.append(segment);
        group.addToGroup(segment);
    }
    relayout();
    return &group;
}

void SpringItem::setLength(double newLength)
{
    length = newLength;
    relayout();
}

void SpringItem::setPos(double x, double y)
{
    restX = x;
    group.setX(x);
    group.setY(y);
}

void SpringItem::relayout()
{
    updateAngle();
    const double dx = std::sin(angle) * (width - 2 * thickness);
    const double y0 = -width / 2 + thickness + offset;
    const int last = segments.size() - 1;

    segments[0]->setPos(0, y0);
    for (int j = 1; j < last; ++j) {
        QGraphicsItem *bar = segments[j];
        if (j % 2 == 1) {
            bar->setRotation(angleDegrees);
            bar->setPos(j * dx + thickness, y0);
        } else {
            // Pairs of bars lean opposite ways from one x.
            bar->setRotation(-angleDegrees);
            bar->setPos(segments[j - 1]->pos().x(), y0);
        }
    }
    segments[last]->setPos(length - 2 * thickness, y0);
}
