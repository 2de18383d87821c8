/*
 * Checks one screen of the program, the diagram and animation of a chain with two alternating
 * masses, by driving its sliders, buttons and keys and reading back its state. Expected values
 * come from an independent copy of the branch formulas in the unnamed namespace, and
 * expectedMarker() turns them into the marker position for a frequency. Qt Test opens a fresh
 * screen in init() before each test function or data row and closes it in cleanup(), so no test
 * sees another's changes. Functions ending in _data fill the table that the function of the same
 * name fetches row by row. Tests that replace the chains share checkRebuiltChains(), which
 * compares new chains with the screen's masses and the stored frequency.
 */
#include "app/fontsubstitution.h"
#include "deliverable.h"
#include "dispersionmarker.h"
#include "mouseinput.h"
#include "ownmethods.h"
#include "screenfixture.h"
#include "screens/doublechaindemo.h"
#include "screens/ui_demowidget.h"
#include "screentexts.h"
#include "tracerecorder.h"

#include <QGraphicsScene>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double pi = 3.141592653589793;
// One hundredth of pi, so the 101 samples 0 to 100 span phases 0 to pi and sample 50 is the middle
// of the diagram, where the two branches come closest.
constexpr double keyStep = 0.031415926535897934;
constexpr double k = 60;

// The two branches of a chain of the masses a and b, written out as the diagram computes them.
double root(double a, double b, double kh)
{
    // The radicand is 1 at kh = 0 and smallest at pi/2, where the root becomes |a - b| / (a + b).
    // Masses 1.5 and 1 give 0.5 / 2.5 = 0.2 there, and equal masses give 0, which closes the gap.
    const double s = std::sin(kh);
    return std::sqrt(1 - ((4 * a * b * s) * s / (a + b)) / (a + b));
}

double optical(double a, double b, double kh)
{
    // The plus sign makes this the upper branch. For masses 1 and 1.5 the factor k * (1/a + 1/b)
    // is 100, so the curve falls from sqrt(200) at kh = 0 to sqrt(120) at pi/2 and climbs back by
    // pi.
    return std::sqrt(k * (1 / a + 1 / b) * (1 + root(a, b, kh)));
}

double acoustic(double a, double b, double kh)
{
    // The minus sign makes this the lower branch. For masses 1 and 1.5 it rises from 0 to sqrt(80)
    // at pi/2 and returns to 0 at pi, so a frequency below the top meets it on both halves of the
    // diagram.
    return std::sqrt(k * (1 / a + 1 / b) * (1 - root(a, b, kh)));
}

// Reads the point from the plotted graph 2, whereas storedMarker() reads the screen's own arrays.
// The two differ between placeMarker() and rateChanged(), and keeping them apart lets a test see
// that.
QPointF shownMarker(const DoubleChainDemo &screen)
{
    return drawnMarker(screen.ui->dispCurve->graph(2));
}

QPointF storedMarker(const DoubleChainDemo &screen)
{
    return QPointF(screen.markerKeys[0], screen.markerValues[0]);
}

// Reaches the protected count of a signal's connections.
struct Connections : QObject
{
    // receivers() is protected in QObject. Naming it through the derived class makes the access
    // legal, and the resulting member pointer has QObject as its class, so it can be applied to a
    // sender that is not a Connections. The signal must be passed in the SIGNAL() form.
    static int of(const QObject *sender, const char *signal) { return (sender->*(&Connections::receivers))(signal); }
};

// Where the marker should stand: the nearest point of a branch's operating half, or an edge.
enum MarkerKind { AcousticPoint, OpticalPoint, InGap, AboveTop };

// Computes the marker from the formulas alone. It knows nothing of the snapping to 1, so callers
// pass the frequency that holds after the snap.
QPointF expectedMarker(MarkerKind kind, double a, double b, double omega)
{
    // Inside the gap no branch has a point at this frequency, so the marker stands at the zone's
    // middle at the frequency itself and not at a sampled curve value.
    if (kind == InGap)
        return QPointF(pi / 2, omega);
    if (kind == AboveTop)
        return QPointF(pi, omega);
    int best = -1;
    double bestDistance = qInf();
    for (int i = 0; i <= 100; ++i) {
        const double kh = i * keyStep;
        // Restricts the search to one half: the acoustic branch up to pi/2, the optical branch
        // from pi/2 on. Without it the mirrored half would offer a second, equally near sample.
        if (kind == AcousticPoint ? kh > pi / 2 : kh < pi / 2)
            continue;
        const double value = kind == AcousticPoint ? acoustic(a, b, kh) : optical(a, b, kh);
        // The strict comparison keeps the lower index on a tie. For masses 1.5 and 1 and frequency
        // 5, sample 23 gives about 4.88 and sample 24 about 5.08, so 24 wins.
        if (std::abs(value - omega) < bestDistance) {
            bestDistance = std::abs(value - omega);
            best = i;
        }
    }
    const double kh = best * keyStep;
    // The returned height is the curve's value at the chosen sample, not the requested frequency:
    // 5 yields about 5.0822.
    return QPointF(kh, kind == AcousticPoint ? acoustic(a, b, kh) : optical(a, b, kh));
}

QString fixed(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

// QObject has to be the first base for moc to accept the class. The private slots are what Qt Test
// calls, so a new test must be declared among them.
class TestDoubleChainDemo : public QObject, private ScreenFixture<DoubleChainDemo>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void constructionTraces();
    void slotTables();
    void visibleWidgets();
    void dispersionDiagram();
    void chainsAfterConstruction();
    void rebuildsLeaveNothingBehind();

    void placeMarker_data();
    void placeMarker();
    void placeMarkerWithEqualMasses_data();
    void placeMarkerWithEqualMasses();

    void frequencyDrag_data();
    void frequencyDrag();
    void frequencyDragSnapsToOneAfterTheChain();

    void bandEdges_data();
    void bandEdges();
    void acousticTopTraces();

    void massSlider_data();
    void massSlider();
    void massDragEqualsOneRun();
    void leavingEqualMasses();
    void massSliderKeepsTheOmegaLabel();
    void massSliderBoundsTheFrequencySlider();
    void massSliderSnapsToOneAfterTheChain();
    void equalMassCurve();

    void pauseAfterEveryChange_data();
    void pauseAfterEveryChange();

    void keysOnThisScreen();
    void timeSlotPlotsOddAndEvenMasses();

private:
    // Declared outside the slots so that Qt Test does not run it as a test by itself. A failed
    // QCOMPARE in here returns only from this helper, and the calling test goes on with its own
    // checks.
    void checkRebuiltChains(const Chain *oldMain, const Chain *oldRest);
};

