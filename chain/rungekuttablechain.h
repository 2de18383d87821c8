#ifndef RUNGEKUTTABLECHAIN_H
#define RUNGEKUTTABLECHAIN_H

#include "doublechain.h"

// A chain whose motion is integrated from the equations of motion of its masses rather
// than given in closed form: mass 0 is driven harmonically, the last mass is free.
class RungeKuttableChain : public Chain
{
    Q_OBJECT

public:
    // One classical fourth-order Runge-Kutta step of length h over masses 1 to count - 1;
    // mass 0 then shows its drive at the time before the step. Moves no scene item.
    void rungeKuttaStep(double h);

protected:
    explicit RungeKuttableChain(const ChainParameters &p);

private:
    double drive(double t) const;
    double acceleration(int i, double left, double here, double right) const;
};

// A second kind of integrated chain; it adds nothing yet and is never constructed.
class ReturningChain : public RungeKuttableChain
{
    Q_OBJECT
};

#endif // RUNGEKUTTABLECHAIN_H
