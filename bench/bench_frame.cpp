#include "app/fontsubstitution.h"
#include "chain/wavetrainchain.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"
#include "screens/wavetraindemo.h"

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

// One frame of the wave-train screen while the train crosses the boundary into a twice as
// heavy half: a tick of the free phase with the plot of all 90 masses, and painting. The
// frames cycle through the first 0.4 of free time, while all three trains are on the chain.
void waveTrainScreenFrame(benchmark::State &state)
{
    installFontSubstitutions();
    WaveTrainDemo screen;
    screen.ui->horizontalSlider->setValue(0);
    auto *chain = qobject_cast<WaveTrainChain *>(screen.mainChain.get());
    for (int i = 0; i < 74; ++i)
        QMetaObject::invokeMethod(chain->timer, "timeout");
    const double switchTime = chain->time;
    QImage frame(screen.size(), QImage::Format_ARGB32_Premultiplied);
    const QList<QWidget *> painted = {screen.ui->plot, screen.ui->graphicsView};
    int tick = 0;
    for (auto _ : state) {
        chain->freeTime = (tick % 40) * Chain::timeStep();
        chain->time = switchTime + chain->freeTime;
        ++tick;
        QMetaObject::invokeMethod(chain->timer, "timeout");
        QPainter painter(&frame);
        for (QWidget *widget : painted)
            widget->render(&painter, widget->pos());
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
}

} // namespace

BENCHMARK(uniformScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(waveTrainScreenFrame)->Unit(benchmark::kMicrosecond);
