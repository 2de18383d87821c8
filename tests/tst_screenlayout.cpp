#include "app/fontsubstitution.h"
#include "deliverable.h"
#include "expectedgeometry.h"
#include "screens/demowidget.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/wavetraindemo.h"
#include "screens/ui_demowidget.h"

#include <QtTest>

#include <memory>

namespace {

enum Layout { Shared, Uniform, TwoMass, WaveTrain };

// The form on a bare widget, laid out for a screen of the given size.
struct LaidOutForm
{
    explicit LaidOutForm(const QSize &screen, Layout layout)
    {
        form.setupUi(&host);
        DemoWidget::layOutForm(form, screen);
        if (layout == Uniform)
            MonoChainDemo::layOutForm(form);
        else if (layout == TwoMass)
            DoubleChainDemo::layOutForm(form, screen);
        else if (layout == WaveTrain)
            WaveTrainDemo::layOutForm(form, screen);
    }

    QWidget *widget(const QString &name) { return host.findChild<QWidget *>(name); }

    QWidget host;
    Ui::DemoWidget form;
};

void addRow(const QSize &screen, const char *widget, const QRect &expected, Layout layout = Shared)
{
    const char *names[] = {"shared", "uniform", "two-mass", "wave-train"};
    QTest::addRow("%s %dx%d %s", names[layout], screen.width(), screen.height(), widget)
        << screen << int(layout) << QString::fromLatin1(widget) << expected;
}

const QSize wide(1366, 768);
const QSize odd(1365, 768);
const QSize fullHd(1920, 1080);
const QSize hd(1280, 720);
const QSize narrow(1199, 768);
const QSize edge(1200, 768);
const QSize small(1024, 600);

} // namespace

class TestScreenLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void otherScreensButtonsHidden();
    void uniformLayoutMovesOnlyItsOwn_data();
    void uniformLayoutMovesOnlyItsOwn();
    void waveTrainFitsTheScreen_data();
    void waveTrainFitsTheScreen();
    void twoMassColumnAndLegendsStayOnTheDiagram_data();
    void twoMassColumnAndLegendsStayOnTheDiagram();
};

void TestScreenLayout::initTestCase()
{
    installFontSubstitutions();
}

