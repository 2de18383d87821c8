#include "app/fontsubstitution.h"
#include "deliverable.h"
#include "mouseinput.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/wavetraindemo.h"
#include "screens/ui_demowidget.h"

#include <QGraphicsEffect>
#include <QGraphicsItemGroup>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// How far one window picture lies from another: the largest colour distance of a pixel
// (Euclidean over red, green and blue, in levels of 255) and the peak signal-to-noise
// ratio over all channels.
struct PictureDifference
{
    double largestDistance = 0;
    double psnr = INFINITY;
};

PictureDifference difference(const QImage &picture, const QImage &reference)
{
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    double squares = 0;
    double largestSquare = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int red = qRed(rowA[x]) - qRed(rowB[x]);
            const int green = qGreen(rowA[x]) - qGreen(rowB[x]);
            const int blue = qBlue(rowA[x]) - qBlue(rowB[x]);
            const double square = red * red + green * green + blue * blue;
            squares += square;
            largestSquare = std::max(largestSquare, square);
        }
    }
    PictureDifference result;
    result.largestDistance = std::sqrt(largestSquare);
    const double meanSquare = squares / (3.0 * a.width() * a.height());
    if (meanSquare > 0)
        result.psnr = 10 * std::log10(255.0 * 255.0 / meanSquare);
    return result;
}

// The animated chain moves on by hand while the screen runs: its timer never gets the
// event loop, so the picture is the same on every run.
void runTicks(DemoWidget &screen, int ticks)
{
    screen.togglePause();
    for (int i = 0; i < ticks; ++i) {
        screen.mainChain->nextState();
        screen.time_slot();
    }
}

} // namespace

// Each screen's window at one chain state against a stored picture of it, so that work on
// the speed of drawing cannot change what the screen shows unnoticed. Set
// OSTREL_WRITE_PICTURES to a folder to write the pictures of the code under test there,
// the way the stored ones were made.
class TestScreenPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uniformScreen_data();
    void uniformScreen();
    void twoMassScreen_data();
    void twoMassScreen();
    void waveTrainScreen_data();
    void waveTrainScreen();
    void stillChainFollowsScrolling();

private:
    void compareWithReference(QWidget &screen, const QString &name);
};

void TestScreenPicture::initTestCase()
{
    installFontSubstitutions();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
}

void TestScreenPicture::compareWithReference(QWidget &screen, const QString &name)
{
    const QString fileName = QStringLiteral("%1_%2.png").arg(name, Deliverable::text("melquon", "dravik"));
    const QImage picture = screen.grab().toImage();
    const QString writeFolder = qEnvironmentVariable("OSTREL_WRITE_PICTURES");
    if (!writeFolder.isEmpty()) {
        QVERIFY(picture.save(QDir(writeFolder).filePath(fileName)));
        QSKIP("picture written");
    }

    const QImage reference(QFINDTESTDATA(QStringLiteral("pictures/") + fileName));
    QVERIFY2(!reference.isNull(), qPrintable(fileName));
    QCOMPARE(picture.size(), reference.size());
    const PictureDifference found = difference(picture, reference);
    qInfo("%s: largest pixel difference %.1f levels, PSNR %.1f dB", qPrintable(fileName),
          found.largestDistance, found.psnr);
    // A tenth of the colour range at most anywhere, and nothing visible on the whole.
    QVERIFY2(found.largestDistance <= 25.5, qPrintable(QString::number(found.largestDistance)));
    QVERIFY2(found.psnr >= 45, qPrintable(QString::number(found.psnr)));
}

void TestScreenPicture::uniformScreen_data()
{
    QTest::addColumn<int>("sliderPosition");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("name");

    QTest::newRow("opened") << -1 << 0 << "uniform_opened";
    QTest::newRow("running in the band") << 40 << 13 << "uniform_band";
    QTest::newRow("running above the band") << 95 << 6 << "uniform_above";
}

void TestScreenPicture::uniformScreen()
{
    QFETCH(int, sliderPosition);
    QFETCH(int, ticks);
    QFETCH(QString, name);

    MonoChainDemo screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    if (sliderPosition >= 0)
        drag(screen.ui->verticalSlider, sliderPosition);
    if (ticks > 0)
        runTicks(screen, ticks);
    compareWithReference(screen, name);
}

void TestScreenPicture::twoMassScreen_data()
{
    QTest::addColumn<int>("frequencyPosition");
    QTest::addColumn<int>("massPosition");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("name");

    QTest::newRow("opened") << -1 << -1 << 0 << "twomass_opened";
    QTest::newRow("running on the acoustic branch") << 12 << -1 << 9 << "twomass_acoustic";
    QTest::newRow("running on the optical branch") << 70 << -1 << 5 << "twomass_optical";
    QTest::newRow("running with heavier odd masses") << -1 << 60 << 7 << "twomass_heavier";
    QTest::newRow("running with equal masses") << 40 << 20 << 4 << "twomass_equal";
}

// Every slider move rebuilds both chains: the still one must show its new state.
void TestScreenPicture::twoMassScreen()
{
    QFETCH(int, frequencyPosition);
    QFETCH(int, massPosition);
    QFETCH(int, ticks);
    QFETCH(QString, name);

    DoubleChainDemo screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    if (massPosition >= 0)
        drag(screen.ui->horizontalSlider, massPosition);
    if (frequencyPosition >= 0)
        drag(screen.ui->verticalSlider, frequencyPosition);
    if (ticks > 0)
        runTicks(screen, ticks);
    compareWithReference(screen, name);
}

void TestScreenPicture::waveTrainScreen_data()
{
    QTest::addColumn<int>("massPosition");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("name");

    QTest::newRow("opened") << -1 << 0 << "wavetrain_opened";
    QTest::newRow("train on equal halves") << -1 << 60 << "wavetrain_equal";
    QTest::newRow("train split at a heavier half") << 0 << 110 << "wavetrain_heavier";
}

void TestScreenPicture::waveTrainScreen()
{
    QFETCH(int, massPosition);
    QFETCH(int, ticks);
    QFETCH(QString, name);

    WaveTrainDemo screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    if (massPosition >= 0)
        drag(screen.ui->horizontalSlider, massPosition);
    if (ticks > 0)
        runTicks(screen, ticks);
    compareWithReference(screen, name);
}

// The still chain's picture is kept across frames; a scrolled view (a click on it and the
// arrow keys) must still show all of the chain, as if its items were drawn one by one.
void TestScreenPicture::stillChainFollowsScrolling()
{
    MonoChainDemo screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    drag(screen.ui->verticalSlider, 40);
    QGraphicsView *view = screen.ui->graphicsView;
    QGraphicsEffect *picture = screen.restChain->group->graphicsEffect();
    QVERIFY(picture);
    for (int step : {150, 150, -300, 700}) {
        QScrollBar *scroll = view->horizontalScrollBar();
        scroll->setValue(scroll->value() + step);
        QCoreApplication::processEvents();
        const QImage kept = view->grab().toImage();
        picture->setEnabled(false);
        const QImage drawn = view->grab().toImage();
        picture->setEnabled(true);
        const PictureDifference found = difference(kept, drawn);
        QVERIFY2(found.largestDistance <= 25.5, qPrintable(QString::number(scroll->value())));
        QVERIFY2(found.psnr >= 45, qPrintable(QString::number(scroll->value())));
    }
}

QTEST_MAIN(TestScreenPicture)
#include "tst_screenpicture.moc"
