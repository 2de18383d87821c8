#ifndef DISPERSIONMARKER_H
#define DISPERSIONMARKER_H

#include <QPointF>
#include <QtTest>
#include <qcustomplot.h>

// The marker point as the dispersion diagram draws it; (-1, -1) unless its graph holds one point.
inline QPointF drawnMarker(const QCPGraph *marker)
{
    const auto data = marker->data();
    if (data->size() != 1)
        return QPointF(-1, -1);
    return QPointF(data->begin()->key, data->begin()->value);
}

// The marker is a blue dot of 7 px without a line, on every screen's diagram.
inline void verifyMarkerStyle(const QCPGraph *marker)
{
    QCOMPARE(marker->lineStyle(), QCPGraph::lsNone);
    QCOMPARE(marker->scatterStyle().shape(), QCPScatterStyle::ssCircle);
    QCOMPARE(marker->scatterStyle().size(), 7.0);
    QCOMPARE(marker->pen().color(), QColor(Qt::blue));
    QCOMPARE(marker->pen().widthF(), 7.0);
}

#endif // DISPERSIONMARKER_H
