/*
 * Checks the pictures compiled into the program's resources against one table of file names and
 * sizes. The table feeds a data-driven test, which loads each listed picture and examines its
 * storage, size and transparent margin, and a second test, which compares the names with the
 * resource directory's listing. So a picture added, removed or resized needs its table row changed
 * too. The window icon, under another resource prefix, has its own test.
 */
#include "app/windowicon.h"
#include "deliverable.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <QtTest>

#include <algorithm>

namespace {

struct Picture
{
    // The name below :/images/, which also names the test row.
    const char *file;
    QSize size;
    // The top-left part that the picture's label shows; formula ink must not stray beyond.
    QSize shown;
};

const Picture pictures[] = {
    { "vortel1.png", { 150, 150 }, { 150, 150 } },
    { "vortel.png", { 300, 300 }, { 300, 300 } },
    { "phys1.png", { 150, 150 }, { 150, 150 } },
    { "phys.png", { 968, 968 }, { 968, 968 } },
    { "brenka.png", { 200, 197 }, { 200, 197 } },
    { "toliam.png", { 200, 199 }, { 200, 199 } },
    { "mono.png", { 241, 70 }, { 241, 70 } },
    { "double.png", { 1366, 768 }, { 1366, 768 } },
    { "train.png", { 241, 70 }, { 241, 70 } },
    { "white.png", { 85, 151 }, { 85, 151 } },
    { "lambda.png", { 100, 60 }, { 100, 60 } },
    { "omega.png", { 121, 71 }, { 121, 71 } },
    { "omega1.png", { 121, 90 }, { 121, 90 } },
    { "omegaAcoustMax.png", { 114, 80 }, Deliverable::pick(QSize(111, 80), QSize(109, 80)) },
    { "omegaOpticalMin.png", { 113, 84 }, { 111, 81 } },
    { "omegaOpticalMax.png", Deliverable::pick(QSize(106, 39), QSize(116, 43)),
      Deliverable::pick(QSize(106, 39), QSize(111, 41)) },
};

// Only fully transparent pixels pass outside the shown part. For omegaOpticalMin.png, 113 x 84
// with 111 x 81 shown, these are columns 111 and 112 and rows 81 to 83. Where both sizes are
// equal, nothing lies outside and the result is true.
bool transparentOutside(const QImage &image, const QSize &shown)
{
    const QRect inside(QPoint(0, 0), shown);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside.contains(x, y) && qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void imagesHoldExactlyTheListedPictures();
    void windowIcon();
};

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    // Values must be streamed in the order of the columns above, with the same types.
    for (const Picture &picture : pictures)
        QTest::newRow(picture.file) << QStringLiteral(":/images/") + QLatin1String(picture.file)
                                    << picture.size << picture.shown;
}

void TestPictures::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);

    QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY2(transparentOutside(image.convertToFormat(QImage::Format_ARGB32), shown),
             "the label that shows this picture would cut off part of it");
}

void TestPictures::imagesHoldExactlyTheListedPictures()
{
    QStringList expected;
    for (const Picture &picture : pictures)
        expected << QLatin1String(picture.file);
    QStringList present = QDir(QStringLiteral(":/images")).entryList();
    // The table is not in alphabetical order, so both lists are sorted before comparing. A name
    // listed twice would still fail, as the directory holds it once.
    std::sort(expected.begin(), expected.end());
    std::sort(present.begin(), present.end());
    QCOMPARE(present, expected);
}

void TestPictures::windowIcon()
{
    QCOMPARE(QImage(QStringLiteral(":/icons/ostrel.png")).size(), QSize(128, 128));
#ifndef Q_OS_WIN
    setApplicationWindowIcon();
    // actualSize() never exceeds what the icon's pixmaps offer, so an empty or smaller icon fails
    // here.
    QCOMPARE(QApplication::windowIcon().actualSize(QSize(128, 128)), QSize(128, 128));
#endif
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
