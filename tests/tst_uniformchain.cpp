/*
 * Checks a chain of masses and springs against closed formulas, without a screen around it. A
 * chain starts from a ChainParameters record, gets its graphics items and timer from createItems,
 * and moves one step with each nextState. Here the steps are taken by hand or through evaluateAt,
 * so no event loop is involved. The time step is shared by all chains, so a test that changes it
 * must bring it back for the tests that follow.
 */
#include "chainfixture.h"
#include "deliverable.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QTimer>
#include <QtTest>

#include <cmath>

class TestUniformChain : public QObject
{
    Q_OBJECT

private slots:
    void builtFromTheRecord();
    void drawsLabelledMassesAtAFixedPitch();
    void drawsOneMassWhenNoSpringIsVisible_data();
    void drawsOneMassWhenNoSpringIsVisible();
    void displacements_data();
    void displacements();
    void everyTickLeavesVelocitiesAtZero();
    void drawnItemsFollowTheDisplacements();
    void setFrequencyRestartsStopped();
    void setFrequencyNeverStartsTheTimer();
    void speedIsSharedByEveryChain();
    void speedStaysWithinItsRange_data();
    void speedStaysWithinItsRange();
};

namespace {

constexpr double pi = 3.141592653589793;
// Displacements are divided by 100 for drawing, so this amplitude is at most 15 px on screen.
constexpr double A = 1500;
const double omega0 = std::sqrt(60.0);

} // namespace

void TestUniformChain::builtFromTheRecord()
{
    ChainParameters p = ChainFixture::uniformParameters(5.0);
    // The fraction is dropped, not rounded: 16.9 gives 16 visible springs.
    p.visibleCount = 16.9;
    ChainFixture fixture;
    UniformChain chain(p, fixture.springGradient, fixture.redGradient, 1.0);

    QCOMPARE(chain.visibleCount, 16u);
    QCOMPARE(chain.count, 18);
    QCOMPARE(int(chain.masses.size()), 18);
    QCOMPARE(int(chain.springs.size()), 17);
    QCOMPARE(chain.time, 0.0);
    // The timer does not exist until the items are created.
    QCOMPARE(chain.timer, nullptr);
    QCOMPARE(chain.masses[0]->velocity, A * 5.0);
    // 1995 px of free length shared by the 18 masses, not by the 17 springs.
    QVERIFY(std::abs(chain.springs[0]->length - 110.8333) < 1e-3);
    QVERIFY(std::abs(chain.springs[0]->width - 18.8417) < 1e-3);
    QCOMPARE(chain.springs[0]->coils, 12);
}

void TestUniformChain::drawsLabelledMassesAtAFixedPitch()
{
    ChainFixture fixture;
    UniformChain *chain = fixture.uniform(5.0);
    // With a spring of 110.83 px the pitch is 155.83 px, so mass 1 rests at 0 and mass 17 at about
    // 2493.
    const double pitch = 45 + chain->springs[0]->length;

    // Mass 0 drives the chain and is never drawn, nor is the spring that joins it to mass 1.
    QVERIFY(chain->masses[0]->pixmapItem == nullptr);
    QVERIFY(chain->masses[17]->pixmapItem != nullptr);
    for (int i = 1; i <= 17; ++i) {
        const MassItem &mass = *chain->masses[i];
        QCOMPARE(mass.label->toPlainText(), QString::number(i));
        QVERIFY(std::abs(mass.restX - (i - 1) * pitch) < 1e-9);
        QCOMPARE(mass.pixmapItem->parentItem(), chain->group);
    }
    for (int i = 1; i <= 16; ++i) {
        const SpringItem &spring = *chain->springs[i];
        // The spring starts half a ball, 22.5 px, right of the mass's position, plus 1 px.
        QCOMPARE(spring.restX, chain->masses[i]->restX + 1 + 22.5);
        QCOMPARE(spring.group.parentItem(), chain->group);
    }
    QVERIFY(chain->springs[0]->segments.isEmpty());
    // Two segments for each of the 12 coils.
    QVERIFY(chain->springs[16]->segments.size() == 24);
    // 17 balls, 17 labels and 16 springs.
    QCOMPARE(chain->group->childItems().size(), 50);
    QVERIFY(chain->timer != nullptr);
    QCOMPARE(chain->timer->interval(), 40);
}

void TestUniformChain::drawsOneMassWhenNoSpringIsVisible_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("18 masses") << 18;
    // Masses 0 and 1 only: nothing may read a mass 2.
    QTest::newRow("2 masses") << 2;
}

