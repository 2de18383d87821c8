/*
 * Drives a chain of 90 masses tick by tick and checks its state against closed formulas. Tests
 * that need a clock take a chain from ChainFixture and emit its timer's timeout themselves, so the
 * state after n ticks does not depend on real time. A sine train of ten masses first travels by
 * formula; the 74th tick hands over to the free phase, where the train splits at mass 45 into a
 * reflected and a transmitted part. The checks cover displacements, both clocks and the items
 * drawn for masses 30 to 60. The time step is shared by all chains, so changing it affects later
 * tests.
 */
#include "chainfixture.h"
#include "ownmethods.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

// Amplitude of the incident train. Drawing divides displacements by 100, so 3000 moves a ball by
// 30 px.
constexpr double A = 3000;
// Phase from one mass to the next: pi / 5, so one period covers ten masses.
constexpr double q = 0.6283185307179586;
// First mass of the second half: masses 0 to 44 get the first mass value, 45 to 89 the second.
constexpr int H = 45;

// One timeout of the chain's timer, as the event loop delivers it.
void tick(WaveTrainChain *chain, int times = 1)
{
    // The signal goes through the meta-object, so a stopped timer can be ticked too. A QVERIFY
    // that fails here returns from this helper only: the test is marked as failed but carries on.
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(chain->timer, "timeout"));
}

// Runs the travelling phase to its end: the 74th tick switches the timer.
void runToTheSwitch(WaveTrainChain *chain)
{
    tick(chain, 74);
}

// Counts undrawn masses too. Callers turn the sum S over a train of N masses into its amplitude as
// sqrt(2 S / N), which works even when no mass sits on a crest.
double sumOfSquares(const WaveTrainChain &chain, int first, int end)
{
    double sum = 0;
    for (int i = first; i < end; ++i)
        sum += chain.masses[i]->displacement * chain.masses[i]->displacement;
    return sum;
}

// The masses from the first to the last displaced one in [first, end); empty if none is.
QPair<int, int> displacedRun(const WaveTrainChain &chain, int first, int end)
{
    // -1 stands for "nothing found". A zero inside a train does not split it, as only the
    // outermost displaced masses count. With no train, to - from + 1 is 1 and not 0, so a caller
    // expecting none must compare with -1.
    int from = -1;
    int to = -1;
    for (int i = first; i < end; ++i) {
        if (chain.masses[i]->displacement != 0) {
            if (from < 0)
                from = i;
            to = i;
        }
    }
    return {from, to};
}

