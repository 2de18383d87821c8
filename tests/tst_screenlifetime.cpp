#include "app/authors.h"
#include "app/fontsubstitution.h"
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"
#include "mouseinput.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"
#include "screens/wavetraindemo.h"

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
    void backFreesWhatTheTitlePageOpened_data();
    void backFreesWhatTheTitlePageOpened();
};

void TestScreenLifetime::initTestCase()
{
    installFontSubstitutions();
}

namespace {

// The two-mass screen after its sliders have replaced the chains a few times.
DemoWidget *rebuiltTwoMassScreen()
{
    auto *screen = new DoubleChainDemo;
    drag(screen->ui->horizontalSlider, 99);
    drag(screen->ui->verticalSlider, 60);
    drag(screen->ui->horizontalSlider, 20);
    return screen;
}

// The wave-train screen with chains rebuilt by its mass slider, past the switch of phases.
DemoWidget *rebuiltWaveTrainScreen()
{
    auto *screen = new WaveTrainDemo;
    drag(screen->ui->horizontalSlider, 0);
    drag(screen->ui->horizontalSlider, 8);
    drag(screen->ui->horizontalSlider, 2);
    for (int i = 0; i < 80; ++i)
        QMetaObject::invokeMethod(screen->mainChain->timer, "timeout");
    return screen;
}

DemoWidget *newScreen(const QString &kind)
{
    if (kind == QLatin1String("two-mass"))
        return rebuiltTwoMassScreen();
    if (kind == QLatin1String("wave-train"))
        return rebuiltWaveTrainScreen();
    return new MonoChainDemo;
}

} // namespace

void TestScreenLifetime::destroy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("hidden");

    for (const char *kind : {"uniform", "two-mass", "wave-train"}) {
        QTest::addRow("%s paused", kind) << kind << false << false;
        QTest::addRow("%s running", kind) << kind << true << false;
        QTest::addRow("%s running behind Back", kind) << kind << true << true;
    }
}

void TestScreenLifetime::destroy()
{
    QFETCH(QString, kind);
    QFETCH(bool, running);
    QFETCH(bool, hidden);

    DemoWidget *screen = newScreen(kind);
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

void TestScreenLifetime::backFreesWhatTheTitlePageOpened_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("uniform") << QStringLiteral("buttonPresentation1");
    QTest::newRow("two-mass") << QStringLiteral("buttonPresentation2");
    QTest::newRow("authors") << QStringLiteral("authors");
}

// The window goes while the click on its own Back button is still being delivered; the
// button must not be touched after it is freed.
void TestScreenLifetime::backFreesWhatTheTitlePageOpened()
{
    QFETCH(QString, button);

    MainWindow title;
    // Only the demonstrations are raised, which the offscreen platform cannot do.
    if (button != QLatin1String("authors"))
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    QTest::mouseClick(title.findChild<QPushButton *>(button), Qt::LeftButton);
    QWidget *opened = title.monoDemo ? static_cast<QWidget *>(title.monoDemo)
                                     : title.doubleDemo ? static_cast<QWidget *>(title.doubleDemo)
                                                        : static_cast<QWidget *>(title.authorsPage);
    QVERIFY(opened);
    if (auto *screen = qobject_cast<DemoWidget *>(opened))
        screen->togglePause();
    QTest::qWait(100);

    QPointer<QWidget> window = opened;
    QTest::mouseClick(opened->findChild<QPushButton *>(QStringLiteral("back")), Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
    QVERIFY(!title.monoDemo && !title.doubleDemo && !title.authorsPage);
    QTest::qWait(100);
}

QTEST_MAIN(TestScreenLifetime)
#include "tst_screenlifetime.moc"
