/*
 * Works the wave-train screen through mouse and key events and checks its texts, plot, chain view
 * and running state. A timeout of mainChain's timer both steps that chain and redraws the plot,
 * with masses left of the boundary in graph 0 and those right of it in graph 1. The order of these
 * two reactions changes once the chain has switched phase, so the plot may lag one tick behind.
 * Moving the mass slider rebuilds the chains, while the reset button and the frequency keys set
 * the time back to 0 and stop the run. A screen is opened and closed around each test, but the
 * shared time step outlives it.
 */
#include "app/fontsubstitution.h"
#include "chain/wavetrainchain.h"
#include "deliverable.h"
#include "mouseinput.h"
#include "ownmethods.h"
#include "screenfixture.h"
#include "screens/ui_demowidget.h"
#include "screens/wavetraindemo.h"
#include "screentexts.h"
#include "tracerecorder.h"

#include <QGraphicsTextItem>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double A = 3000;
// Phase of pi / 5 per mass, so ten masses make one period.
constexpr double q = 0.6283185307179586;

QString massLabel(const char *ratio)
{
    // The leading space is part of the label's text, so comparing with the bare ratio would fail.
    return plainLabel(QLatin1Char(' ') + QLatin1String(ratio));
}

WaveTrainChain *waveTrain(const std::unique_ptr<Chain> &chain)
{
    // Gives null for a chain of another class. construction() checks for that; the other tests use
    // the result directly.
    return qobject_cast<WaveTrainChain *>(chain.get());
}

// One timeout of the animated chain's timer with everything connected to it.
void tick(const WaveTrainDemo &screen, int times = 1)
{
    // Ticks mainChain only, running or paused; restChain has a timer of its own.
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(screen.mainChain->timer, "timeout"));
}

struct PlotPoint
{
    double key;
    double value;
};

QVector<PlotPoint> points(const QCPGraph *graph)
{
    // Copies the points in ascending key order, as QCustomPlot stores them, so index j can be
    // compared with the j-th plotted mass.
    QVector<PlotPoint> result;
    for (auto point = graph->data()->constBegin(); point != graph->data()->constEnd(); ++point)
        result.append({point->key, point->value});
    return result;
}

bool allZero(const QCPGraph *graph)
{
    for (const PlotPoint &point : points(graph)) {
        if (point.value != 0)
            return false;
    }
    // An empty graph gives false, which tells a chain plotted at rest from a plot that was never
    // filled.
    return !graph->data()->isEmpty();
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around every test and every data
// row, so no test sees a screen that another one has used.
class TestWaveTrainDemo : public QObject, private ScreenFixture<WaveTrainDemo>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void slotTables();
    void visibleWidgets();
    void plotAxes();
    void plotMapsKeysToMasses_data();
    void plotMapsKeysToMasses();

    void massSlider_data();
    void massSlider();
    void massSliderAtItsStartDoesNothing();
    void rebuildingLeaksNoItems();

    void trainCrossesTheBoundary();
    void resetWhileRunning();
    void resetAfterTheSwitchPlotsThePreviousTick();
    void keysResetTheChain_data();
    void keysResetTheChain();
    void speedButtonsChangeTheSharedStep();
    void backHides();
    void resizeKeepsTheChainViewUnderThePlot();
};

void TestWaveTrainDemo::initTestCase()
{
    installFontSubstitutions();
}

void TestWaveTrainDemo::init()
{
    // A test that leaves the shared step changed is caught here, before the next one computes with
    // it.
    QCOMPARE(Chain::timeStep(), 0.01);
    openScreen();
}

void TestWaveTrainDemo::cleanup()
{
    closeScreen();
}