void TestDoubleChainDemo::initTestCase()
{
    installFontSubstitutions();
}

void TestDoubleChainDemo::init()
{
    // Several expected chain times are written in terms of this step. If the comparison fails,
    // init() returns before a screen is opened and the test function is not run.
    QCOMPARE(Chain::timeStep(), 0.01);
    // Keeps the chains' regime lines out of the test log.
    qInstallMessageHandler(dropTrace);
    // Opened after the handler is installed, so the messages written while the screen is
    // constructed are dropped too.
    openScreen();
}

void TestDoubleChainDemo::cleanup()
{
    // The screen closes while the dropping handler is still installed, which also keeps messages
    // from its destruction out of the log. Passing a null handler afterwards restores Qt's
    // default.
    closeScreen();
    qInstallMessageHandler(nullptr);
}

void TestDoubleChainDemo::construction()
{
    QVERIFY(screen->isFullScreen());
    QCOMPARE(screen->plotCount, 16u);
    // The frequency stays exactly 5 although the marker sits at the nearest sampled curve point,
    // 5.0822. The marker never feeds back into the frequency here.
    QCOMPARE(screen->omega, 5.0);
    QCOMPARE(screen->m1, 1.0);
    QCOMPARE(screen->m2, 1.5);
    QCOMPARE(screen->k, 60.0);
    // Follows from the masses: sqrt(60 * (1 + 1/1.5)) = sqrt(100) = 10. The omega label below
    // shows the ratio 5 / 10 as 0.50.
    QCOMPARE(screen->omega0, 10.0);

    QCOMPARE(storedMarker(*screen), QPointF(24 * keyStep, acoustic(1.5, 1.0, 24 * keyStep)));
    QCOMPARE(shownMarker(*screen), storedMarker(*screen));
    // These literal numbers check the helper formulas themselves, since the comparison above would
    // pass if the screen and the helpers shared a mistake.
    QVERIFY(qAbs(screen->markerKeys[0] - 0.7539822368615504) < 1e-15);
    QVERIFY(qAbs(screen->markerValues[0] - 5.0822) < 1e-4);

    // The handle position is the frequency as a whole percentage of the axis top, cut down: 5 /
    // 18.1421 * 100 = 27.56 gives 27.
    QCOMPARE(screen->ui->verticalSlider->value(), 27);
    QCOMPARE(screen->ui->verticalSlider->singleStep(), 10);
    // The mass is position * 5 / 100, so 30 stands for 1.5, the minimum 20 for the equal mass 1
    // and the maximum 99 for 4.95.
    QCOMPARE(screen->ui->horizontalSlider->value(), 30);
    QCOMPARE(screen->ui->horizontalSlider->minimum(), 20);
    QCOMPARE(screen->ui->horizontalSlider->maximum(), 99);

    QCOMPARE(screen->ui->labelNameWindow->text(),
             uiText("Chain of Two Different Masses", "Цепочка из двух различных масс"));
    QCOMPARE(screen->ui->labelOmega->text(), omegaLabel("0.50"));
    QCOMPARE(screen->ui->labelKValue->text(), plainLabel(" = 0.75"));
    QCOMPARE(screen->ui->labelMassValue->text(), plainLabel(" 1.5"));

    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QVERIFY(screen->ui->plot->graph(0)->data()->isEmpty());
    QVERIFY(screen->ui->plot->graph(1)->data()->isEmpty());
}

void TestDoubleChainDemo::constructionTraces()
{
    TraceRecorder recorder;
    // A second screen is built here because the fixture's screen was constructed before a recorder
    // could listen. The recorder stops right after construction, so destruction adds nothing to
    // the list.
    DoubleChainDemo fresh;
    recorder.stop();

    // The first chains trace their regime when the mass slider retunes their successors.
    QVector<Trace> screenTraces;
    for (const Trace &trace : recorder.debug()) {
        if (trace.source != QLatin1String("doublechain"))
            screenTraces << trace;
    }
    // Signatures are compared as whole strings, so renaming the slot or changing a parameter
    // breaks this test even when the behaviour stays the same.
    const QString constructor = QStringLiteral("DoubleChainDemo::DoubleChainDemo(QWidget*)");
    const QString massSlot = QStringLiteral("void DoubleChainDemo::on_horisontalSlider_sliderMoved(int)");
    QVector<Trace> expected = {
        {"demowidget", "DemoWidget::DemoWidget(QWidget*, unsigned int)", "15"},
        {"doublechaindemo", constructor, "rate 5"},
        {"doublechaindemo", constructor, "omega: " + QString::number(acoustic(1.0, 1.5, 24 * keyStep), 'g', 6)},
        {"doublechaindemo", constructor, "k: 0.753982"},
    };
    // One deliverable traces an additional line from the mass slot, and it has to stand between
    // the constructor's lines because the comparison is by position.
    if constexpr (Deliverable::isDravik)
        expected.append({"doublechaindemo", massSlot, "5"});
    // The empty message marks a line whose text is not compared in the loop; its content is
    // checked separately at the end.
    expected.append({"doublechaindemo", constructor, QString()});

    // Comparing the sizes first keeps the indexing below within both lists.
    QCOMPARE(screenTraces.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(screenTraces[i].source, expected[i].source);
        QCOMPARE(screenTraces[i].function, expected[i].function);
        if (!expected[i].message.isEmpty())
            QCOMPARE(screenTraces[i].message, expected[i].message);
    }
    // The last line is the omega label's text, quoted.
    const QString last = screenTraces.last().message;
    // Only the quotes and the ratio are required, so the markup around the number may change
    // without breaking the test.
    QVERIFY2(last.startsWith('"') && last.endsWith('"') && last.contains("0.50"), qPrintable(last));
}

// The explicit connections rely on this table.
void TestDoubleChainDemo::slotTables()
{
    // Order counts as well as spelling, because the lists are compared element by element. The
    // spelling "horisontal" is part of the expected signature and must match the slot.
    QCOMPARE(ownMethods(DoubleChainDemo::staticMetaObject),
             QStringList({"on_horisontalSlider_sliderMoved(int)", "rateChanged()", "on_verticalSlider_sliderMoved(int)",
                          "on_pushButtonMaxOptical_clicked()", "on_pushButtonMaxAcoustic_clicked()",
                          "on_pushButtonMinOptical_clicked()"}));
}

