/*
 * Builds the forms of the title page and the authors page on hosts that are never shown and lays
 * them out for screen sizes passed in as values, so no real screen of that size is needed. The
 * position table sends each row through laidOutPosition, which makes a new form, runs the page's
 * layOutForm and reads one widget back. Another table calls firstButtonY directly with very low
 * heights. The last one probes the laid-out buttons with childAt to learn which widget lies on top
 * at each point.
 */
#include "app/authors.h"
#include "app/fontsubstitution.h"
#include "app/mainwindow.h"
#include "app/ui_authors.h"
#include "app/ui_mainwindow.h"
#include "deliverable.h"

#include <QtTest>

namespace {

// The data tables carry a page as an int, so rows cast it on the way in and the test functions
// cast it back.
enum Page { Title, Credits };

// A page's form on a bare window, laid out for a screen of the given size.
QPoint laidOutPosition(Page page, const QSize &screen, const QString &widget)
{
    if (page == Title) {
        QMainWindow host;
        Ui::MainWindow form;
        form.setupUi(&host);
        MainWindow::layOutForm(form, screen);
        // The position is copied out before the host goes out of scope and takes its child widgets
        // with it. The name must be one that setupUi gave to a child, because the found pointer is
        // read directly.
        return host.findChild<QWidget *>(widget)->pos();
    }
    QWidget host;
    Ui::Authors form;
    form.setupUi(&host);
    Authors::layOutForm(form, screen);
    return host.findChild<QWidget *>(widget)->pos();
}

void addRow(Page page, const QSize &screen, const char *widget, const QPoint &expected)
{
    // The values must follow the order of the columns in layout_data: page, screen, widget,
    // expected. The row name joins the same data, as in "title 1024x600 pic1", so a failing row
    // tells its case.
    QTest::addRow("%s %dx%d %s", page == Title ? "title" : "authors", screen.width(), screen.height(), widget)
        << int(page) << screen << QString::fromLatin1(widget) << expected;
}

const QSize small(1024, 600);
const QSize fullHd(1920, 1080);

} // namespace

// The hand layout of the title page and the authors page on screens other than the
// 1366 x 768 one that the full-screen test covers.
class TestShellLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void firstButtonTruncatesTowardZero_data();
    void firstButtonTruncatesTowardZero();
    void buttonsTakeTheirOwnClicks_data();
    void buttonsTakeTheirOwnClicks();
};

void TestShellLayout::initTestCase()
{
    installFontSubstitutions();
}

void TestShellLayout::layout_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QPoint>("expected");

    using Deliverable::pick;
    // 540 - 121.5 truncates to 418. At 600 px the formula's 178 would put the first button
    // under the program's title, which ends at 212.
    addRow(Title, small, "buttonPresentation1", {392, 212});
    // The rest of the stack hangs from the first button by fixed offsets of 61, 152 and 213 px:
    // 212 + 213 = 425 here, and 418 + 213 = 631 on the 1080 px screen.
    addRow(Title, small, "pic1", {392, 273});
    addRow(Title, small, "buttonPresentation2", {392, 364});
    addRow(Title, small, "pic2", {392, 425});
    // These heights surround the point where the lower limit of 212 stops acting: 667 gives 333 -
    // 121.5 = 211.5 and is raised, 668 gives 212.5 and reaches 212 by itself, 670 gives 213.5 and
    // so 213.
    addRow(Title, QSize(1024, 667), "buttonPresentation1", {392, 212});
    addRow(Title, QSize(1024, 668), "buttonPresentation1", {392, 212});
    addRow(Title, QSize(1024, 670), "buttonPresentation1", {392, 213});
    addRow(Title, QSize(1024, 768), "buttonPresentation1", {392, 262});
    addRow(Title, QSize(1024, 768), "pic2", {392, 475});
    // Kept at a fixed distance from the right and bottom edges: 1024 - 100 = 924 and 600 - 80 =
    // 520, and in the same way 1820 and 1000 on the larger screen.
    addRow(Title, small, "quit", {924, 520});
    addRow(Title, small, "authors", {19, 520});
    // Centred items follow half of the width left over: (1024 - 750) / 2 = 137 here and (1920 -
    // 750) / 2 = 585 below.
    addRow(Title, small, "title", {137, 10});
    addRow(Title, small, "labelTitle", {pick(262, 207), 181});
    addRow(Title, small, "labelPhys", {864, 10});
    addRow(Title, small, "labelVortel", {10, 10});
    addRow(Title, small, "labelFacultyLeft", {20, 170});
    addRow(Title, small, "labelFacultyRight", {pick(854, 874), 170});
    addRow(Title, small, "year", {pick(487, 477), 550});

    addRow(Title, fullHd, "buttonPresentation1", {840, 418});
    addRow(Title, fullHd, "pic1", {840, 479});
    addRow(Title, fullHd, "buttonPresentation2", {840, 570});
    addRow(Title, fullHd, "pic2", {840, 631});
    addRow(Title, fullHd, "quit", {1820, 1000});
    addRow(Title, fullHd, "authors", {19, 1000});
    addRow(Title, fullHd, "title", {585, 10});
    addRow(Title, fullHd, "labelTitle", {pick(710, 655), 181});
    addRow(Title, fullHd, "labelPhys", {1760, 10});
    addRow(Title, fullHd, "labelFacultyRight", {pick(1750, 1770), 170});
    addRow(Title, fullHd, "year", {pick(935, 925), 1030});

    addRow(Credits, small, "title", {137, 10});
    addRow(Credits, small, "labelPhys", {864, 10});
    addRow(Credits, small, "labelVortel", {10, 10});
    addRow(Credits, small, "labelFacultyLeft", {20, 170});
    addRow(Credits, small, "labelFacultyRight", {pick(854, 874), 170});
    // Only x depends on the screen, (1024 - 486) / 2 = 269; y is the same at 600 and at 1080 px.
    addRow(Credits, small, "widget", {269, pick(180, 160)});
    addRow(Credits, small, "year", {pick(487, 477), 550});
    addRow(Credits, small, "back", {924, 520});

    addRow(Credits, fullHd, "title", {585, 10});
    addRow(Credits, fullHd, "labelPhys", {1760, 10});
    addRow(Credits, fullHd, "labelFacultyRight", {pick(1750, 1770), 170});
    addRow(Credits, fullHd, "widget", {717, pick(180, 160)});
    addRow(Credits, fullHd, "year", {pick(935, 925), 1030});
    addRow(Credits, fullHd, "back", {1820, 1000});
}

