/*
 * Drives the real title page on the X server: init builds and shows a new MainWindow before each
 * test function or data row, and cleanup destroys it. The tests press its buttons, follow the
 * window that opens through the pointers MainWindow keeps, and return through that window's back
 * button. Windows are freed from the event loop and the server reports geometry late, so such
 * results are awaited with the QTRY macros. Two tests drop the prepared window and build their
 * own, because they observe the constructor itself.
 */
#include "app/authors.h"
#include "app/fontsubstitution.h"
#include "app/mainwindow.h"
#include "app/ui_authors.h"
#include "app/ui_mainwindow.h"
#include "deliverable.h"
#include "mouseinput.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"
#include "tracerecorder.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// The expected coordinates below hold for this size only, so initTestCase stops the run on any
// other screen.
const QRect screenGeometry(0, 0, 1366, 768);

// The window title at the moment a window is first shown.
class ShownTitle : public QObject
{
public:
    // Stays null until the first title is recorded, which keeps later Show events from replacing
    // it.
    QString title;

protected:
    // Installed on the application, it sees the events of every object before they are delivered,
    // so the cast picks out the main window. The cast already works while the MainWindow
    // constructor is running.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && title.isNull() && qobject_cast<MainWindow *>(watched))
            title = static_cast<QWidget *>(watched)->windowTitle();
        // False lets the event travel on, so watching does not change how the window is shown.
        return false;
    }
};

// A failed check returns from this helper only; the calling test continues with its next
// statement.
void verifyFreshFullScreenWindow(QWidget *window)
{
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QVERIFY(window->isVisible());
    QVERIFY(window->isFullScreen());
    QCOMPARE(window->geometry(), screenGeometry);
    // The widget knows its new geometry at once, while the native window learns it from the server
    // later, hence the waiting comparison.
    QTRY_COMPARE(window->windowHandle()->geometry(), screenGeometry);
}

enum Opened { Uniform, TwoMass, Credits };

// Credits leaves the switch and reaches the last return, so the function returns a button on every
// path.
QPushButton *buttonFor(const MainWindow &title, Opened kind)
{
    switch (kind) {
    case Uniform: return title.ui->buttonPresentation1;
    case TwoMass: return title.ui->buttonPresentation2;
    case Credits: break;
    }
    return title.ui->authors;
}

// Gives null as long as no window of that kind is open, and null again once it has been closed by
// its back button; buttonOpensAFreshScreen relies on both.
QWidget *openedBy(const MainWindow &title, Opened kind)
{
    switch (kind) {
    case Uniform: return title.monoDemo;
    case TwoMass: return title.doubleDemo;
    case Credits: break;
    }
    return title.authorsPage;
}

// Looked up by object name, because the windows that open have different form classes.
QWidget *backOf(QWidget *window)
{
    return window->findChild<QPushButton *>(QStringLiteral("back"));
}

void addPositionRow(const char *widget, const QPoint &expected)
{
    QTest::newRow(widget) << QString::fromLatin1(widget) << expected;
}

} // namespace

// The title page and the authors page as the program shows them on a 1366 x 768 X server
// without a window manager.
class TestTitlePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructorShowsItFullScreenAsMainWindow();
    void traceGivesTheFirstButtonsHeight();
    void titlePagePositions_data();
    void titlePagePositions();
    void authorsPagePositions_data();
    void authorsPagePositions();
    void stackingOfTheAuthorsPage();
    void authorsPageTitles();
    void twoMassSketchShowsTheTopLeftCorner();
    void noButtonTakesKeyboardFocus();

    void buttonOpensAFreshScreen_data();
    void buttonOpensAFreshScreen();
    void authorsBackDeletesThePage();
    void exitEndsTheEventLoopWithZero();

private:
    // Owned here and replaced for each test. A test may reset it early, as a second reset in
    // cleanup does nothing.
    std::unique_ptr<MainWindow> title;
};

void TestTitlePage::initTestCase()
{
    installFontSubstitutions();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), screenGeometry);
}

void TestTitlePage::init()
{
    title = std::make_unique<MainWindow>();
    title->setWindowTitle(QStringLiteral("Ostrel"));
    title->show();
    QVERIFY(QTest::qWaitForWindowExposed(title.get()));
}

void TestTitlePage::cleanup()
{
    title.reset();
}

