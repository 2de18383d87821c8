#include "app/fontsubstitution.h"
#include "screens/doublechaindemo.h"
#include "screens/ui_demowidget.h"
#include "tracerecorder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QtTest>

#include <cmath>

namespace {

// Between two inputs the event loop runs the scene's queued polish of the items just added.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void drag(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
    settle();
}

bool finite(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// The first thing that is not a finite number, or an empty text.
QString firstNonFinite(const DoubleChainDemo &screen)
{
    for (const Chain *chain : {screen.mainChain.get(), screen.restChain.get()}) {
        const QString which = chain == screen.mainChain.get() ? QStringLiteral("animated") : QStringLiteral("still");
        for (int i = 0; i < chain->count; ++i) {
            if (!std::isfinite(chain->masses[i]->displacement))
                return QStringLiteral("%1 chain, mass %2: %3").arg(which).arg(i).arg(chain->masses[i]->displacement);
        }
    }
    for (const QGraphicsItem *item : screen.scene->items()) {
        if (!finite(item->pos()) || !std::isfinite(item->rotation()) || !finite(item->scenePos()))
            return QStringLiteral("item at (%1, %2) turned %3").arg(item->x()).arg(item->y()).arg(item->rotation());
    }
    if (!std::isfinite(screen.markerKeys[0]) || !std::isfinite(screen.markerValues[0]))
        return QStringLiteral("marker (%1, %2)").arg(screen.markerKeys[0]).arg(screen.markerValues[0]);
    return QString();
}

} // namespace

// Every input that the user can reach on the two-mass screen keeps every displacement,
// marker value and drawn item a finite number.
class TestDoubleChainSweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyReachableInputStaysFinite();

private:
    // Checks the state the input left and the state of the animated chain's next tick.
    bool check(DoubleChainDemo &screen, const QString &input);
};

void TestDoubleChainSweep::initTestCase()
{
    installFontSubstitutions();
    qInstallMessageHandler(dropTrace);
}

bool TestDoubleChainSweep::check(DoubleChainDemo &screen, const QString &input)
{
    settle();
    for (const char *when : {"after", "a tick after"}) {
        const QString fault = firstNonFinite(screen);
        if (!fault.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("%1 %2: %3").arg(when, input, fault)), __FILE__, __LINE__);
            return false;
        }
        screen.mainChain->nextState();
    }
    return true;
}

void TestDoubleChainSweep::everyReachableInputStaysFinite()
{
    DoubleChainDemo screen;
    QSlider *massSlider = screen.ui->horizontalSlider;
    QSlider *frequencySlider = screen.ui->verticalSlider;
    const QList<QPushButton *> edges = {screen.ui->pushButtonMaxOptical, screen.ui->pushButtonMinAcoustic,
                                        screen.ui->pushButtonMaxAcoustic, screen.ui->pushButtonMax};
    for (int mass = massSlider->minimum(); mass <= massSlider->maximum(); ++mass) {
        drag(massSlider, mass);
        if (!check(screen, QStringLiteral("mass %1").arg(mass)))
            return;
        for (int frequency = frequencySlider->minimum(); frequency <= frequencySlider->maximum(); ++frequency) {
            // A drag to where the handle stands moves nothing; start from a neighbour.
            if (frequencySlider->value() == frequency)
                frequencySlider->setValue(frequency == 0 ? 1 : frequency - 1);
            drag(frequencySlider, frequency);
            if (!check(screen, QStringLiteral("mass %1, frequency %2").arg(mass).arg(frequency)))
                return;
        }
        // The rate keys after each band edge come back to it within a rounding error,
        // on either side of it.
        for (QPushButton *edge : edges) {
            if (!edge->isVisible())
                continue;
            QTest::mouseClick(edge, Qt::LeftButton);
            if (!check(screen, QStringLiteral("mass %1, %2").arg(mass).arg(edge->objectName())))
                return;
            for (const char key : {'+', '-', '-', '+'}) {
                QTest::keyClick(&screen, key);
                if (!check(screen, QStringLiteral("mass %1, %2, then %3").arg(mass).arg(edge->objectName()).arg(key)))
                    return;
            }
        }
        QTest::keyClick(&screen, 'm');
        if (!check(screen, QStringLiteral("mass %1, key m").arg(mass)))
            return;
    }
}

QTEST_MAIN(TestDoubleChainSweep)
#include "tst_doublechainsweep.moc"
