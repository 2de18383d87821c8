#include "wavetrainchain.h"

#include <QGraphicsItemGroup>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
// One wavelength over ten masses.
constexpr double q = 0.6283185307179586;
// The masses that one train covers.
constexpr int trainLength = 10;

} // namespace

WaveTrainChain::WaveTrainChain(const ChainParameters &p, const QGradient &springGradient,
                               const QGradient &gradient1, const QGradient &gradient2, double m1, double m2)
    : RungeKuttableChain(p)
{
    masses.reserve(count);
    for (int i = 0; i < count; ++i)
        masses.push_back(std::make_unique<MassItem>(i < half() ? m1 : m2, i < half() ? gradient1 : gradient2, 0));
    // With the width 0.27 times the length every spring has 8 coils.
    addSprings(springGradient, 0.27);

    // A first train left of the window; only a plot read before the first tick shows it.
    const int first = windowFirst() - 19;
    for (int j = 0; j < 9; ++j)
        masses[first + j]->displacement = -amplitude * std::sin(j * 0.6981317007977318);
}

int WaveTrainChain::windowFirst() const
{
    return (count - int(visibleCount)) / 2;
}

int WaveTrainChain::windowLast() const
{
    return (count + int(visibleCount)) / 2;
}

QGraphicsItem *WaveTrainChain::createItems(double x, double y)
{
    const int c = windowFirst();
    MassItem &first = *masses[c];
    group->addToGroup(first.createBall());
    first.setPos(-55, 0);

    // Each ball stands by the sizes of its own neighbours: the gap between two balls is
    // the rest length of the spring between them.
    double d = first.restX + first.size / 2;
    for (int i = c; i < windowLast(); ++i) {
        SpringItem &spring = *springs[i];
        group->addToGroup(spring.createItems());
        spring.setPos(d + 1, 0);
        d += spring.restLength;
        MassItem &next = *masses[i + 1];
        group->addToGroup(next.createBall());
        next.setPos(d + next.size / 2, 0);
        d = next.restX + next.size / 2;
    }
    group->setX(x);
    group->setY(y);

    timer = new QTimer(this);
    connect(timer, SIGNAL(timeout()), this, SLOT(nextState()));
    // A chain runs from the moment it is drawn; a screen pauses its still chain.
    setPaused(false);
    return group;
}

void WaveTrainChain::setFrequency(double)
{
    clearMasses();
    drawWindow();
    time = 0;
    freeTime = 0;
    disconnect(timer, SIGNAL(timeout()), this, SLOT(nextStateFree()));
    connect(timer, SIGNAL(timeout()), this, SLOT(nextState()), Qt::UniqueConnection);
}

void WaveTrainChain::finishStep(double h, std::unique_ptr<double[]> first, std::unique_ptr<double[]> second,
                                std::unique_ptr<double[]> third)
{
    time += h;
    first.reset();
    second.reset();
    third.reset();
}

// The chain's clocks have no upper bound, and neither has the shared time step: far
// beyond the chain every front is held at a bound, so that converting it stays defined.
int WaveTrainChain::boundedCeil(double value) const
{
    const double bound = count + trainLength;
    const double rounded = std::ceil(value);
    if (rounded < -bound)
        return -int(bound);
    if (!(rounded <= bound))
        return int(bound);
    return int(rounded);
}

int WaveTrainChain::frontAfter(double t) const
{
    return boundedCeil(omega * t * 5 / pi);
}

void WaveTrainChain::clearMasses()
{
    for (const auto &mass : masses) {
        mass->displacement = 0;
        mass->velocity = 0;
    }
}

void WaveTrainChain::writeIncidentTrain(int first, int end)
{
    for (int i = std::max(first, 0); i < end; ++i)
        masses[i]->displacement = amplitude * std::sin(i * q - omega * time);
}

void WaveTrainChain::nextState()
{
    clearMasses();
    const int s = frontAfter(time);
    writeIncidentTrain(s, std::min(s + trainLength, count));
    advanceTime();

    // Once the front, mass s + 9, would reach the second half, the boundary takes over.
    if (frontAfter(time) + trainLength > half()) {
        disconnect(timer, SIGNAL(timeout()), this, SLOT(nextState()));
        connect(timer, SIGNAL(timeout()), this, SLOT(nextStateFree()));
    }
    drawWindow();
}

void WaveTrainChain::nextStateFree()
{
    const int H = half();
    const double A = amplitude;
    const double w = omega;
    const double T = freeTime;
    const double m1 = masses[0]->mass;
    const double m2 = masses[count - 1]->mass;
    const double R = (m2 - m1) / (m1 + m2);
    clearMasses();

    // What is left of the incident train disappears into the boundary mass by mass.
    const int s = frontAfter(time);
    if (0 < s && s < H)
        writeIncidentTrain(s, std::min(s + trainLength, H));

    // The reflected train grows out of the boundary to the left.
    const int j0 = H - frontAfter(T);
    if (0 < j0 && j0 < H) {
        for (int j = j0; j < j0 + trainLength && j < H; ++j)
            masses[j]->displacement = masses[j]->displacement - A * R * std::sin((H - 1 - j) * q - w * T);
    }

    // The transmitted train, stretched by m2 / m1, grows out of the boundary to the right.
    const double P = w * T * 5 / pi;
    const int k0 = H + boundedCeil((P - 10) / m1 * m2);
    const int kEnd = H + boundedCeil(P / m1 * m2);
    for (int k = std::max(k0, H); k < kEnd && k < count; ++k)
        masses[k]->displacement = (A - A * R) * std::sin((k - H) * q * m1 / m2 - w * T);

    advanceTime();
    freeTime = T + timeStep();
    drawWindow();
}

void WaveTrainChain::drawWindow()
{
    const auto drawnX = [this](int j) {
        return masses[j]->restX + masses[j]->displacement / 100;
    };
    // The window's balls have no labels to move.
    const int e = windowLast();
    for (int m = windowFirst(); m < e; ++m) {
        const MassItem &mass = *masses[m];
        const MassItem &next = *masses[m + 1];
        const double x = drawnX(m);
        mass.pixmapItem->setX(x);
        SpringItem &spring = *springs[m];
        spring.group.setX(spring.restX + mass.displacement / 100);
        // The ball on the right covers the spring's last 2 px.
        spring.setLength((drawnX(m + 1) - next.size / 2) - (x + mass.size / 2) + 2);
    }
    masses[e]->pixmapItem->setX(drawnX(e));
}
