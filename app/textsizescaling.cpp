#include "app/textsizescaling.h"

#include <QGuiApplication>

void scaleWithDesktopTextSize()
{
    // A text resolution of D dpi makes a device pixel ratio of D / 96. Unrounded, since
    // 120 dpi (125 % text) rounded to a ratio of 1 would cut texts again and rounded to 2
    // would leave the screens too little room.
    QGuiApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}
