/*
 * Drives the uniform-chain screen through its slider, keys and buttons and compares the frequency,
 * the marker, the labels, the plots and both chains with values worked out here. Every test row
 * gets a fresh, stopped screen from init(), while the time step is shared by all chains in the
 * process, so a test that changes it must bring it back. The slider retunes both chains; the keys
 * and the band-edge button retune the main chain alone. The helpers below restate the dispersion
 * curve, from which most expected marker positions are taken.
 */
#include "app/fontsubstitution.h"
#include "deliverable.h"
#include "dispersionmarker.h"
#include "mouseinput.h"
#include "ownmethods.h"
#include "screenfixture.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"
#include "screentexts.h"
#include "tracerecorder.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double pi = 3.141592653589793;
// About 15.4919. Up to this frequency neighbouring masses differ in phase by 2 * asin(omega /
// bandEdge); above it the ratio exceeds 1 and asin has no real value, so the tests must branch
// before calling it.
const double bandEdge = 2 * std::sqrt(60.0);
constexpr double amplitude = 1500;
// Masses are indexed 0 to 17, two more than the sixteen that the displacement plot shows.
constexpr int massCount = 18;

double curveKey(int i)
{
    // Index 0 is key 0 and index 100 is key pi, so the curve has 101 points; index 21 gives
    // 0.659734.
    return i * pi / 100;
}

double curveValue(int i)
{
    return std::sin(0.5 * curveKey(i));
}

// The marker point as the dispersion diagram draws it.
QPointF shownMarker(const MonoChainDemo &screen)
{
    // Read from the graph and not from markerKeys, because the two can differ: after the plus key
    // the stored point is 23 while the drawn one is still 21.
    return drawnMarker(screen.ui->dispCurve->graph(1));
}

// Reaches the protected sub-tick positions that QCustomPlot computes on replot.
struct SubTicks : QCPAxis
{
    // Naming the protected member through the derived class satisfies the access rule, yet the
    // resulting pointer has the type of a QCPAxis member. It can therefore be applied to any axis,
    // and no SubTicks object is ever made.
    static QVector<double> of(const QCPAxis *axis) { return axis->*(&SubTicks::mSubTickVector); }
};

} // namespace

class TestMonoChainDemo : public QObject, private ScreenFixture<MonoChainDemo>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void slotTables();
    void visibleWidgets();
    void dispersionDiagram();
    void displacementPlotAxes();

    void sliderDrag_data();
    void sliderDrag();
    void sliderDragOnRunningScreen();

    void pauseToggles_data();
    void pauseToggles();
    void plusKey_data();
    void plusKey();
    void plusKeyPausesRunningScreen();
    void minusKey_data();
    void minusKey();
    void minusKeyStopsAtZero();
    void minusKeyBelowZero();
    void bandEdgeControls_data();
    void bandEdgeControls();
    void otherKeysDoNothing_data();
    void otherKeysDoNothing();

    void timeSlotPlotsTheFirstSixteenMasses();
    void backHidesAndKeepsRunning();
    void resizeMovesOnlyTheChainView();
    void speedIsSharedByOpenScreens();
    void speedButtonsStopAtTheirBound_data();
    void speedButtonsStopAtTheirBound();
};

void TestMonoChainDemo::initTestCase()
{
    // Runs once, before init() opens the first screen, so that every screen is built with the
    // substitutions in place.
    installFontSubstitutions();
}

void TestMonoChainDemo::init()
{
    // The step outlives the screens, so a test that leaves it changed is caught here, at the start
    // of the next one, before that test's own expectations go astray.
    QCOMPARE(Chain::timeStep(), 0.01);
    openScreen();
}

void TestMonoChainDemo::cleanup()
{
    closeScreen();
}