void TestDoubleChainDemo::visibleWidgets()
{
    // Works in both directions: a listed widget that shows fails, and so does an unlisted one that
    // is hidden. A new direct child of the form changes the count of 29 and needs a decision here.
    const QStringList hidden{"pushButtonMax", "labelValues", "labelW", "labelK", "resetButton"};
    const auto widgets = screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(widgets.size(), 29);
    for (QWidget *widget : widgets)
        QVERIFY2(widget->isVisible() == !hidden.contains(widget->objectName()), qPrintable(widget->objectName()));
    // The form's own legend of omega0 stays.
    QVERIFY(screen->ui->labelW0->text().contains(":/images/omega.png"));
}

void TestDoubleChainDemo::dispersionDiagram()
{
    QCustomPlot *diagram = screen->ui->dispCurve;
    // The graph order is relied on throughout: 0 is the optical branch, 1 the acoustic branch and
    // 2 the marker that shownMarker() reads.
    QCOMPARE(diagram->graphCount(), 3);

    for (int g = 0; g < 2; ++g) {
        const auto data = diagram->graph(g)->data();
        QCOMPARE(data->size(), 101);
        int i = 0;
        for (auto point = data->constBegin(); point != data->constEnd(); ++point, ++i) {
            // Iterating the container gives the points sorted by key, so the counter i matches the
            // sample index only because the keys rise from 0 to pi.
            QCOMPARE(point->key, i * keyStep);
            QCOMPARE(point->value, g == 0 ? optical(1.0, 1.5, i * keyStep) : acoustic(1.0, 1.5, i * keyStep));
        }
    }
    QCOMPARE(screen->curveKeys[100], 100 * keyStep);
    QCOMPARE(diagram->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(diagram->graph(0)->pen().widthF(), 2.0);
    QCOMPARE(diagram->graph(1)->pen().color(), QColor(Qt::blue));
    QCOMPARE(diagram->graph(1)->pen().widthF(), 2.0);
    QCPGraph *marker = diagram->graph(2);
    verifyMarkerStyle(marker);

    QCOMPARE(diagram->xAxis->range(), QCPRange(0, pi));
    // The axis ends 4 above the optical top: sqrt(200) + 4 = 18.1421. The frequency slider's
    // positions are hundredths of this height, so a change here shifts the expected positions as
    // well.
    QCOMPARE(diagram->yAxis->range(), QCPRange(0, std::sqrt(200.0) + 4));
    QVERIFY(qAbs(diagram->yAxis->range().upper - 18.1421) < 1e-4);
    // QCustomPlot fills the axis tick vectors during a replot, so reading them earlier could
    // return old ticks.
    diagram->replot();
    QCOMPARE(screen->frequencyTicks, QVector<double>{10.0});
    QCOMPARE(screen->frequencyTickLabels, QVector<QString>{"ωₒ"});
    QCOMPARE(diagram->yAxis->tickVector(), QVector<double>{10.0});
    QCOMPARE(diagram->yAxis->tickVectorLabels(), QVector<QString>{"ωₒ"});
}

void TestDoubleChainDemo::chainsAfterConstruction()
{
    const auto *main = screen->mainChain.get();
    const auto *rest = screen->restChain.get();
    QVERIFY(main && rest);
    // The dynamic_cast confirms the runtime type, as the screen is only asked for Chain pointers
    // here.
    QVERIFY(dynamic_cast<const DoubleChain *>(main));
    QVERIFY(dynamic_cast<const DoubleChain *>(rest));
    for (const Chain *chain : {main, rest}) {
        QCOMPARE(chain->count, 1000);
        QCOMPARE(chain->visibleCount, 10u);
        QCOMPARE(chain->amplitude, 750.0);
        QCOMPARE(chain->totalLength, 150000.0);
        QVERIFY(!chain->timer->isActive());
        // Index 0 carries the heavier, adjustable mass m2 and index 1 the fixed mass m1; the
        // marker tests pass the masses to the formulas in the same order.
        QCOMPARE(chain->masses[0]->mass, 1.5);
        QCOMPARE(chain->masses[1]->mass, 1.0);
    }
    // Drawn balls 1, 3, ... red as the odd points of the displacement plot, 2, 4, ... blue.
    for (int i = 1; i <= 11; ++i) {
        QCOMPARE(main->masses[i]->gradient, QGradient(i % 2 ? screen->redMassGradient : screen->blueMassGradient));
        QCOMPARE(rest->masses[i]->gradient, QGradient(screen->grayMassGradient));
    }
    QCOMPARE(main->omega, 5.0);
    // The animated chain starts either one time step in or at zero, as Deliverable::pick()
    // selects, while the still chain stays at zero.
    QCOMPARE(main->time, Deliverable::pick(Chain::timeStep(), 0.0));
    QCOMPARE(rest->time, 0.0);
    for (const auto &mass : rest->masses)
        QCOMPARE(mass->displacement, 0.0);
}

// Every slider move replaces both chains: the scene keeps exactly their items, the new
// animated chain's timer drives the chain and the plot once each, and the old chains are gone.
void TestDoubleChainDemo::rebuildsLeaveNothingBehind()
{
    const int items = screen->scene->items().size();
    // Two connections are the chain's own step and the plot update. A third would mean that an
    // earlier rebuild had left a connection and the chain or plot would run twice per tick.
    QCOMPARE(Connections::of(screen->mainChain->timer, SIGNAL(timeout())), 2);

    // QPointer turns null when its timer is destroyed. A raw pointer could not show that, and it
    // could equal the address of a newer timer.
    QVector<QPointer<QTimer>> oldTimers;
    const auto remember = [&] {
        oldTimers << screen->mainChain->timer << screen->restChain->timer;
    };
    // Called before each of the five drags, so the ten timers collected all belong to chains that
    // must be gone by the end. The final pair is deliberately not remembered, as it is still in
    // use.
    remember();
    drag(screen->ui->horizontalSlider, 99);
    remember();
    drag(screen->ui->verticalSlider, 60);
    remember();
    drag(screen->ui->horizontalSlider, 20);
    remember();
    drag(screen->ui->verticalSlider, 10);
    remember();
    // Returns the mass to its starting position, so the item count is compared between two screens
    // with the same masses.
    drag(screen->ui->horizontalSlider, 30);

    QCOMPARE(screen->scene->items().size(), items);
    QCOMPARE(Connections::of(screen->mainChain->timer, SIGNAL(timeout())), 2);
    QCOMPARE(Connections::of(screen->restChain->timer, SIGNAL(timeout())), 1);
    for (const QPointer<QTimer> &timer : oldTimers)
        QVERIFY(timer.isNull());
}

// Both chains are new, built from the stored record with balls 0, 2, ... blue of mass m2 and
// 1, 3, ... red of mass m1 over a grey still chain, and both stand still.
void TestDoubleChainDemo::checkRebuiltChains(const Chain *oldMain, const Chain *oldRest)
{
    const Chain *main = screen->mainChain.get();
    const Chain *rest = screen->restChain.get();
    // The old pointers are only compared and never followed, because their chains may already be
    // destroyed.
    QVERIFY(main != oldMain && rest != oldRest);
    // The stored record keeps the frequency 5 however the screen's own frequency has changed. The
    // still chain shows this value, while the animated chain's frequency is checked by each
    // caller.
    QCOMPARE(screen->chainParameters->omega, 5.0);
    for (const Chain *chain : {main, rest}) {
        QVERIFY(!chain->timer->isActive());
        QCOMPARE(chain->masses[0]->mass, screen->m2);
        QCOMPARE(chain->masses[1]->mass, screen->m1);
    }
    for (int i = 1; i <= 11; ++i) {
        QCOMPARE(main->masses[i]->gradient, QGradient(i % 2 ? screen->redMassGradient : screen->blueMassGradient));
        QCOMPARE(rest->masses[i]->gradient, QGradient(screen->grayMassGradient));
    }
    QCOMPARE(rest->time, 0.0);
    QCOMPARE(rest->omega, 5.0);
}

void TestDoubleChainDemo::placeMarker_data()
{
    QTest::addColumn<double>("omega");
    QTest::addColumn<double>("placedOmega");
    QTest::addColumn<int>("kind");

    QTest::newRow("acoustic") << 5.0 << 5.0 << int(AcousticPoint);
    // The frequency snaps when it lies less than about 0.1 from 1: 1.05 and 0.91 are pulled in,
    // while 1.1 stays as it is.
    QTest::newRow("1.05 snaps to 1") << 1.05 << 1.0 << int(AcousticPoint);
    QTest::newRow("0.91 snaps to 1") << 0.91 << 1.0 << int(AcousticPoint);
    QTest::newRow("1.1 does not snap") << 1.1 << 1.1 << int(AcousticPoint);
    // The band edges themselves count as outside the branches. For masses 1.5 and 1 the gap runs
    // from sqrt(80) = 8.944 to sqrt(120) = 10.954, both included, and from sqrt(200) = 14.142
    // upwards the marker goes to pi.
    QTest::newRow("acoustic top") << std::sqrt(80.0) << std::sqrt(80.0) << int(InGap);
    QTest::newRow("lower gap") << 9.5 << 9.5 << int(InGap);
    QTest::newRow("optical bottom") << std::sqrt(120.0) << std::sqrt(120.0) << int(InGap);
    QTest::newRow("optical") << 12.0 << 12.0 << int(OpticalPoint);
    QTest::newRow("just below the optical top") << 14.1 << 14.1 << int(OpticalPoint);
    QTest::newRow("optical top") << std::sqrt(200.0) << std::sqrt(200.0) << int(AboveTop);
    QTest::newRow("above the optical top") << 14.2 << 14.2 << int(AboveTop);
}

void TestDoubleChainDemo::placeMarker()
{
    QFETCH(double, omega);
    QFETCH(double, placedOmega);
    QFETCH(int, kind);

    // Taken before the change, so the comparison after placeMarker() can prove that the plotted
    // marker has not moved yet.
    const QPointF shown = shownMarker(*screen);
    screen->omega = omega;
    screen->placeMarker();

    QCOMPARE(screen->omega, placedOmega);
    QCOMPARE(storedMarker(*screen), expectedMarker(MarkerKind(kind), 1.5, 1.0, placedOmega));
    // The marker graph shows the new point only when rateChanged() runs.
    QCOMPARE(shownMarker(*screen), shown);
    screen->rateChanged();
    QCOMPARE(shownMarker(*screen), storedMarker(*screen));
}

void TestDoubleChainDemo::placeMarkerWithEqualMasses_data()
{
    QTest::addColumn<double>("omega");
    QTest::addColumn<int>("kind");

    QTest::newRow("acoustic half") << 5.0 << int(AcousticPoint);
    // For this row the samples at the origin are 0, 0.243 and 0.487, so the marker for 0.3 lands
    // on sample 1.
    QTest::newRow("near the origin") << 0.3 << int(AcousticPoint);
    // With both masses 1 the gap shrinks to the single frequency sqrt(120). The next representable
    // double above it must already be placed on the optical half, which pins down the comparison
    // at the edge.
    QTest::newRow("the one gap frequency") << std::sqrt(120.0) << int(InGap);
    QTest::newRow("just above it") << std::nextafter(std::sqrt(120.0), 20.0) << int(OpticalPoint);
    QTest::newRow("optical half") << 12.0 << int(OpticalPoint);
    // Just below the top sqrt(240) = 15.49193, so the optical search still applies and finds the
    // last sample at pi.
    QTest::newRow("uniform band edge") << 15.4919 << int(OpticalPoint);
    QTest::newRow("above the top") << 16.0 << int(AboveTop);
}

// With equal masses the acoustic list holds the lower half of one curve, the optical list
// the upper half; both are searched over their whole length.
void TestDoubleChainDemo::placeMarkerWithEqualMasses()
{
    QFETCH(double, omega);
    QFETCH(int, kind);

    drag(screen->ui->horizontalSlider, 20);
    screen->omega = omega;
    screen->placeMarker();

    const QPointF expected = expectedMarker(MarkerKind(kind), 1.0, 1.0, omega);
    const QPointF marker = storedMarker(*screen);
    // A tolerance is needed because the screen may reach the same curve by another formula:
    // sqrt(120 * (1 - |cos kh|)) equals sqrt(240) * sin(kh / 2) up to pi/2, but rounding differs.
    QVERIFY2(qAbs(marker.x() - expected.x()) < 1e-12 && qAbs(marker.y() - expected.y()) < 1e-12,
             qPrintable(QStringLiteral("(%1, %2)").arg(marker.x()).arg(marker.y())));
}

void TestDoubleChainDemo::frequencyDrag_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("kind");

    // A position stands for (position + 1) hundredths of the axis top 18.1421, so 0 gives 0.181
    // and the frequency never reaches zero. Position 48 gives 8.890, below the acoustic top 8.944,
    // and 50 gives 9.253 in the gap.
    QTest::newRow("0: a hundredth of the axis") << 0 << int(AcousticPoint);
    QTest::newRow("26") << 26 << int(AcousticPoint);
    QTest::newRow("48: just below the acoustic top") << 48 << int(AcousticPoint);
    QTest::newRow("50: lower gap") << 50 << int(InGap);
    QTest::newRow("58: upper gap") << 58 << int(InGap);
    QTest::newRow("60: optical") << 60 << int(OpticalPoint);
    // Position 76 gives 13.969, still under the optical top 14.142, while 77 gives 14.151 and lies
    // above it.
    QTest::newRow("76: just below the optical top") << 76 << int(OpticalPoint);
    QTest::newRow("77: above the optical top") << 77 << int(AboveTop);
    QTest::newRow("99: the axis top") << 99 << int(AboveTop);
}