void TestTitlePage::constructorShowsItFullScreenAsMainWindow()
{
    // The window made by init has to go first, and the filter must be in place before the new one
    // is built, because the constructor itself shows the window.
    title.reset();
    ShownTitle shown;
    qApp->installEventFilter(&shown);
    title = std::make_unique<MainWindow>();
    qApp->removeEventFilter(&shown);

    QCOMPARE(shown.title, QStringLiteral("MainWindow"));
    QCOMPARE(title->windowTitle(), QStringLiteral("MainWindow"));
    QVERIFY(title->isVisible());
    QVERIFY(title->isFullScreen());
    QCOMPARE(title->size(), screenGeometry.size());

    // As main does it.
    title->setWindowTitle(QStringLiteral("Ostrel"));
    title->show();
    QVERIFY(title->isFullScreen());
    QTRY_COMPARE(title->windowHandle()->geometry(), screenGeometry);
    QCOMPARE(title->windowHandle()->title(), QStringLiteral("Ostrel"));
}

void TestTitlePage::traceGivesTheFirstButtonsHeight()
{
    // Dropping the old window before recording starts keeps its destruction out of the trace, so
    // exactly one message is expected from the constructor.
    title.reset();
    TraceRecorder recorder;
    title = std::make_unique<MainWindow>();
    recorder.stop();

    const QVector<Trace> traces = recorder.debug();
    QCOMPARE(traces.size(), 1);
    QCOMPARE(traces[0].source, QStringLiteral("mainwindow"));
    // Only a part of the function text is compared, since the rest of a signature may be written
    // differently.
    QVERIFY2(traces[0].function.contains(QLatin1String("MainWindow::MainWindow")), qPrintable(traces[0].function));
    QCOMPARE(traces[0].message, QStringLiteral("61"));
}

void TestTitlePage::titlePagePositions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QPoint>("expected");

    using Deliverable::pick;
    // x is (1366 - 240) / 2 = 563. y is 768 / 2 - 121.5 = 262.5, cut to 262; the rows below add
    // 61, 152 and 213 to it.
    addPositionRow("buttonPresentation1", {563, 262});
    addPositionRow("pic1", {563, 323});
    addPositionRow("buttonPresentation2", {563, 414});
    addPositionRow("pic2", {563, 475});
    addPositionRow("quit", {1266, 688});
    addPositionRow("authors", {19, 688});
    addPositionRow("title", {308, 10});
    addPositionRow("labelTitle", {pick(433, 378), 181});
    addPositionRow("labelPhys", {1206, 10});
    addPositionRow("labelVortel", {10, 10});
    addPositionRow("labelFacultyLeft", {20, 170});
    addPositionRow("labelFacultyRight", {pick(1196, 1216), 170});
    addPositionRow("year", {pick(658, 648), 718});
}

void TestTitlePage::titlePagePositions()
{
    QFETCH(QString, widget);
    QFETCH(QPoint, expected);

    const QWidget *found = title->centralWidget()->findChild<QWidget *>(widget);
    QVERIFY(found);
    QVERIFY(found->isVisible());
    QCOMPARE(found->pos(), expected);
    // With the central widget at the origin, positions inside it are also positions in the window.
    QCOMPARE(title->centralWidget()->geometry(), QRect(QPoint(0, 0), screenGeometry.size()));
}

void TestTitlePage::authorsPagePositions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QPoint>("expected");

    using Deliverable::pick;
    addPositionRow("title", {308, 10});
    addPositionRow("labelPhys", {1206, 10});
    addPositionRow("labelVortel", {10, 10});
    addPositionRow("labelFacultyLeft", {20, 170});
    addPositionRow("labelFacultyRight", {pick(1196, 1216), 170});
    addPositionRow("widget", {440, pick(180, 160)});
    addPositionRow("year", {pick(658, 648), 718});
    addPositionRow("back", {1266, 688});
}

void TestTitlePage::authorsPagePositions()
{
    QFETCH(QString, widget);
    QFETCH(QPoint, expected);

    clickOwnCentre(title.get(), title->ui->authors);
    Authors *page = title->authorsPage;
    verifyFreshFullScreenWindow(page);
    const QWidget *found = page->findChild<QWidget *>(widget);
    QVERIFY(found);
    QVERIFY(found->isVisible());
    QCOMPARE(found->pos(), expected);
}