void TestWaveTrainDemo::construction()
{
    // Recording covers the constructor alone and stops before the checks, so messages from later
    // calls cannot mix in.
    TraceRecorder recorder;
    WaveTrainDemo fresh;
    recorder.stop();

    const QVector<Trace> traces = recorder.debug();
    QCOMPARE(messagesOf(traces), QStringList({"89", "8", "0"}));
    QCOMPARE(sourcesOf(traces), QStringList({"demowidget", "wavetraindemo", "wavetraindemo"}));
    const QString constructor = QStringLiteral("WaveTrainDemo::WaveTrainDemo(QWidget*, unsigned int)");
    QCOMPARE(functionsOf(traces),
             QStringList({"DemoWidget::DemoWidget(QWidget*, unsigned int)", constructor, constructor}));

    QVERIFY(fresh.isFullScreen());
    QCOMPARE(fresh.size(), QSize(800, 600));
    QCOMPARE(fresh.ui->labelNameWindow->text(), QStringLiteral("Неоднородная цепочка"));
    QCOMPARE(fresh.windowTitle(), QStringLiteral("Demonstration"));
    // One more than the 89 traced by the DemoWidget constructor: the count is n + 1, which
    // plotMapsKeysToMasses() checks for other n.
    QCOMPARE(fresh.plotCount, 90u);
    // The screen's own frequency is separate from the 30 in the chain parameters below; the
    // frequency keys change this one only.
    QCOMPARE(fresh.omega, 5.0);
    QCOMPARE(fresh.m1, 0.05);
    QCOMPARE(fresh.m2, 0.05);

    QCOMPARE(fresh.ui->horizontalSlider->minimum(), 0);
    QCOMPARE(fresh.ui->horizontalSlider->maximum(), 8);
    QCOMPARE(fresh.ui->horizontalSlider->value(), 4);
    QCOMPARE(fresh.ui->labelMassValue->text(), massLabel("1"));

    const ChainParameters &p = *fresh.chainParameters;
    QCOMPARE(p.amplitude, 3000.0);
    QCOMPARE(p.omega, 30.0);
    // 4770 px for 90 masses makes 53 px for a ball of the lighter kind and its spring together.
    QCOMPARE(p.totalLength, 4770.0);
    QCOMPARE(p.visibleCount, 30.0);
    QCOMPARE(p.k, 60.0);
    QCOMPARE(p.count, 90);

    QVERIFY(!fresh.running);
    QCOMPARE(fresh.ui->pushButtonPause->text(), uiText("Start", "Старт"));
    for (const auto *chain : {waveTrain(fresh.mainChain), waveTrain(fresh.restChain)}) {
        QVERIFY(chain);
        QVERIFY(!chain->timer->isActive());
        QCOMPARE(chain->time, 0.0);
        // The window starts at rest, because the waiting train covers masses 11 to 19 and only
        // masses from 30 on are drawn.
        for (int i = 30; i <= 60; ++i)
            QCOMPARE(chain->masses[i]->displacement, 0.0);
        // The first train waits left of the window.
        QVERIFY(chain->masses[13]->displacement < 0);
    }
    QCOMPARE(fresh.mainChain->masses[0]->gradient, QGradient(fresh.redMassGradient));
    QCOMPARE(fresh.mainChain->masses[89]->gradient, QGradient(fresh.blueMassGradient));
    QCOMPARE(fresh.restChain->masses[89]->gradient, QGradient(fresh.grayMassGradient));
    // Construction plots nothing; the first points come with a tick, a reset or a slider move.
    QVERIFY(fresh.ui->plot->graph(0)->data()->isEmpty());
    QVERIFY(fresh.ui->plot->graph(1)->data()->isEmpty());
}

void TestWaveTrainDemo::slotTables()
{
    QCOMPARE(ownMethods(WaveTrainDemo::staticMetaObject),
             QStringList({"on_resetButton_clicked()", "on_horisontalSlider_sliderMoved(int)"}));
}

