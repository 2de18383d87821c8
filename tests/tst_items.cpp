/*
 * Checks the ball and spring graphics items on their own, without a scene, by reading their fields
 * after each change. A ball is built from its mass, then gives out a pixmap and a label that
 * follow its position. A spring is built from width and length; createItems() has to run before
 * its bars can be inspected, and setLength() then leans them anew.
 */
#include "chain/massitem.h"
#include "chain/springitem.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QRadialGradient>
#include <QtTest>

#include <cmath>

class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void ballSize_data();
    void ballSize();
    void labelFollowsDisplacementButBallStaysAtRest();
    void coils_data();
    void coils();
    void barsStandInOppositelyLeaningPairs();
    void uprightAtTwiceTheThickness();
    void shortSpringLeansTheOtherWay();
    void overstretchedSpringStaysFinite();
};

namespace {

QRadialGradient ballGradient()
{
    // Without a colour at any stop but 0.6 the gradient is red throughout, which suffices for
    // telling painted from transparent pixels.
    QRadialGradient gradient(30, 15, 43);
    gradient.setColorAt(0.6, Qt::red);
    return gradient;
}

} // namespace

void TestItems::ballSize_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("picture");

    // The rows follow a cube root: size = 45 * cbrt(mass), so mass 1.5 gives 45 * 1.14471 =
    // 51.5121. The picture is the size plus 2, cut to whole pixels: 53.5121 becomes 53.
    QTest::newRow("1.0") << 1.0 << 45.0 << 47;
    QTest::newRow("1.5") << 1.5 << 51.5121 << 53;
    QTest::newRow("0.05") << 0.05 << 16.5781 << 18;
}

void TestItems::ballSize()
{
    QFETCH(double, mass);
    QFETCH(double, size);
    QFETCH(int, picture);

    MassItem item(mass, ballGradient(), 0);
    QVERIFY(std::abs(item.size - size) < 1e-4);
    QCOMPARE(item.displacement, 0.0);

    // With no scene to own them, the ball and the label belong to the test. Declared after item,
    // they are destroyed before it.
    std::unique_ptr<QGraphicsItem> ball(item.createPixmap());
    std::unique_ptr<QGraphicsTextItem> label(item.label);
    QCOMPARE(ball.get(), item.pixmapItem);
    QCOMPARE(item.pixmapItem->pixmap().size(), QSize(picture, picture));
    // The item's position is the ball's centre.
    QCOMPARE(item.pixmapItem->offset(), QPointF(-item.size / 2, -item.size / 2));
    // The margin stays transparent, the centre is painted.
    const QImage image = item.pixmapItem->pixmap().toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QVERIFY(qAlpha(image.pixel(picture / 2, picture / 2)) > 0);
}

void TestItems::labelFollowsDisplacementButBallStaysAtRest()
{
    MassItem item(1.0, ballGradient(), 0);
    std::unique_ptr<QGraphicsItem> ball(item.createPixmap());
    std::unique_ptr<QGraphicsTextItem> label(item.setLabel(QStringLiteral("7")));
    item.displacement = 1500;
    item.setPos(100, 10);

    QCOMPARE(item.restX, 100.0);
    QCOMPARE(ball->pos(), QPointF(100, 10));
    // The displacement is drawn at a hundredth of its value: 1500 / 100 = 15 puts the label at x =
    // 115, and it sits 25 above the given y of 10. The ball keeps the rest position.
    QCOMPARE(label->pos(), QPointF(115, -15));
    QCOMPARE(label->toPlainText(), QStringLiteral("7"));
    QCOMPARE(label->defaultTextColor(), QColor(Qt::white));
    QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label->font().pointSize(), 19);
    QCOMPARE(label->font().weight(), 19);
}

void TestItems::coils_data()
{
    QTest::addColumn<double>("widthRatio");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("coils");

    // Each ratio of width to length is tried at four lengths with the same expected count, so a
    // spring drawn larger or smaller must keep its number of coils.
    for (const double length : {20.0, 101.744, 110.833, 500.0}) {
        QTest::addRow("chain spring %g", length) << 0.17 << length << 12;
        QTest::addRow("wave-train spring %g", length) << 0.27 << length << 8;
    }
}

