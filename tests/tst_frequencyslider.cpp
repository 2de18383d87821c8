#include "app/fontsubstitution.h"
#include "dispersionmarker.h"
#include "mouseinput.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"
#include "sliderparts.h"

#include <QtTest>

#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <memory>

namespace {

enum class Kind { Uniform, TwoMass };

std::unique_ptr<DemoWidget> openScreen(Kind kind)
{
    if (kind == Kind::Uniform)
        return std::make_unique<MonoChainDemo>();
    return std::make_unique<DoubleChainDemo>();
}

// The marker graph of each screen's dispersion diagram.
QPointF shownMarker(const DemoWidget &screen, Kind kind)
{
    return drawnMarker(screen.ui->dispCurve->graph(kind == Kind::Uniform ? 1 : 2));
}

// A click in the groove of the vertical slider, halfway between the handle and the groove's
// end above or below it.
void clickGroove(QSlider *slider, bool above)
{
    const QRect groove = grooveRect(slider);
    const QRect handle = handleRect(slider);
    const int y = above ? (groove.top() + handle.top()) / 2 : (handle.bottom() + groove.bottom()) / 2;
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(handle.center().x(), y));
}

// One notch of the wheel over the handle.
void turnWheel(QSlider *slider, bool up)
{
    const QPointF at = handleRect(slider).center();
    QWheelEvent wheel(at, slider->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
}

using SliderAction = std::function<void(QSlider *)>;

SliderAction key(Qt::Key key)
{
    return [key](QSlider *slider) { QTest::keyClick(slider, key); };
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(SliderAction)

// The frequency slider retunes its screen on every move the user makes, not only on a drag;
// positions set by the screen itself retune nothing.
class TestFrequencySlider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyUserMoveRetunesAsADrag_data();
    void everyUserMoveRetunesAsADrag();
    void bandEdgesStayExact_data();
    void bandEdgesStayExact();
    void massSliderKeepsTheFrequency();
};

void TestFrequencySlider::initTestCase()
{
    installFontSubstitutions();
}

void TestFrequencySlider::everyUserMoveRetunesAsADrag_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<SliderAction>("action");

    const QVector<QPair<const char *, SliderAction>> actions = {
            {"groove above the handle", [](QSlider *slider) { clickGroove(slider, true); }},
            {"groove below the handle", [](QSlider *slider) { clickGroove(slider, false); }},
            {"wheel up", [](QSlider *slider) { turnWheel(slider, true); }},
            {"wheel down", [](QSlider *slider) { turnWheel(slider, false); }},
            {"up", key(Qt::Key_Up)},
            {"down", key(Qt::Key_Down)},
            {"page up", key(Qt::Key_PageUp)},
            {"page down", key(Qt::Key_PageDown)},
            {"home", key(Qt::Key_Home)},
            {"end", key(Qt::Key_End)},
    };
    for (const auto &[name, action] : actions) {
        QTest::addRow("uniform, %s", name) << Kind::Uniform << action;
        QTest::addRow("two-mass, %s", name) << Kind::TwoMass << action;
    }
}

// After the move, the chains, the marker and both value labels are what a drag of the handle
// to the same position leaves on a screen of its own.
void TestFrequencySlider::everyUserMoveRetunesAsADrag()
{
    QFETCH(Kind, kind);
    QFETCH(SliderAction, action);

    const auto moved = openScreen(kind);
    QSlider *slider = moved->ui->verticalSlider;
    const int start = slider->value();
    const Chain *before = moved->mainChain.get();
    action(slider);
    const int position = slider->value();
    QVERIFY(position != start);
    QCOMPARE(slider->sliderPosition(), position);

    const auto dragged = openScreen(kind);
    drag(dragged->ui->verticalSlider, position);

    QCOMPARE(moved->omega, dragged->omega);
    QCOMPARE(moved->mainChain->omega, dragged->mainChain->omega);
    QCOMPARE(moved->mainChain->time, dragged->mainChain->time);
    QCOMPARE(moved->restChain->omega, dragged->restChain->omega);
    QCOMPARE(moved->markerKeys, dragged->markerKeys);
    QCOMPARE(moved->markerValues, dragged->markerValues);
    QCOMPARE(shownMarker(*moved, kind), shownMarker(*dragged, kind));
    QCOMPARE(moved->ui->labelOmega->text(), dragged->ui->labelOmega->text());
    QCOMPARE(moved->ui->labelKValue->text(), dragged->ui->labelKValue->text());
    QCOMPARE(moved->running, false);
    if (kind == Kind::TwoMass)
        QVERIFY(moved->mainChain.get() != before);
}

void TestFrequencySlider::bandEdgesStayExact_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("omega");

    // k = 60 on both screens; the two-mass screen opens with masses 1 and 1.5.
    QTest::newRow("uniform band edge") << Kind::Uniform << "pushButtonMax" << 15.4919;
    QTest::newRow("top of the optical branch")
            << Kind::TwoMass << "pushButtonMaxOptical" << std::sqrt(2 * 60 * (1 + 1 / 1.5));
    QTest::newRow("bottom of the optical branch") << Kind::TwoMass << "pushButtonMinAcoustic" << std::sqrt(2 * 60.0);
    QTest::newRow("top of the acoustic branch") << Kind::TwoMass << "pushButtonMaxAcoustic" << std::sqrt(2 * 60 / 1.5);
}

// A band-edge button moves the slider to the position below its edge, and the frequency
// stays at the edge itself; a later step of the slider retunes from that position.
void TestFrequencySlider::bandEdgesStayExact()
{
    QFETCH(Kind, kind);
    QFETCH(QString, button);
    QFETCH(double, omega);

    const auto screen = openScreen(kind);
    QSlider *slider = screen->ui->verticalSlider;
    QTest::keyClick(slider, Qt::Key_Down);
    screen->findChild<QPushButton *>(button)->click();
    QCOMPARE(screen->omega, omega);
    QCOMPARE(screen->mainChain->omega, omega);
    const int edgePosition = slider->value();

    QTest::keyClick(slider, Qt::Key_Up);
    const auto dragged = openScreen(kind);
    drag(dragged->ui->verticalSlider, slider->value());
    QVERIFY(slider->value() != edgePosition);
    QCOMPARE(screen->mainChain->omega, dragged->mainChain->omega);
}

// The mass slider puts the frequency slider where the frequency stands on the new axis; the
// frequency itself stays.
void TestFrequencySlider::massSliderKeepsTheFrequency()
{
    DoubleChainDemo screen;
    const int frequencyPosition = screen.ui->verticalSlider->value();
    drag(screen.ui->horizontalSlider, 60);
    QVERIFY(screen.ui->verticalSlider->value() != frequencyPosition);
    QCOMPARE(screen.omega, 5.0);
    QCOMPARE(screen.mainChain->omega, 5.0);
}

QTEST_MAIN(TestFrequencySlider)

#include "tst_frequencyslider.moc"