void TestScreenLayout::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("expected");

    addRow(wide, "labelNameWindow", at(558, 10));
    addRow(wide, "plot", QRect(10, 51, 673, 537));
    addRow(wide, "back", at(1266, 688));
    addRow(wide, "dispCurve", QRect(683, 51, 663, 537));
    addRow(wide, "graphicsView", QRect(0, 588, 1366, 70));
    addRow(wide, "pushButtonPause", at(10, 673));
    addRow(wide, "pushButtonSlower", at(131, 673));
    addRow(wide, "pushButtonFaster", at(252, 673));
    addRow(wide, "pushButtonMax", at(373, 673));
    addRow(wide, "pushButtonMaxOptical", at(383, 673));
    addRow(wide, "pushButtonMaxAcoustic", at(524, 673));
    addRow(wide, "pushButtonMinAcoustic", at(665, 673));
    addRow(wide, "labelOmega", at(743, 542));
    addRow(wide, "labelKValue", at(1174, 562));
    addRow(wide, "verticalSlider", QRect(783, 63, 22, 475));
    // The legend's label would reach a pixel past the screen's edge; what it shows stays put.
    addRow(wide, "labelW0", QRect(793, 658, 341, 110));

    // An odd width halves downward.
    addRow(odd, "labelNameWindow", at(557, 10));
    addRow(odd, "plot", QRect(10, 51, 672, 537));
    addRow(odd, "dispCurve", QRect(682, 51, 663, 537));
    addRow(odd, "labelKValue", at(1173, 562));

    // The designer's slider height would put the label onto the stretched slider; it keeps
    // to just under the slider's end instead, as on a 768 px screen.
    addRow(fullHd, "plot", QRect(10, 51, 950, 756));
    addRow(fullHd, "dispCurve", QRect(960, 51, 940, 756));
    addRow(fullHd, "labelOmega", at(1020, 761));
    addRow(fullHd, "verticalSlider", QRect(1060, 63, 22, 694));
    addRow(fullHd, "graphicsView", QRect(0, 807, 1920, 70));
    addRow(fullHd, "pushButtonPause", at(10, 892));
    addRow(fullHd, "back", at(1820, 1000));

    // Below 768 px the plots give up what the natural-frequency legend under the chain view
    // would otherwise lose below the screen's edge.
    addRow(hd, "plot", QRect(10, 51, 630, 493));
    addRow(hd, "dispCurve", QRect(640, 51, 620, 493));
    addRow(hd, "graphicsView", QRect(0, 544, 1280, 70));
    addRow(hd, "pushButtonPause", at(10, 629));
    addRow(hd, "labelKValue", at(1110, 518));
    // Here the designer's slider height would reach into the chain view below the diagram.
    addRow(hd, "labelOmega", at(700, 525));
    addRow(hd, "verticalSlider", QRect(740, 63, 22, 431));
    addRow(hd, "labelW0", QRect(750, 614, 341, 106));
    addRow(hd, "back", at(1180, 640));

    // There it would lie below the chain view, in the bottom row.
    addRow(small, "plot", QRect(10, 51, 502, 373));
    addRow(small, "dispCurve", QRect(512, 51, 492, 373));
    addRow(small, "graphicsView", QRect(0, 424, 1024, 70));
    addRow(small, "pushButtonPause", at(10, 509));
    addRow(small, "labelOmega", at(572, 405));
    addRow(small, "verticalSlider", QRect(612, 63, 22, 311));
    addRow(small, "labelW0", QRect(622, 494, 341, 106));
    addRow(small, "back", at(924, 520));

    // The uniform-chain screen's own moves, after the shared layout.
    using Deliverable::pick;
    addRow(wide, "pushButtonMax", at(693, 101), Uniform);
    addRow(wide, "labelOmega", at(740, 541), Uniform);
    addRow(wide, "labelKValue", at(pick(1209, 1184), 562), Uniform);
    addRow(wide, "labelChastota", at(pick(693, 703), 60), Uniform);

    addRow(odd, "pushButtonMax", at(692, 101), Uniform);
    addRow(odd, "labelOmega", at(739, 541), Uniform);
    addRow(odd, "labelKValue", at(pick(1208, 1183), 562), Uniform);
    addRow(odd, "labelChastota", at(pick(692, 702), 60), Uniform);

    addRow(fullHd, "pushButtonMax", at(970, 101), Uniform);
    addRow(fullHd, "labelOmega", at(1017, 760), Uniform);
    addRow(fullHd, "labelKValue", at(pick(1625, 1600), 781), Uniform);
    addRow(fullHd, "labelChastota", at(pick(970, 980), 60), Uniform);

    addRow(hd, "pushButtonMax", at(650, 101), Uniform);
    addRow(hd, "labelOmega", at(697, 524), Uniform);
    addRow(hd, "labelKValue", at(pick(1145, 1120), 518), Uniform);
    addRow(hd, "labelChastota", at(pick(650, 660), 60), Uniform);

    // The two-mass screen's own moves, after the shared layout.
    addRow(wide, "labelNameWindow", QRect(498, 10, 370, 31), TwoMass);
    addRow(wide, "labelOmega", at(740, 541), TwoMass);
    addRow(wide, "pushButtonMax", at(693, 101), TwoMass);
    addRow(wide, "horizontalSlider", QRect(373, 673, 241, 22), TwoMass);
    addRow(wide, "labelMass", at(373, 705), TwoMass);
    addRow(wide, "labelMassValue", at(474, 725), TwoMass);
    addRow(wide, "pushButtonMaxOptical", at(673, 121), TwoMass);
    addRow(wide, "labelOptMaxFormula", at(pick(673, 669), 172), TwoMass);
    addRow(wide, "pushButtonMinAcoustic", at(pick(673, 669), 213), TwoMass);
    addRow(wide, "labelOptMinFormula", at(pick(673, 669), 264), TwoMass);
    addRow(wide, "pushButtonMaxAcoustic", at(pick(673, 669), 345), TwoMass);
    addRow(wide, "labelAcMaxFormula", at(pick(673, 669), 396), TwoMass);
    addRow(wide, "labelKValue", at(pick(1204, 1184), 562), TwoMass);
    addRow(wide, "labelChastota", at(pick(683, 693), 80), TwoMass);
    addRow(wide, "labelOpticalBranch", at(983, 101), TwoMass);
    addRow(wide, "labelAcousticBranch", at(983, 501), TwoMass);

    addRow(fullHd, "labelNameWindow", QRect(775, 10, 370, 31), TwoMass);
    addRow(fullHd, "horizontalSlider", QRect(373, 892, 241, 22), TwoMass);
    addRow(fullHd, "pushButtonMaxOptical", at(950, 121), TwoMass);
    addRow(fullHd, "labelOpticalBranch", at(1260, 101), TwoMass);

    // The branch legends stand closer to the slider below 1200 px.
    addRow(narrow, "labelOpticalBranch", at(829, 101), TwoMass);
    addRow(narrow, "labelAcousticBranch", at(829, 501), TwoMass);
    addRow(edge, "labelOpticalBranch", at(900, 101), TwoMass);
    addRow(edge, "labelAcousticBranch", at(900, 501), TwoMass);
    // Lower screens keep the acoustic legend above the frequency axis, the column above the view.
    addRow(hd, "labelAcousticBranch", at(940, 457), TwoMass);
    addRow(hd, "pushButtonMaxOptical", at(630, 121), TwoMass);
    addRow(hd, "horizontalSlider", QRect(373, 627, 241, 22), TwoMass);
    addRow(hd, "labelMass", at(373, 659), TwoMass);
    addRow(hd, "labelMassValue", at(474, 679), TwoMass);
    // The column ends at the diagram's bottom; the caption stays above it. Its last picture
    // leaves the plot's tick labels for the room between the plot and the slider.
    addRow(small, "pushButtonMaxOptical", at(502, 68), TwoMass);
    addRow(small, "labelAcMaxFormula", QRect(512, 343, 100, 81), TwoMass);
    addRow(small, "labelChastota", at(pick(512, 522), 47), TwoMass);
    addRow(small, "horizontalSlider", QRect(373, 507, 241, 22), TwoMass);
    addRow(small, "labelMass", at(373, 539), TwoMass);
    addRow(small, "labelOmega", at(569, 404), TwoMass);

    // The wave-train screen's rows. At 1366 x 768 and below the plot gives up what the
    // mass-ratio picture under the slider would otherwise lose below the screen's edge.
    addRow(wide, "labelNameWindow", QRect(518, 10, 330, 31), WaveTrain);
    addRow(wide, "plot", QRect(10, 51, 1338, 494), WaveTrain);
    addRow(wide, "graphicsView", QRect(0, 575, 1366, 70), WaveTrain);
    addRow(wide, "pushButtonPause", at(10, 675), WaveTrain);
    addRow(wide, "pushButtonSlower", at(141, 675), WaveTrain);
    addRow(wide, "pushButtonFaster", at(272, 675), WaveTrain);
    addRow(wide, "resetButton", at(403, 675), WaveTrain);
    addRow(wide, "horizontalSlider", QRect(554, 675, 241, 22), WaveTrain);
    addRow(wide, "labelMass", QRect(554, 707, 101, 61), WaveTrain);
    addRow(wide, "labelMassValue", at(665, 710), WaveTrain);
    addRow(wide, "back", at(1266, 688), WaveTrain);

    addRow(fullHd, "labelNameWindow", QRect(795, 10, 330, 31), WaveTrain);
    addRow(fullHd, "plot", QRect(10, 51, 1881, 756), WaveTrain);
    addRow(fullHd, "graphicsView", QRect(0, 837, 1920, 70), WaveTrain);
    addRow(fullHd, "pushButtonPause", at(10, 937), WaveTrain);
    addRow(fullHd, "resetButton", at(403, 937), WaveTrain);
    addRow(fullHd, "horizontalSlider", QRect(554, 937, 241, 22), WaveTrain);
    addRow(fullHd, "labelMass", at(554, 969), WaveTrain);
    addRow(fullHd, "labelMassValue", at(665, 972), WaveTrain);

    addRow(small, "plot", QRect(10, 51, 1003, 326), WaveTrain);
    addRow(small, "graphicsView", QRect(0, 407, 1024, 70), WaveTrain);
    addRow(small, "pushButtonPause", at(10, 507), WaveTrain);
    addRow(small, "labelMass", QRect(554, 539, 101, 61), WaveTrain);
}

