#include "plotbackground.h"

namespace {
const QString layerName = QStringLiteral("plotBackground");
}

PlotBackground::PlotBackground(QCustomPlot *plot)
    : QCPLayerable(plot)
{
    plot->addLayer(layerName, plot->layer(0), QCustomPlot::limBelow);
    setLayer(layerName);
    plot->setBackground(Qt::NoBrush);
}

void PlotBackground::applyDefaultAntialiasingHint(QCPPainter *) const
{
}

void PlotBackground::draw(QCPPainter *painter)
{
    // The layer clips its items one pixel short at the bottom; the background covers all.
    painter->setClipping(false);
    painter->fillRect(mParentPlot->viewport(), brush);
}