// Ties the picture to the model after a step or a reset. A spring moves with the ball on its left,
// and its length is the gap between the two ball edges plus 2. If the left mass is displaced by
// 3000 and the right one by 0, the spring is 30 px shorter than at rest.
void verifyDrawnAt(const WaveTrainChain &chain)
{
    const auto drawnX = [&chain](int j) {
        return chain.masses[j]->restX + chain.masses[j]->displacement / 100;
    };
    // Spring m joins masses m and m + 1, so 30 springs serve 31 balls and mass 60 needs its own
    // check after the loop.
    for (int m = 30; m < 60; ++m) {
        const MassItem &mass = *chain.masses[m];
        const MassItem &next = *chain.masses[m + 1];
        QCOMPARE(mass.pixmapItem->x(), drawnX(m));
        QCOMPARE(chain.springs[m]->group.x(), chain.springs[m]->restX + mass.displacement / 100);
        QCOMPARE(chain.springs[m]->length, (drawnX(m + 1) - next.size / 2) - (drawnX(m) + mass.size / 2) + 2);
    }
    QCOMPARE(chain.masses[60]->pixmapItem->x(), drawnX(60));
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once per row of the
// table that its _data partner fills.
class TestWaveTrainChain : public QObject
{
    Q_OBJECT

private slots:
    void slotTables();
    void builtFromTheRecord_data();
    void builtFromTheRecord();
    void initialTrainLiesLeftOfTheWindow();
    void drawsTheWindowWithoutNumbers_data();
    void drawsTheWindowWithoutNumbers();
    void firstStep();
    void switchesInThe74thCall();
    void trainsAfterTheSwitch_data();
    void trainsAfterTheSwitch();
    void drawnItemsFollowTheDisplacements();
    void reset_data();
    void reset();
    void bothClocksUseTheSharedStep();
    void finishStepAdvancesTheTime();
    void farBeyondTheChain_data();
    void farBeyondTheChain();
    // Changes the shared time step for good: keep it last.
    void hugeTimeStep();
};

void TestWaveTrainChain::slotTables()
{
    QCOMPARE(QString::fromLatin1(WaveTrainChain::staticMetaObject.className()), QStringLiteral("WaveTrainChain"));
    // The whole list is compared, so a slot added to the class has to be added here as well.
    QCOMPARE(ownMethods(WaveTrainChain::staticMetaObject), QStringList({"nextState()", "nextStateFree()"}));
    QCOMPARE(QString::fromLatin1(RungeKuttableChain::staticMetaObject.className()),
             QStringLiteral("RungeKuttableChain"));
    QVERIFY(ownMethods(RungeKuttableChain::staticMetaObject).isEmpty());
    QCOMPARE(QString::fromLatin1(ReturningChain::staticMetaObject.className()), QStringLiteral("ReturningChain"));
    QCOMPARE(ReturningChain::staticMetaObject.superClass(), &RungeKuttableChain::staticMetaObject);
    QVERIFY(ownMethods(ReturningChain::staticMetaObject).isEmpty());
}

void TestWaveTrainChain::builtFromTheRecord_data()
{
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("springLength");

    // 4770 px less the balls, shared by the 90 masses.
    QTest::newRow("equal masses") << 0.05 << 36.4220;
    // Ball size grows with the cube root of the mass: 16.578 px becomes 20.887 px for twice the
    // mass. The balls then take 45 * 16.578 + 45 * 20.887 = 1685.9 px, and (4770 - 1685.9) / 90
    // gives 34.267 px per spring.
    QTest::newRow("heavy second half") << 0.1 << 34.2674;
}

void TestWaveTrainChain::builtFromTheRecord()
{
    QFETCH(double, m2);
    QFETCH(double, springLength);

    ChainFixture fixture;
    WaveTrainChain chain(ChainFixture::waveTrainParameters(), fixture.springGradient, fixture.redGradient,
                         fixture.blueGradient, 0.05, m2);
    QCOMPARE(chain.count, 90);
    QCOMPARE(int(chain.masses.size()), 90);
    QCOMPARE(int(chain.springs.size()), 89);
    // A chain constructed directly has no timer yet, so tick() cannot be used on it;
    // fixture.waveTrain() returns one that has.
    QCOMPARE(chain.timer, nullptr);
    QCOMPARE(chain.time, 0.0);
    QCOMPARE(chain.freeTime, 0.0);
    for (int i = 0; i < 90; ++i) {
        QCOMPARE(chain.masses[i]->mass, i < H ? 0.05 : m2);
        QCOMPARE(chain.masses[i]->gradient, i < H ? QGradient(fixture.redGradient) : QGradient(fixture.blueGradient));
        QCOMPARE(chain.masses[i]->velocity, 0.0);
    }
    QVERIFY(std::abs(chain.masses[0]->size - 16.578) < 1e-3);
    for (const auto &spring : chain.springs) {
        QVERIFY(std::abs(spring->restLength - springLength) < 1e-3);
        QVERIFY(std::abs(spring->width - 0.27 * springLength) < 1e-3);
        QCOMPARE(spring->coils, 8);
    }
}

void TestWaveTrainChain::initialTrainLiesLeftOfTheWindow()
{
    ChainFixture fixture;
    WaveTrainChain chain(ChainFixture::waveTrainParameters(), fixture.springGradient, fixture.redGradient,
                         fixture.blueGradient, 0.05, 0.05);
    for (int i = 0; i < 90; ++i) {
        // The waiting train is one negative sine period sampled every 40 degrees. Mass 13 is at 80
        // degrees, about -0.985 A, which the last check confirms without the formula. QCOMPARE has
        // a relative tolerance for doubles, so against 0.0 it accepts nothing but zero.
        const double expected = i >= 11 && i <= 19 ? -A * std::sin((i - 11) * 0.6981317007977318) : 0.0;
        QCOMPARE(chain.masses[i]->displacement, expected);
    }
    QVERIFY(chain.masses[13]->displacement < -0.98 * A);
}

void TestWaveTrainChain::drawsTheWindowWithoutNumbers_data()
{
    QTest::addColumn<double>("m2");
    QTest::newRow("equal masses") << 0.05;
    QTest::newRow("heavy second half") << 0.1;
    QTest::newRow("light second half") << 0.025;
}

void TestWaveTrainChain::drawsTheWindowWithoutNumbers()
{
    QFETCH(double, m2);

    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, m2);
    for (int i = 0; i < 90; ++i) {
        // Masses outside the window are simulated without a graphics item, so their pixmapItem is
        // null and must not be dereferenced.
        QCOMPARE(chain->masses[i]->pixmapItem != nullptr, i >= 30 && i <= 60);
        QCOMPARE(chain->masses[i]->label, nullptr);
    }
    for (int i = 0; i < 89; ++i)
        QCOMPARE(chain->springs[i]->group.parentItem() == chain->group, i >= 30 && i < 60);
    // childItems() lists direct children only: 31 balls and 30 spring groups, without the bars
    // inside each spring.
    QCOMPARE(chain->group->childItems().size(), 31 + 30);
    for (QGraphicsItem *item : fixture.scene.items())
        QVERIFY(!qgraphicsitem_cast<QGraphicsTextItem *>(item));

    // Each gap between two balls is the rest length of the spring between them.
    QCOMPARE(chain->masses[30]->restX, -55.0);
    for (int i = 30; i < 60; ++i) {
        const MassItem &left = *chain->masses[i];
        const MassItem &right = *chain->masses[i + 1];
        const SpringItem &spring = *chain->springs[i];
        const double gap = (right.restX - right.size / 2) - (left.restX + left.size / 2);
        QVERIFY(std::abs(gap - spring.restLength) < 1e-9);
        QCOMPARE(spring.restX, left.restX + left.size / 2 + 1);
        QCOMPARE(right.pixmapItem->pos(), QPointF(right.restX, 0));
    }
    QCOMPARE(chain->timer->interval(), 40);
}