void TestMonoChainDemo::construction()
{
    // The recorder surrounds the constructor alone; stopping it straight afterwards keeps later
    // messages out of the exact lists below.
    TraceRecorder recorder;
    MonoChainDemo fresh;
    recorder.stop();

    const QVector<Trace> traces = recorder.debug();
    QCOMPARE(messagesOf(traces), QStringList({"15", "3.14159 k1", "0.659734 0.323917"}));
    QCOMPARE(sourcesOf(traces), QStringList({"demowidget", "monochaindemo", "monochaindemo"}));
    QCOMPARE(functionsOf(traces), QStringList({"DemoWidget::DemoWidget(QWidget*, unsigned int)",
                                               "MonoChainDemo::MonoChainDemo(QWidget*)",
                                               "MonoChainDemo::MonoChainDemo(QWidget*)"}));

    QVERIFY(fresh.isFullScreen());
    QCOMPARE(fresh.size(), QSize(800, 600));
    QCOMPARE(fresh.omega, 5.0);
    QCOMPARE(fresh.plotCount, 16u);

    // The braces make a vector of one element; parentheses would take the number as a size. Point
    // 21 fits the opening frequency because 5 / 15.4919 = 0.3227 and its curve value is 0.3239.
    QCOMPARE(fresh.markerKeys, QVector<double>{curveKey(21)});
    QCOMPARE(fresh.markerValues, QVector<double>{curveValue(21)});
    QVERIFY(qAbs(fresh.markerKeys[0] - 0.659734) < 1e-6);
    QVERIFY(qAbs(fresh.markerValues[0] - 0.323917) < 1e-6);
    QCOMPARE(shownMarker(fresh), QPointF(curveKey(21), curveValue(21)));

    QCOMPARE(fresh.ui->labelOmega->text(), omegaLabel("0.32"));
    // The opening text has three blanks before the equals sign; after a drag the label is expected
    // without them.
    QCOMPARE(fresh.ui->labelKValue->text(), plainLabel("   = 0.66"));
    // Position 29 stands for 5.1 when dragged, not for the opening 5.0. The slider has no position
    // for 5.0, so its handle and the frequency agree only roughly until the first drag.
    QCOMPARE(fresh.ui->verticalSlider->value(), 29);

    QVERIFY(!fresh.running);
    QCOMPARE(fresh.ui->pushButtonPause->text(), uiText("Start", "Старт"));
    for (Chain *chain : {fresh.mainChain.get(), fresh.restChain.get()}) {
        QVERIFY(chain->timer);
        QVERIFY(!chain->timer->isActive());
        QCOMPARE(chain->time, 0.0);
        QCOMPARE(chain->omega, 5.0);
        // A new chain is at rest everywhere, even where a drag to the same frequency range would
        // show a displaced wave.
        for (const auto &mass : chain->masses)
            QCOMPARE(mass->displacement, 0.0);
    }
    QVERIFY(fresh.ui->plot->graph(0)->data()->isEmpty());
    QVERIFY(fresh.ui->plot->graph(1)->data()->isEmpty());
}

// The by-name connections and the screens' explicit ones rely on these tables.
void TestMonoChainDemo::slotTables()
{
    // Qt connects slots named on_<object>_<signal> when the form is set up, and a renamed slot or
    // widget breaks that link without a compile error. The comparison covers signatures and order
    // as well as names.
    QCOMPARE(ownMethods(DemoWidget::staticMetaObject),
             QStringList({"rateUp()", "rateDown()", "back()", "time_slot()", "on_pushButtonFaster_clicked()",
                          "on_pushButtonSlower_clicked()", "on_plot_destroyed()", "on_pushButtonPause_clicked()",
                          "on_pushButtonMax_clicked()"}));
    QCOMPARE(ownMethods(MonoChainDemo::staticMetaObject),
             QStringList({"rateChanged()", "on_verticalSlider_sliderMoved(int)"}));
}

void TestMonoChainDemo::visibleWidgets()
{
    const QStringList visible{"labelNameWindow", "plot", "dispCurve", "graphicsView", "back",
                              "pushButtonPause", "pushButtonSlower", "pushButtonFaster", "pushButtonMax",
                              "verticalSlider", "labelOmega", "labelKValue", "labelW0", "labelChastota"};
    // Direct children only, since the plots and the graphics view may bring inner widgets of their
    // own that the form does not name.
    const auto widgets = screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(widgets.size(), 29);
    // The equality works both ways: a listed widget that is hidden fails, and so does an unlisted
    // one that shows. With 14 names listed, 15 of the 29 have to be hidden.
    for (QWidget *widget : widgets)
        QVERIFY2(widget->isVisible() == visible.contains(widget->objectName()), qPrintable(widget->objectName()));

    const QPixmap formula = screen->ui->labelW0->pixmap(Qt::ReturnByValue);
    QVERIFY(!formula.isNull());
    // QPixmap has no equality operator, so the pictures are compared as images.
    QCOMPARE(formula.toImage(), QPixmap(":/images/omega1.png").toImage());
}

