// Takes a screenshot of one of Ostrel's screens as the program shows it.
//   screenshot_melquon|screenshot_dravik <screen> <file.png>
// where <screen> is title, authors, uniform, twomass or wavetrain. Run it on an X server
// without a window manager (tools/screenshots.sh starts one at 1366 x 768). The uniform
// and two-mass screens are grabbed after running for a second, the two-mass one with its
// frequency in the band gap; the wave-train screen while its train crosses the boundary.

#include "app/fontsubstitution.h"
#include "app/mainwindow.h"
#include "app/textsizescaling.h"
#include "app/ui_mainwindow.h"
#include "app/windowicon.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"
#include "screens/wavetraindemo.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

constexpr int oneSecond = 25;
// The train that the wave-train chain starts with is then splitting at the boundary.
constexpr int trainAtTheBoundary = 82;

void settle(int milliseconds = 300)
{
    QTest::qWait(milliseconds);
}

bool grabScreen(const QString &file)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

// Moves the frequency slider as a drag would, a quarter of the way from the acoustic
// band's top to the middle of the gap, where the wave decays over a few masses.
void tuneIntoTheGap(DoubleChainDemo &screen)
{
    const double k = screen.mainChain->k;
    const double m1 = screen.m1;
    const double m2 = screen.m2;
    const double acousticTop = std::sqrt(2 * k / std::max(m1, m2));
    const double gapMiddle = std::sqrt((m1 + m2) * k / m1 / m2);
    const double omega = acousticTop + (gapMiddle - acousticTop) / 4;
    QSlider *slider = screen.ui->verticalSlider;
    slider->setSliderDown(true);
    slider->setSliderPosition(int(std::lround(omega * 100 / screen.ui->dispCurve->yAxis->range().upper)) - 1);
    slider->setSliderDown(false);
}

// Starts a screen and lets its chain run for the given number of ticks; a busy machine
// delays ticks, so the chain's own clock decides.
void run(DemoWidget &screen, int ticks)
{
    settle();
    screen.ui->pushButtonPause->click();
    const double until = screen.mainChain->time + (ticks - 0.5) * Chain::timeStep();
    while (screen.mainChain->time < until)
        QTest::qWait(5);
}

int usage()
{
    QTextStream(stderr) << "usage: screenshot <title|authors|uniform|twomass|wavetrain> <file.png>\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    scaleWithDesktopTextSize(argc, argv);
    QApplication app(argc, argv);
    installFontSubstitutions();
    setApplicationWindowIcon();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return usage();
    const QString screen = arguments.at(1);
    const QString file = arguments.at(2);

    MainWindow title;
    title.setWindowTitle(QStringLiteral("Ostrel"));
    title.show();
    settle();

    if (screen == QLatin1String("authors")) {
        title.ui->authors->click();
        settle();
    } else if (screen == QLatin1String("uniform")) {
        title.ui->buttonPresentation1->click();
        run(*title.monoDemo, oneSecond);
    } else if (screen == QLatin1String("twomass")) {
        title.ui->buttonPresentation2->click();
        tuneIntoTheGap(*title.doubleDemo);
        run(*title.doubleDemo, oneSecond);
    } else if (screen == QLatin1String("wavetrain")) {
        // No button of the title page opens it; it covers the title page as a screen would.
        auto *demo = new WaveTrainDemo;
        demo->show();
        demo->raise();
        // The right half twice as heavy as the left one, the largest step the slider offers.
        demo->ui->horizontalSlider->setValue(demo->ui->horizontalSlider->minimum());
        run(*demo, trainAtTheBoundary);
    } else if (screen != QLatin1String("title")) {
        return usage();
    }
    // Less than a tick: the last state is drawn, and no further one.
    QTest::qWait(20);
    return grabScreen(file) ? 0 : 1;
}