void TestDoubleChainDemo::frequencyDrag()
{
    QFETCH(int, position);
    QFETCH(int, kind);

    const double top = std::sqrt(200.0) + 4;
    const double omega = (position + 1) * top / 100;
    // The old chains and the item count are captured before the drag, since the drag replaces the
    // chains.
    const Chain *oldMain = screen->mainChain.get();
    const Chain *oldRest = screen->restChain.get();
    const int items = screen->scene->items().size();
    drag(screen->ui->verticalSlider, position);

    // The handle must stay where it was dropped. Converting the frequency back to a percentage
    // would give about position + 1, so the screen must not rewrite the handle after a drag.
    QCOMPARE(screen->ui->verticalSlider->value(), position);
    QCOMPARE(screen->omega, omega);
    const QPointF marker = expectedMarker(MarkerKind(kind), 1.5, 1.0, omega);
    QCOMPARE(storedMarker(*screen), marker);
    QCOMPARE(shownMarker(*screen), marker);
    // Divided by 10 because omega0 is 10 for the masses the screen opens with.
    QCOMPARE(screen->ui->labelOmega->text(), omegaLabel(fixed(omega / 10)));
    QCOMPARE(screen->ui->labelKValue->text(), plainLabel(" = " + fixed(marker.x())));
    QCOMPARE(screen->ui->dispCurve->yAxis->range().upper, top);

    checkRebuiltChains(oldMain, oldRest);
    QCOMPARE(screen->scene->items().size(), items);
    QCOMPARE(screen->mainChain->omega, omega);
    QCOMPARE(screen->mainChain->time, Deliverable::pick(Chain::timeStep(), 0.0));
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QVERIFY(screen->ui->plot->graph(0)->data()->isEmpty());
}