void TestMonoChainDemo::dispersionDiagram()
{
    QCustomPlot *diagram = screen->ui->dispCurve;
    QCOMPARE(diagram->graphCount(), 2);

    const auto curve = diagram->graph(0)->data();
    QCOMPARE(curve->size(), 101);
    int i = 0;
    for (auto point = curve->constBegin(); point != curve->constEnd(); ++point, ++i) {
        QCOMPARE(point->key, curveKey(i));
        QCOMPARE(point->value, curveValue(i));
    }
    QCOMPARE(diagram->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(diagram->graph(0)->pen().widthF(), 2.0);

    QCPGraph *marker = diagram->graph(1);
    verifyMarkerStyle(marker);

    QCOMPARE(diagram->xAxis->range(), QCPRange(0, pi));
    // The range ends at 1.1 so that the marker still fits at the top slider position, where 17 /
    // 15.4919 is about 1.097.
    QCOMPARE(diagram->yAxis->range(), QCPRange(0, 1.1));
    QCOMPARE(diagram->xAxis->label(),
             uiText("Phase shift of neighboring masses: kh       ", "Сдвиг фазы соседних масс: kh       "));
    QCOMPARE(diagram->yAxis->label(), QStringLiteral(" \n\n\n"));

    // QCustomPlot fills the tick vectors during a replot; reading them earlier would give old or
    // empty ones.
    diagram->replot();
    QCOMPARE(diagram->xAxis->tickVector(), QVector<double>({0, pi / 2, pi}));
    QCOMPARE(diagram->xAxis->tickVectorLabels(), QVector<QString>({"0", "0.5π", "π"}));
    const QVector<double> subTicks = SubTicks::of(diagram->xAxis);
    QCOMPARE(subTicks.size(), 8);
    // Four sub-ticks lie in each half: 0.1 to 0.4 pi, then 0.6 to 0.9 pi. The jump from j + 1 to j
    // + 6 skips 0.5 pi, which is a labelled tick.
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(subTicks[j], (j + 1) * pi / 10);
        QCOMPARE(subTicks[j + 4], (j + 6) * pi / 10);
    }
    QCOMPARE(diagram->yAxis->tickVector(), QVector<double>({0, 1}));
    QCOMPARE(diagram->yAxis->tickVectorLabels(), QVector<QString>({"", "ωₒ"}));
}

void TestMonoChainDemo::displacementPlotAxes()
{
    QCustomPlot *plot = screen->ui->plot;
    QCOMPARE(plot->xAxis->range(), QCPRange(0, 16));
    QCOMPARE(plot->yAxis->range(), QCPRange(-5000, 5000));
    QCOMPARE(plot->xAxis->label(), uiText("Mass number", "Номер массы"));
    QCOMPARE(plot->yAxis->label(), uiText("Coordinate", "Смещение"));

    plot->replot();
    QVector<double> numbers;
    QVector<QString> texts;
    for (int i = 1; i <= 16; ++i) {
        numbers << i;
        texts << QString::number(i);
    }
    QCOMPARE(plot->xAxis->tickVector(), numbers);
    QCOMPARE(plot->xAxis->tickVectorLabels(), texts);
    QVERIFY(SubTicks::of(plot->xAxis).isEmpty());

    // The displacement axis shows neither ticks nor numbers, only its grid.
    QVERIFY(!plot->yAxis->ticks());
    QVERIFY(!plot->yAxis->tickLabels());
    QVERIFY(plot->yAxis->grid()->visible());
    // The grid lines stand at the tick positions, so the vector matters even with ticks and
    // numbers switched off. Its spacing of 1500 is the amplitude of the wave.
    QCOMPARE(plot->yAxis->tickVector(), QVector<double>({-4500, -3000, -1500, 0, 1500, 3000, 4500}));
}

