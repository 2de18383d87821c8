/*
 * Moves equal masses by a closed formula: each tick computes the displacements from the time
 * alone, so no integration error builds up.
 */
#include "doublechain.h"

#include <cmath>

namespace {
constexpr double pi = 3.141592653589793;
}

UniformChain::UniformChain(const ChainParameters &p, const QGradient &springGradient,
                           const QGradient &massGradient, double mass)
    : Chain(p)
{
    masses.reserve(count);
    for (int i = 0; i < count; ++i)
        masses.push_back(std::make_unique<MassItem>(mass, massGradient, 0));
    addSpringsAndDrive(springGradient);
}

void UniformChain::nextState()
{
    const double A = amplitude;
    const double w = omega;
    const double t = time;
    const double omega0 = std::sqrt(k / masses[0]->mass);

    // The split at 2 keeps asin's argument below 1 and acosh's at least 1; w = omega0 gives q = pi
    // / 6, a shift of 60 degrees per mass.
    if (w / omega0 < 2) {
        // Pass band: a travelling wave with the phase shift 2q per mass.
        const double q = std::asin(w * 0.5 / omega0);
        for (int i = 0; i < count; ++i) {
            masses[i]->displacement = A * std::cos(2 * q * i - w * t);
            masses[i]->velocity = 0;
        }
    } else {
        // Above the cut-off: neighbours in opposite phase, decaying along the chain.
        const double h = std::acosh(w * 0.5 / omega0);
        const float decay = float(2 * h);
        for (int i = 0; i < count; ++i) {
            // At w = 2 * omega0 decay is 0, so the masses all swing with amplitude A.
            masses[i]->displacement = A * std::exp(double(-i * decay)) * std::sin(w * t + i * pi);
            masses[i]->velocity = 0;
        }
    }
    advanceTime();
    drawState();
}
