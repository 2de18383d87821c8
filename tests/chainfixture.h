#ifndef CHAINFIXTURE_H
#define CHAINFIXTURE_H

#include "chain/doublechain.h"
#include "chain/wavetrainchain.h"

#include <QGraphicsScene>
#include <QLinearGradient>
#include <QRadialGradient>

#include <memory>

// Evaluates the chain at time t without running its timer.
inline void evaluateAt(Chain &chain, double t)
{
    chain.time = t;
    chain.nextState();
}

// Gradients as the screens make them, and a scene that outlives the chains in it.
struct ChainFixture
{
    ChainFixture()
        : springGradient(0, 0, 5, 10)
        , redGradient(30, 15, 43)
        , blueGradient(30, 15, 40)
    {
        springGradient.setColorAt(0.3, QColor(240, 255, 255));
        redGradient.setColorAt(0.6, Qt::red);
        blueGradient.setColorAt(0.6, Qt::blue);
    }

    // The uniform screen's record.
    static ChainParameters uniformParameters(double omega)
    {
        return {1500, omega, 2805, 16, 60, 18};
    }

    // The two-mass screen's record.
    static ChainParameters twoMassParameters(double omega)
    {
        return {750, omega, 150000, 10, 60, 1000};
    }

    // The wave-train screen's record.
    static ChainParameters waveTrainParameters()
    {
        return {3000, 30, 4770, 30, 60, 90};
    }

    template <typename ChainType>
    ChainType *shown(ChainType *chain)
    {
        scene.addItem(chain->createItems(0, 0));
        chain->setPaused(true);
        return chain;
    }

    UniformChain *uniform(double omega, double mass = 1.0)
    {
        uniformChain = std::make_unique<UniformChain>(uniformParameters(omega), springGradient,
                                                      redGradient, mass);
        return shown(uniformChain.get());
    }

    DoubleChain *twoMass(double omega, double m1, double m2, int count = 1000)
    {
        ChainParameters p = twoMassParameters(omega);
        p.count = count;
        doubleChain = std::make_unique<DoubleChain>(p, springGradient, redGradient, blueGradient, m1, m2);
        return shown(doubleChain.get());
    }

    WaveTrainChain *waveTrain(double m1, double m2)
    {
        waveTrainChain = std::make_unique<WaveTrainChain>(waveTrainParameters(), springGradient, redGradient,
                                                          blueGradient, m1, m2);
        return shown(waveTrainChain.get());
    }

    QGraphicsScene scene;
    QLinearGradient springGradient;
    QRadialGradient redGradient;
    QRadialGradient blueGradient;
    std::unique_ptr<UniformChain> uniformChain;
    std::unique_ptr<DoubleChain> doubleChain;
    std::unique_ptr<WaveTrainChain> waveTrainChain;
};

#endif // CHAINFIXTURE_H