void TestMonoChainDemo::sliderDrag_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("omega");
    QTest::addColumn<int>("markerPoint"); // -1: above the band, over the curve's end
    QTest::addColumn<QString>("omegaText");
    QTest::addColumn<QString>("phaseText");

    // The frequency is 0.17 * (position + 1), so position 28 gives 0.17 * 29 = 4.93; position 5
    // would give 1.02 and is set to 1.0. The first text is omega / bandEdge and the second the
    // marker's key, both to two decimals.
    QTest::newRow("0") << 0 << 0.17 << 1 << "0.01" << "0.03";
    QTest::newRow("4") << 4 << 0.85 << 4 << "0.05" << "0.13";
    QTest::newRow("5 snaps to 1") << 5 << 1.0 << 4 << "0.06" << "0.13";
    QTest::newRow("6") << 6 << 1.19 << 5 << "0.08" << "0.16";
    QTest::newRow("28") << 28 << 4.93 << 21 << "0.32" << "0.66";
    // The marker takes the highest curve point within reach, not the nearest: 5.1 / 15.4919 =
    // 0.3292 lies closer to point 21 (0.3239), yet point 22 (0.3387) is chosen.
    QTest::newRow("29") << 29 << 5.1 << 22 << "0.33" << "0.69";
    QTest::newRow("50") << 50 << 8.67 << 38 << "0.56" << "1.19";
    QTest::newRow("89 last point within reach") << 89 << 15.3 << 96 << "0.99" << "3.02";
    QTest::newRow("90 just below the edge") << 90 << 15.47 << 100 << "1.00" << "3.14";
    // Above the edge the marker leaves the curve and stands at phase pi at the height omega /
    // bandEdge, here 15.64 / 15.4919 = 1.0096.
    QTest::newRow("91 above the edge") << 91 << 15.64 << -1 << "1.01" << "3.14";
    QTest::newRow("99") << 99 << 17.0 << -1 << "1.10" << "3.14";
}

void TestMonoChainDemo::sliderDrag()
{
    QFETCH(int, position);
    QFETCH(double, omega);
    QFETCH(int, markerPoint);
    QFETCH(QString, omegaText);
    QFETCH(QString, phaseText);

    QSlider *slider = screen->ui->verticalSlider;
    // A drag to where the handle already stands moves nothing; come from a neighbour.
    if (slider->value() == position)
        drag(slider, position - 1);
    drag(slider, position);

    QCOMPARE(slider->value(), position);
    QCOMPARE(screen->omega, omega);
    const QPointF marker = markerPoint < 0 ? QPointF(pi, omega / bandEdge)
                                           : QPointF(curveKey(markerPoint), curveValue(markerPoint));
    QCOMPARE(QPointF(screen->markerKeys[0], screen->markerValues[0]), marker);
    QCOMPARE(shownMarker(*screen), marker);
    QCOMPARE(screen->ui->labelOmega->text(), omegaLabel(omegaText));
    QCOMPARE(screen->ui->labelKValue->text(), plainLabel("= " + phaseText));

    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    // A drag on a stopped screen retunes the chains but plots nothing; points appear with the
    // first tick.
    QVERIFY(screen->ui->plot->graph(0)->data()->isEmpty());

    // Both chains restart at the new frequency: Melquon shows time 0, Dravik the chain at rest.
    const bool inBand = omega < bandEdge;
    // The chain uses the exact phase shift, not the marker's curve point. For 8.67 it is 2 *
    // asin(0.5596) = 1.188, whereas the label shows the marker's 1.19. Above the band the zero is
    // a placeholder, since the expected displacement is 0 there anyway.
    const double phaseStep = inBand ? 2 * std::asin(omega / bandEdge) : 0;
    for (Chain *chain : {screen->mainChain.get(), screen->restChain.get()}) {
        QVERIFY(!chain->timer->isActive());
        QCOMPARE(chain->omega, omega);
        // Where the wave is shown at once, the clock already stands one step on although the
        // displacements are those of time 0. Where the chain rests, the clock is still at 0.
        QCOMPARE(chain->time, Deliverable::pick(Chain::timeStep(), 0.0));
        for (int i = 0; i < massCount; ++i) {
            // At 8.67, mass 0 stands at the full 1500 and mass 1 at 1500 * cos(1.188), about 560.
            const double expected = Deliverable::isDravik || !inBand ? 0.0 : amplitude * std::cos(phaseStep * i);
            QVERIFY2(qAbs(chain->masses[i]->displacement - expected) < 1e-6, qPrintable(QString::number(i)));
        }
        // The picture scales displacements by 1/100, so the amplitude moves a ball 15 pixels from
        // its rest position. Mass 0 is left out of this check.
        for (int i = 1; i <= 17; ++i) {
            const MassItem &mass = *chain->masses[i];
            QCOMPARE(mass.pixmapItem->x(), mass.restX + mass.displacement / 100);
        }
    }
}

