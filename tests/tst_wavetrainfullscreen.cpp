/*
 * Checks the layout, buttons and mass slider of the wave-train demo on a full-size screen. The
 * fixture holds the screen under test; init() opens it before a test function or data row and
 * cleanup() closes it afterwards. The expected rectangles are absolute pixels, so they hold only
 * for the screen size that initTestCase() confirms first.
 */
#include "chain/wavetrainchain.h"
#include "fullscreenfixture.h"
#include "mouseinput.h"
#include "screens/ui_demowidget.h"
#include "screens/wavetraindemo.h"

#include <QtTest>

// The wave-train screen on a real X server of 1366 x 768, as a lecturer meets it.
class TestWaveTrainFullScreen : public QObject, private FullScreenFixture<WaveTrainDemo>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensAtTheScreenSize();
    void everyControlTakesItsOwnClick_data();
    void everyControlTakesItsOwnClick();
    void massSliderFollowsTheMouse();
};

void TestWaveTrainFullScreen::initTestCase()
{
    prepareXServer();
    // If this comparison fails, Qt Test runs none of the test functions, so a wrong screen size is
    // reported once and not as a series of geometry mismatches.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
}

void TestWaveTrainFullScreen::init()
{
    openScreen();
}

void TestWaveTrainFullScreen::cleanup()
{
    closeScreen();
}

void TestWaveTrainFullScreen::opensAtTheScreenSize()
{
    QVERIFY(screen->isFullScreen());
    QCOMPARE(screen->size(), QSize(1366, 768));
    QCOMPARE(screen->ui->plot->geometry(), QRect(10, 51, 1338, 494));
    QCOMPARE(screen->ui->graphicsView->geometry(), QRect(0, 575, 1366, 70));
    QCOMPARE(screen->ui->labelMass->geometry(), QRect(554, 707, 101, 61));
    // The boundary between the halves stands in the middle of the chain view.
    const WaveTrainChain &chain = *qobject_cast<WaveTrainChain *>(screen->mainChain.get());
    const QPointF boundary((chain.masses[44]->restX + chain.masses[45]->restX) / 2, 0);
    const QPoint shown = screen->ui->graphicsView->mapFromScene(boundary);
    // 683 is half of the 1366 px width; 2 px either way are allowed for rounding.
    QVERIFY2(std::abs(shown.x() - 683) <= 2, qPrintable(QString::number(shown.x())));
}

void TestWaveTrainFullScreen::everyControlTakesItsOwnClick_data()
{
    QTest::addColumn<QString>("button");
    // The name serves both as the row's label in the test log and as the value fetched into
    // button.
    for (const char *name : {"pushButtonPause", "pushButtonSlower", "pushButtonFaster", "resetButton", "back"})
        QTest::newRow(name) << name;
}

void TestWaveTrainFullScreen::everyControlTakesItsOwnClick()
{
    QFETCH(QString, button);
    verifyOwnClick(button);
}

void TestWaveTrainFullScreen::massSliderFollowsTheMouse()
{
    QSlider *slider = screen->ui->horizontalSlider;
    const Chain *before = screen->mainChain.get();
    const QPoint handle(slider->width() / 2, slider->height() / 2);
    // The slider must be the topmost child at the press point, or the drag would land on whatever
    // covers it.
    QCOMPARE(screen->childAt(slider->mapTo(screen.get(), handle)), slider);
    dragToTheRightEnd(slider, handle);

    QCOMPARE(slider->value(), 8);
    // The old pointer is only compared, never dereferenced, because the drag is expected to put
    // another chain in its place.
    QVERIFY(screen->mainChain.get() != before);
    QCOMPARE(screen->m2, 0.025);
}

QTEST_MAIN(TestWaveTrainFullScreen)
#include "tst_wavetrainfullscreen.moc"
