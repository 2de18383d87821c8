/*
 * Drives a chain of two alternating masses at frequencies in, between and above its two bands and
 * compares the motion with the theory. ChainFixture::twoMass builds the chain from a frequency and
 * two masses, evaluateAt sets it to a moment in time, and the tests then read displacements,
 * springs and item positions from it. The regime that the chain chose is known only from the lines
 * it writes, so a TraceRecorder is installed around every test. Tests that look at the first line
 * clear the recorder after building the chain.
 */
#include "chainfixture.h"
#include "deliverable.h"
#include "tracerecorder.h"

#include <QGraphicsPixmapItem>
#include <QtTest>

#include <cmath>
#include <optional>

// QtTest calls init and cleanup around every data row, not just around every function, so each row
// starts with an empty recorder.
class TestDoubleChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void alternatesMassesAndGradients();
    void regimes_data();
    void regimes();
    void regimeTraces_data();
    void regimeTraces();
    void satisfiesTheEquationOfMotion_data();
    void satisfiesTheEquationOfMotion();
    void bandEdgesStayFinite();
    void gapEdgesStayWithinReach_data();
    void gapEdgesStayWithinReach();
    void oddCountEndsOnAnEvenMass();
    void equalMassesHaveNoGap();

private:
    QStringList traceTexts() const { return messagesOf(recorder->all()); }

    // Held as an optional because the recorder can be neither copied nor assigned: init constructs
    // it in place and cleanup destroys it, which gives the previous message handler back.
    std::optional<TraceRecorder> recorder;
};

