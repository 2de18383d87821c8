/*
 * Starts the built program as a separate process, clicks it through xdotool and checks that Exit
 * ends it while a double click on Back does not. The program's widgets are out of reach from here,
 * so button positions come from laying out the same forms in this process. Windows are identified
 * by the ids that xdotool prints, compared as strings. Each row gets its own process: init() waits
 * for the title page and keeps its id, and cleanup() kills whatever still runs.
 */
#include "app/authors.h"
#include "app/mainwindow.h"
#include "app/ui_authors.h"
#include "app/ui_mainwindow.h"
#include "screens/demowidget.h"
#include "screens/ui_demowidget.h"

#include <QtTest>

#include <QMainWindow>
#include <QProcess>
#include <QPushButton>

#include <memory>

namespace {

// In milliseconds, both for waiting on processes and for polling windows.
const int timeout = 10000;

QSize screenSize()
{
    return QGuiApplication::primaryScreen()->size();
}

// The centre of a button of a form that its own layout has placed on this screen.
template <typename Host, typename Form>
QPoint centreOf(QPushButton *Form::*button, void (*layOut)(Form &, const QSize &))
{
    // The host is never shown; it only carries the form while the layout is computed. The result
    // is relative to the host, and click() uses it as a screen position, which holds as long as
    // the program's window starts at the screen's origin.
    Host host;
    Form form;
    form.setupUi(&host);
    layOut(form, screenSize());
    const QPushButton *placed = form.*button;
    return placed->mapTo(&host, placed->rect().center());
}

QPoint titlePageButton(QPushButton *Ui_MainWindow::*button)
{
    return centreOf<QMainWindow>(button, &MainWindow::layOutForm);
}

QString xdotool(const QStringList &arguments)
{
    // Blocks until the tool ends. Errors are not reported: a tool that fails to start simply
    // yields an empty string.
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(timeout);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The shown window of the given title, or an empty string.
QString shownWindow(const QString &title)
{
    // The anchors make the pattern match the whole title. Several matching windows would give
    // several lines, which equal no single id.
    return xdotool({"search", "--onlyvisible", "--name", QLatin1Char('^') + title + QLatin1Char('$')});
}

QString windowUnderThePointer()
{
    const QString location = xdotool({"getmouselocation", "--shell"});
    // The tool prints one NAME=value pair per line, so ^ and $ must match at line ends: a line
    // WINDOW=123 yields "123". Without a match the result is empty.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^WINDOW=(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                                  .match(location);
    return match.captured(1);
}

void click(const QPoint &at, int clicks = 1, int delayMs = 0)
{
    // Moving and clicking share one xdotool run, so no process start adds to the delay between the
    // clicks. --sync holds the clicks back until the pointer has moved.
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "--repeat",
             QString::number(clicks), "--delay", QString::number(delayMs), "1"});
}

enum Opened { Uniform, TwoMass, Credits };

} // namespace

// The program itself on this X server, clicked with the server's own mouse, so that the
// clicks reach it as a user's do: through the window under the pointer, with the server's
// timestamps and its double-click detection.
class TestDoubleClickBack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exitQuitsAtOnce();
    void doubleClickOnBackStaysOnTheTitlePage_data();
    void doubleClickOnBackStaysOnTheTitlePage();

private:
    // Not a slot, so QtTest does not run it as a test.
    void clickExitAndExpectZero();

    std::unique_ptr<QProcess> program;
    QString titlePage;
};

void TestDoubleClickBack::initTestCase()
{
    // A failure in initTestCase() keeps the test functions from running.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
}

void TestDoubleClickBack::init()
{
    program = std::make_unique<QProcess>();
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(QStringLiteral(OSTREL_PROGRAM), QStringList());
    QVERIFY(program->waitForStarted(timeout));
    // The condition assigns on each poll, so titlePage ends up with the id from the successful
    // one.
    QTRY_VERIFY_WITH_TIMEOUT(!(titlePage = shownWindow(QStringLiteral("Ostrel"))).isEmpty(), timeout);
}

void TestDoubleClickBack::cleanup()
{
    if (QTest::currentTestFailed())
        qInfo().noquote() << "The program's output:\n" + QString::fromUtf8(program->readAll());
    // Waiting after the kill matters: a window left from this row could be taken for the next
    // row's title page.
    if (program->state() != QProcess::NotRunning) {
        program->kill();
        program->waitForFinished(timeout);
    }
    program.reset();
}

void TestDoubleClickBack::clickExitAndExpectZero()
{
    click(titlePageButton(&Ui_MainWindow::quit));
    QVERIFY2(program->waitForFinished(timeout), "Exit left the program running");
    // Checked first because the exit code means nothing after a crash.
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
}

void TestDoubleClickBack::exitQuitsAtOnce()
{
    clickExitAndExpectZero();
}

void TestDoubleClickBack::doubleClickOnBackStaysOnTheTitlePage_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("delayMs");
    const std::pair<Opened, const char *> screens[] = {
            {Uniform, "uniform chain"}, {TwoMass, "two masses"}, {Credits, "authors"}};
    // Three screens with three delays make nine rows.
    for (const auto &[opened, name] : screens) {
        for (int delayMs : {80, 200, 400})
            QTest::addRow("%s, %d ms", name, delayMs) << int(opened) << delayMs;
    }
}

// The first click goes back to the title page; the second, where Exit now lies, must
// not end the program.
void TestDoubleClickBack::doubleClickOnBackStaysOnTheTitlePage()
{
    QFETCH(int, opened);
    QFETCH(int, delayMs);

    QPoint opener;
    QPoint back;
    QString title;
    switch (Opened(opened)) {
    // Both chain screens share the Back layout and the window title; only the button that opens
    // them differs.
    case Uniform:
    case TwoMass:
        opener = titlePageButton(opened == Uniform ? &Ui_MainWindow::buttonPresentation1
                                                   : &Ui_MainWindow::buttonPresentation2);
        back = centreOf<QWidget>(&Ui_DemoWidget::back, &DemoWidget::layOutForm);
        title = QStringLiteral("Demonstration");
        break;
    case Credits:
        opener = titlePageButton(&Ui_MainWindow::authors);
        back = centreOf<QWidget>(&Ui_Authors::back, &Authors::layOutForm);
        title = QStringLiteral("Авторы");
        break;
    }

    click(opener);
    QString screen;
    QTRY_VERIFY_WITH_TIMEOUT(!(screen = shownWindow(title)).isEmpty(), timeout);
    // A window can be listed as visible before it lies under the pointer, and the clicks go to
    // whatever lies there.
    QTRY_COMPARE_WITH_TIMEOUT(windowUnderThePointer(), screen, timeout);

    click(back, 2, delayMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(title).isEmpty(), timeout);
    // A program that takes the second click for Exit ends as soon as it has handled it.
    program->waitForFinished(1000);
    // The wait above also lets QProcess notice an exit; without it state() could still say Running
    // for a program that has ended.
    QVERIFY2(program->state() == QProcess::Running, "the second click ended the program");
    // The same id shows that the original title page is back, not a new window with its title.
    QCOMPARE(shownWindow(QStringLiteral("Ostrel")), titlePage);
    QCOMPARE(windowUnderThePointer(), titlePage);

    // A later single click must still reach Exit.
    clickExitAndExpectZero();
}

QTEST_MAIN(TestDoubleClickBack)
#include "tst_doubleclickback.moc"