void TestWaveTrainDemo::visibleWidgets()
{
    const QStringList visible{"labelNameWindow", "plot", "graphicsView", "back", "pushButtonPause",
                              "pushButtonSlower", "pushButtonFaster", "resetButton", "horizontalSlider",
                              "labelMass", "labelMassValue"};
    const auto widgets = screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The 29 direct children include 18 that this screen hides. The loop checks both directions,
    // so a new widget in the form must either be hidden or be listed above.
    QCOMPARE(widgets.size(), 29);
    for (QWidget *widget : widgets)
        QVERIFY2(widget->isVisible() == visible.contains(widget->objectName()), qPrintable(widget->objectName()));
}

void TestWaveTrainDemo::plotAxes()
{
    const QCustomPlot *plot = screen->ui->plot;
    QCOMPARE(plot->xAxis->range(), QCPRange(0, 90));
    QCOMPARE(plot->xAxis2->range(), QCPRange(0, 90));
    QCOMPARE(plot->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(plot->graph(1)->pen().color(), QColor(Qt::blue));

    // A tick on every mass; on a small screen only some carry their number, without overlap.
    const auto ticker = plot->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    QVERIFY(ticker);
    const QMap<double, QString> &ticks = ticker->ticks();
    QCOMPARE(ticks.size(), 90);
    QCOMPARE(ticks.firstKey(), 1.0);
    QCOMPARE(ticks.lastKey(), 90.0);
    const QFontMetrics metrics(plot->xAxis->tickLabelFont());
    // The axis spans 90 keys, so a label's centre lies at key * pitch from the left edge of the
    // axis rectangle.
    const double pitch = plot->axisRect()->width() / 90.0;
    double lastRight = -1e9;
    int numbered = 0;
    for (auto tick = ticks.constBegin(); tick != ticks.constEnd(); ++tick) {
        if (tick.value().isEmpty())
            continue;
        QCOMPARE(tick.value(), QString::number(int(tick.key())));
        const double width = metrics.horizontalAdvance(tick.value());
        const double centre = tick.key() * pitch;
        // Each number must start to the right of where the previous one ended. The starting value
        // of -1e9 lets the first one pass.
        QVERIFY2(centre - width / 2 > lastRight, qPrintable(tick.value()));
        lastRight = centre + width / 2;
        ++numbered;
    }
    // Keeps the overlap check from passing on an axis with hardly any numbers.
    QVERIFY(numbered >= 9);
}

void TestWaveTrainDemo::plotMapsKeysToMasses_data()
{
    QTest::addColumn<unsigned int>("n");
    QTest::addColumn<int>("firstMass");
    QTest::addColumn<int>("perSide");

    // 15 gives 16 points, 8 per side, so the left graph starts at mass 45 - 8 = 37. In the last
    // row 91 / 2 is cut to 45, the whole half, so no index runs past the chain.
    QTest::newRow("n 15") << 15u << 37 << 8;
    QTest::newRow("n 89") << 89u << 0 << 45;
    QTest::newRow("n 90") << 90u << 0 << 45;
}

void TestWaveTrainDemo::plotMapsKeysToMasses()
{
    QFETCH(unsigned int, n);
    QFETCH(int, firstMass);
    QFETCH(int, perSide);

    screen = std::make_unique<WaveTrainDemo>(nullptr, n);
    QCOMPARE(screen->plotCount, n + 1);
    // Each mass gets its own value, so a plotted value names its mass: for n 15, key 1 must show
    // 3700 and key 9 must show 4500.
    for (int i = 0; i < 90; ++i)
        screen->mainChain->masses[i]->displacement = 100 * i;
    // Called directly instead of through a tick, because a step of the chain would overwrite the
    // displacements just set.
    screen->time_slot();

    const QVector<PlotPoint> left = points(screen->ui->plot->graph(0));
    const QVector<PlotPoint> right = points(screen->ui->plot->graph(1));
    QCOMPARE(left.size(), perSide);
    QCOMPARE(right.size(), perSide);
    for (int j = 0; j < perSide; ++j) {
        QCOMPARE(left[j].key, double(j + 1));
        QCOMPARE(left[j].value, 100.0 * (firstMass + j));
        QCOMPARE(right[j].key, double(perSide + j + 1));
        QCOMPARE(right[j].value, 100.0 * (45 + j));
    }
}

void TestWaveTrainDemo::massSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");

    // The labels give the first mass over the second, to two significant digits. Position 1 makes
    // the second mass 2^0.75 = 1.68 times as heavy, and 1 / 1.68 = 0.59.
    const char *labels[] = {"0.5", "0.59", "0.71", "0.84", "1", "1.2", "1.4", "1.7", "2"};
    for (int position = 0; position <= 8; ++position)
        QTest::addRow("position %d", position) << position << massLabel(labels[position]);
}

