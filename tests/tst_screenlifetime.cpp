#include "app/fontsubstitution.h"
#include "screens/monochaindemo.h"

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

void TestScreenLifetime::destroy_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("paused") << false << false;
    QTest::newRow("running") << true << false;
    QTest::newRow("running behind Back") << true << true;
}

void TestScreenLifetime::destroy()
{
    QFETCH(bool, running);
    QFETCH(bool, hidden);

    auto *screen = new MonoChainDemo;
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
