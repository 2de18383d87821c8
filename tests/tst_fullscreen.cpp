/*
 * Runs the uniform-chain screen at 1366 x 768 and checks its opening size, the places of its
 * widgets and whether its lower buttons still take the mouse after a late resize. The X server is
 * prepared once; init() and cleanup() then give each data row a screen of its own. The geometry
 * rows and the resize test both hold the rectangle of the chain view, so a change of layout has to
 * be made in both.
 */
#include "chain/doublechain.h"
#include "deliverable.h"
#include "expectedgeometry.h"
#include "fullscreenfixture.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"

#include <QtTest>

// The uniform-chain screen on a real X server of 1366 x 768, which has no window manager
// to apply the full-screen state.
class TestFullScreen : public QObject, private FullScreenFixture<MonoChainDemo>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensAtTheScreenSize();
    void widgetsStandWhereTheLayoutPutsThem_data();
    void widgetsStandWhereTheLayoutPutsThem();
    void lateResizeLeavesTheBottomRowClickable_data();
    void lateResizeLeavesTheBottomRowClickable();
};

void TestFullScreen::initTestCase()
{
    prepareXServer();
    // The rectangles in the rows below hold for this screen size, so another size stops the whole
    // run here instead of failing row after row.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
}

void TestFullScreen::init()
{
    openScreen();
}

void TestFullScreen::cleanup()
{
    closeScreen();
}

void TestFullScreen::opensAtTheScreenSize()
{
    QVERIFY(screen->isFullScreen());
    QCOMPARE(screen->size(), QSize(1366, 768));
    // The X server answers asynchronously, so the native window is polled until it has the full
    // size.
    QTRY_COMPARE(screen->windowHandle()->geometry(), QRect(0, 0, 1366, 768));
}

void TestFullScreen::widgetsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("expected");

    using Deliverable::pick;
    QTest::newRow("title") << "labelNameWindow" << at(558, 10);
    QTest::newRow("plot") << "plot" << QRect(10, 51, 673, 537);
    QTest::newRow("diagram") << "dispCurve" << QRect(683, 51, 663, 537);
    // The view starts where the two plots end, 51 + 537 = 588, and ends at 658, which leaves 15
    // pixels above the buttons at 673.
    QTest::newRow("chain view") << "graphicsView" << QRect(0, 588, 1366, 70);
    QTest::newRow("pause") << "pushButtonPause" << at(10, 673);
    QTest::newRow("slower") << "pushButtonSlower" << at(131, 673);
    QTest::newRow("faster") << "pushButtonFaster" << at(252, 673);
    QTest::newRow("band edge") << "pushButtonMax" << at(693, 101);
    QTest::newRow("frequency caption") << "labelChastota" << at(pick(693, 703), 60);
    QTest::newRow("omega") << "labelOmega" << at(740, 541);
    QTest::newRow("phase shift") << "labelKValue" << at(pick(1209, 1184), 562);
    QTest::newRow("slider") << "verticalSlider" << QRect(783, 63, 22, 475);
    QTest::newRow("formula") << "labelW0" << at(793, 658);
    QTest::newRow("back") << "back" << at(1266, 688);
}

void TestFullScreen::widgetsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, widget);
    QFETCH(QRect, expected);

    QWidget *found = shown(widget);
    QVERIFY2(found, qPrintable(widget));
    compareGeometry(found, expected);
}

void TestFullScreen::lateResizeLeavesTheBottomRowClickable_data()
{
    QTest::addColumn<QSize>("resizedTo");
    QTest::newRow("same size again") << QSize(1366, 768);
    QTest::newRow("lower, then back") << QSize(1366, 700);
}

void TestFullScreen::lateResizeLeavesTheBottomRowClickable()
{
    QFETCH(QSize, resizedTo);

    screen->resize(resizedTo);
    QTRY_COMPARE(screen->size(), resizedTo);
    screen->resize(1366, 768);
    QTRY_COMPARE(screen->size(), QSize(1366, 768));
    QCOMPARE(screen->ui->graphicsView->geometry(), QRect(0, 588, 1366, 70));

    // The click goes to whatever lies at the button's centre, so a chain view grown over the
    // bottom row would swallow it and leave running unchanged.
    clickOwnCentre(screen.get(), screen->ui->pushButtonPause);
    QVERIFY(screen->running);
    clickOwnCentre(screen.get(), screen->ui->pushButtonPause);
    QVERIFY(!screen->running);

    const double step = Chain::timeStep();
    clickOwnCentre(screen.get(), screen->ui->pushButtonFaster);
    // The factor is a float widened to double, so the expected value has to be built the same way.
    // Slower then divides it out again, which leaves the shared step as the next row expects it.
    QCOMPARE(Chain::timeStep(), step * double(1.4f));
    clickOwnCentre(screen.get(), screen->ui->pushButtonSlower);
    QCOMPARE(Chain::timeStep(), step);
}

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