void TestMonoChainDemo::sliderDragOnRunningScreen()
{
    QSlider *slider = screen->ui->verticalSlider;
    drag(slider, 28);
    start();
    // The graph fills on the first timer tick, so the event loop has to run until then.
    QVERIFY(QTest::qWaitFor([this] { return !screen->ui->plot->graph(0)->data()->isEmpty(); }));
    const auto lastTick = screen->ui->plot->graph(0)->data();
    // The values are copied out because the pointer refers to the plot's own container, whose
    // contents a later tick or drag could replace under the test.
    QVector<double> plotted;
    for (const auto &point : *lastTick)
        plotted << point.value;

    drag(slider, 29);

    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QVERIFY(!screen->mainChain->timer->isActive());
    QCOMPARE(shownMarker(*screen), QPointF(curveKey(22), curveValue(22)));
    QVector<double> kept;
    for (const auto &point : *screen->ui->plot->graph(0)->data())
        kept << point.value;
    // The drag stops the motion and moves the marker, but the last plotted tick stays on the
    // diagram.
    QCOMPARE(kept, plotted);
}

void TestMonoChainDemo::pauseToggles_data()
{
    QTest::addColumn<int>("key"); // 0: the pause button
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("button") << 0 << QString() << 0;
    QTest::newRow("p") << int(Qt::Key_P) << "p" << int(Qt::NoModifier);
    QTest::newRow("Shift+P") << int(Qt::Key_P) << "P" << int(Qt::ShiftModifier);
    // The text and the modifiers are given separately, so a capital letter without Shift can be
    // sent, as caps lock would produce it.
    QTest::newRow("P with caps lock") << int(Qt::Key_P) << "P" << int(Qt::NoModifier);
}

void TestMonoChainDemo::pauseToggles()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);

    const auto toggle = [&] {
        if (key == 0)
            QTest::mouseClick(screen->ui->pushButtonPause, Qt::LeftButton);
        else
            QTest::sendKeyEvent(QTest::Click, screen.get(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    };

    toggle();
    QVERIFY(screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Pause", "Пауза"));
    QVERIFY(screen->mainChain->timer->isActive());
    // A period of 40 ms makes 25 ticks a second. Only the main chain is animated; the timer of the
    // other one stays off.
    QCOMPARE(screen->mainChain->timer->interval(), 40);
    QVERIFY(!screen->restChain->timer->isActive());

    toggle();
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QVERIFY(!screen->mainChain->timer->isActive());
}

void TestMonoChainDemo::plusKey_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("main keyboard") << int(Qt::ShiftModifier);
    QTest::newRow("keypad") << int(Qt::KeypadModifier);
}

// The keys retune the animated chain only and leave slider, phase label and marker graph as they were.
void TestMonoChainDemo::plusKey()
{
    QFETCH(int, modifiers);
    const QString phaseText = screen->ui->labelKValue->text();

    QTest::sendKeyEvent(QTest::Click, screen.get(), Qt::Key_Plus, "+", Qt::KeyboardModifiers(modifiers));

    // One press adds 0.5, and 5.5 / 15.4919 = 0.355023 is shown with six digits, unlike the two
    // decimals after a drag.
    QCOMPARE(screen->omega, 5.5);
    QCOMPARE(screen->ui->labelOmega->text(), plainLabel("0.355023"));
    // The stored marker moves to point 23 although the graph still draws point 21, so a test of
    // the keys has to look at both.
    QCOMPARE(screen->markerKeys[0], curveKey(23));
    QCOMPARE(screen->markerValues[0], curveValue(23));
    QCOMPARE(shownMarker(*screen), QPointF(curveKey(21), curveValue(21)));
    QCOMPARE(screen->ui->labelKValue->text(), phaseText);
    QCOMPARE(screen->ui->verticalSlider->value(), 29);

    QCOMPARE(screen->mainChain->omega, 5.5);
    QCOMPARE(screen->mainChain->time, Deliverable::pick(Chain::timeStep(), 0.0));
    QCOMPARE(screen->restChain->omega, 5.0);
    QCOMPARE(screen->restChain->time, 0.0);
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
}

void TestMonoChainDemo::plusKeyPausesRunningScreen()
{
    start();
    QTest::keyClick(screen.get(), '+');
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QVERIFY(!screen->mainChain->timer->isActive());
    // Retuning restarts the clock as well as stopping the timer: whatever time the running chain
    // had reached is gone.
    QCOMPARE(screen->mainChain->time, Deliverable::pick(Chain::timeStep(), 0.0));
}

void TestMonoChainDemo::minusKey_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("omega");
    QTest::addColumn<QString>("omegaText");
    QTest::addColumn<int>("markerPoint");

    // Four presses give 5 - 4 * 0.5 = 3, and 3 / 15.4919 = 0.193649; point 12, with 0.187381, is
    // the curve point nearest to it.
    QTest::newRow("four") << 4 << 3.0 << "0.193649" << 12;
    QTest::newRow("ten") << 10 << 0.0 << "0" << 0;
}

