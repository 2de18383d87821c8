#ifndef EXPECTEDGEOMETRY_H
#define EXPECTEDGEOMETRY_H

#include <QRect>
#include <QWidget>
#include <QtTest>

// A move keeps the designer size: such rows give a position only (an empty size).
inline QRect at(int x, int y)
{
    return QRect(x, y, 0, 0);
}

// The widget stands where a row puts it: at its position, or with its whole geometry.
inline void compareGeometry(const QWidget *widget, const QRect &expected)
{
    QVERIFY(widget);
    if (expected.size().isEmpty())
        QCOMPARE(widget->pos(), expected.topLeft());
    else
        QCOMPARE(widget->geometry(), expected);
}

#endif // EXPECTEDGEOMETRY_H