void TestTitlePage::stackingOfTheAuthorsPage()
{
    Authors page;
    const QObjectList siblings = page.children();
    // The cast only satisfies the list's element type; nothing is changed through it.
    const auto level = [&siblings](const QWidget *widget) { return siblings.indexOf(const_cast<QWidget *>(widget)); };
    // Qt keeps a parent's children in stacking order, lowest first.
    for (const QWidget *other : {static_cast<QWidget *>(page.ui->year), static_cast<QWidget *>(page.ui->labelVortel),
                                 static_cast<QWidget *>(page.ui->labelPhys), static_cast<QWidget *>(page.ui->back),
                                 static_cast<QWidget *>(page.ui->title),
                                 static_cast<QWidget *>(page.ui->labelFacultyLeft),
                                 static_cast<QWidget *>(page.ui->labelFacultyRight)})
        QVERIFY2(level(page.ui->widget) < level(other), qPrintable(other->objectName()));
    // The heading overlaps the top of the centre block, and lies above it.
    const int overlap = page.ui->title->geometry().bottom() - page.ui->widget->y() + 1;
    // bottom() is the last row inside a rectangle, so the 1 added above makes this a count of
    // shared rows. The heading ends at row 180, which gives 180 - 180 + 1 = 1 or 180 - 160 + 1 =
    // 21.
    QCOMPARE(overlap, Deliverable::pick(1, 21));
    // childAt returns the topmost child, so at the block's first row the heading must win.
    QCOMPARE(page.childAt(page.ui->widget->x() + 10, page.ui->widget->y()), page.ui->title);
}

void TestTitlePage::authorsPageTitles()
{
    title->ui->authors->click();
    QCOMPARE(title->authorsPage->windowTitle(), QStringLiteral("Авторы"));
    // Built on its own, the page keeps the title from its form; the other title is therefore given
    // when the title page opens it.
    const Authors bare;
    QCOMPARE(bare.windowTitle(), QStringLiteral("Form"));
}

void TestTitlePage::twoMassSketchShowsTheTopLeftCorner()
{
    const QImage shown = title->ui->pic2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage corner =
        QImage(QStringLiteral(":/images/double.png")).copy(0, 0, 241, 71).convertToFormat(QImage::Format_RGB32);
    // Image equality includes the size, so the label must be exactly 241 x 71 and show its picture
    // unscaled. Both sides are converted first so that their pixel formats agree.
    QCOMPARE(shown, corner);
}

void TestTitlePage::noButtonTakesKeyboardFocus()
{
    title->ui->authors->click();
    const QList<QPushButton *> buttons =
        title->findChildren<QPushButton *>() + title->authorsPage->findChildren<QPushButton *>();
    // Four on the title page and one on the authors page. That page has no parent, so the search
    // from the title page does not count its button a second time.
    QCOMPARE(buttons.size(), 5);
    for (const QPushButton *button : buttons)
        QVERIFY2(button->focusPolicy() == Qt::NoFocus, qPrintable(button->objectName()));
}

void TestTitlePage::buttonOpensAFreshScreen_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("uniform chain") << int(Uniform);
    QTest::newRow("two masses") << int(TwoMass);
    QTest::newRow("authors") << int(Credits);
}

void TestTitlePage::buttonOpensAFreshScreen()
{
    QFETCH(int, kind);

    QPushButton *titleButton = buttonFor(*title, Opened(kind));
    QVERIFY(!openedBy(*title, Opened(kind)));

    clickOwnCentre(title.get(), titleButton);
    // A QPointer turns null when the window is deleted, which makes the deletion below observable;
    // a plain pointer would dangle.
    QPointer<QWidget> first = openedBy(*title, Opened(kind));
    verifyFreshFullScreenWindow(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));

    // Back returns to the title page and frees the window.
    clickOwnCentre(first, backOf(first));
    QTRY_VERIFY(first.isNull());
    QVERIFY(!openedBy(*title, Opened(kind)));
    QVERIFY(title->isVisible());

    // A second press must work after the first window is gone, so nothing left from the first
    // opening may block it.
    clickOwnCentre(title.get(), titleButton);
    verifyFreshFullScreenWindow(openedBy(*title, Opened(kind)));
}

void TestTitlePage::authorsBackDeletesThePage()
{
    title->ui->authors->click();
    QPointer<Authors> page = title->authorsPage;
    QVERIFY(page);
    QTest::mouseClick(page->ui->back, Qt::LeftButton);
    // Deleted once the click has been delivered, not inside it.
    QVERIFY(page);
    QTRY_VERIFY(page.isNull());
    QVERIFY(title->authorsPage.isNull());
}

void TestTitlePage::exitEndsTheEventLoopWithZero()
{
    // Queued before exec and run once the loop has started. A quit request made before exec would
    // have no effect on it, and the loop would not end.
    QTimer::singleShot(0, this, [this] { clickOwnCentre(title.get(), title->ui->quit); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestTitlePage)
#include "tst_titlepage.moc"