void TestScreenLayout::layout()
{
    QFETCH(QSize, screen);
    QFETCH(int, layout);
    QFETCH(QString, widget);
    QFETCH(QRect, expected);

    LaidOutForm laidOut(screen, Layout(layout));
    compareGeometry(laidOut.widget(widget), expected);
}

void TestScreenLayout::otherScreensButtonsHidden()
{
    LaidOutForm laidOut(wide, Shared);
    QVERIFY(laidOut.form.pushButtonMaxOptical->isHidden());
    QVERIFY(laidOut.form.pushButtonMaxAcoustic->isHidden());
    QVERIFY(laidOut.form.pushButtonMinAcoustic->isHidden());
    QVERIFY(!laidOut.form.pushButtonMax->isHidden());
}

void TestScreenLayout::uniformLayoutMovesOnlyItsOwn_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize &screen : {wide, odd, fullHd, hd})
        QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
}

void TestScreenLayout::uniformLayoutMovesOnlyItsOwn()
{
    QFETCH(QSize, screen);

    LaidOutForm shared(screen, Shared);
    LaidOutForm uniform(screen, Uniform);
    const QStringList moved{"pushButtonMax", "labelOmega", "labelKValue", "labelChastota"};
    const auto widgets = shared.host.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(widgets.size(), 29);
    for (QWidget *widget : widgets) {
        const QString name = widget->objectName();
        QWidget *other = uniform.widget(name);
        QVERIFY2(other, qPrintable(name));
        QCOMPARE(other->size(), widget->size());
        if (!moved.contains(name))
            QVERIFY2(other->geometry() == widget->geometry(), qPrintable(name));
    }
}