void TestUniformChain::drawsOneMassWhenNoSpringIsVisible()
{
    QFETCH(int, count);
    ChainFixture fixture;
    ChainParameters p = ChainFixture::uniformParameters(5.0);
    p.visibleCount = 0;
    p.count = count;
    // Declared after the fixture, the chain is destroyed before it and before the gradients it was
    // built with.
    UniformChain chain(p, fixture.springGradient, fixture.redGradient, 1.0);
    fixture.scene.addItem(chain.createItems(0, 0));
    chain.setPaused(true);

    // Mass 1 and its label remain even with no visible spring.
    QCOMPARE(chain.group->childItems().size(), 2);
    evaluateAt(chain, 0.3);
    const MassItem &mass = *chain.masses[1];
    // Mass 1 rests at 0, so its drawn position is the scaled displacement alone.
    QCOMPARE(mass.pixmapItem->x(), mass.displacement / 100);
    QCOMPARE(mass.label->x(), mass.displacement / 100);
    for (std::size_t i = 2; i < chain.masses.size(); ++i)
        QVERIFY(chain.masses[i]->pixmapItem == nullptr);
}

void TestUniformChain::displacements_data()
{
    QTest::addColumn<double>("omega");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("travelling");

    // At zero frequency the phase is zero for every mass, so they all stand still at the full
    // 1500.
    QTest::newRow("still at zero frequency") << 0.0 << 0.7 << true;
    QTest::newRow("inside the band") << 5.0 << 0.37 << true;
    QTest::newRow("just inside the band edge") << 15.49 << 0.37 << true;
    // The two formulas disagree here: for mass 0 the one for the band gives about 1278, the other
    // about -785. This row fixes the edge itself to the upper case.
    QTest::newRow("exactly at the band edge") << 2 * omega0 << 0.37 << false;
    QTest::newRow("just above the band edge") << 15.50 << 0.37 << false;
    QTest::newRow("far above the band edge") << 30.0 << 0.37 << false;
}

// Inside the band every mass swings with A and the phase falls by 2q per mass; above it
// neighbours swing in opposite phase and the amplitude falls by exp(-2h) per mass.
void TestUniformChain::displacements()
{
    QFETCH(double, omega);
    QFETCH(double, t);
    QFETCH(bool, travelling);

    ChainFixture fixture;
    UniformChain *chain = fixture.uniform(omega);
    evaluateAt(*chain, t);

    for (int i = 0; i < chain->count; ++i) {
        double expected;
        if (travelling) {
            // For omega 5, 2q is about 0.657. At t = 0.37 mass 0 stands at 1500 cos(1.85), about
            // -413, and mass 1 at 1500 cos(0.657 - 1.85), about 554.
            const double q = std::asin(omega / (2 * omega0));
            expected = A * std::cos(2 * q * i - omega * t);
        } else {
            // At omega 30, exp(-2h) is about 0.077, so mass 1 swings with only about 116 of the
            // 1500.
            const double h = std::acosh(omega / (2 * omega0));
            expected = A * std::exp(-2 * h * i) * std::sin(omega * t + i * pi);
        }
        QVERIFY2(std::abs(chain->masses[i]->displacement - expected) < 1e-3,
                 qPrintable(QStringLiteral("mass %1").arg(i)));
    }
    // A step computes the state for the current time and only then advances it, so the time is
    // already one step past t.
    QVERIFY(std::abs(chain->time - (t + Chain::timeStep())) < 1e-15);
}

void TestUniformChain::everyTickLeavesVelocitiesAtZero()
{
    ChainFixture fixture;
    UniformChain *chain = fixture.uniform(5.0);
    // Makes sure there is a velocity to clear; otherwise the loop below would prove nothing.
    QVERIFY(chain->masses[0]->velocity != 0);
    chain->nextState();
    for (const auto &mass : chain->masses)
        QCOMPARE(mass->velocity, 0.0);
}

void TestUniformChain::drawnItemsFollowTheDisplacements()
{
    ChainFixture fixture;
    UniformChain *chain = fixture.uniform(5.0);
    evaluateAt(*chain, 0.81);

    const auto drawnX = [chain](int j) {
        return chain->masses[j]->restX + chain->masses[j]->displacement / 100;
    };
    for (int i = 1; i <= 17; ++i) {
        QCOMPARE(chain->masses[i]->pixmapItem->x(), drawnX(i));
        QCOMPARE(chain->masses[i]->label->x(), drawnX(i));
        QCOMPARE(chain->masses[i]->pixmapItem->y(), 0.0);
    }
    for (int i = 1; i <= 16; ++i) {
        const SpringItem &spring = *chain->springs[i];
        // A spring travels with the ball on its left; the motion of the right one shows only in
        // its length.
        QCOMPARE(spring.group.x(), spring.restX + chain->masses[i]->displacement / 100);
        // The spring spans the gap between the balls plus the 2 px the right ball covers.
        const double gap = (drawnX(i + 1) - 22.5) - (drawnX(i) + 22.5);
        QVERIFY(std::abs(spring.length - (gap + 2)) < 1e-9);
    }
}