// The animated chain takes the dragged frequency; the screen and its marker then snap to 1.
void TestDoubleChainDemo::frequencyDragSnapsToOneAfterTheChain()
{
    drag(screen->ui->verticalSlider, 4);
    // Position 4 stands for 5 hundredths of the axis, 5 * 0.181421 = 0.907, which is less than 0.1
    // away from 1 and therefore snaps.
    const double dragged = 5 * (std::sqrt(200.0) + 4) / 100;
    QCOMPARE(screen->mainChain->omega, dragged);
    QCOMPARE(screen->omega, 1.0);
    QCOMPARE(storedMarker(*screen), expectedMarker(AcousticPoint, 1.5, 1.0, 1.0));
    QCOMPARE(screen->ui->labelOmega->text(), omegaLabel("0.10"));
}

void TestDoubleChainDemo::bandEdges_data()
{
    QTest::addColumn<int>("massPosition");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("omega");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("omegaText");
    QTest::addColumn<int>("sliderPosition");

    const double light = 1.0;
    for (const int massPosition : {30, 99}) {
        const double heavy = massPosition * 5 / 100.0;
        const double top = std::sqrt(2 * k * (1 / light + 1 / heavy));
        // The gap's lower and upper edges depend on one mass each: the light mass alone moves at
        // the optical bottom and the heavy mass alone at the acoustic top. This holds only while
        // heavy is not smaller than light, as in both rows.
        const double opticalBottom = std::sqrt(2 * k / light);
        const double acousticTop = std::sqrt(2 * k / heavy);
        const double omega0 = std::sqrt(k * (1 / light + 1 / heavy));
        const double axisTop = top + 4;
        const auto row = [&](const char *name, double omega, int kind) {
            QTest::addRow("mass %d, %s", massPosition, name)
                << massPosition << QString::fromLatin1(name) << omega << kind << fixed(omega / omega0)
                << int(omega / axisTop * 100);
        };
        row("pushButtonMaxOptical", top, AboveTop);
        // The button named pushButtonMinAcoustic is expected to select the bottom of the optical
        // branch, the upper edge of the gap.
        row("pushButtonMinAcoustic", opticalBottom, InGap);
        row("pushButtonMaxAcoustic", acousticTop, InGap);
    }
}

// The band-edge buttons retune the animated chain in place and move the slider to the edge.
void TestDoubleChainDemo::bandEdges()
{
    QFETCH(int, massPosition);
    QFETCH(QString, button);
    QFETCH(double, omega);
    QFETCH(int, kind);
    QFETCH(QString, omegaText);
    QFETCH(int, sliderPosition);

    // A fresh screen already stands at 30, so only the other mass needs a drag. Chain pointers are
    // taken afterwards because that drag replaces the chains.
    if (massPosition != screen->ui->horizontalSlider->value())
        drag(screen->ui->horizontalSlider, massPosition);
    const Chain *main = screen->mainChain.get();
    const Chain *rest = screen->restChain.get();
    const double restTime = rest->time;
    QTest::mouseClick(screen->findChild<QPushButton *>(button), Qt::LeftButton);

    QCOMPARE(screen->omega, omega);
    // Unlike the sliders, the buttons keep both chain objects. The animated one gets the new
    // frequency and its starting time again, while the still one keeps its frequency 5 and its
    // time.
    QCOMPARE(screen->mainChain.get(), main);
    QCOMPARE(screen->restChain.get(), rest);
    QCOMPARE(main->omega, omega);
    QCOMPARE(main->time, Deliverable::pick(Chain::timeStep(), 0.0));
    QCOMPARE(rest->omega, 5.0);
    QCOMPARE(rest->time, restTime);
    const QPointF marker = expectedMarker(MarkerKind(kind), massPosition * 5 / 100.0, 1.0, omega);
    QCOMPARE(storedMarker(*screen), marker);
    QCOMPARE(shownMarker(*screen), marker);
    QCOMPARE(screen->ui->verticalSlider->value(), sliderPosition);
    QCOMPARE(screen->ui->labelOmega->text(), omegaLabel(omegaText));
    QCOMPARE(screen->ui->labelKValue->text(), plainLabel(" = " + fixed(marker.x())));
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
}

