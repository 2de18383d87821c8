#include "app/fontsubstitution.h"
#include "chain/wavetrainchain.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"
#include "screens/wavetraindemo.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// One 40 ms frame of a running screen: the chain's tick, the plot of its displacements, and
// painting the window's plots and chain view. Kept out of line so that callgrind can count
// frames alone (--toggle-collect='*paintScreenFrame*').
[[gnu::noinline]] void paintScreenFrame(DemoWidget &screen, QImage &frame)
{
    screen.mainChain->nextState();
    screen.time_slot();
    QPainter painter(&frame);
    for (QWidget *widget : {static_cast<QWidget *>(screen.ui->plot), static_cast<QWidget *>(screen.ui->dispCurve),
                            static_cast<QWidget *>(screen.ui->graphicsView)})
        widget->render(&painter, widget->pos());
}

// The screen is as large as the display it opens on: run under Xvfb at the size to measure.
// It runs as after Start, but its timer never fires: the benchmark drives the frames and
// never returns to the event loop.
template <typename Screen>
void screenFrame(benchmark::State &state)
{
    installFontSubstitutions();
    Screen screen;
    screen.togglePause();
    QImage frame(screen.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        paintScreenFrame(screen, frame);
    state.SetLabel(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
}

void uniformScreenFrame(benchmark::State &state)
{
    screenFrame<MonoChainDemo>(state);
}

void twoMassScreenFrame(benchmark::State &state)
{
    screenFrame<DoubleChainDemo>(state);
}

// A frame of the wave-train screen: a tick of the free phase at the given free time with the
// plot of all 90 masses, and painting (the screen has no dispersion diagram).
[[gnu::noinline]] void paintWaveTrainFrame(WaveTrainDemo &screen, WaveTrainChain &chain, double switchTime,
                                           double freeTime, QImage &frame)
{
    chain.freeTime = freeTime;
    chain.time = switchTime + freeTime;
    QMetaObject::invokeMethod(chain.timer, "timeout");
    QPainter painter(&frame);
    for (QWidget *widget : {static_cast<QWidget *>(screen.ui->plot), static_cast<QWidget *>(screen.ui->graphicsView)})
        widget->render(&painter, widget->pos());
}

// One frame of the running wave-train screen while the train crosses the boundary into a
// twice as heavy half. The frames cycle through the first 0.4 of free time, while all three
// trains are on the chain.
void waveTrainScreenFrame(benchmark::State &state)
{
    installFontSubstitutions();
    WaveTrainDemo screen;
    screen.ui->horizontalSlider->setValue(0);
    screen.togglePause();
    auto *chain = qobject_cast<WaveTrainChain *>(screen.mainChain.get());
    for (int i = 0; i < 74; ++i)
        QMetaObject::invokeMethod(chain->timer, "timeout");
    const double switchTime = chain->time;
    QImage frame(screen.size(), QImage::Format_ARGB32_Premultiplied);
    int tick = 0;
    for (auto _ : state)
        paintWaveTrainFrame(screen, *chain, switchTime, (tick++ % 40) * Chain::timeStep(), frame);
    state.SetLabel(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
}

// A drag step as the mouse makes it. Between two mouse moves the event loop runs the
// scene's queued polish of the items just added.
void drag(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Steps of a drag of one of the two-mass screen's sliders, to and fro between its start and
// the next position.
void twoMassDragStep(benchmark::State &state, QSlider *Ui::DemoWidget::*slider, int start)
{
    installFontSubstitutions();
    DoubleChainDemo screen;
    int position = start;
    for (auto _ : state) {
        position = position == start ? start + 1 : start;
        drag(screen.ui.get()->*slider, position);
    }
}

// One step of a drag of the mass slider: the slot runs twice, each run replacing both
// chains, recomputing both branches and replotting the dispersion diagram.
void twoMassMassDragStep(benchmark::State &state)
{
    twoMassDragStep(state, &Ui::DemoWidget::horizontalSlider, 30);
}

// One step of a drag of the frequency slider: the chains are replaced once, the marker
// graph is replotted before and after.
void twoMassFrequencyDragStep(benchmark::State &state)
{
    twoMassDragStep(state, &Ui::DemoWidget::verticalSlider, 27);
}

} // namespace

BENCHMARK(uniformScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(twoMassScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(waveTrainScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(twoMassMassDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(twoMassFrequencyDragStep)->Unit(benchmark::kMicrosecond);
