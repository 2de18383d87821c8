#ifndef MOUSEINPUT_H
#define MOUSEINPUT_H

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QtTest>

// A drag of the handle, as the mouse makes it.
inline void drag(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

// A press at `handle`, a move with the button held to the right end of the groove, and the
// release there: the events a real drag of a horizontal slider sends.
inline void dragToTheRightEnd(QSlider *slider, const QPoint &handle)
{
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    const QPoint end(slider->width() - 2, handle.y());
    QMouseEvent move(QEvent::MouseMove, end, slider->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, end);
}

// The centre of a widget as its window shows it.
inline QPoint centreIn(const QWidget *window, const QWidget *target)
{
    return target->mapTo(window, target->rect().center());
}

// A click where the user aims, at the centre of the target: it lands on whatever widget is
// topmost there, as the user's would. Returns that widget, or none where the window is bare.
inline QWidget *clickCentre(QWidget *window, const QWidget *target)
{
    const QPoint centre = centreIn(window, target);
    QWidget *hit = window->childAt(centre);
    if (hit)
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, centre));
    return hit;
}

// The same click where it must land on the target itself: elsewhere it fails and clicks nothing.
inline void clickOwnCentre(QWidget *window, QWidget *target)
{
    QVERIFY2(window->childAt(centreIn(window, target)) == target, qPrintable(target->objectName()));
    clickCentre(window, target);
}

#endif // MOUSEINPUT_H
