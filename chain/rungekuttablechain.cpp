#include "rungekuttablechain.h"

#include <cmath>

namespace {

// Stage s evaluates the state this far into the step, from the increments of stage s - 1.
constexpr double stageFraction[4] = {0.0, 0.5, 0.5, 1.0};
constexpr int stageCount = 4;

} // namespace

RungeKuttableChain::RungeKuttableChain(const ChainParameters &p)
    : Chain(p)
{
}

double RungeKuttableChain::drive(double t) const
{
    return amplitude * std::sin(omega * t);
}

// The last mass has no right neighbour: its spring pulls it back towards mass n - 2 alone,
// with twice the force of the inner law (a mirror neighbour at x_(n-2)).
double RungeKuttableChain::acceleration(int i, double left, double here, double right) const
{
    if (i == count - 1)
        return -2 * k * (here - left) / masses[i]->mass;
    return k * (right - 2 * here + left) / masses[i]->mass;
}

void RungeKuttableChain::rungeKuttaStep(double h)
{
    const int n = count;
    const double t = time;
    double *P = positionStages.data();
    double *V = velocityStages.data();

    for (int s = 0; s < stageCount; ++s) {
        const double f = stageFraction[s];
        // The driven mass stands where its drive puts it at the stage's time, so that the
        // step stays of fourth order for the driven chain.
        const auto y = [&](int j) {
            if (j == 0)
                return drive(t + f * h);
            return s == 0 ? masses[j]->displacement : masses[j]->displacement + f * P[4 * j + s - 1];
        };
        for (int i = 1; i < n; ++i) {
            const double v = s == 0 ? masses[i]->velocity : masses[i]->velocity + f * V[4 * i + s - 1];
            const double right = i + 1 < n ? y(i + 1) : 0.0;
            P[4 * i + s] = h * v;
            V[4 * i + s] = h * acceleration(i, y(i - 1), y(i), right);
        }
    }

    for (int i = 1; i < n; ++i) {
        MassItem &mass = *masses[i];
        const double *p = P + 4 * i;
        const double *w = V + 4 * i;
        mass.velocity = float(mass.velocity + (w[0] + 2 * w[1] + 2 * w[2] + w[3]) / 6);
        mass.displacement = float(mass.displacement + (p[0] + 2 * p[1] + 2 * p[2] + p[3]) / 6);
    }
    masses[0]->displacement = drive(t);
    masses[0]->velocity = amplitude * omega * std::cos(omega * t);
    time = t + h;
}
