#ifndef DOUBLECHAIN_H
#define DOUBLECHAIN_H

#include "massitem.h"
#include "springitem.h"

#include <QObject>
#include <QVector>

#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsItemGroup;
class QTimer;

// What a chain is built from. Displacements are in hundredths of a scene pixel.
struct ChainParameters
{
    double amplitude;
    double omega;
    double totalLength;
    double visibleCount;
    double k;
    int count;
};

// A line of point masses joined by equal springs, driven at mass 0. Mass 0 is never
// drawn; masses 1 to visibleCount + 1 and springs 1 to visibleCount are. Every chain
// of the process advances by the one shared time step on each 40 ms tick.
class Chain : public QObject
{
    Q_OBJECT

public:
    ~Chain() override;

    virtual QGraphicsItem *createItems(double x, double y);
    virtual void setFrequency(double newOmega);

    void setPaused(bool paused);
    void speedUp(float factor);
    void slowDown(float factor);

    static double timeStep() { return s_timeStep; }

    // The shared step stays within a millionth and a million times its start, where every
    // chain still advances and stays finite; a press that would leave this range does nothing.
    static constexpr double initialTimeStep = 0.01;
    static constexpr double smallestTimeStep = initialTimeStep * 1e-6;
    static constexpr double largestTimeStep = initialTimeStep * 1e6;

public Q_SLOTS:
    virtual void nextState() = 0;

public:
    unsigned int visibleCount;
    double amplitude;
    double omega;
    double time = 0.0;
    QTimer *timer = nullptr;
    int count;
    QVector<double> positionStages;
    QVector<double> velocityStages;
    std::vector<std::unique_ptr<MassItem>> masses;
    std::vector<std::unique_ptr<SpringItem>> springs;
    double k;
    QGraphicsItemGroup *group;
    double totalLength;

protected:
    explicit Chain(const ChainParameters &p);

    // The count - 1 springs in the length that the balls leave free, each widthRatio times
    // as wide as long.
    void addSprings(const QGradient &springGradient, double widthRatio);
    // The springs of a closed-form chain, then mass 0 as the drive.
    void addSpringsAndDrive(const QGradient &springGradient);
    void drawState();
    void advanceTime() { time += s_timeStep; }

private:
    static constexpr int tickMilliseconds = 40;
    static double s_timeStep;

    static void setTimeStepWithinRange(double step);
};

// Equal masses: a travelling wave inside the pass band, a decaying one above it.
class UniformChain : public Chain
{
public:
    UniformChain(const ChainParameters &p, const QGradient &springGradient,
                 const QGradient &massGradient, double mass);

    void nextState() override;
};

// Masses alternating between m1 (even, mass 0 included) and m2 (odd): acoustic and
// optical branches with a gap between them and a cut-off above.
class DoubleChain : public Chain
{
public:
    DoubleChain(const ChainParameters &p, const QGradient &springGradient,
                const QGradient &gradient1, const QGradient &gradient2, double m1, double m2);

    void nextState() override;
};

#endif // DOUBLECHAIN_H