void TestMonoChainDemo::minusKey()
{
    QFETCH(int, presses);
    QFETCH(double, omega);
    QFETCH(QString, omegaText);
    QFETCH(int, markerPoint);

    for (int i = 0; i < presses; ++i)
        QTest::keyClick(screen.get(), '-');

    // Steps of 0.5 are exact in binary, so the plain comparison holds, including the one with zero
    // after ten presses.
    QVERIFY(screen->omega == omega);
    QCOMPARE(screen->mainChain->omega, omega);
    QCOMPARE(screen->ui->labelOmega->text(), plainLabel(omegaText));
    QCOMPARE(screen->markerKeys[0], curveKey(markerPoint));
    QCOMPARE(screen->markerValues[0], curveValue(markerPoint));
    QCOMPARE(screen->ui->verticalSlider->value(), 29);
    QCOMPARE(screen->restChain->omega, 5.0);
    QVERIFY(!screen->running);
}

void TestMonoChainDemo::minusKeyStopsAtZero()
{
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(screen.get(), '-');
    QVERIFY(screen->omega == 0.0);
    // The screen runs before the extra press because retuning would stop it. That running, the
    // timer and the clock all stay as they were proves that at zero the key does nothing at all,
    // not just that the frequency stays.
    start();
    const double chainTime = screen->mainChain->time;
    const QString omegaText = screen->ui->labelOmega->text();

    QTest::keyClick(screen.get(), '-');

    QVERIFY(screen->omega == 0.0);
    QCOMPARE(screen->ui->labelOmega->text(), omegaText);
    QCOMPARE(QPointF(screen->markerKeys[0], screen->markerValues[0]), QPointF(0, 0));
    QVERIFY(screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Pause", "Пауза"));
    QVERIFY(screen->mainChain->timer->isActive());
    QCOMPARE(screen->mainChain->time, chainTime);
}

void TestMonoChainDemo::minusKeyBelowZero()
{
    drag(screen->ui->verticalSlider, 0);
    QCOMPARE(screen->omega, 0.17);

    QTest::keyClick(screen.get(), '-');
    // The key looks at the frequency before subtracting. From 0.17 one press is therefore accepted
    // and lands on -0.33, whose ratio to the band edge is -0.0213014; the second finds a value
    // that is not above zero and is ignored.
    QCOMPARE(screen->omega, 0.17 - 0.5);
    QCOMPARE(screen->mainChain->omega, 0.17 - 0.5);
    QCOMPARE(screen->ui->labelOmega->text(), plainLabel("-0.0213014"));
    // No curve point lies within reach of a negative frequency: the marker stays on point 1.
    QCOMPARE(QPointF(screen->markerKeys[0], screen->markerValues[0]), QPointF(curveKey(1), curveValue(1)));

    QTest::keyClick(screen.get(), '-');
    QCOMPARE(screen->omega, 0.17 - 0.5);
    QCOMPARE(screen->ui->labelOmega->text(), plainLabel("-0.0213014"));
}

void TestMonoChainDemo::bandEdgeControls_data()
{
    QTest::addColumn<int>("key"); // 0: the band-edge button
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("button") << 0 << QString() << 0;
    QTest::newRow("m") << int(Qt::Key_M) << "m" << int(Qt::NoModifier);
    QTest::newRow("Shift+M") << int(Qt::Key_M) << "M" << int(Qt::ShiftModifier);
}

void TestMonoChainDemo::bandEdgeControls()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);

    // Started first, so that the checks at the end show the control stopping a running screen.
    start();
    if (key == 0)
        QTest::mouseClick(screen->ui->pushButtonMax, Qt::LeftButton);
    else
        QTest::sendKeyEvent(QTest::Click, screen.get(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    // The control sets the rounded 15.4919, slightly below bandEdge, which keeps the wave inside
    // the band. QCOMPARE's relative tolerance of 1e-12 tells the two apart.
    QCOMPARE(screen->omega, 15.4919);
    QCOMPARE(screen->mainChain->omega, 15.4919);
    QCOMPARE(screen->restChain->omega, 5.0);
    const QPointF edge(curveKey(100), curveValue(100));
    QCOMPARE(QPointF(screen->markerKeys[0], screen->markerValues[0]), edge);
    QCOMPARE(shownMarker(*screen), edge);
    // Position 90 would mean 15.47 if dragged. A value set by the program does not emit
    // sliderMoved() while the handle is not held, so the frequency is not overwritten by the
    // slider's own.
    QCOMPARE(screen->ui->verticalSlider->value(), 90);
    QCOMPARE(screen->ui->labelOmega->text(), plainLabel("ω = ωₒ"));
    QCOMPARE(screen->ui->labelKValue->text(), plainLabel("= 3.14"));
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QVERIFY(!screen->mainChain->timer->isActive());
}

void TestMonoChainDemo::otherKeysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("a") << int(Qt::Key_A) << "a";
    // On many keyboards this is the plus key without Shift; it must not retune. The arrow, space
    // and return keys are sent to the screen itself, where they must not act on the slider or a
    // button.
    QTest::newRow("=") << int(Qt::Key_Equal) << "=";
    QTest::newRow("space") << int(Qt::Key_Space) << " ";
    QTest::newRow("up") << int(Qt::Key_Up) << QString();
    QTest::newRow("return") << int(Qt::Key_Return) << "\r";
}

