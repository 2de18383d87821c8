#ifndef WAVETRAINCHAIN_H
#define WAVETRAINCHAIN_H

#include "rungekuttablechain.h"

#include <memory>

// A chain of masses m1 in its first half and m2 in its second, on which one wavelength of
// a sine, spread over ten masses, runs into the boundary. When its front arrives the timer
// switches to the free phase: the rest of the incident train, a reflected train with the
// factor (m2 - m1) / (m1 + m2) and a transmitted train, all in closed form. Only a window
// of masses around the boundary is drawn, without numbers.
class WaveTrainChain : public RungeKuttableChain
{
    Q_OBJECT

public:
    WaveTrainChain(const ChainParameters &p, const QGradient &springGradient, const QGradient &gradient1,
                   const QGradient &gradient2, double m1, double m2);

    QGraphicsItem *createItems(double x, double y) override;
    // Puts the chain at rest with both clocks at 0 and the train about to start again;
    // the frequency is the chain's own and stays.
    void setFrequency(double ignored) override;

    // Adds h to the time, then frees the three arrays in this order.
    void finishStep(double h, std::unique_ptr<double[]> first, std::unique_ptr<double[]> second,
                    std::unique_ptr<double[]> third);

    // Time since the switch to the free phase.
    double freeTime = 0.0;

protected:
    void drawWindow();

private Q_SLOTS:
    void nextState() override;
    void nextStateFree();

private:
    int half() const { return count / 2; }
    int windowFirst() const;
    int windowLast() const;
    // ceil(omega * t * 5 / pi): how many masses a train front has advanced after time t.
    int frontAfter(double t) const;
    int boundedCeil(double value) const;
    // The incident train on masses first to end - 1 at the chain's time.
    void writeIncidentTrain(int first, int end);
    void clearMasses();
};

#endif // WAVETRAINCHAIN_H