void TestDoubleChainDemo::acousticTopTraces()
{
    TraceRecorder recorder;
    // All three buttons are clicked, but the expected list has lines from the acoustic slot alone,
    // so a trace added to another button's slot fails the function check.
    QTest::mouseClick(screen->ui->pushButtonMaxAcoustic, Qt::LeftButton);
    QTest::mouseClick(screen->ui->pushButtonMaxOptical, Qt::LeftButton);
    QTest::mouseClick(screen->ui->pushButtonMinAcoustic, Qt::LeftButton);
    recorder.stop();

    QStringList messages;
    for (const Trace &trace : recorder.debug()) {
        if (trace.source == QLatin1String("doublechaindemo")) {
            QCOMPARE(trace.function, QStringLiteral("void DoubleChainDemo::on_pushButtonMaxAcoustic_clicked()"));
            messages << trace.message;
        }
    }
    // The numbers carry six significant digits: sqrt(80) = 8.94427 for the frequency and pi/2 =
    // 1.5708 for the phase.
    QCOMPARE(messages, QStringList({"rate 8.94427", "omega: 8.94427", "k: 1.5708"}));
}

void TestDoubleChainDemo::massSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("mass");
    QTest::addColumn<QString>("massText");
    QTest::addColumn<double>("omega0");
    QTest::addColumn<double>("axisTop");
    QTest::addColumn<int>("frequencyPosition");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<int>("kind"); // of the marker for the frequency 5

    QTest::newRow("20: equal masses") << 20 << 1.0 << "1" << std::sqrt(120.0) << std::sqrt(240.0) + 4 << 25 << true
                                      << int(AcousticPoint);
    // The mass text has two significant digits, and the stored doubles decide the rounding: 1.05
    // lies slightly above the tie and shows 1.1, while 1.45 lies slightly below and shows 1.4. For
    // 4.95 the text is 5, without a trailing zero.
    QTest::newRow("21") << 21 << 1.05 << "1.1" << std::sqrt(60 * (1 + 1 / 1.05))
                        << std::sqrt(120 * (1 + 1 / 1.05)) + 4 << 25 << false << int(AcousticPoint);
    QTest::newRow("29") << 29 << 1.45 << "1.4" << std::sqrt(60 * (1 + 1 / 1.45))
                        << std::sqrt(120 * (1 + 1 / 1.45)) + 4 << 27 << false << int(AcousticPoint);
    QTest::newRow("30") << 30 << 1.5 << "1.5" << 10.0 << std::sqrt(200.0) + 4 << 27 << false << int(AcousticPoint);
    // The acoustic top of 4.95 is 4.92: the frequency 5 lies in the gap.
    QTest::newRow("99") << 99 << 4.95 << "5" << std::sqrt(60 * (1 + 1 / 4.95)) << std::sqrt(120 * (1 + 1 / 4.95)) + 4
                        << 31 << false << int(InGap);
}

void TestDoubleChainDemo::massSlider()
{
    QFETCH(int, position);
    QFETCH(double, mass);
    QFETCH(QString, massText);
    QFETCH(double, omega0);
    QFETCH(double, axisTop);
    QFETCH(int, frequencyPosition);
    QFETCH(bool, equal);
    QFETCH(int, kind);

    // Come from a neighbour when the handle already stands there.
    if (screen->ui->horizontalSlider->value() == position)
        screen->ui->horizontalSlider->setValue(position + 1);
    const Chain *oldMain = screen->mainChain.get();
    const Chain *oldRest = screen->restChain.get();
    QSlider *slider = screen->ui->horizontalSlider;
    // Setting the value from code runs the mass slot once, without the repeated run that a mouse
    // drag causes.
    slider->setValue(position);

    QCOMPARE(screen->m2, mass);
    QCOMPARE(screen->m1, 1.0);
    QCOMPARE(screen->ui->labelMassValue->text(), plainLabel(" " + massText));
    QVERIFY(qAbs(screen->omega0 - omega0) < 1e-12);
    QCOMPARE(screen->frequencyTicks, QVector<double>{screen->omega0});
    QCOMPARE(screen->frequencyTickLabels, QVector<QString>{"ωₒ"});
    QCustomPlot *diagram = screen->ui->dispCurve;
    QVERIFY(qAbs(diagram->yAxis->range().upper - axisTop) < 1e-12);
    QCOMPARE(diagram->yAxis->range().lower, 0.0);
    // The frequency stays 5 while the axis is rescaled, so the handle has to move: with mass 4.95
    // the axis top is 16.01 and 5 / 16.01 * 100 = 31.2 gives 31.
    QCOMPARE(screen->ui->verticalSlider->value(), frequencyPosition);
    diagram->replot();
    QCOMPARE(diagram->yAxis->tickVector(), QVector<double>{screen->omega0});
    QCOMPARE(diagram->yAxis->tickVectorLabels(), QVector<QString>{"ωₒ"});

    QCOMPARE(screen->omega, 5.0);
    const QPointF marker = expectedMarker(MarkerKind(kind), mass, 1.0, 5.0);
    QVERIFY(qAbs(storedMarker(*screen).x() - marker.x()) < 1e-12);
    QVERIFY(qAbs(storedMarker(*screen).y() - marker.y()) < 1e-12);
    QCOMPARE(shownMarker(*screen), storedMarker(*screen));
    // The mass slot writes the phase with two significant digits, where a frequency drag uses two
    // decimals. In the gap this reads 1.6 here and 1.57 after a frequency drag.
    QCOMPARE(screen->ui->labelKValue->text(), plainLabel(" = " + QString::number(screen->markerKeys[0], 'g', 2)));

    checkRebuiltChains(oldMain, oldRest);
    QCOMPARE(screen->mainChain->omega, 5.0);
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));

    // The element type is spelled out because the list mixes labels and buttons, from which no
    // common type can be deduced.
    for (QWidget *twoBranchOnly : std::initializer_list<QWidget *>{
                 screen->ui->labelOpticalBranch, screen->ui->labelAcousticBranch, screen->ui->pushButtonMaxAcoustic,
                 screen->ui->pushButtonMaxOptical, screen->ui->pushButtonMinAcoustic})
        QCOMPARE(twoBranchOnly->isVisible(), !equal);
    // Equal masses leave one curve, so the single maximum button takes the place of the branch
    // labels and edge buttons.
    QCOMPARE(screen->ui->pushButtonMax->isVisible(), equal);
    for (QWidget *formula : std::initializer_list<QWidget *>{screen->ui->labelOptMaxFormula,
                                                             screen->ui->labelOptMinFormula,
                                                             screen->ui->labelAcMaxFormula})
        QVERIFY(formula->isVisible());
}