void TestWaveTrainChain::firstStep()
{
    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.05);
    tick(chain);

    QCOMPARE(chain->time, 0.01);
    for (int i = 0; i < 90; ++i) {
        // The step takes the time before advancing it: the phase is still that of t = 0 while the
        // clock already reads 0.01. Mass 5 lies at pi, where the sine is a mere rounding residue,
        // so the expected value has to come from the same expression to pass a relative
        // comparison.
        QCOMPARE(chain->masses[i]->displacement, i < 10 ? A * std::sin(i * q) : 0.0);
        QCOMPARE(chain->masses[i]->velocity, 0.0);
    }
    QCOMPARE(chain->masses[0]->displacement, 0.0);
    // sin(2 pi / 5) is 0.951. The literal checks the result without relying on q.
    QVERIFY(std::abs(chain->masses[2]->displacement - 0.951 * A) < 0.001 * A);
}

void TestWaveTrainChain::switchesInThe74thCall()
{
    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.05);
    int lastTravelling = 0;
    // Stops at the first call that moves freeTime; the bound of 80 ends the loop if the switch
    // never comes.
    for (int call = 1; call <= 80 && chain->freeTime == 0; ++call) {
        tick(chain);
        if (chain->freeTime == 0)
            lastTravelling = call;
    }
    // The 74th call still runs the travelling phase and switches; the 75th runs free.
    QCOMPARE(lastTravelling, 74);
    QCOMPARE(chain->freeTime, 0.01);
    // The main clock runs on through the switch: 75 calls of 0.01 make 0.75, up to the rounding of
    // the sum.
    QVERIFY(std::abs(chain->time - 0.75) < 1e-9);
}

void TestWaveTrainChain::trainsAfterTheSwitch_data()
{
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("reflected");
    QTest::addColumn<double>("transmitted");
    QTest::addColumn<int>("wavelength");

    QTest::newRow("equal masses") << 0.05 << 0.0 << A << 10;
    // With wavelengths of 10 before and w after the boundary, the transmitted share is 20 / (10 +
    // w) and the reflected one |w - 10| / (w + 10). Here w = 20 gives 2/3 and 1/3; w = 5 in the
    // next row gives 4/3 and 1/3, so the transmitted train can be higher than the incident one.
    QTest::newRow("twice as heavy") << 0.1 << A / 3 << 2 * A / 3 << 20;
    QTest::newRow("half as heavy") << 0.025 << A / 3 << 4 * A / 3 << 5;
}