void TestItems::coils()
{
    QFETCH(double, widthRatio);
    QFETCH(double, length);
    QFETCH(int, coils);

    SpringItem spring(widthRatio * length, length, QLinearGradient());
    QCOMPARE(spring.coils, coils);
    QCOMPARE(spring.length, length);
    QCOMPARE(spring.restLength, length);
    QCOMPARE(spring.width, widthRatio * length);
    spring.createItems();
    // Each coil takes two bars, so 12 coils give 24 segments, all of them children of the group.
    QCOMPARE(spring.segments.size(), 2 * coils);
    QCOMPARE(spring.group.childItems().size(), 2 * coils);
}

void TestItems::barsStandInOppositelyLeaningPairs()
{
    SpringItem spring(18.842, 110.833, QLinearGradient());
    spring.createItems();
    spring.setPos(30, 0);
    const double t = spring.thickness;
    const int last = spring.segments.size() - 1;

    QVERIFY(spring.angleDegrees > 0);
    QCOMPARE(spring.segments[0]->pos().x(), 0.0);
    QCOMPARE(spring.segments[0]->rotation(), 0.0);
    QCOMPARE(spring.segments[last]->pos().x(), spring.length - 2 * t);
    QCOMPARE(spring.segments[last]->rotation(), 0.0);
    // The first and last bars stand upright and the rest pair up. The ratio 0.17 gives 24 bars, so
    // last is 23 and j runs 1, 3, ... 21; j + 1 reaches 22 and never touches the end bar.
    for (int j = 1; j < last; j += 2) {
        QCOMPARE(spring.segments[j]->rotation(), spring.angleDegrees);
        QCOMPARE(spring.segments[j + 1]->rotation(), -spring.angleDegrees);
        QCOMPARE(spring.segments[j + 1]->pos().x(), spring.segments[j]->pos().x());
    }
    const double y0 = -spring.width / 2 + t + spring.offset;
    for (const QGraphicsItem *bar : spring.segments)
        QCOMPARE(bar->pos().y(), y0);
    // Moving the spring moves the group; the bars keep their coordinates relative to it, which is
    // why the first one is still at 0.
    QCOMPARE(spring.group.pos(), QPointF(30, 0));
}

void TestItems::uprightAtTwiceTheThickness()
{
    SpringItem spring(15, 100, QLinearGradient());
    spring.createItems();
    spring.setLength(2 * spring.thickness);

    // QCOMPARE scales its tolerance by the smaller operand, so against 0.0 it accepts nothing but
    // an exact zero.
    QCOMPARE(spring.angle, 0.0);
    QCOMPARE(spring.offset, 0.0);
    const int last = spring.segments.size() - 1;
    for (int j = 1; j < last; ++j)
        QCOMPARE(spring.segments[j]->pos().x(), spring.thickness);
}

void TestItems::shortSpringLeansTheOtherWay()
{
    SpringItem spring(15, 100, QLinearGradient());
    spring.createItems();
    // Half the upright length: below twice the thickness the lean changes sign.
    spring.setLength(spring.thickness);
    QVERIFY(spring.angle < 0);
}

void TestItems::overstretchedSpringStaysFinite()
{
    SpringItem spring(17, 100, QLinearGradient());
    spring.createItems();
    // Ten times the length it was built with. A NaN in the angle or offset would spread into
    // positions and rotations, so each bar is checked as well.
    spring.setLength(1000);

    QVERIFY(std::isfinite(spring.angle));
    QVERIFY(std::isfinite(spring.offset));
    for (const QGraphicsItem *bar : spring.segments) {
        QVERIFY(std::isfinite(bar->pos().x()));
        QVERIFY(std::isfinite(bar->pos().y()));
        QVERIFY(std::isfinite(bar->rotation()));
    }
}

QTEST_MAIN(TestItems)
#include "tst_items.moc"