void TestWaveTrainDemo::massSlider()
{
    QFETCH(int, position);
    QFETCH(QString, label);

    start();
    tick(*screen, 5);
    QSlider *slider = screen->ui->horizontalSlider;
    // A drag to where the handle already stands moves nothing; come from a neighbour.
    if (position == 4)
        drag(slider, 5);
    // Kept for its address only; the chain behind it must not be used once the drag has replaced
    // it.
    const Chain *before = screen->mainChain.get();
    drag(slider, position);

    // Each position changes the exponent by a quarter: 0 gives 0.1, 4 gives 0.05 and 8 gives
    // 0.025. The second mass falls as the slider goes up.
    const double m2 = std::pow(2, (8 - 2 * position) * 0.125) * 0.05;
    QCOMPARE(screen->m1, 0.05);
    QCOMPARE(screen->m2, m2);
    QCOMPARE(screen->ui->labelMassValue->text(), label);
    QVERIFY(screen->mainChain.get() != before);
    // std::cref lets the list hold both unique pointers by reference, since they cannot be copied.
    for (const auto &chain : {std::cref(screen->mainChain), std::cref(screen->restChain)}) {
        // 44 and 45 are the two masses next to the boundary; the slider changes the second half
        // only.
        QCOMPARE(chain.get()->masses[44]->mass, 0.05);
        QCOMPARE(chain.get()->masses[45]->mass, m2);
        QVERIFY(!chain.get()->timer->isActive());
    }
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), QStringLiteral("Старт"));

    // The plot shows the new chain before its first tick: masses 11 to 19 at keys 12 to 20.
    const QVector<PlotPoint> left = points(screen->ui->plot->graph(0));
    QCOMPARE(left.size(), 45);
    for (int j = 0; j < 45; ++j) {
        const double expected = j >= 11 && j <= 19 ? -A * std::sin((j - 11) * 0.6981317007977318) : 0.0;
        QCOMPARE(left[j].value, expected);
    }
    QVERIFY(allZero(screen->ui->plot->graph(1)));

    // The new chain's ticks reach the plot.
    start();
    tick(*screen);
    // Index 2 is mass 2 at key 3. On a new chain the step runs before the plot, so the first tick
    // already shows the moved train.
    QCOMPARE(points(screen->ui->plot->graph(0))[2].value, A * std::sin(2 * q));
}

void TestWaveTrainDemo::massSliderAtItsStartDoesNothing()
{
    const Chain *before = screen->mainChain.get();
    drag(screen->ui->horizontalSlider, 4);
    // A rebuild would have replaced the chain and filled the plot. The same pointer and an empty
    // graph show that neither happened.
    QCOMPARE(screen->mainChain.get(), before);
    QCOMPARE(screen->ui->labelMassValue->text(), massLabel("1"));
    QVERIFY(screen->ui->plot->graph(0)->data()->isEmpty());
}