void TestShellLayout::layout()
{
    QFETCH(int, page);
    QFETCH(QSize, screen);
    QFETCH(QString, widget);
    QFETCH(QPoint, expected);

    QCOMPARE(laidOutPosition(Page(page), screen, widget), expected);
}

void TestShellLayout::firstButtonTruncatesTowardZero_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("expectedY");

    // y = H/2 - (1.5 * 61 + 30), H halved as an integer first.
    QTest::newRow("121 - 121.5") << 242 << 0;
    QTest::newRow("odd height halves downward") << 243 << 0;
    // Rounding down would give -72 for -71.5. A negative result also shows that the limit of 212
    // is not applied inside firstButtonY.
    QTest::newRow("50 - 121.5") << 100 << -71;
    QTest::newRow("122 - 121.5") << 244 << 0;
    QTest::newRow("123 - 121.5") << 246 << 1;
}

void TestShellLayout::firstButtonTruncatesTowardZero()
{
    QFETCH(int, screenHeight);
    QFETCH(int, expectedY);

    QCOMPARE(MainWindow::firstButtonY(screenHeight, 61), expectedY);
}

void TestShellLayout::buttonsTakeTheirOwnClicks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("screen");

    for (const QSize &screen : {QSize(1024, 600), QSize(1024, 768), QSize(1280, 720), QSize(1280, 1024),
                                QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080), QSize(2560, 1440),
                                QSize(3840, 2160)}) {
        QTest::addRow("title %dx%d", screen.width(), screen.height()) << int(Title) << screen;
        QTest::addRow("authors %dx%d", screen.width(), screen.height()) << int(Credits) << screen;
    }
}

// Every point of a button, but for a pixel at its edges, lies on the screen and belongs to
// the button, not to a label over it.
void TestShellLayout::buttonsTakeTheirOwnClicks()
{
    QFETCH(int, page);
    QFETCH(QSize, screen);

    // Both pairs live until the end of the function because area points into one of them; only the
    // chosen pair is set up.
    QMainWindow titleHost;
    Ui::MainWindow titleForm;
    QWidget authorsHost;
    Ui::Authors authorsForm;
    QWidget *area = nullptr;
    if (Page(page) == Title) {
        titleForm.setupUi(&titleHost);
        MainWindow::layOutForm(titleForm, screen);
        area = titleForm.centralWidget;
    } else {
        authorsForm.setupUi(&authorsHost);
        Authors::layOutForm(authorsForm, screen);
        area = &authorsHost;
    }
    // childAt finds nothing outside the widget's own rectangle, so the area must be as large as
    // the screen it was laid out for.
    area->resize(screen);

    const QList<QPushButton *> buttons = area->findChildren<QPushButton *>();
    // Without a button the loop below would check nothing and still pass.
    QVERIFY(!buttons.isEmpty());
    for (QPushButton *button : buttons) {
        // For a 61 px high button at y 212 this leaves rows 213 to 271, probed at 213, 217 and so
        // on up to 269.
        const QRect inner = button->geometry().adjusted(1, 1, -1, -1);
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(button->geometry()), qPrintable(button->objectName()));
        for (int x = inner.left(); x <= inner.right(); x += 4) {
            for (int y = inner.top(); y <= inner.bottom(); y += 4) {
                QWidget *hit = area->childAt(x, y);
                QVERIFY2(hit == button, qPrintable(QStringLiteral("%1 at %2, %3 is under %4")
                                                       .arg(button->objectName())
                                                       .arg(x)
                                                       .arg(y)
                                                       .arg(hit ? hit->objectName() : QStringLiteral("nothing"))));
            }
        }
    }
}

QTEST_MAIN(TestShellLayout)
#include "tst_shelllayout.moc"