namespace {

constexpr double A = 750;
// With the masses 1.0 and 1.5, this k puts the band edges at sqrt(120 / 1.5) = 8.944, sqrt(120 /
// 1) = 10.954 and sqrt(120 * (1 + 1 / 1.5)) = 14.142.
constexpr double k = 60;

double displacement(const Chain &chain, int i)
{
    return chain.masses[i]->displacement;
}

// Amplitude of mass i: the state is harmonic in time, so a quarter period apart the two
// samples are the cosine and the sine part.
double amplitude(Chain &chain, int i)
{
    // A quarter of the period 2 pi / omega, so omega must not be zero; at omega 5 it is 0.314.
    // Each evaluateAt overwrites the displacement, so the first sample is read before the second
    // call, and the chain is left at the quarter period, not at 0.
    const double quarter = 3.141592653589793 / 2 / chain.omega;
    evaluateAt(chain, 0);
    const double a = displacement(chain, i);
    evaluateAt(chain, quarter);
    const double b = displacement(chain, i);
    return std::hypot(a, b);
}

bool near(double actual, double expected, double tolerance)
{
    // A NaN fails this comparison, so a displacement that is not a number cannot pass as near.
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

void TestDoubleChain::init()
{
    recorder.emplace();
}

void TestDoubleChain::cleanup()
{
    // QtTest calls cleanup after a failed test as well, so the handler never outlives its test.
    recorder.reset();
}

void TestDoubleChain::alternatesMassesAndGradients()
{
    ChainFixture fixture;
    DoubleChain *chain = fixture.twoMass(5.0, 1.0, 1.5);

    // Masses with an even index take the first mass and the red gradient, those with an odd index
    // the second and the blue.
    for (int i = 0; i < 6; ++i) {
        const MassItem &mass = *chain->masses[i];
        QCOMPARE(mass.mass, i % 2 ? 1.5 : 1.0);
        QCOMPARE(mass.gradient, i % 2 ? QGradient(fixture.blueGradient) : QGradient(fixture.redGradient));
    }
    // 48256.07 px of balls in 150000 px, shared by the 1000 masses.
    QVERIFY(near(chain->springs[0]->length, 101.744, 1e-3));
    QVERIFY(near(chain->springs[0]->width, 17.296, 1e-3));
    QCOMPARE(chain->springs[0]->coils, 12);
    // The peak speed of a harmonic motion of amplitude A: 750 * 5 = 3750.
    QCOMPARE(chain->masses[0]->velocity, A * 5.0);
}

// For the masses 1.0 and 1.5 the regimes change at 8.944, 10, 10.954 and 14.142. In the bands and
// the gap the amplitude ratio odd to even is the root of |120 - m1 w^2| / |120 - m2 w^2|. At omega
// 5 that is sqrt(95 / 82.5) = 1.0731, and 750 times it gives the 804.815 of the first row.
void TestDoubleChain::regimes_data()
{
    QTest::addColumn<double>("m1");
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("omega");
    QTest::addColumn<int>("regime");
    QTest::addColumn<double>("even");  // signed amplitude of mass 0; NaN: not checked
    QTest::addColumn<double>("odd");   // signed amplitude of the odd masses before decay
    QTest::addColumn<double>("decay"); // h or g per mass; 0 inside a band

    const double unchecked = qQNaN();
    QTest::newRow("acoustic") << 1.0 << 1.5 << 5.0 << 1 << A << 804.815 << 0.0;
    // 8.94 is less than 0.01 below the edge at 8.944; so close to it the odd masses are expected
    // to stand still.
    QTest::newRow("just below the acoustic top") << 1.0 << 1.5 << 8.94 << 1 << A << 0.0 << 0.0;
    QTest::newRow("lower half of the gap") << 1.0 << 1.5 << 9.5 << 2 << A << -1043.27 << 0.17730;
    QTest::newRow("upper half of the gap") << 1.0 << 1.5 << 10.5 << 3 << -1617.96 << A << 0.17439;
    // 10.96 is less than 0.01 above the edge at 10.954, and here the even masses stand still.
    QTest::newRow("just above the optical bottom") << 1.0 << 1.5 << 10.96 << 4 << 0.0 << A << 0.0;
    QTest::newRow("optical") << 1.0 << 1.5 << 12.0 << 4 << -1500.00 << A << 0.0;
    QTest::newRow("above the optical top") << 1.0 << 1.5 << 15.0 << 5 << 857.143 << A / 1.5 << 0.346574;
    // Lighter odd masses: the band edges stay where they were, the guards still act.
    QTest::newRow("heavy even, acoustic") << 1.5 << 1.0 << 5.0 << 1 << A << 698.925 << 0.0;
    QTest::newRow("heavy even, just below the acoustic top") << 1.5 << 1.0 << 8.94 << 1 << A << 0.0 << 0.0;
    QTest::newRow("heavy even, just above the optical bottom") << 1.5 << 1.0 << 10.96 << 4 << 0.0 << A << 0.0;
    QTest::newRow("heavy even, above the optical top") << 1.5 << 1.0 << 15.0 << 5 << unchecked << A * 1.5 << 0.346574;
}

// At t = 0 a band's travelling wave reads amplitude * cos(i q), a gap's standing wave
// amplitude * exp(-i h) on even masses and the odd amplitude * exp(-i h) on mass 1, and
// the wave above the optical band alternates in sign.
void TestDoubleChain::regimes()
{
    QFETCH(double, m1);
    QFETCH(double, m2);
    QFETCH(double, omega);
    QFETCH(int, regime);
    QFETCH(double, even);
    QFETCH(double, odd);
    QFETCH(double, decay);

    ChainFixture fixture;
    DoubleChain *chain = fixture.twoMass(omega, m1, m2);
    // Drops what was written while the chain was built, so that the first line left belongs to
    // this evaluation.
    recorder->clear();
    evaluateAt(*chain, 0);
    // Dravik writes no line in regime 1, as the table of regimeTraces shows, so there is nothing
    // to compare.
    if (!(Deliverable::isDravik && regime == 1))
        QCOMPARE(traceTexts().value(0), QStringLiteral("case%1").arg(regime));

    // Inside a band nothing decays, so masses 0 and 2 must share one amplitude, and masses 1 and 3
    // the other.
    if (regime == 1 || regime == 4) {
        if (!std::isnan(even)) {
            QVERIFY(near(amplitude(*chain, 0), std::abs(even), 0.01));
            QVERIFY(near(amplitude(*chain, 2), std::abs(even), 0.01));
        }
        QVERIFY(near(amplitude(*chain, 1), std::abs(odd), 0.01));
        QVERIFY(near(amplitude(*chain, 3), std::abs(odd), 0.01));
        // amplitude() left the chain a quarter period on. Back at time 0, mass 0 shows its
        // amplitude with its sign, -1500 in the optical row, which the absolute values above
        // cannot tell.
        evaluateAt(*chain, 0);
        if (!std::isnan(even))
            QCOMPARE(displacement(*chain, 0), even);
        return;
    }
    // Above the optical band mass 1 moves against mass 0, so its displacement is negated before it
    // is compared with the positive value in the table.
    const double sign = regime == 5 ? -1 : 1;
    if (!std::isnan(even))
        QVERIFY(near(displacement(*chain, 0), even, 0.01));
    // At omega 9.5 this expects -1043.27 * exp(-0.1773), about -873.77, on mass 1.
    QVERIFY(near(sign * displacement(*chain, 1), odd * std::exp(-decay), 0.01));
    const double ratio = regime == 5 ? 1 : -1; // cos(2 * pi / 2) in the gap
    // Two masses further on the decay has acted twice: at omega 9.5 the ratio is exp(-0.3546),
    // about 0.7015, and above the optical band exp(-0.693148), about 0.5. Dividing by mass 0
    // leaves the decay alone, whatever the amplitude.
    QVERIFY(near(ratio * displacement(*chain, 2) / displacement(*chain, 0), std::exp(-2 * decay), 1e-5));
}

// The exact lines of one step in each regime, for both deliverables. They differ in two rows:
// Dravik is silent in the acoustic band and writes one number less in the upper gap.
void TestDoubleChain::regimeTraces_data()
{
    QTest::addColumn<double>("omega");
    QTest::addColumn<QStringList>("melquon");
    QTest::addColumn<QStringList>("dravik");

    QTest::newRow("acoustic") << 5.0 << QStringList{"case1"} << QStringList{};
    QTest::newRow("lower gap") << 9.5 << QStringList{"case2", "smthng"} << QStringList{"case2", "smthng"};
    QTest::newRow("upper gap") << 10.5 << QStringList{"case3", "-4.31455", "-2.15728"}
                               << QStringList{"case3", "-4.31455"};
    QTest::newRow("optical") << 12.0 << QStringList{"case4"} << QStringList{"case4"};
    QTest::newRow("above") << 15.0 << QStringList{"case5"} << QStringList{"case5"};
}

void TestDoubleChain::regimeTraces()
{
    QFETCH(double, omega);
    QFETCH(QStringList, melquon);
    QFETCH(QStringList, dravik);

    ChainFixture fixture;
    DoubleChain *chain = fixture.twoMass(omega, 1.0, 1.5);
    recorder->clear();
    // Calls nextState directly and once, so the recorder holds the lines of a single step.
    chain->nextState();
    // The whole list is compared, so an additional line fails as surely as a missing one.
    QCOMPARE(traceTexts(), Deliverable::pick(melquon, dravik));
    for (const Trace &trace : recorder->all()) {
        // Qt fills in the file and function of a message only in debug builds or where
        // QT_MESSAGELOGCONTEXT is defined; without them both checks would see empty strings.
        QCOMPARE(trace.source, QStringLiteral("doublechain"));
        QCOMPARE(trace.function, QStringLiteral("virtual void DoubleChain::nextState()"));
    }
}

void TestDoubleChain::satisfiesTheEquationOfMotion_data()
{
    QTest::addColumn<double>("m1");
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("omega");

    // Away from the 0.01 windows next to the band edges; both orders of the masses.
    for (const auto &masses : {std::pair{1.0, 1.5}, std::pair{1.5, 1.0}, std::pair{1.0, 4.0}, std::pair{4.0, 1.0}}) {
        const double heavy = std::max(masses.first, masses.second);
        const double light = std::min(masses.first, masses.second);
        const double acousticTop = std::sqrt(2 * k / heavy);
        // Its square lies midway between the squares of the gap's edges: for 1.0 and 1.5 they are
        // 80 and 120, so the middle is sqrt(100) = 10. The square of the optical top is their sum,
        // 200.
        const double gapMiddle = std::sqrt((light + heavy) * k / light / heavy);
        const double opticalBottom = std::sqrt(2 * k / light);
        const double opticalTop = std::sqrt(2 * k * (1 / light + 1 / heavy));
        // Nine frequencies for each of the four pairs make 36 rows. The offsets of 0.02 and 0.05
        // keep clear of the 0.01 windows.
        const QList<double> omegas = {
            0.3 * acousticTop, 0.9 * acousticTop,                                // acoustic
            (acousticTop + gapMiddle) / 2, acousticTop + 0.02,                  // lower gap
            (gapMiddle + opticalBottom) / 2, opticalBottom - 0.02,              // upper gap
            opticalBottom + 0.05, (opticalBottom + opticalTop) / 2, 0.99 * opticalTop, // optical
        };
        for (const double omega : omegas)
            QTest::addRow("%g/%g at %g", masses.first, masses.second, omega) << masses.first << masses.second << omega;
    }
}

// m_i u_i'' = k (u_{i+1} - 2 u_i + u_{i-1}), with u_i'' = -w^2 u_i for a steady state.
void TestDoubleChain::satisfiesTheEquationOfMotion()
{
    QFETCH(double, m1);
    QFETCH(double, m2);
    QFETCH(double, omega);

    ChainFixture fixture;
    DoubleChain *chain = fixture.twoMass(omega, m1, m2);
    for (const double t : {0.0, 0.37, 1.91}) {
        evaluateAt(*chain, t);
        // Starts at 1 and stays far from the chain's end, because the equation needs a neighbour
        // on both sides.
        for (int i = 1; i < 60; ++i) {
            const double left = displacement(*chain, i - 1);
            const double u = displacement(*chain, i);
            const double right = displacement(*chain, i + 1);
            const double m = chain->masses[i]->mass;
            const double residual = -m * omega * omega * u - k * (right - 2 * u + left);
            // The sum of the sizes of all the terms, so the tolerance is relative. In the gap the
            // motion dies away along the chain, and a fixed tolerance would accept almost anything
            // at the far masses. Where everything is zero both sides are zero, which the
            // comparison allows.
            const double scale = m * omega * omega * std::abs(u) + k * (std::abs(right) + 2 * std::abs(u) + std::abs(left));
            QVERIFY2(std::abs(residual) <= 1e-9 * scale,
                     qPrintable(QStringLiteral("mass %1 at t %2: residual %3 of %4").arg(i).arg(t).arg(residual).arg(scale)));
        }
    }
}

// The band-edge buttons drive the chain at exactly these frequencies, for every mass
// that the mass slider can set.
void TestDoubleChain::bandEdgesStayFinite()
{
    // Replaces the recorder's handler, which would otherwise store the lines of 960 evaluations.
    // Nothing is restored here: when cleanup destroys the recorder, its stop() installs the
    // handler from before it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (int p = 20; p <= 99; ++p) {
        // Runs from 1.00 to 4.95. At 1.00 the masses are equal and the two edges of the gap
        // coincide at 10.954.
        const double other = 0.05 * p;
        for (const auto &masses : {std::pair{1.0, other}, std::pair{other, 1.0}}) {
            const auto [m1, m2] = masses;
            // The top of the acoustic band, the bottom of the optical band and the top of the
            // optical band, in this order. Here a divisor in the amplitude ratio can come out as
            // zero, hence the search for infinities and NaN.
            const double edges[] = {std::sqrt(2 * k / std::max(m1, m2)), std::sqrt(2 * k / std::min(m1, m2)),
                                    std::sqrt(2 * k * (1 / m1 + 1 / m2))};
            for (const double omega : edges) {
                ChainFixture fixture;
                DoubleChain *chain = fixture.twoMass(omega, m1, m2);
                for (const double t : {0.0, 0.123}) {
                    evaluateAt(*chain, t);
                    for (int i = 0; i < chain->count; ++i) {
                        QVERIFY2(std::isfinite(displacement(*chain, i)),
                                 qPrintable(QStringLiteral("%1/%2 at %3: mass %4").arg(m1).arg(m2).arg(omega).arg(i)));
                    }
                    // The positions of the drawn items are checked as well as the displacements.
                    for (unsigned int i = 1; i <= chain->visibleCount + 1; ++i)
                        QVERIFY(std::isfinite(chain->masses[i]->pixmapItem->x()));
                }
            }
        }
    }
}

void TestDoubleChain::gapEdgesStayWithinReach_data()
{
    QTest::addColumn<double>("m1");
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("omega");
    QTest::addColumn<int>("regime");

    for (const auto &masses : {std::pair{1.0, 1.5}, std::pair{1.5, 1.0}, std::pair{1.0, 4.95}}) {
        const auto [m1, m2] = masses;
        const double acousticTop = std::sqrt(2 * k / std::max(m1, m2));
        const double opticalBottom = std::sqrt(2 * k / std::min(m1, m2));
        // These distances all lie within 0.01 of the edge, the range that
        // satisfiesTheEquationOfMotion leaves out.
        for (const double above : {1e-12, 1e-6, 0.005})
            QTest::addRow("%g/%g, %g above the acoustic top", m1, m2, above) << m1 << m2 << acousticTop + above << 2;
        // The closest double below the edge, the nearest that a frequency can come while still in
        // the gap.
        QTest::addRow("%g/%g, 1 ulp below the optical bottom", m1, m2)
            << m1 << m2 << std::nextafter(opticalBottom, 0.0) << 3;
        for (const double below : {1e-6, 0.005})
            QTest::addRow("%g/%g, %g below the optical bottom", m1, m2, below) << m1 << m2 << opticalBottom - below << 3;
    }
}

// In the gap next to a band edge the ratio of the two sublattices' amplitudes diverges; the
// chain must stay finite there and no drawn spring may be stretched past its zig-zag's reach.
void TestDoubleChain::gapEdgesStayWithinReach()
{
    QFETCH(double, m1);
    QFETCH(double, m2);
    QFETCH(double, omega);
    QFETCH(int, regime);

    ChainFixture fixture;
    DoubleChain *chain = fixture.twoMass(omega, m1, m2);
    // Time 0 and the quarter period sample the motion in opposite phases, so a part that vanishes
    // at one of them shows at the other.
    const double quarter = 3.141592653589793 / 2 / omega;
    for (const double t : {0.0, 0.123, quarter}) {
        // Cleared for every moment, so that the first line is the one of this evaluation.
        recorder->clear();
        evaluateAt(*chain, t);
        QCOMPARE(traceTexts().value(0), QStringLiteral("case%1").arg(regime));
        for (int i = 0; i < chain->count; ++i)
            QVERIFY2(std::isfinite(displacement(*chain, i)), qPrintable(QStringLiteral("mass %1").arg(i)));
        for (unsigned int i = 1; i <= chain->visibleCount; ++i) {
            const SpringItem &spring = *chain->springs[i];
            // The length of the zig-zag pulled straight: 2 * coils - 1 runs, each as long as the
            // width less two thicknesses, plus two thicknesses at the ends. With 12 coils and a
            // width of 17.296 that is 397.808 less 44 thicknesses.
            const double reach = (2 * spring.coils - 1) * (spring.width - 2 * spring.thickness) + 2 * spring.thickness;
            QVERIFY2(spring.length < reach,
                     qPrintable(QStringLiteral("spring %1 at t %2: %3 px of %4").arg(i).arg(t).arg(spring.length).arg(reach)));
        }
    }
}

void TestDoubleChain::oddCountEndsOnAnEvenMass()
{
    ChainFixture fixture;
    DoubleChain *chain = fixture.twoMass(5.0, 1.0, 1.5, 13);
    // The casts are needed because QCOMPARE wants both sides to have the same type. A chain has
    // one spring less than masses.
    QCOMPARE(int(chain->masses.size()), 13);
    QCOMPARE(int(chain->springs.size()), 12);
    // Index 12 is even, so an odd count ends on the first mass, not on a complete pair.
    QCOMPARE(chain->masses[12]->mass, 1.0);

    // The last mass follows the even amplitude A, as mass 10 does.
    QVERIFY(near(amplitude(*chain, 12), A, 1e-6));
    QVERIFY(near(amplitude(*chain, 10), A, 1e-6));
}

void TestDoubleChain::equalMassesHaveNoGap()
{
    // With equal masses both edges of the gap fall on sqrt(120), and regimes 2 and 3 have no room
    // left.
    const double edge = std::sqrt(2 * k / 1.0);
    // The edge itself still belongs to regime 1, and the next double above it already to regime 4.
    for (const double omega : {edge, std::nextafter(edge, 20.0)}) {
        ChainFixture fixture;
        DoubleChain *chain = fixture.twoMass(omega, 1.0, 1.0);
        recorder->clear();
        chain->nextState();
        // Dravik writes nothing in regime 1, so value(0) finds no line there and returns a null
        // string.
        if constexpr (!Deliverable::isDravik)
            QCOMPARE(traceTexts().value(0), omega == edge ? QStringLiteral("case1") : QStringLiteral("case4"));
        else
            QCOMPARE(traceTexts().value(0), omega == edge ? QString() : QStringLiteral("case4"));
    }
}

QTEST_MAIN(TestDoubleChain)
#include "tst_doublechain.moc"
