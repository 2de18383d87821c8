#include "app/textsizescaling.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

// The smallest screen that the hand layouts are made for, in pixels of 96 dpi text.
constexpr qreal smallestWidth = 1024;
constexpr qreal smallestHeight = 600;

// Qt's scaling alone makes a device pixel ratio of D / 96 at a text resolution of D dpi.
// On a screen that would then be smaller than the layouts are made for, the windows are
// scaled only as far as that screen allows, and the texts with them: smaller than the
// desktop's, but whole. Returns the factor that takes Qt's ratio there.
qreal fittingFactor(const QScreen *screen)
{
    const qreal ratio = screen->devicePixelRatio();
    const QSizeF pixels = QSizeF(screen->size()) * ratio;
    const qreal fitting = std::min({ratio, pixels.width() / smallestWidth, pixels.height() / smallestHeight});
    return std::max(qreal(1), fitting) / ratio;
}

} // namespace

void scaleWithDesktopTextSize(int argc, char *argv[])
{
    // Unrounded: 125 % text rounded to a ratio of 1 would cut texts again, and rounded to 2
    // would leave the screens too little room.
    QGuiApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    // Only an application object knows the screen; a first one looks, on a copy of the
    // arguments, since it takes Qt's own out of them.
    std::vector<char *> arguments(argv, argv + argc + 1);
    int count = argc;
    qreal factor;
    {
        const QGuiApplication reader(count, arguments.data());
        factor = fittingFactor(QGuiApplication::primaryScreen());
    }
    if (factor < 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 17));
}
