#include "app/fontsubstitution.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Built with AddressSanitizer: a screen must go without touching freed chains, items or
// timers, whatever state it is in.
class TestScreenLifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void destroy_data();
    void destroy();
};

void TestScreenLifetime::initTestCase()
{
    installFontSubstitutions();
}

namespace {

void drag(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

// The two-mass screen after its sliders have replaced the chains a few times.
DemoWidget *rebuiltTwoMassScreen()
{
    auto *screen = new DoubleChainDemo;
    drag(screen->ui->horizontalSlider, 99);
    drag(screen->ui->verticalSlider, 60);
    drag(screen->ui->horizontalSlider, 20);
    return screen;
}

} // namespace

void TestScreenLifetime::destroy_data()
{
    QTest::addColumn<bool>("twoMass");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("hidden");

    for (const bool twoMass : {false, true}) {
        const char *name = twoMass ? "two-mass" : "uniform";
        QTest::addRow("%s paused", name) << twoMass << false << false;
        QTest::addRow("%s running", name) << twoMass << true << false;
        QTest::addRow("%s running behind Back", name) << twoMass << true << true;
    }
}

void TestScreenLifetime::destroy()
{
    QFETCH(bool, twoMass);
    QFETCH(bool, running);
    QFETCH(bool, hidden);

    DemoWidget *screen = twoMass ? rebuiltTwoMassScreen() : new MonoChainDemo;
    if (running)
        screen->togglePause();
    QCOMPARE(screen->running, running);
    if (hidden)
        QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("back")), Qt::LeftButton);
    QCOMPARE(screen->isHidden(), hidden);

    // Let the timer tick into the plot a few times.
    const double start = screen->mainChain->time;
    QTest::qWait(150);
    QCOMPARE(screen->mainChain->time > start, running);

    QPointer<QGraphicsScene> scene = screen->scene;
    QPointer<QTimer> timer = screen->mainChain->timer;
    delete screen;
    QVERIFY(scene.isNull());
    QVERIFY(timer.isNull());
    // Nothing may fire into the freed screen afterwards.
    QTest::qWait(100);
}

QTEST_MAIN(TestScreenLifetime)
#include "tst_screenlifetime.moc"
