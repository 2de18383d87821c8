/*
 * Checks where the widgets of the full-screen two-mass demo stand and whether mouse input reaches
 * them. QtTest runs init() and cleanup() around each test function and each data row, so
 * openScreen() and closeScreen() bracket every one of them. The tests reach the demo through
 * screen, which comes from the fixture base. Exact positions are compared at one size only, while
 * the rule for the legends is computed from the current width.
 */
#include "deliverable.h"
#include "expectedgeometry.h"
#include "fullscreenfixture.h"
#include "mouseinput.h"
#include "screens/doublechaindemo.h"
#include "screens/ui_demowidget.h"
#include "screentexts.h"
#include "tracerecorder.h"

#include <QStyleOptionSlider>
#include <QtTest>

namespace {

const QSize wide(1366, 768);

} // namespace

// The two-mass screen on a real X server, as a lecturer meets it: at 1366 x 768, and on
// either side of 1200 px, where the branch legends move closer to the slider.
class TestDoubleChainFullScreen : public QObject, private FullScreenFixture<DoubleChainDemo>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensAtTheScreenSize();
    void widgetsStandWhereTheLayoutPutsThem_data();
    void widgetsStandWhereTheLayoutPutsThem();
    void branchLegendsFollowTheWidth();
    void everyButtonTakesItsOwnClick_data();
    void everyButtonTakesItsOwnClick();
    void bandEdgeButtonOfEqualMasses();
    void massSliderFollowsTheMouse();
};

void TestDoubleChainFullScreen::initTestCase()
{
    prepareXServer();
    qInstallMessageHandler(dropTrace);
}

void TestDoubleChainFullScreen::init()
{
    openScreen();
}

void TestDoubleChainFullScreen::cleanup()
{
    closeScreen();
}

void TestDoubleChainFullScreen::opensAtTheScreenSize()
{
    QVERIFY(screen->isFullScreen());
    QCOMPARE(screen->size(), QGuiApplication::primaryScreen()->size());
    // The X server and the window manager place the native window some time after the request, so
    // its geometry is polled. Comparing the whole rectangle also catches a window of the right
    // size at the wrong origin.
    QTRY_COMPARE(screen->windowHandle()->geometry(), QGuiApplication::primaryScreen()->geometry());
}

void TestDoubleChainFullScreen::widgetsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("expected");

    using Deliverable::pick;
    QTest::newRow("title") << "labelNameWindow" << QRect(498, 10, 370, 31);
    QTest::newRow("plot") << "plot" << QRect(10, 51, 673, 537);
    // Neighbours share their edges: the plot ends at 10 + 673 = 683, where the diagram starts, and
    // both end at 51 + 537 = 588, where the chain view starts.
    QTest::newRow("diagram") << "dispCurve" << QRect(683, 51, 663, 537);
    QTest::newRow("chain view") << "graphicsView" << QRect(0, 588, 1366, 70);
    QTest::newRow("pause") << "pushButtonPause" << at(10, 673);
    QTest::newRow("mass slider") << "horizontalSlider" << QRect(373, 673, 241, 22);
    QTest::newRow("mass picture") << "labelMass" << at(373, 705);
    QTest::newRow("mass value") << "labelMassValue" << at(474, 725);
    QTest::newRow("optical top") << "pushButtonMaxOptical" << at(673, 121);
    QTest::newRow("optical top formula") << "labelOptMaxFormula" << at(pick(673, 669), 172);
    QTest::newRow("optical bottom") << "pushButtonMinAcoustic" << at(pick(673, 669), 213);
    QTest::newRow("optical bottom formula") << "labelOptMinFormula" << at(pick(673, 669), 264);
    QTest::newRow("acoustic top") << "pushButtonMaxAcoustic" << at(pick(673, 669), 345);
    QTest::newRow("acoustic top formula") << "labelAcMaxFormula" << at(pick(673, 669), 396);
    QTest::newRow("frequency caption") << "labelChastota" << at(pick(683, 693), 80);
    QTest::newRow("omega") << "labelOmega" << at(740, 541);
    QTest::newRow("phase shift") << "labelKValue" << at(pick(1204, 1184), 562);
    QTest::newRow("slider") << "verticalSlider" << QRect(783, 63, 22, 475);
    // Both legends follow from the slider and diagram rows: x is 783 + 200 = 983, and y is 51 + 50
    // = 101, then 101 + 400 = 501.
    QTest::newRow("optical legend") << "labelOpticalBranch" << at(983, 101);
    QTest::newRow("acoustic legend") << "labelAcousticBranch" << at(983, 501);
    QTest::newRow("formula") << "labelW0" << at(793, 658);
    QTest::newRow("back") << "back" << at(1266, 688);
}

