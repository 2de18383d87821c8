#include "fullscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void showFullScreenNow(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    window->setGeometry(screen->geometry());
    window->showFullScreen();
}