void TestMonoChainDemo::otherKeysDoNothing()
{
    QFETCH(int, key);
    QFETCH(QString, text);

    const QString omegaText = screen->ui->labelOmega->text();
    const QString phaseText = screen->ui->labelKValue->text();
    QTest::sendKeyEvent(QTest::Click, screen.get(), Qt::Key(key), text, Qt::NoModifier);

    QCOMPARE(screen->omega, 5.0);
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QCOMPARE(screen->ui->labelOmega->text(), omegaText);
    QCOMPARE(screen->ui->labelKValue->text(), phaseText);
    QCOMPARE(screen->ui->verticalSlider->value(), 29);
    QCOMPARE(QPointF(screen->markerKeys[0], screen->markerValues[0]), QPointF(curveKey(21), curveValue(21)));
}

void TestMonoChainDemo::timeSlotPlotsTheFirstSixteenMasses()
{
    start();
    QVERIFY(QTest::qWaitFor([this] { return !screen->ui->plot->graph(0)->data()->isEmpty(); }));
    // Pausing after the first tick keeps the chain still while its masses are compared with the
    // points.
    QTest::mouseClick(screen->ui->pushButtonPause, Qt::LeftButton);

    // The chain moves before the plot copies it: the points are the chain's present state.
    const auto points = screen->ui->plot->graph(0)->data();
    QCOMPARE(points->size(), 16);
    int i = 0;
    for (auto point = points->constBegin(); point != points->constEnd(); ++point, ++i) {
        QCOMPARE(point->key, double(i));
        QCOMPARE(point->value, screen->mainChain->masses[i]->displacement);
    }
    // Guards the loop above: with every mass at rest, a plot of zeros would have matched too.
    QVERIFY(screen->mainChain->masses[0]->displacement != 0.0);
    QVERIFY(screen->ui->plot->graph(1)->data()->isEmpty());

    // Moving the chain by hand and calling the slot shows that the slot copies whatever state it
    // finds, without waiting for the timer. Index 15 is the last mass plotted.
    screen->mainChain->nextState();
    screen->time_slot();
    QCOMPARE(screen->ui->plot->graph(0)->data()->at(15)->value, screen->mainChain->masses[15]->displacement);
}

void TestMonoChainDemo::backHidesAndKeepsRunning()
{
    start();
    // Going back hides the screen without closing it, so the chain goes on ticking unseen and the
    // screen would return still running.
    QTest::mouseClick(screen->ui->back, Qt::LeftButton);
    QVERIFY(screen->isHidden());
    QVERIFY(screen->running);
    QVERIFY(screen->mainChain->timer->isActive());
}

// A later resize (a change of resolution) keeps the chain view under the plot, as wide as the
// window, so that it never lies over the bottom row of buttons.
void TestMonoChainDemo::resizeMovesOnlyTheChainView()
{
    // The window system may still resize the window while it is being shown; waiting keeps that
    // out of the recorded geometry.
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QHash<QString, QRect> before;
    for (QWidget *widget : screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        before.insert(widget->objectName(), widget->geometry());

    screen->resize(1000, 650);
    QTRY_COMPARE(screen->size(), QSize(1000, 650));

    QCOMPARE(screen->ui->graphicsView->geometry(), QRect(0, before["graphicsView"].y(), 1000, 70));
    for (QWidget *widget : screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget != screen->ui->graphicsView)
            QVERIFY2(widget->geometry() == before[widget->objectName()], qPrintable(widget->objectName()));
    }
    for (QPushButton *button : {screen->ui->pushButtonPause, screen->ui->pushButtonSlower,
                                screen->ui->pushButtonFaster})
        QCOMPARE(screen->childAt(button->geometry().center()), static_cast<QWidget *>(button));
}

