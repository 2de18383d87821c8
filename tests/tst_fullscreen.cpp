#include "app/fontsubstitution.h"
#include "chain/doublechain.h"
#include "deliverable.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"

#include <QtTest>

#include <memory>

namespace {

// A move keeps the designer size: such rows give a position only.
QRect at(int x, int y)
{
    return QRect(x, y, 0, 0);
}

} // namespace

// The uniform-chain screen on a real X server of 1366 x 768, which has no window manager
// to apply the full-screen state.
class TestFullScreen : public QObject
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

private:
    QWidget *shown(const QString &objectName) const;

    std::unique_ptr<MonoChainDemo> screen;
};

void TestFullScreen::initTestCase()
{
    installFontSubstitutions();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
}

void TestFullScreen::init()
{
    screen = std::make_unique<MonoChainDemo>();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
}

void TestFullScreen::cleanup()
{
    screen.reset();
}

QWidget *TestFullScreen::shown(const QString &objectName) const
{
    QWidget *widget = screen->findChild<QWidget *>(objectName);
    return widget && widget->isVisible() ? widget : nullptr;
}

void TestFullScreen::opensAtTheScreenSize()
{
    QVERIFY(screen->isFullScreen());
    QCOMPARE(screen->size(), QSize(1366, 768));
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
    if (expected.size().isEmpty())
        QCOMPARE(found->pos(), expected.topLeft());
    else
        QCOMPARE(found->geometry(), expected);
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

    // A click lands on whatever widget is topmost at the point, as the user's would.
    const auto clickCentre = [this](QWidget *button) {
        const QPoint centre = button->geometry().center();
        QWidget *hit = screen->childAt(centre);
        QVERIFY2(hit == button, qPrintable(button->objectName()));
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(screen.get(), centre));
    };

    clickCentre(screen->ui->pushButtonPause);
    QVERIFY(screen->running);
    clickCentre(screen->ui->pushButtonPause);
    QVERIFY(!screen->running);

    const double step = Chain::timeStep();
    clickCentre(screen->ui->pushButtonFaster);
    QCOMPARE(Chain::timeStep(), step * double(1.4f));
    clickCentre(screen->ui->pushButtonSlower);
    QCOMPARE(Chain::timeStep(), step);
}

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
