/*
 * Both functions give the window its screen's geometry before the full-screen request, falling
 * back to the primary screen when the window reports none.
 */
#include "fullscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

void takeScreenGeometry(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    window->setGeometry(screen->geometry());
}

} // namespace

void showFullScreenNow(QWidget *window)
{
    takeScreenGeometry(window);
    window->showFullScreen();
}

void setFullScreenNow(QWidget *window)
{
    takeScreenGeometry(window);
    window->setWindowState(Qt::WindowFullScreen);
}