namespace {

// What a mass-slider run leaves, less the chains themselves.
struct MassState
{
    // Copies everything by value, so a snapshot does not change with the screen. Widget visibility
    // is left out, as isVisible() is false for a screen that was never shown.
    explicit MassState(const DoubleChainDemo &screen)
        : m2(screen.m2)
        , omega0(screen.omega0)
        , marker(storedMarker(screen))
        , shown(shownMarker(screen))
        , curveValues(screen.curveValues)
        , curve2Values(screen.curve2Values)
        , axisTop(screen.ui->dispCurve->yAxis->range().upper)
        , frequencyPosition(screen.ui->verticalSlider->value())
        , massText(screen.ui->labelMassValue->text())
        , phaseText(screen.ui->labelKValue->text())
        , running(screen.running)
        , items(screen.scene->items().size())
    {
    }

    bool operator==(const MassState &other) const
    {
        // The doubles and the curve lists are compared exactly. That is justified because both
        // screens should perform the same arithmetic, so even a last-digit difference reveals
        // state carried from one run to the next.
        return m2 == other.m2 && omega0 == other.omega0 && marker == other.marker && shown == other.shown
            && curveValues == other.curveValues && curve2Values == other.curve2Values && axisTop == other.axisTop
            && frequencyPosition == other.frequencyPosition && massText == other.massText
            && phaseText == other.phaseText && running == other.running && items == other.items;
    }

    double m2;
    double omega0;
    QPointF marker;
    QPointF shown;
    QVector<double> curveValues;
    QVector<double> curve2Values;
    double axisTop;
    int frequencyPosition;
    QString massText;
    QString phaseText;
    bool running;
    int items;
};

} // namespace

// A drag runs the slot twice per position; the pair leaves what one run leaves.
void TestDoubleChainDemo::massDragEqualsOneRun()
{
    DoubleChainDemo other;
    // The sequence goes to the largest mass, into the equal-mass case and out of it again, so
    // leftovers from one kind of diagram would show in the next snapshot.
    for (const int position : {99, 20, 45}) {
        drag(screen->ui->horizontalSlider, position);
        // The second screen is never shown and gets its value from code, which makes it the
        // single-run reference for the same sequence of positions.
        other.ui->horizontalSlider->setValue(position);
        QVERIFY2(MassState(*screen) == MassState(other), qPrintable(QString::number(position)));
    }
}

void TestDoubleChainDemo::leavingEqualMasses()
{
    drag(screen->ui->horizontalSlider, 20);
    // Position 20 hides the widgets that belong to two branches, and 21 is the first position that
    // must bring them back.
    drag(screen->ui->horizontalSlider, 21);
    const auto widgets = screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QHash<QWidget *, bool> shown;
    for (QWidget *widget : widgets)
        shown.insert(widget, widget->isVisible());
    QVERIFY(shown[screen->ui->labelOpticalBranch] && shown[screen->ui->pushButtonMaxOptical]);
    QVERIFY(!shown[screen->ui->pushButtonMax]);
    // The buttons come back on top of the diagram.
    QCOMPARE(screen->childAt(screen->ui->pushButtonMaxOptical->geometry().center()),
             static_cast<QWidget *>(screen->ui->pushButtonMaxOptical));

    // A further move between unequal masses must leave every widget's visibility as it is, which
    // catches code that toggles instead of setting it.
    drag(screen->ui->horizontalSlider, 22);
    for (QWidget *widget : widgets)
        QVERIFY2(widget->isVisible() == shown[widget], qPrintable(widget->objectName()));
}

// The omega label keeps the number of the last frequency change.
void TestDoubleChainDemo::massSliderKeepsTheOmegaLabel()
{
    drag(screen->ui->horizontalSlider, 99);
    // With mass 4.95 omega0 falls to about 8.49 and the ratio would be 0.59, so the unchanged 0.50
    // shows that the mass slot does not rewrite this label.
    QCOMPARE(screen->ui->labelOmega->text(), omegaLabel("0.50"));
}

void TestDoubleChainDemo::massSliderBoundsTheFrequencySlider()
{
    drag(screen->ui->horizontalSlider, 20);
    drag(screen->ui->verticalSlider, 99);
    QCOMPARE(screen->omega, std::sqrt(240.0) + 4);
    drag(screen->ui->horizontalSlider, 99);
    // The frequency 19.49 is about 121 hundredths of the new axis top 16.01, and the slider limits
    // this to 99. The limited position must not flow back into the frequency, which would then
    // become 16.01.
    QCOMPARE(screen->ui->verticalSlider->value(), 99);
    QCOMPARE(screen->omega, std::sqrt(240.0) + 4);
}

// A frequency near 1 set by the minus key reaches the new chain as it is; the screen then snaps
// it. (A drag's second run would hand the snapped value to a further chain.)
void TestDoubleChainDemo::massSliderSnapsToOneAfterTheChain()
{
    drag(screen->ui->verticalSlider, 10);
    QTest::keyClick(screen.get(), '-');
    QTest::keyClick(screen.get(), '-');
    // Position 10 gives 11 * 0.181421 = 1.9956 and each press of the minus key takes off 0.5,
    // leaving 0.9956. The comparison below also shows that the key itself does not snap.
    const double nearOne = 11 * (std::sqrt(200.0) + 4) / 100 - 1.0;
    QCOMPARE(screen->omega, nearOne);

    screen->ui->horizontalSlider->setValue(40);
    QCOMPARE(screen->mainChain->omega, nearOne);
    QCOMPARE(screen->omega, 1.0);
    QCOMPARE(storedMarker(*screen), expectedMarker(AcousticPoint, 2.0, 1.0, 1.0));
    // Mass 2 gives the axis top sqrt(120 * 1.5) + 4 = 17.416, so the snapped frequency stands at
    // 5.74 hundredths, cut to 5.
    QCOMPARE(screen->ui->verticalSlider->value(), int(1.0 / (std::sqrt(120 * 1.5) + 4) * 100));
}