void TestScreenLayout::waveTrainFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize &screen : {QSize(1024, 600), QSize(1024, 768), QSize(1280, 720), QSize(1280, 1024), wide,
                                QSize(1600, 900), fullHd, QSize(2560, 1440)})
        QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
}

// Every widget that the wave-train screen shows lies on the screen, clear of the others.
void TestScreenLayout::waveTrainFitsTheScreen()
{
    QFETCH(QSize, screen);

    LaidOutForm laidOut(screen, WaveTrain);
    const QStringList shown{"labelNameWindow", "plot", "graphicsView", "back", "pushButtonPause",
                            "pushButtonSlower", "pushButtonFaster", "resetButton", "horizontalSlider",
                            "labelMass", "labelMassValue"};
    const QRect onScreen(QPoint(0, 0), screen);
    for (const QString &name : shown) {
        const QRect area = laidOut.widget(name)->geometry();
        QVERIFY2(onScreen.contains(area), qPrintable(name));
        for (const QString &other : shown) {
            if (other != name)
                QVERIFY2(!area.intersects(laidOut.widget(other)->geometry()), qPrintable(name + " " + other));
        }
    }
}

void TestScreenLayout::twoMassColumnAndLegendsStayOnTheDiagram_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize &screen : {QSize(1024, 600), QSize(1024, 650), QSize(1280, 703), QSize(1280, 704),
                                QSize(1024, 768), hd, narrow, edge, wide, fullHd, QSize(2560, 1440),
                                QSize(3840, 2160)})
        QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
}

// The band-edge column and the branch legends stand within the height of the dispersion
// diagram, clear of each other and of the caption above them, at any screen size.
void TestScreenLayout::twoMassColumnAndLegendsStayOnTheDiagram()
{
    QFETCH(QSize, screen);

    LaidOutForm laidOut(screen, TwoMass);
    const QRect diagram = laidOut.form.dispCurve->geometry();
    const QStringList placed{"pushButtonMaxOptical", "labelOptMaxFormula", "pushButtonMinAcoustic",
                             "labelOptMinFormula", "pushButtonMaxAcoustic", "labelAcMaxFormula",
                             "labelOpticalBranch", "labelAcousticBranch"};
    for (const QString &name : placed) {
        const QRect area = laidOut.widget(name)->geometry();
        QVERIFY2(area.top() >= diagram.top() && area.bottom() <= diagram.bottom(), qPrintable(name));
        for (const QString &other : placed) {
            if (other != name)
                QVERIFY2(!area.intersects(laidOut.widget(other)->geometry()), qPrintable(name + " " + other));
        }
    }
    // The acoustic legend ends above the frequency axis' tick labels.
    QVERIFY(laidOut.form.labelAcousticBranch->geometry().bottom() < diagram.bottom() - 50);
    QVERIFY(laidOut.form.labelChastota->geometry().bottom() < laidOut.form.pushButtonMaxOptical->y());

    // The mass slider with its picture and value lies on the screen, clear of the chain view
    // and the buttons.
    const QRect onScreen(QPoint(0, 0), screen);
    const QStringList massRow{"horizontalSlider", "labelMass", "labelMassValue"};
    for (const QString &name : massRow) {
        const QRect area = laidOut.widget(name)->geometry();
        QVERIFY2(onScreen.contains(area), qPrintable(name));
        for (const char *other : {"graphicsView", "pushButtonFaster", "pushButtonSlower", "pushButtonPause"})
            QVERIFY2(!area.intersects(laidOut.widget(other)->geometry()), qPrintable(name + " " + other));
    }
}

QTEST_MAIN(TestScreenLayout)
#include "tst_screenlayout.moc"