void TestUniformChain::setFrequencyRestartsStopped()
{
    ChainFixture fixture;
    UniformChain *chain = fixture.uniform(5.0);
    // Running and five steps on, the chain has both a timer to stop and a state to discard.
    chain->setPaused(false);
    for (int tick = 0; tick < 5; ++tick)
        chain->nextState();

    chain->setFrequency(8.0);

    QVERIFY(!chain->timer->isActive());
    QCOMPARE(chain->omega, 8.0);
    // The drive's velocity is set for the new frequency; a computed step clears it again.
    QCOMPARE(chain->masses[0]->velocity, Deliverable::pick(0.0, A * 8.0));
    if constexpr (Deliverable::isDravik) {
        // Drawn at rest: time stays 0, every spring 2 px longer than at rest and 1 px
        // further left than first placed.
        QCOMPARE(chain->time, 0.0);
        for (const auto &mass : chain->masses)
            QCOMPARE(mass->displacement, 0.0);
        for (int i = 1; i <= 16; ++i) {
            const SpringItem &spring = *chain->springs[i];
            QCOMPARE(chain->masses[i]->pixmapItem->x(), chain->masses[i]->restX);
            QVERIFY(std::abs(spring.length - (spring.restLength + 2)) < 1e-9);
            QCOMPARE(spring.group.x(), chain->masses[i]->restX + 22.5);
        }
    } else {
        // The state at time 0 of the new frequency is shown, one step taken.
        QCOMPARE(chain->time, Chain::timeStep());
        // sin(q) squared is 64 / 240, so cos(2q) is 1 - 2 * 64 / 240 = 0.4667 and mass 1 stands at
        // 700.
        const double q = std::asin(8.0 / (2 * omega0));
        for (int i = 0; i < chain->count; ++i)
            QVERIFY(std::abs(chain->masses[i]->displacement - A * std::cos(2 * q * i)) < 1e-9);
        QCOMPARE(chain->masses[3]->pixmapItem->x(),
                 chain->masses[3]->restX + chain->masses[3]->displacement / 100);
    }
}

void TestUniformChain::setFrequencyNeverStartsTheTimer()
{
    ChainFixture fixture;
    UniformChain *chain = fixture.uniform(5.0);
    QVERIFY(!chain->timer->isActive());
    chain->setFrequency(3.0);
    QVERIFY(!chain->timer->isActive());
    chain->setPaused(false);
    QVERIFY(chain->timer->isActive());
    QCOMPARE(chain->timer->interval(), 40);
}

void TestUniformChain::speedIsSharedByEveryChain()
{
    ChainFixture first;
    ChainFixture second;
    UniformChain *a = first.uniform(5.0);
    UniformChain *b = second.uniform(5.0);
    const double initial = Chain::timeStep();
    QCOMPARE(initial, 0.01);

    a->speedUp(1.4f);
    // The float 1.4f is slightly below 1.4 once widened. The difference exceeds the tolerance of
    // QCOMPARE, so the expected value must use the same widened factor.
    QCOMPARE(Chain::timeStep(), 0.01 * double(1.4f));
    b->time = 0;
    b->nextState();
    // The step was changed through the other chain, yet this one advances by it.
    QCOMPARE(b->time, 0.01 * double(1.4f));

    // Together with the press above this makes five up, undone by five down on the other chain.
    for (int press = 0; press < 4; ++press)
        a->speedUp(1.4f);
    for (int press = 0; press < 5; ++press)
        b->slowDown(1.4f);
    QVERIFY(std::abs(Chain::timeStep() - initial) < 1e-15);
}

void TestUniformChain::speedStaysWithinItsRange_data()
{
    QTest::addColumn<bool>("faster");
    QTest::newRow("faster") << true;
    QTest::newRow("slower") << false;
}

// Every press inside the range multiplies or divides by the widened factor; the first one
// that would leave it, and every one after it, changes nothing.
void TestUniformChain::speedStaysWithinItsRange()
{
    QFETCH(bool, faster);

    ChainFixture fixture;
    UniformChain *chain = fixture.uniform(5.0);
    const double factor = double(1.4f);
    const auto press = [&](bool up) { up ? chain->speedUp(1.4f) : chain->slowDown(1.4f); };
    QCOMPARE(Chain::timeStep(), Chain::initialTimeStep);

    int presses = 0;
    // Starts from the actual step, not the constant, because an earlier row may have left a
    // rounding error; the exact comparisons below depend on it.
    double expected = Chain::timeStep();
    while (true) {
        const double next = faster ? expected * factor : expected / factor;
        // The next value is tested before pressing, so the loop ends just short of the first press
        // that must be ignored.
        if (next > Chain::largestTimeStep || next < Chain::smallestTimeStep)
            break;
        press(faster);
        ++presses;
        expected = next;
        QVERIFY(Chain::timeStep() == expected);
    }
    // 1.4 to the power 41 is about 980,000, so the step goes from 0.01 to about 9800, or down to
    // about 1e-8.
    QCOMPARE(presses, 41);
    for (int extra = 0; extra < 100; ++extra)
        press(faster);
    QVERIFY(Chain::timeStep() == expected);

    // Returning takes exactly as many presses, which holds only if the extra ones were ignored;
    // stopping at the limit value instead would shift the way back.
    for (int back = 0; back < presses; ++back)
        press(!faster);
    // Compared as a ratio, because 82 multiplications and divisions leave a small rounding error.
    QVERIFY(std::abs(Chain::timeStep() / Chain::initialTimeStep - 1) < 1e-12);
}

QTEST_MAIN(TestUniformChain)
#include "tst_uniformchain.moc"