// Equal masses draw one curve, 2 sqrt(k / m) sin(kh / 2), from the two lists together.
void TestDoubleChainDemo::equalMassCurve()
{
    drag(screen->ui->horizontalSlider, 20);
    QCustomPlot *diagram = screen->ui->dispCurve;
    const double edge = 2 * std::sqrt(k);
    for (int g = 0; g < 2; ++g) {
        for (const auto &point : *diagram->graph(g)->data()) {
            // Unused entries of the second list are drawn at the origin along with its real first
            // point, so graph 1 has many points with key 0. They must be exactly zero to stay
            // invisible on the curve.
            if (g == 1 && point.key == 0)
                QCOMPARE(point.value, 0.0);
            else
                QVERIFY(qAbs(point.value - edge * std::sin(point.key / 2)) < 1e-9);
        }
    }
    // The first list begins at pi although its entry 50 is pi/2, so its lower entries do not
    // follow the usual index * keyStep. Code that walks this list must not assume rising keys.
    QCOMPARE(screen->curveKeys[0], pi);
    QCOMPARE(screen->curveKeys[50], 50 * keyStep);
    QCOMPARE(screen->curve2Keys[50], 50 * keyStep);
    QCOMPARE(screen->curveValues[100], std::sqrt(240.0));
    for (int i = 51; i <= 100; ++i)
        QCOMPARE(QPointF(screen->curve2Keys[i], screen->curve2Values[i]), QPointF(0, 0));
    // The two lists meet at pi/2: 2 * sqrt(60) * sin(pi/4) = sqrt(120), the one gap frequency of
    // equal masses.
    QVERIFY(qAbs(screen->curve2Values[50] - std::sqrt(120.0)) < 1e-12);
}

void TestDoubleChainDemo::pauseAfterEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("running");

    // The changes cover both ways of moving the mass slider, by mouse and by key, and the
    // band-edge button, which keeps the chain instead of replacing it.
    for (const char *change : {"frequency drag", "mass drag", "mass step", "band edge"}) {
        QTest::addRow("%s while paused", change) << QString::fromLatin1(change) << false;
        QTest::addRow("%s while running", change) << QString::fromLatin1(change) << true;
    }
}

// Every change ends paused and offers Start; the new animated chain takes no tick inside it.
void TestDoubleChainDemo::pauseAfterEveryChange()
{
    QFETCH(QString, change);
    QFETCH(bool, running);

    if (running)
        start();
    if (change == QLatin1String("frequency drag"))
        drag(screen->ui->verticalSlider, 40);
    else if (change == QLatin1String("mass drag"))
        drag(screen->ui->horizontalSlider, 50);
    else if (change == QLatin1String("mass step"))
        QTest::keyClick(screen->ui->horizontalSlider, Qt::Key_Right);
    else
        QTest::mouseClick(screen->ui->pushButtonMaxOptical, Qt::LeftButton);

    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QVERIFY(!screen->mainChain->timer->isActive());
    QVERIFY(!screen->restChain->timer->isActive());
    // Had a tick run during the change, the time would be ahead of its starting value, so this
    // also covers the rows that begin while the chain is moving.
    QCOMPARE(screen->mainChain->time, Deliverable::pick(Chain::timeStep(), 0.0));

    // Starting again proves that the pause button acts on the chain now in place. Only the
    // animated chain's timer runs, every 40 ms, and the grey chain stays still.
    start();
    QVERIFY(screen->mainChain->timer->isActive());
    QCOMPARE(screen->mainChain->timer->interval(), 40);
    QVERIFY(!screen->restChain->timer->isActive());
}

// The common keys act on this screen as on every other: on the optical list and the uniform
// band edge of ball 0.
void TestDoubleChainDemo::keysOnThisScreen()
{
    const QPointF marker = storedMarker(*screen);
    // Twice the root of k over the mass 1.5 of ball 0, 2 * sqrt(40) = 12.649. The plus key's label
    // divides by this number and not by omega0, so 5.5 reads 0.434813.
    const double uniformEdge = 2 * std::sqrt(k / 1.5);
    QTest::keyClick(screen.get(), '+');
    QCOMPARE(screen->omega, 5.5);
    QCOMPARE(screen->mainChain->omega, 5.5);
    QCOMPARE(screen->ui->labelOmega->text(), plainLabel(QString::number(5.5 / uniformEdge, 'g', 6)));
    // No optical point lies within reach of the reduced frequency: the marker stays.
    QCOMPARE(storedMarker(*screen), marker);

    QTest::keyClick(screen.get(), '-');
    QCOMPARE(screen->omega, 5.0);

    QTest::keyClick(screen.get(), 'm');
    QCOMPARE(screen->omega, 15.4919);
    QCOMPARE(screen->mainChain->omega, 15.4919);
    QCOMPARE(storedMarker(*screen), QPointF(100 * keyStep, std::sqrt(200.0)));
    QCOMPARE(screen->ui->labelOmega->text(), plainLabel("ω = ωₒ"));
    QCOMPARE(screen->ui->labelKValue->text(), plainLabel("= 3.14"));
    // The expected handle position is divided by the uniform edge as well: 15.4919 / 18.1421 * 100
    // = 85.39, and 85.39 / 12.649 = 6.75 gives 6.
    QCOMPARE(screen->ui->verticalSlider->value(), int(15.4919 / (std::sqrt(200.0) + 4) * 100 / uniformEdge));
    QVERIFY(!screen->running);
}

void TestDoubleChainDemo::timeSlotPlotsOddAndEvenMasses()
{
    start();
    // Processes events until the first tick has reached the plot, so the test does not depend on a
    // fixed delay.
    QVERIFY(QTest::qWaitFor([this] { return !screen->ui->plot->graph(0)->data()->isEmpty(); }));
    // Pausing freezes the displacements; otherwise a later tick could move the masses away from
    // the plotted values during the comparison.
    QTest::mouseClick(screen->ui->pushButtonPause, Qt::LeftButton);

    // The chain moves before the plot copies it.
    for (int g = 0; g < 2; ++g) {
        const auto points = screen->ui->plot->graph(g)->data();
        // Graph 0 holds the odd masses 1 to 15 and graph 1 the even masses 0 to 16, which makes 8
        // and 9 points. The key is the mass index, so i advances by 2.
        QCOMPARE(points->size(), g == 0 ? 8 : 9);
        int i = g == 0 ? 1 : 0;
        for (auto point = points->constBegin(); point != points->constEnd(); ++point, i += 2) {
            QCOMPARE(point->key, double(i));
            QCOMPARE(point->value, screen->mainChain->masses[i]->displacement);
        }
    }
    QCOMPARE(screen->ui->plot->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(screen->ui->plot->graph(1)->pen().color(), QColor(Qt::blue));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDoubleChainDemo)
#include "tst_doublechaindemo.moc"
