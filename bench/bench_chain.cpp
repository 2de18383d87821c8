#include "chain/doublechain.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

namespace {

QLinearGradient springGradient()
{
    QLinearGradient gradient(0, 0, 5, 10);
    gradient.setColorAt(0.3, QColor(240, 255, 255));
    return gradient;
}

QRadialGradient massGradient(const QColor &colour)
{
    QRadialGradient gradient(30, 15, 43);
    gradient.setColorAt(0.6, colour);
    return gradient;
}

// One tick as the timer runs it: every displacement, then the drawn items, in a scene
// that a view shows as on a screen. The scene deletes what it holds, so the chain has
// to go first.
void runTicks(benchmark::State &state, QGraphicsScene &scene, Chain &chain)
{
    QGraphicsView view(&scene);
    scene.addItem(chain.createItems(0, 0));
    chain.setPaused(true);
    for (auto _ : state)
        chain.nextState();
}

void uniformTick(benchmark::State &state)
{
    QGraphicsScene scene;
    UniformChain chain({1500, 5.0, 2805, 16, 60, 18}, springGradient(), massGradient(Qt::red), 1.0);
    runTicks(state, scene, chain);
}

// The two-mass screen's chain: masses 1.5 and 1.0, driven in each of its five regimes.
void twoMassTick(benchmark::State &state)
{
    const double omega = double(state.range(0)) / 10;
    QGraphicsScene scene;
    DoubleChain chain({750, omega, 150000, 10, 60, 1000}, springGradient(), massGradient(Qt::blue),
                      massGradient(Qt::red), 1.5, 1.0);
    runTicks(state, scene, chain);
}

} // namespace

BENCHMARK(uniformTick);
// 5: acoustic, 9.5 and 10.5: the two halves of the gap, 12: optical, 15: above it.
BENCHMARK(twoMassTick)->ArgName("omega_x10")->Arg(50)->Arg(95)->Arg(105)->Arg(120)->Arg(150);