void TestWaveTrainDemo::rebuildingLeaksNoItems()
{
    const int items = screen->scene->items().size();
    // Per chain: its group, 31 balls and 30 springs of a group and 16 bars each.
    QCOMPARE(items, 2 * (1 + 31 + 30 * 17));
    QSlider *slider = screen->ui->horizontalSlider;
    // Positions run from 0 to 8 and start over, so each one differs from the one before and each
    // drag rebuilds the chains. An item left by an old chain would raise the count.
    for (int round = 0; round < 20; ++round) {
        drag(slider, round % 9);
        QCOMPARE(screen->scene->items().size(), items);
    }
    for (QGraphicsItem *item : screen->scene->items())
        QVERIFY(!qgraphicsitem_cast<QGraphicsTextItem *>(item));
}

// Twice as heavy a second half: a third of the train comes back, two thirds go on.
void TestWaveTrainDemo::trainCrossesTheBoundary()
{
    drag(screen->ui->horizontalSlider, 0);
    start();
    // 74 ticks reach the switch. In the free phase the plot is drawn before the step, so 31 more
    // ticks are needed to show the state after 30 free steps.
    tick(*screen, 74 + 31);
    const WaveTrainChain *chain = waveTrain(screen->mainChain);
    QVERIFY(chain->freeTime > 0.3 - 1e-9);

    double left = 0;
    for (const PlotPoint &point : points(screen->ui->plot->graph(0)))
        left = std::max(left, std::abs(point.value));
    double right = 0;
    for (const PlotPoint &point : points(screen->ui->plot->graph(1)))
        right = std::max(right, std::abs(point.value));
    // A crest can fall between two masses. With ten masses per period the nearest one is at most
    // 18 degrees away and reaches cos 18 = 0.951 of the amplitude; with twenty it is 9 degrees and
    // 0.988. The lower bounds of 0.9 and 0.95 leave room for that.
    QVERIFY2(left > 0.9 * A / 3 && left <= A / 3, qPrintable(QString::number(left)));
    QVERIFY2(right > 0.95 * 2 * A / 3 && right <= 2 * A / 3, qPrintable(QString::number(right)));
}

void TestWaveTrainDemo::resetWhileRunning()
{
    start();
    // Here the real timer runs: QTRY_VERIFY keeps the event loop going until the chain has moved.
    QTRY_VERIFY(screen->mainChain->time > 0.05);
    QTest::mouseClick(screen->ui->resetButton, Qt::LeftButton);

    QVERIFY(!screen->running);
    QVERIFY(!screen->mainChain->timer->isActive());
    QCOMPARE(screen->ui->pushButtonPause->text(), QStringLiteral("Старт"));
    QCOMPARE(screen->mainChain->time, 0.0);
    // The reset redraws the plot itself, without waiting for a tick; otherwise the last running
    // state would still be there.
    QVERIFY(allZero(screen->ui->plot->graph(0)));
    QVERIFY(allZero(screen->ui->plot->graph(1)));

    // Start runs the train from mass 0 again.
    QTest::mouseClick(screen->ui->pushButtonPause, Qt::LeftButton);
    QVERIFY(screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Pause", "Пауза"));
    QVERIFY(screen->mainChain->timer->isActive());
    // Stops the real timer so that no timeout of its own adds to the single tick below, after
    // which the time must be exactly 0.01.
    screen->mainChain->setPaused(true);
    tick(*screen);
    QCOMPARE(screen->mainChain->time, 0.01);
    const QVector<PlotPoint> left = points(screen->ui->plot->graph(0));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(left[i].value, A * std::sin(i * q));
}

// After the switch the chain's step comes after the plot in each tick.
void TestWaveTrainDemo::resetAfterTheSwitchPlotsThePreviousTick()
{
    start();
    // 90 ticks are past the switch at 74. A reset before it keeps the step ahead of the plot, as
    // resetWhileRunning() shows.
    tick(*screen, 90);
    QVERIFY(waveTrain(screen->mainChain)->freeTime > 0);
    QTest::mouseClick(screen->ui->resetButton, Qt::LeftButton);
    start();

    tick(*screen);
    QCOMPARE(screen->mainChain->time, 0.01);
    QCOMPARE(waveTrain(screen->mainChain)->freeTime, 0.0);
    QCOMPARE(screen->mainChain->masses[2]->displacement, A * std::sin(2 * q));
    // The chain has stepped, yet the plot still shows the rest state of the reset, because it was
    // drawn first in this tick.
    QVERIFY(allZero(screen->ui->plot->graph(0)));
    tick(*screen);
    // The second tick plots what the first one computed, mass 2 at the phase of t = 0, before the
    // chain moves on.
    QCOMPARE(points(screen->ui->plot->graph(0))[2].value, A * std::sin(2 * q));
}

void TestWaveTrainDemo::keysResetTheChain_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("omega");

    QTest::newRow("plus") << int(Qt::Key_Plus) << 5.5;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 4.5;
    // The literal is the value the key sets, not a rounded check: QCOMPARE lets doubles differ by
    // about one part in 10^12, so further decimals in the screen's value would fail.
    QTest::newRow("band edge") << int(Qt::Key_M) << 15.4919;
}

