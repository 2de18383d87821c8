#include "secondclickguard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

SecondClickGuard::SecondClickGuard(QWidget *titlePage)
    : QObject(titlePage)
    , titlePage(titlePage)
{
    qApp->installEventFilter(this);
}

// Widgets only: each mouse event also passes through the window's QWidgetWindow first.
bool SecondClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonDblClick)
        return false;

    const auto *mouse = static_cast<QMouseEvent *>(event);
    const bool onTitlePage = static_cast<QWidget *>(watched)->window() == titlePage;
    if (type == QEvent::MouseButtonRelease) {
        if (!onTitlePage) {
            released = true;
            releaseTime = mouse->timestamp();
            releasePos = mouse->globalPos();
        }
        return false;
    }
    return onTitlePage && isSecondClick(mouse->timestamp(), mouse->globalPos());
}

// The timestamps are the window system's, so a busy event loop doesn't stretch the gap.
// Qt counts a double-click from press to press within the desktop's interval, and a hand's
// is often slower; twice the interval leaves that margin. A deliberate click after Back
// goes elsewhere than Back's spot, so only the second click of a double-click is taken.
bool SecondClickGuard::isSecondClick(ulong timestamp, const QPoint &globalPos) const
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    return released && timestamp - releaseTime < ulong(2 * hints->mouseDoubleClickInterval())
            && (globalPos - releasePos).manhattanLength() <= hints->startDragDistance();
}
