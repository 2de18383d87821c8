#include "doublechain.h"

#include "deliverable.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double halfPi = 1.5707963267948966;

// One steady state of the alternating chain: mass i moves with its sublattice's
// amplitude times decay(i) times the wave at phase i * phase - w * t. In the gap the odd
// masses lag a quarter period, so the evanescent wave stands instead of travelling.
struct Wave
{
    double evenAmplitude;
    double oddAmplitude;
    double phase;
    bool standing;
    // Above the optical branch the odd masses' mass ratio applies last.
    double oddNumerator = 1.0;
    double oddDenominator = 1.0;
};

template <typename Decay>
void writeWave(std::vector<std::unique_ptr<MassItem>> &masses, const Wave &wave, double wt, Decay decay)
{
    const int count = int(masses.size());
    int i = 0;
    for (; i < count; ++i) {
        const double factor = decay(i);
        // Once the decay has reached zero every later mass is at rest too; the underflow
        // is slow to compute, so it is computed once.
        if (factor == 0)
            break;
        const bool odd = i % 2 == 1;
        const double argument = i * wave.phase - wt;
        const double shape = odd && wave.standing ? std::sin(argument) : std::cos(argument);
        MassItem &mass = *masses[i];
        mass.displacement = odd ? wave.oddAmplitude * factor * shape * wave.oddNumerator / wave.oddDenominator
                                : wave.evenAmplitude * factor * shape;
        mass.velocity = 0;
    }
    for (; i < count; ++i) {
        masses[i]->displacement = 0;
        masses[i]->velocity = 0;
    }
}

double noDecay(int)
{
    return 1.0;
}

} // namespace

DoubleChain::DoubleChain(const ChainParameters &p, const QGradient &springGradient,
                         const QGradient &gradient1, const QGradient &gradient2, double m1, double m2)
    : Chain(p)
{
    masses.reserve(count);
    for (int i = 0; i < count; ++i) {
        const bool odd = i % 2 == 1;
        masses.push_back(std::make_unique<MassItem>(odd ? m2 : m1, odd ? gradient2 : gradient1, 0));
    }
    addSpringsAndDrive(springGradient);
}

void DoubleChain::nextState()
{
    const double A = amplitude;
    const double w = omega;
    const double wt = w * time;
    const double w2 = w * w;
    const double m1 = masses[0]->mass;
    const double m2 = masses[1]->mass;
    const double k2 = 2 * k;

    const double acousticTop = std::sqrt(k2 / std::max(m1, m2));
    const double gapMiddle = std::sqrt((m1 + m2) * k / m1 / m2);
    const double opticalBottom = std::sqrt(k2 / std::min(m1, m2));
    const double opticalTop = std::sqrt(k2 * (1 / m1 + 1 / m2));
    // At a band edge rounding can push the radicand below 0 and S just past 1; both are
    // clamped so that an edge gives the finite limit instead of NaN.
    const double radicand = k2 * (m1 + m2) * w2 - m1 * m2 * (w2 * w2);
    const double S = std::sqrt(std::max(radicand, 0.0)) / k2;

    if (w <= acousticTop) {
        if constexpr (!Deliverable::isDravik)
            qDebug() << "case1";
        const double q = std::asin(std::min(S, 1.0));
        const double B = acousticTop - w < 0.01 ? 0.0 : k2 * A * std::cos(q) / (k2 - m2 * w2);
        writeWave(masses, {A, B, q, false}, wt, noDecay);
    } else if (w < gapMiddle) {
        qDebug() << "case2";
        const double h = std::acosh(std::max(S, 1.0));
        // The odd amplitude diverges next to the acoustic top, as it does below it.
        const double B = w - acousticTop < 0.01 ? 0.0 : k2 * A * std::sinh(h) / (k2 - m2 * w2);
        qDebug() << "smthng";
        writeWave(masses, {A, B, halfPi, true}, wt, [h](int i) { return std::exp(-i * h); });
    } else if (w < opticalBottom) {
        qDebug() << "case3";
        const double h = std::acosh(std::max(S, 1.0));
        const double sh = std::sinh(h);
        const double numerator = k2 - m2 * w2;
        const double denominator = k2 * sh;
        const double ratio = numerator / denominator;
        qDebug() << ratio - denominator / (k2 - m1 * w2);
        if constexpr (!Deliverable::isDravik)
            qDebug() << ratio;
        // The even amplitude diverges next to the optical bottom, where sinh(h) reaches 0.
        const double E = opticalBottom - w < 0.01 ? 0.0 : A * numerator / denominator;
        writeWave(masses, {E, A, halfPi, true}, wt, [h](int i) { return std::exp(-i * h); });
    } else if (w < opticalTop) {
        qDebug() << "case4";
        const double q = std::asin(std::min(S, 1.0));
        const double U = w - opticalBottom < 0.01 ? 0.0 : k2 * A * std::cos(q) / (k2 - m1 * w2);
        writeWave(masses, {U, A, q, false}, wt, noDecay);
    } else if (w >= opticalTop) {
        qDebug() << "case5";
        const float g = float(std::acosh(w / opticalTop));
        const double E = -k2 * A / (k2 - m1 * w2);
        writeWave(masses, {E, A, pi, false, m1, m2}, wt,
                  [g](int i) { return double(std::exp(float(-i * g))); });
    }
    advanceTime();
    drawState();
}