// Thirty ticks after the switch the incident train has gone into the boundary, the
// reflected one has left it and the transmitted one has not reached the end.
void TestWaveTrainChain::trainsAfterTheSwitch()
{
    QFETCH(double, m2);
    QFETCH(double, reflected);
    QFETCH(double, transmitted);
    QFETCH(int, wavelength);

    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, m2);
    runToTheSwitch(chain);
    tick(chain, 30);
    QVERIFY(std::abs(chain->freeTime - 0.30) < 1e-9);

    // Equally spaced samples over one whole period: the squares add up to N a^2 / 2.
    const QPair<int, int> back = displacedRun(*chain, 0, H);
    if (reflected == 0) {
        // With equal masses there is no boundary to reflect from, so the first half must be
        // exactly at rest, with no rounding residue.
        QCOMPARE(back.first, -1);
    } else {
        QCOMPARE(back.second - back.first + 1, 10);
        QVERIFY(std::abs(std::sqrt(2 * sumOfSquares(*chain, 0, H) / 10) - reflected) < 1e-6 * A);
    }
    const QPair<int, int> on = displacedRun(*chain, H, 90);
    QCOMPARE(on.second - on.first + 1, wavelength);
    QVERIFY(std::abs(std::sqrt(2 * sumOfSquares(*chain, H, 90) / wavelength) - transmitted) < 1e-6 * A);
    // Masses half a wavelength apart have opposite displacements. An odd wavelength such as 5 has
    // no such pairs, as 2.5 is not a whole number of masses.
    if (wavelength % 2 == 0) {
        for (int k = on.first; k + wavelength / 2 <= on.second; ++k)
            QVERIFY(std::abs(chain->masses[k + wavelength / 2]->displacement + chain->masses[k]->displacement)
                    < 1e-9 * A);
    }
}

void TestWaveTrainChain::drawnItemsFollowTheDisplacements()
{
    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.1);
    // 60 ticks stay within the travelling phase and 30 more pass the switch, so the drawing of
    // both phases is checked. The nonzero displacements show that balls in the window really
    // moved.
    tick(chain, 60);
    verifyDrawnAt(*chain);
    QVERIFY(chain->masses[35]->displacement != 0);
    tick(chain, 30);
    verifyDrawnAt(*chain);
    QVERIFY(chain->masses[55]->displacement != 0);
}

void TestWaveTrainChain::reset_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("running");

    QTest::newRow("travelling, stopped") << 10 << false;
    QTest::newRow("travelling, running") << 10 << true;
    QTest::newRow("free, stopped") << 100 << false;
    QTest::newRow("free, running") << 100 << true;
}

void TestWaveTrainChain::reset()
{
    QFETCH(int, ticks);
    QFETCH(bool, running);

    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.1);
    tick(chain, ticks);
    QCOMPARE(chain->freeTime > 0, ticks > 74);
    chain->setPaused(!running);

    // Two resets in a row expose a connection left behind: a second one would advance the time by
    // 0.02 in the tick below. The arguments do not reach omega, which stays at 30.
    chain->setFrequency(12.5);
    chain->setFrequency(7.0);
    QCOMPARE(chain->omega, 30.0);
    QCOMPARE(chain->timer->isActive(), running);
    QCOMPARE(chain->time, 0.0);
    QCOMPARE(chain->freeTime, 0.0);
    for (const auto &mass : chain->masses) {
        // The reset state is not the constructed one: masses 11 to 19, displaced in a new chain,
        // are at rest here.
        QCOMPARE(mass->displacement, 0.0);
        QCOMPARE(mass->velocity, 0.0);
    }
    verifyDrawnAt(*chain);
    for (int m = 30; m < 60; ++m)
        QVERIFY(std::abs(chain->springs[m]->length - (chain->springs[m]->restLength + 2)) < 1e-9);

    // One connection, to the travelling phase: one step per tick, from mass 0 again.
    tick(chain);
    QCOMPARE(chain->time, 0.01);
    QCOMPARE(chain->freeTime, 0.0);
    QCOMPARE(chain->masses[2]->displacement, A * std::sin(2 * q - 30 * 0.0));
    tick(chain, 73);
    QCOMPARE(chain->freeTime, 0.0);
    tick(chain);
    QCOMPARE(chain->freeTime, 0.01);
}

