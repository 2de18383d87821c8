#include "app/fontsubstitution.h"
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

constexpr int cycles = 1000;

// Resident memory of this process in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

template <typename Screen>
int liveScreens()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<Screen *>(window) ? 1 : 0;
    return count;
}

enum Kind { Uniform, TwoMass };

QPushButton *buttonFor(const MainWindow &title, Kind kind)
{
    return kind == Uniform ? title.ui->buttonPresentation1 : title.ui->buttonPresentation2;
}

DemoWidget *openedBy(const MainWindow &title, Kind kind)
{
    if (kind == Uniform)
        return title.monoDemo;
    return title.doubleDemo;
}

int liveScreens(Kind kind)
{
    return kind == Uniform ? liveScreens<MonoChainDemo>() : liveScreens<DoubleChainDemo>();
}

// A click on a demonstration button; the offscreen platform says that it cannot raise
// the new window.
DemoWidget *openScreen(MainWindow &title, Kind kind)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    buttonFor(title, kind)->click();
    return openedBy(title, kind);
}

void addKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("uniform chain") << int(Uniform);
    QTest::newRow("two masses") << int(TwoMass);
}

void deliverDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The title page opens a fresh screen on every click; a screen that Back hides is never
// shown again, so it must go, timers and all.
class TestScreenCycles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backFreesTheScreen_data();
    void backFreesTheScreen();
    void nextScreenReplacesOneNotBackedOutOf_data();
    void nextScreenReplacesOneNotBackedOutOf();
    void manyCyclesKeepOneScreenAndBoundedMemory_data();
    void manyCyclesKeepOneScreenAndBoundedMemory();
};

void TestScreenCycles::initTestCase()
{
    installFontSubstitutions();
    // Every screen traces its construction; a thousand of them would drown the log.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestScreenCycles::backFreesTheScreen_data()
{
    addKinds();
}

void TestScreenCycles::backFreesTheScreen()
{
    QFETCH(int, kind);

    MainWindow title;
    QPointer<DemoWidget> screen = openScreen(title, Kind(kind));
    QVERIFY(screen);
    screen->ui->pushButtonPause->click();
    QVERIFY(screen->running);
    QPointer<QTimer> timer = screen->mainChain->timer;
    QVERIFY(timer->isActive());

    screen->ui->back->click();
    QVERIFY(screen->isHidden());
    deliverDeferredDeletes();
    QVERIFY(screen.isNull());
    QVERIFY(timer.isNull());
    QVERIFY(!openedBy(title, Kind(kind)));
}

void TestScreenCycles::nextScreenReplacesOneNotBackedOutOf_data()
{
    addKinds();
}

void TestScreenCycles::nextScreenReplacesOneNotBackedOutOf()
{
    QFETCH(int, kind);

    MainWindow title;
    QPointer<DemoWidget> first = openScreen(title, Kind(kind));
    QVERIFY(openScreen(title, Kind(kind)));
    QVERIFY(first.isNull());
    QCOMPARE(liveScreens(Kind(kind)), 1);
}

void TestScreenCycles::manyCyclesKeepOneScreenAndBoundedMemory_data()
{
    addKinds();
}

void TestScreenCycles::manyCyclesKeepOneScreenAndBoundedMemory()
{
    QFETCH(int, kind);

    MainWindow title;
    qint64 settled = 0;
    for (int i = 0; i < cycles; ++i) {
        DemoWidget *screen = openScreen(title, Kind(kind));
        QCOMPARE(liveScreens(Kind(kind)), 1);
        screen->ui->pushButtonPause->click();
        QCoreApplication::processEvents();
        screen->ui->back->click();
        deliverDeferredDeletes();
        QCOMPARE(liveScreens(Kind(kind)), 0);
        // Qt's pixmap cache keeps up to 10 MB of drawn pictures by design; it is not
        // what this bound is about.
        QPixmapCache::clear();
        // Font caches and the allocator's pools fill during the first cycles.
        if (i == cycles / 10)
            settled = residentBytes();
    }
    const qint64 growth = residentBytes() - settled;
    qInfo("resident memory grew by %lld KiB over the last %d cycles", growth / 1024, cycles - cycles / 10);
    QVERIFY2(growth < 8 * 1024 * 1024, qPrintable(QString::number(growth)));
}

QTEST_MAIN(TestScreenCycles)
#include "tst_screencycles.moc"