void TestMonoChainDemo::speedIsSharedByOpenScreens()
{
    MonoChainDemo other;
    const double step = Chain::timeStep();
    // It has to be a float: 1.4f widened to double differs from 1.4 by about 2e-8, far more than
    // QCOMPARE allows.
    const float factor = 1.4f;

    QTest::mouseClick(screen->ui->pushButtonFaster, Qt::LeftButton);
    QCOMPARE(Chain::timeStep(), step * double(factor));
    const double before = other.mainChain->time;
    // The other screen was never clicked, yet its chain advances by the new step, because each
    // step reads the shared value.
    other.mainChain->nextState();
    QCOMPARE(other.mainChain->time - before, step * double(factor));
    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));

    QTest::mouseClick(other.ui->pushButtonSlower, Qt::LeftButton);
    // Exact equality on purpose: one press each way must give the very same number, so that
    // alternating presses cannot drift. The four clicks cancel out and hand the next test the step
    // it expects.
    QVERIFY(Chain::timeStep() == step);
    QTest::mouseClick(other.ui->pushButtonSlower, Qt::LeftButton);
    QCOMPARE(Chain::timeStep(), step / double(factor));
    QTest::mouseClick(screen->ui->pushButtonFaster, Qt::LeftButton);
    QVERIFY(Chain::timeStep() == step);
}

void TestMonoChainDemo::speedButtonsStopAtTheirBound_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("opposite");
    QTest::newRow("faster") << "pushButtonFaster" << "pushButtonSlower";
    QTest::newRow("slower") << "pushButtonSlower" << "pushButtonFaster";
}

void TestMonoChainDemo::speedButtonsStopAtTheirBound()
{
    QFETCH(QString, pressed);
    QFETCH(QString, opposite);

    const auto press = [this](const QString &button) {
        QTest::mouseClick(screen->findChild<QPushButton *>(button), Qt::LeftButton);
    };
    int presses = 0;
    // Starting from -1, which no step equals, lets the first press happen. The loop ends with the
    // press that changes nothing, and that press is counted too, hence the decrement after it.
    for (double before = -1; Chain::timeStep() != before; ++presses) {
        before = Chain::timeStep();
        press(pressed);
    }
    --presses;
    // 41 presses multiply or divide the step by 1.4 to the power 41, about 980,000; the next press
    // in the same direction has no effect.
    QCOMPARE(presses, 41);
    // Further presses at the bound must neither move the step nor be remembered, otherwise the way
    // back below would take more than 41.
    for (int extra = 0; extra < 100; ++extra)
        press(pressed);
    const double step = Chain::timeStep();
    QVERIFY(std::isfinite(step));
    QVERIFY(step >= Chain::smallestTimeStep && step <= Chain::largestTimeStep);

    start();
    for (int tick = 0; tick < 3; ++tick) {
        const double before = screen->mainChain->time;
        // The clock has to move on at every tick even with the smallest step, and displacements
        // have to stay finite with the largest.
        QVERIFY(QTest::qWaitFor([&] { return screen->mainChain->time != before; }));
        QVERIFY(screen->mainChain->time > before);
        for (const auto &mass : screen->mainChain->masses)
            QVERIFY(std::isfinite(mass->displacement));
        for (const auto &point : *screen->ui->plot->graph(0)->data())
            QVERIFY(std::isfinite(point.value));
    }

    press(opposite);
    QVERIFY(Chain::timeStep() != step);
    // Starts at 1 because one opposite press has already been made. The many multiplications and
    // divisions may leave rounding errors, so the return is checked to 1e-12, the relative
    // tolerance that init() applies through QCOMPARE.
    for (int back = 1; back < presses; ++back)
        press(opposite);
    QVERIFY(std::abs(Chain::timeStep() / Chain::initialTimeStep - 1) < 1e-12);
}

QTEST_MAIN(TestMonoChainDemo)
#include "tst_monochaindemo.moc"
