#include "chain/wavetrainchain.h"
#include "chainfixture.h"

#include <QGraphicsPixmapItem>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The integrator on a chain of equal springs whose masses the test gives; no items.
class IntegratedChain : public RungeKuttableChain
{
public:
    IntegratedChain(const ChainParameters &p, double mass)
        : RungeKuttableChain(p)
    {
        for (int i = 0; i < count; ++i)
            masses.push_back(std::make_unique<MassItem>(mass, QLinearGradient(), 0));
    }

    void nextState() override { rungeKuttaStep(timeStep()); }
};

ChainParameters record(double amplitude, double omega, int count)
{
    return {amplitude, omega, 1000, 0, 60, count};
}

bool singlePrecision(double value)
{
    return double(float(value)) == value;
}

// The displacements of masses 1 to count - 1 after integrating from rest to the end time.
QVector<double> integrated(const ChainParameters &p, double mass, double endTime, double h)
{
    IntegratedChain chain(p, mass);
    const int steps = int(std::lround(endTime / h));
    for (int i = 0; i < steps; ++i)
        chain.rungeKuttaStep(h);
    QVector<double> displacements;
    for (int i = 1; i < chain.count; ++i)
        displacements << chain.masses[i]->displacement;
    return displacements;
}

double distance(const QVector<double> &a, const QVector<double> &b)
{
    double sum = 0;
    for (int i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

} // namespace

class TestRungeKutta : public QObject
{
    Q_OBJECT

private slots:
    void firstStepFromRest();
    void driveShowsTheTimeBeforeTheStep();
    void resultsAreSinglePrecision();
    void freeEndOfTwoMasses();
    void fourthOrder_data();
    void fourthOrder();
    void stepMovesNoItem();
};

void TestRungeKutta::firstStepFromRest()
{
    IntegratedChain chain(record(3000, 30, 5), 0.05);
    chain.rungeKuttaStep(0.01);

    QCOMPARE(chain.masses[0]->displacement, 0.0);
    QCOMPARE(chain.masses[0]->velocity, 3000.0 * 30);
    QCOMPARE(chain.time, 0.01);
    // The drive moves mass 1 from the half step on; the stages carry it one mass further
    // each, so mass 2 only starts to move and masses 3 and 4 stay at rest.
    QVERIFY(chain.masses[1]->displacement > 0);
    QVERIFY(chain.masses[1]->velocity > 0);
    QCOMPARE(chain.masses[2]->displacement, 0.0);
    QVERIFY(chain.masses[2]->velocity > 0);
    for (int i = 3; i < 5; ++i) {
        QCOMPARE(chain.masses[i]->displacement, 0.0);
        QCOMPARE(chain.masses[i]->velocity, 0.0);
    }
}

void TestRungeKutta::driveShowsTheTimeBeforeTheStep()
{
    const double A = 3000;
    const double w = 30;
    IntegratedChain chain(record(A, w, 5), 0.05);
    for (int i = 0; i < 6; ++i)
        chain.rungeKuttaStep(0.01);
    const double before = chain.time;
    chain.rungeKuttaStep(0.01);

    QCOMPARE(chain.time, before + 0.01);
    QCOMPARE(chain.masses[0]->displacement, A * std::sin(w * before));
    QCOMPARE(chain.masses[0]->velocity, A * w * std::cos(w * before));
}

void TestRungeKutta::resultsAreSinglePrecision()
{
    IntegratedChain chain(record(3000, 30, 6), 0.05);
    for (int step = 0; step < 20; ++step) {
        chain.rungeKuttaStep(0.01);
        for (int i = 1; i < chain.count; ++i) {
            QVERIFY(singlePrecision(chain.masses[i]->displacement));
            QVERIFY(singlePrecision(chain.masses[i]->velocity));
        }
    }
    QVERIFY(chain.masses[5]->displacement != 0);
}

// With the drive at rest, mass 1 of two swings on its one spring against the still mass 0
// with the free end's doubled force: x1 = x1(0) cos(sqrt(2k / m) t).
void TestRungeKutta::freeEndOfTwoMasses()
{
    const double k = 60;
    const double m = 1.0;
    IntegratedChain chain(record(0, 5, 2), m);
    chain.masses[1]->displacement = 1000;
    const double h = 0.001;
    for (int i = 0; i < 1000; ++i)
        chain.rungeKuttaStep(h);

    const double frequency = std::sqrt(2 * k / m);
    const double t = chain.time;
    QVERIFY(std::abs(t - 1.0) < 1e-9);
    QVERIFY2(std::abs(chain.masses[1]->displacement - 1000 * std::cos(frequency * t)) < 0.5,
             qPrintable(QString::number(chain.masses[1]->displacement)));
    QVERIFY(std::abs(chain.masses[1]->velocity + 1000 * frequency * std::sin(frequency * t)) < 5);
    QCOMPARE(chain.masses[0]->displacement, 0.0);
}

void TestRungeKutta::fourthOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("omega");
    QTest::addColumn<double>("h");

    QTest::newRow("six masses") << 6 << 5.0 << 0.04;
    QTest::newRow("three masses") << 3 << 5.0 << 0.04;
    QTest::newRow("slow drive") << 6 << 3.0 << 0.04;
}

// Halving the step divides the error at a fixed end time by about 2^4: the driven mass
// enters every stage at that stage's time.
void TestRungeKutta::fourthOrder()
{
    QFETCH(int, count);
    QFETCH(double, omega);
    QFETCH(double, h);

    const ChainParameters p = record(3000, omega, count);
    const double endTime = 2.0;
    const QVector<double> reference = integrated(p, 1.0, endTime, h / 128);
    const double coarse = distance(integrated(p, 1.0, endTime, h), reference);
    const double half = distance(integrated(p, 1.0, endTime, h / 2), reference);
    const double quarter = distance(integrated(p, 1.0, endTime, h / 4), reference);

    const QString errors = QStringLiteral("%1 %2 %3").arg(coarse).arg(half).arg(quarter);
    QVERIFY2(coarse / half > 12 && coarse / half < 20, qPrintable(errors));
    QVERIFY2(half / quarter > 12 && half / quarter < 20, qPrintable(errors));
}

void TestRungeKutta::stepMovesNoItem()
{
    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.05);
    for (int i = 0; i < 50; ++i)
        QMetaObject::invokeMethod(chain->timer, "timeout");
    QVector<double> drawn;
    for (int i = 30; i <= 60; ++i)
        drawn << chain->masses[i]->pixmapItem->x();
    const double before = chain->masses[35]->displacement;

    chain->rungeKuttaStep(0.01);
    QVERIFY(chain->masses[35]->displacement != before);
    for (int i = 30; i <= 60; ++i)
        QCOMPARE(chain->masses[i]->pixmapItem->x(), drawn[i - 30]);
}

QTEST_MAIN(TestRungeKutta)
#include "tst_rungekutta.moc"
