#include "app/fontsubstitution.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// One 40 ms frame of the uniform-chain screen while it runs: the chain's tick, the plot
// of its displacements, and painting the window's plots and chain view. The screen is as
// large as the display it opens on: run under Xvfb at the size to measure.
void uniformScreenFrame(benchmark::State &state)
{
    installFontSubstitutions();
    MonoChainDemo screen;
    screen.mainChain->setPaused(true);
    QImage frame(screen.size(), QImage::Format_ARGB32_Premultiplied);
    const QList<QWidget *> painted = {screen.ui->plot, screen.ui->dispCurve, screen.ui->graphicsView};
    for (auto _ : state) {
        screen.mainChain->nextState();
        screen.time_slot();
        QPainter painter(&frame);
        for (QWidget *widget : painted)
            widget->render(&painter, widget->pos());
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
}

} // namespace

BENCHMARK(uniformScreenFrame)->Unit(benchmark::kMicrosecond);
