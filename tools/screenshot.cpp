// Takes a screenshot of one of Ostrel's screens as the program shows it.
//   screenshot_melquon|screenshot_dravik <screen> <file.png>
// where <screen> is title, authors, uniform or twomass. Run it on an X server without a
// window manager (tools/screenshots.sh starts one at 1366 x 768); the uniform and
// two-mass screens are grabbed after running for a second.

#include "app/fontsubstitution.h"
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"
#include "app/windowicon.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int runningTime = 1000;

void settle(int milliseconds = 300)
{
    QTest::qWait(milliseconds);
}

bool grabScreen(const QString &file)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

int usage()
{
    QTextStream(stderr) << "usage: screenshot <title|authors|uniform> <file.png>\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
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
    } else if (screen == QLatin1String("uniform")) {
        title.ui->buttonPresentation1->click();
        settle();
        title.monoDemo->ui->pushButtonPause->click();
        settle(runningTime);
    } else if (screen != QLatin1String("title")) {
        return usage();
    }
    settle();
    return grabScreen(file) ? 0 : 1;
}