void TestWaveTrainDemo::keysResetTheChain()
{
    QFETCH(int, key);
    QFETCH(double, omega);

    start();
    tick(*screen, 80);
    QTest::keyClick(screen.get(), Qt::Key(key));

    QCOMPARE(screen->omega, omega);
    // The key changes the screen's frequency, but the chain keeps its own and is merely restarted.
    QCOMPARE(screen->mainChain->omega, 30.0);
    QCOMPARE(screen->mainChain->time, 0.0);
    QCOMPARE(waveTrain(screen->mainChain)->freeTime, 0.0);
    QVERIFY(!screen->running);
    QVERIFY(!screen->mainChain->timer->isActive());
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
}

void TestWaveTrainDemo::speedButtonsChangeTheSharedStep()
{
    QTest::mouseClick(screen->ui->pushButtonFaster, Qt::LeftButton);
    QCOMPARE(Chain::timeStep(), 0.01 * double(1.4f));
    // By now the chain is in the free phase, so the next tick has to advance both clocks.
    tick(*screen, 80);
    const WaveTrainChain *chain = waveTrain(screen->mainChain);
    const double time = chain->time;
    const double freeTime = chain->freeTime;
    tick(*screen);
    QCOMPARE(chain->time - time, Chain::timeStep());
    QCOMPARE(chain->freeTime - freeTime, Chain::timeStep());
    // Undoes the change as well as testing the button: init() of the next test requires 0.01.
    QTest::mouseClick(screen->ui->pushButtonSlower, Qt::LeftButton);
    QCOMPARE(Chain::timeStep(), 0.01);
}

void TestWaveTrainDemo::backHides()
{
    start();
    QTest::mouseClick(screen->ui->back, Qt::LeftButton);
    QVERIFY(screen->isHidden());
    // Leaving the screen hides it without pausing, so the chain goes on running in the background.
    QVERIFY(screen->mainChain->timer->isActive());
}

// This screen places its chain view under its own plot, not where the shared layout does; a
// later resize must keep it there.
void TestWaveTrainDemo::resizeKeepsTheChainViewUnderThePlot()
{
    // The geometry read next is the reference for the whole test, so the window has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    const QRect plot = screen->ui->plot->geometry();
    const QRect view = screen->ui->graphicsView->geometry();
    QCOMPARE(view.y(), plot.y() + plot.height() + 30);

    screen->resize(1000, 650);
    // The window system may apply a resize later, so the size is polled before the layout is
    // checked.
    QTRY_COMPARE(screen->size(), QSize(1000, 650));
    // Only the width of the view follows the window. Its top and height, and the whole plot, keep
    // their earlier values.
    QCOMPARE(screen->ui->graphicsView->geometry(), QRect(0, view.y(), 1000, view.height()));
    QCOMPARE(screen->ui->plot->geometry(), plot);
}

QTEST_MAIN(TestWaveTrainDemo)
#include "tst_wavetraindemo.moc"
