#include "facultylabels.h"

#include "deliverable.h"

#include <QLabel>

#include <algorithm>

void placeFacultyLabels(QLabel *left, const QWidget *leftLogo, QLabel *right, const QWidget *rightLogo,
                        int screenWidth)
{
    const auto belowLogo = [](const QWidget *logo, int dx) {
        return QPoint(logo->x() + dx, logo->y() + logo->height() + 10);
    };
    left->move(belowLogo(leftLogo, 10));
    right->move(belowLogo(rightLogo, Deliverable::pick(-10, 10)));
    // The label is wider than the name it shows; it ends at the screen's edge.
    right->resize(std::min(right->width(), screenWidth - right->x()), right->height());
}