void TestWaveTrainChain::bothClocksUseTheSharedStep()
{
    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.05);
    tick(chain, 80);
    chain->speedUp(1.4f);
    const double step = Chain::timeStep();
    const double time = chain->time;
    const double freeTime = chain->freeTime;
    tick(chain);
    // Restores the shared step before the comparisons, because a failing QCOMPARE returns at once
    // and would leave the faster step to the tests that follow.
    chain->slowDown(1.4f);

    QCOMPARE(chain->time, time + step);
    QCOMPARE(chain->freeTime, freeTime + step);
    QVERIFY(std::abs(Chain::timeStep() - 0.01) < 1e-15);
}

void TestWaveTrainChain::finishStepAdvancesTheTime()
{
    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.05);
    // The arrays, passed once and null the next time, do not affect the clock: 0.25 + 0.5 = 0.75.
    // The free clock is not advanced here.
    chain->finishStep(0.25, std::make_unique<double[]>(90), nullptr, std::make_unique<double[]>(4));
    chain->finishStep(0.5, nullptr, nullptr, nullptr);
    QCOMPARE(chain->time, 0.75);
    QCOMPARE(chain->freeTime, 0.0);
}

void TestWaveTrainChain::farBeyondTheChain_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("free");

    // ceil(omega t 5 / pi) passes the range of int at t of about 4.5e7.
    for (const double time : {1e8, 1e20, 1e308, qInf()}) {
        QTest::addRow("travelling at %g", time) << time << false;
        QTest::addRow("free at %g", time) << time << true;
    }
}

void TestWaveTrainChain::farBeyondTheChain()
{
    QFETCH(double, time);
    QFETCH(bool, free);

    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.1);
    if (free)
        runToTheSwitch(chain);
    // The clocks are set after the switch, so the next tick runs the phase the row names. At 1e308
    // the product 30 * t is already infinite, and the sine of infinity is NaN, which would fail
    // the comparison with 0.0.
    chain->time = time;
    chain->freeTime = free ? time : 0.0;
    tick(chain);

    // Every train has long left the chain.
    for (const auto &mass : chain->masses)
        QCOMPARE(mass->displacement, 0.0);
    verifyDrawnAt(*chain);
    for (int m = 30; m <= 60; ++m)
        QVERIFY(std::isfinite(chain->masses[m]->pixmapItem->x()));
}

void TestWaveTrainChain::hugeTimeStep()
{
    ChainFixture fixture;
    WaveTrainChain *chain = fixture.waveTrain(0.05, 0.1);
    // Float factors end near 3.4e38, so the step is raised in stages: 0.01 * 1e304 * 1e6 is about
    // 1e308, still a finite double. Adding it twice to a clock overflows to infinity, and
    // positions must stay finite even then.
    for (int i = 0; i < 8; ++i)
        chain->speedUp(1e38f);
    chain->speedUp(1e6f);
    qInfo("time step %g", Chain::timeStep());

    for (int i = 0; i < 200; ++i) {
        tick(chain);
        for (const auto &mass : chain->masses)
            QVERIFY(std::isfinite(mass->displacement));
        for (int m = 30; m <= 60; ++m)
            QVERIFY(std::isfinite(chain->masses[m]->pixmapItem->x()));
        for (int m = 30; m < 60; ++m) {
            QVERIFY(std::isfinite(chain->springs[m]->group.x()));
            QVERIFY(std::isfinite(chain->springs[m]->length));
            for (const QGraphicsItem *bar : chain->springs[m]->segments)
                QVERIFY(std::isfinite(bar->x()) && std::isfinite(bar->rotation()));
        }
    }
    // Proves that the loop got into the free phase, so the checks above covered both phases.
    QVERIFY(chain->freeTime > 0);
}

QTEST_MAIN(TestWaveTrainChain)
#include "tst_wavetrainchain.moc"