void TestDoubleChainFullScreen::widgetsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, widget);
    QFETCH(QRect, expected);

    // QSKIP leaves only the current row, so at another size the rows are reported as skipped
    // instead of failing.
    if (screen->size() != wide)
        QSKIP("the table is for 1366 x 768");
    QWidget *found = shown(widget);
    QVERIFY2(found, qPrintable(widget));
    compareGeometry(found, expected);
}

void TestDoubleChainFullScreen::branchLegendsFollowTheWidth()
{
    // A width of exactly 1200 counts as wide: 1200 gives 200, 1199 gives 130.
    const int offset = screen->width() >= 1200 ? 200 : 130;
    const QRect diagram = screen->ui->dispCurve->geometry();
    QCOMPARE(screen->ui->labelOpticalBranch->pos(),
             QPoint(screen->ui->verticalSlider->x() + offset, diagram.y() + 50));
    QCOMPARE(screen->ui->labelAcousticBranch->pos(), screen->ui->labelOpticalBranch->pos() + QPoint(0, 400));
    // The offsets ignore the diagram's size, so a small diagram could cut a legend off. At 1366 x
    // 768 the diagram's last row is 51 + 537 - 1 = 587, which leaves 87 px for the lower legend
    // starting at 501.
    for (const QLabel *legend : {screen->ui->labelOpticalBranch, screen->ui->labelAcousticBranch})
        QVERIFY2(diagram.contains(legend->geometry()), qPrintable(legend->objectName()));
}

void TestDoubleChainFullScreen::everyButtonTakesItsOwnClick_data()
{
    // Each name is both the row's tag and its value; QtTest stores a const char * as the QString
    // this column needs.
    QTest::addColumn<QString>("button");
    for (const char *name : {"pushButtonPause", "pushButtonSlower", "pushButtonFaster", "pushButtonMaxOptical",
                             "pushButtonMinAcoustic", "pushButtonMaxAcoustic", "back"})
        QTest::newRow(name) << name;
}

void TestDoubleChainFullScreen::everyButtonTakesItsOwnClick()
{
    QFETCH(QString, button);
    verifyOwnClick(button);
}

void TestDoubleChainFullScreen::bandEdgeButtonOfEqualMasses()
{
    // The drag test pairs 99 with m2 = 4.95, a step of 0.05, so 20 stands for a second mass of 1.
    screen->ui->horizontalSlider->setValue(20);
    QPushButton *edge = screen->ui->pushButtonMax;
    QVERIFY(edge->isVisible());
    QVERIFY(!edge->geometry().intersects(screen->ui->labelChastota->geometry()));
    QCOMPARE(clickCentre(edge), edge);
    // QCOMPARE allows doubles a relative difference of about 1e-12, so the button must set this
    // rounded number itself; sqrt(240) = 15.49193... would fail.
    QCOMPARE(screen->omega, 15.4919);
}

void TestDoubleChainFullScreen::massSliderFollowsTheMouse()
{
    QSlider *slider = screen->ui->horizontalSlider;
    // QSlider::initStyleOption() is protected, so the option is filled by hand. The style derives
    // the handle's place from the range and the slider position; without them the drag would start
    // elsewhere.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QPoint handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    // childAt() takes screen coordinates, hence mapTo(). A widget lying over the handle would be
    // returned here instead of the slider.
    QCOMPARE(screen->childAt(slider->mapTo(screen.get(), handle)), slider);

    // Kept only to compare addresses; it must not be dereferenced after the drag, which replaces
    // the chain.
    const Chain *before = screen->mainChain.get();
    dragToTheRightEnd(slider, handle);

    QCOMPARE(slider->value(), 99);
    QVERIFY(screen->mainChain.get() != before);
    QCOMPARE(screen->m2, 4.95);
    // The label rounds 4.95 to 5, so the text alone would not prove the exact mass.
    QCOMPARE(screen->ui->labelMassValue->text(), plainLabel(" 5"));
    QVERIFY(!screen->running);
}

QTEST_MAIN(TestDoubleChainFullScreen)
#include "tst_doublechainfullscreen.moc"
