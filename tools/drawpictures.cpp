// Draws Ostrel's built-in pictures and its program icon.
//   QT_QPA_PLATFORM=offscreen drawpictures <resources directory>
// The output depends only on this source and the installed Liberation fonts, so running
// it again reproduces the committed files byte for byte.

#include "formula.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <cmath>
#include <vector>

namespace {

const QColor sceneBackground(43, 46, 87);
const QColor springColour(240, 255, 255);
// The letters M and m in the formulas take the same two constants as the balls in the strips and
// the wave emblem, so a change here recolours symbols and balls together.
const QColor massBlue(Qt::blue);
const QColor massRed(Qt::red);

QTextStream &err()
{
    // One stream serves the whole run. A '\n' does not flush a QTextStream, so messages may appear
    // only when the stream is destroyed at exit.
    static QTextStream stream(stderr);
    return stream;
}

QImage canvas(const QSize &size, const QColor &fill = Qt::transparent)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // 96 dpi, the resolution the forms are laid out for; fixed so that no screen leaks in.
    image.setDotsPerMeterX(3780);
    // 3780 dots per metre times 0.0254 m per inch gives 96.01 dpi.
    image.setDotsPerMeterY(3780);
    // A new QImage holds uninitialised pixels. Without this fill inkBounds() would take leftover
    // memory for ink, and the output would differ between runs.
    image.fill(fill);
    return image;
}

bool savePng(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "png");
    // The canvases hold premultiplied colour, which suits QPainter, while PNG stores straight
    // alpha; the conversion divides the alpha out again before writing.
    if (writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return true;
    err() << path << ": " << writer.errorString() << '\n';
    return false;
}

// ---- Formulas -------------------------------------------------------------------------

struct FormulaPicture
{
    QString file;
    // Size of the file itself. It may exceed the shown part: omega.png is 71 rows high, but its
    // formula is centred in the top 60.
    QSize size;
    // The part of the picture that its label shows; labels place pictures at their
    // top-left corner and clip the rest, so all ink must stay inside.
    QSize shown;
    int em;
    // Lays the formula out for the Style that drawFormula() makes from em. It has to hold its own
    // copies of any text it needs, since it runs after the function that filled the table has
    // returned.
    std::function<Formula::Box(const Formula::Style &)> build;
};

// Finds the smallest rectangle around the pixels with non-zero alpha, so even the faintest
// antialiased fringe counts as ink. It works only on a transparent canvas; on a filled one the
// result would be the whole image. With no ink the result is a null rectangle.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Lays out, paints, measures and only then saves one formula. A formula that breaks the margin is
// reported and not written, so a file from an earlier run stays as it was.
bool drawFormula(const FormulaPicture &picture, const QString &directory)
{
    const Formula::Style style(picture.em);
    const Formula::Box box = picture.build(style);
    QImage image = canvas(picture.size);
    {
        // The block ends the painter before the pixels are scanned and saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const qreal height = box.ascent + box.descent;
        // Centres the box vertically in the shown part. With 60 rows shown, ascent 30 and descent
        // 14, the baseline is (60 - 44) / 2 + 30 = 38 and the box spans rows 8 to 52. Rounding
        // matters because the boxes snap their bars to whole rows relative to the baseline; a
        // fractional baseline would blur them again.
        const qreal baseline = std::round((picture.shown.height() - height) / 2 + box.ascent);
        box.paint(painter, QPointF(2, baseline));
    }
    // Leaves one empty pixel on each side: a shown area of 100 x 60 allows ink in columns 1 to 98
    // and rows 1 to 58. contains() is false for a null rectangle, so a formula that painted
    // nothing fails here too.
    const QRect safe = QRect(QPoint(0, 0), picture.shown).adjusted(1, 1, -1, -1);
    const QRect ink = inkBounds(image);
    if (!safe.contains(ink)) {
        err() << picture.file << ": formula ink " << ink.width() << 'x' << ink.height() << '+'
              << ink.x() << '+' << ink.y() << " leaves the shown area " << safe.width() << 'x'
              << safe.height() << '\n';
        return false;
    }
    return savePng(image, directory + QLatin1Char('/') + picture.file);
}

using namespace Formula;

Box omegaWith(const QString &index, const Style &s)
{
    return subscript(glyphs(QStringLiteral("ω"), s.italic()), glyphs(index, s.script()), s);
}

Box mass(bool large, const Style &s)
{
    return large ? glyphs(QStringLiteral("M"), s.italic(), massBlue)
                 : glyphs(QStringLiteral("m"), s.italic(), massRed);
}

Box massRatio(const Style &s)
{
    // Reads γ = M/m = and stops at the second equals sign; the value is not part of the picture.
    return row({ glyphs(QStringLiteral("γ"), s.italic()), relation(QStringLiteral("="), s),
                 fraction(mass(true, s), mass(false, s), s), relation(QStringLiteral("="), s) });
}

// The square of ω0 is β(M + m) / (Mm), the spring constant divided by the reduced mass of the
// pair. opticalTop() is written in terms of this ω0, so the two formulas must change together.
Box cellFrequency(const Style &s)
{
    const Box numerator = row({ glyphs(QStringLiteral("β"), s.italic()), space(s.em() * 0.04),
                                glyphs(QStringLiteral("("), s.upright()), mass(true, s),
                                binary(QStringLiteral("+"), s), mass(false, s),
                                glyphs(QStringLiteral(")"), s.upright()) });
    const Box denominator = row({ mass(true, s), space(s.em() * 0.04), mass(false, s) });
    return row({ omegaWith(QStringLiteral("0"), s), relation(QStringLiteral("="), s),
                 radical(fraction(numerator, denominator, s), s) });
}

Box uniformFrequency(const Style &s)
{
    // The top frequency of a chain with equal masses, 2√(β/m). Here m keeps the default text
    // colour, as there is no second mass to tell it from.
    return row({ omegaWith(QStringLiteral("0"), s), relation(QStringLiteral("="), s),
                 glyphs(QStringLiteral("2"), s.upright()), space(s.em() * 0.06),
                 radical(fraction(glyphs(QStringLiteral("β"), s.italic()),
                                  glyphs(QStringLiteral("m"), s.italic()), s),
                         s) });
}

// Gives √(2β/M) or √(2β/m). The heavy mass belongs to the upper edge of the acoustic band and the
// light one to the lower edge of the optical band. For M = 2m the squares are β/m and 2β/m, and
// the gap lies between them.
Box bandEdge(const QString &index, bool largeMass, const Style &s)
{
    const Box twoBeta = row({ glyphs(QStringLiteral("2"), s.upright()), glyphs(QStringLiteral("β"), s.italic()) });
    return row({ omegaWith(index, s), relation(QStringLiteral("="), s),
                 radical(fraction(twoBeta, mass(largeMass, s), s), s) });
}

Box opticalTop(const QString &index, const Style &s)
{
    // √2 ω0 equals √(2β(1/M + 1/m)). For M = 2m the square of ω0 is 1.5 β/m, so the square of the
    // top is 3 β/m, above both band edges.
    return row({ omegaWith(index, s), relation(QStringLiteral("="), s),
                 radical(glyphs(QStringLiteral("2"), s.upright()), s), space(s.em() * 0.1),
                 omegaWith(QStringLiteral("0"), s) });
}

// Labels that show a formula clip it to their own size: labelMass 101 x 61,
// labelAcMaxFormula 111 x 81 (109 x 81 in Dravik), labelOptMinFormula 111 x 81,
// labelOptMaxFormula 111 x 41. labelW0 shows omega.png below a line of text, where a
// taller font would push its bottom rows out of the label; that formula keeps to the top 60.
std::vector<FormulaPicture> commonFormulas()
{
    return {
        { QStringLiteral("lambda.png"), { 100, 60 }, { 100, 60 }, 24, massRatio },
        { QStringLiteral("omega.png"), { 121, 71 }, { 121, 60 }, 17, cellFrequency },
        { QStringLiteral("omega1.png"), { 121, 90 }, { 121, 90 }, 26, uniformFrequency },
    };
}

// Both variants use the same three file names, so drawAll() has to write them to different
// directories or the second would overwrite the first.
std::vector<FormulaPicture> bandEdgeFormulas(bool dravik)
{
    const QString acoustic = dravik ? QStringLiteral("ак") : QStringLiteral("ac");
    const QString optical = dravik ? QStringLiteral("опт") : QStringLiteral("opt");
    const int em = 22;
    // The lambdas capture the index text by value because the local strings are gone when
    // drawFormula() calls them. The acoustic picture uses the narrower label width, 109, for both
    // variants, so one layout fits either label.
    return {
        { QStringLiteral("omegaAcoustMax.png"), { 114, 80 }, { 109, 80 }, em,
          [acoustic](const Style &s) { return bandEdge(acoustic, true, s); } },
        { QStringLiteral("omegaOpticalMin.png"), { 113, 84 }, { 111, 81 }, em,
          [optical](const Style &s) { return bandEdge(optical, false, s); } },
        { QStringLiteral("omegaOpticalMax.png"), dravik ? QSize(116, 43) : QSize(106, 39),
          dravik ? QSize(111, 41) : QSize(106, 39), 20,
          [optical](const Style &s) { return opticalTop(optical, s); } },
    };
}

// ---- Chain strips ---------------------------------------------------------------------
// Drawn the way the chain view draws its items: flat-filled balls from the screens'
// one-stop radial gradients, and springs of narrow capsules rotated left and right.

struct Ball
{
    qreal mass;
    QColor colour;
    qreal gradientRadius;

    // The diameter grows with the cube root of the mass, as for balls of equal density: mass 1
    // gives 45 px, 1.5 about 51.5, 0.33 about 31.1 and 0.1 about 20.9.
    qreal size() const { return 45.0 * std::pow(mass, 0.3333333333333333); }
};

Ball redBall(qreal mass)
{
    return { mass, massRed, 43 };
}

Ball blueBall(qreal mass)
{
    return { mass, massBlue, 40 };
}

// Measures of a zigzag spring: width is the length of one bar and so roughly the height of the
// zigzag, thickness is half the painted breadth of a bar, and a coil is a pair of bars.
struct Spring
{
    qreal width;
    qreal thickness;
    int coils;
};

// The proportions of the chains' own springs: width 0.17 of the length, bars width / 15.
Spring chainSpring(qreal length)
{
    const qreal width = 0.17 * length;
    const qreal thickness = width / 15;
    // The length cancels out: 0.7 * 15 / (5 * 0.17) is 12.35, so a positive length gives 12 coils,
    // or 24 bars. A longer spring gets larger bars, not more of them.
    return { width, thickness, int(std::round(length / (5 * thickness) * 0.7)) };
}

void drawBall(QPainter &painter, const Ball &ball, QPointF centre)
{
    const qreal s = ball.size();
    // Two extra pixels leave a margin of one on each side for the smoothed edge. A 45 px ball gets
    // a 47 x 47 picture and fills columns 1 to 45.
    QImage picture = canvas(QSize(int(s + 2), int(s + 2)));
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(Qt::transparent));
        // With a single colour stop the gradient paints one flat colour, so neither its centre nor
        // its radius shows in the result.
        QRadialGradient gradient(QPointF(30, 15), ball.gradientRadius);
        gradient.setColorAt(0.6, ball.colour);
        p.setBrush(gradient);
        p.drawEllipse(QRect(1, 1, int(s), int(s)));
    }
    // Rounding to a whole pixel copies the finished ball as it is, without resampling its edge.
    painter.drawImage((centre - QPointF(s / 2, s / 2)).toPoint(), picture);
}

// Paints one upright capsule at the left edge of a square, otherwise transparent image. Its
// top-left corner is the point that drawSpring() rotates about. Sizes are cut to whole pixels:
// width 15.3 and thickness 1.02 give a bar of 2 x 15 in a 15 x 15 image.
QImage springBar(const Spring &spring)
{
    const qreal w = spring.width;
    const qreal t = spring.thickness;
    QImage bar = canvas(QSize(int(w), int(w)));
    QPainter p(&bar);
    p.setPen(QColor(Qt::transparent));
    QLinearGradient gradient(0, 0, 5, 10);
    gradient.setColorAt(0.3, springColour);
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(0, 0, int(2 * t), int(w)), t, w * 0.5, Qt::AbsoluteSize);
    return bar;
}

// Draws a zigzag from leftEnd to length px further right, centred on the height of leftEnd. The
// first and last bars stand upright, and the ones between lean in pairs that share a top point. It
// needs at least one coil, a width above twice the thickness, and bars long enough to span the
// length.
void drawSpring(QPainter &painter, const Spring &spring, QPointF leftEnd, qreal length)
{
    const qreal w = spring.width;
    const qreal t = spring.thickness;
    const int bars = 2 * spring.coils;
    // Chooses the lean at which bars - 1 equal steps cover the distance between the end bars. For
    // length 26, width 12, thickness 1 and 8 bars, 24 / 7 / 10 = 0.343 gives about 20 degrees and
    // a step dx of 3.43. A ratio above 1, from a spring stretched too far, would make asin()
    // return NaN.
    const qreal angle = std::asin((length - 2 * t) / (bars - 1) / (w - 2 * t));
    const qreal degrees = qRadiansToDegrees(angle);
    // A leaning bar is less tall than an upright one; moving the top down by half the loss keeps
    // the zigzag centred.
    const qreal offset = (1 - std::cos(angle)) * (w - 2 * t) * 0.5;
    const qreal dx = std::sin(angle) * (w - 2 * t);
    const qreal y = -w / 2 + t + offset;
    const QImage bar = springBar(spring);

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qreal pairX = 0;
    for (int j = 0; j < bars; ++j) {
        qreal x = 0;
        qreal rotation = 0;
        // This case must come first: bars is even, so the last index is odd and would otherwise be
        // drawn as a leaning bar.
        if (j == bars - 1) {
            x = length - 2 * t;
        } else if (j % 2 == 1) {
            // An odd bar sets the shared top point and swings its foot to the left; the even bar
            // after it reuses pairX and swings to the right. With dx 3.43 and thickness 1, bars 1
            // and 2 hang from x = 4.43 and bars 3 and 4 from 11.29, so neighbouring feet meet
            // halfway between.
            pairX = j * dx + t;
            x = pairX;
            rotation = degrees;
        } else if (j > 0) {
            x = pairX;
            rotation = -degrees;
        }
        // Translation and rotation add up in the painter, so each bar needs a saved state to start
        // from the spring's own coordinates.
        painter.save();
        painter.translate(leftEnd + QPointF(x, y));
        painter.rotate(rotation);
        painter.drawImage(0, 0, bar);
        painter.restore();
    }
    painter.restore();
}

// A piece of a longer chain: the balls centred in the strip, one spring of the given
// length between neighbours and the cut-off springs of the neighbours beyond the edges.
QImage chainStrip(const std::vector<Ball> &balls, qreal gap, const Spring &spring)
{
    const QSize size(241, 70);
    QImage image = canvas(size, sceneBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Distance from the first ball's centre to the last one's. Two balls of mass 1 with a gap of
    // 90 give 22.5 + 90 + 22.5 = 135, which puts the centres at x = 53 and x = 188 of 241. The
    // list must not be empty, since front() is used below.
    qreal span = 0;
    for (size_t i = 1; i < balls.size(); ++i)
        span += balls[i - 1].size() / 2 + gap + balls[i].size() / 2;
    const qreal centreY = size.height() / 2.0;
    qreal x = (size.width() - span) / 2;

    // Each spring stretches 2 px under the ball on its right, as in the chain view.
    const qreal firstLeft = x - balls.front().size() / 2;
    drawSpring(painter, spring, QPointF(firstLeft - gap, centreY), gap + 2);
    // A ball is painted after the spring on its left and so hides that spring's last 2 px.
    // Changing this order would leave the spring ends lying on top of the balls.
    for (size_t i = 0; i < balls.size(); ++i) {
        drawBall(painter, balls[i], QPointF(x, centreY));
        const qreal right = x + balls[i].size() / 2;
        drawSpring(painter, spring, QPointF(right, centreY), gap + 2);
        if (i + 1 < balls.size())
            x = right + gap + balls[i + 1].size() / 2;
    }
    return image;
}

QImage monoStrip()
{
    return chainStrip({ redBall(1.0), redBall(1.0) }, 90, chainSpring(90));
}

// The title page shows only the top-left corner of this picture.
QImage doubleStrip()
{
    QImage image = canvas(QSize(1366, 768), Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, chainStrip({ blueBall(1.5), redBall(1.0) }, 90, chainSpring(90)));
    return image;
}

QImage trainStrip()
{
    // Light masses need short springs to fit; thicker bars keep them visible at that size.
    const Spring spring { 12, 1, 4 };
    return chainStrip({ redBall(0.1), redBall(0.1), redBall(0.1), blueBall(0.33), blueBall(0.33) },
                      24, spring);
}

// ---- Emblems --------------------------------------------------------------------------
// Both are drawn on a 100 x 100 grid and scaled, so the small and large files match.

void beginEmblem(QPainter &painter, int pixels)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling has to come before translating, so that the 50 counts in grid units. At 150 pixels
    // the factor is 1.5 and the origin lands on pixel 75, the middle of the picture.
    painter.scale(pixels / 100.0, pixels / 100.0);
    painter.translate(50, 50);
}

// Paints the disc, two rings and a circle of dots around the origin set by beginEmblem(). It
// leaves the painter without a pen and with the trim colour as brush, so callers set both before
// they draw.
void emblemRings(QPainter &painter, const QColor &field, const QColor &trim)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(field);
    painter.drawEllipse(QPointF(0, 0), 49.5, 49.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(trim, 2.2));
    painter.drawEllipse(QPointF(0, 0), 44, 44);
    painter.setPen(QPen(trim, 0.8));
    painter.drawEllipse(QPointF(0, 0), 40.5, 40.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trim);
    for (int i = 0; i < 24; ++i) {
        const qreal a = qDegreesToRadians(i * 15.0);
        // 24 dots at steps of 15 degrees close the circle. At radius 47 they span 46.2 to 47.8,
        // between the outer ring, which ends at 45.1, and the rim at 49.5.
        painter.drawEllipse(QPointF(47 * std::cos(a), 47 * std::sin(a)), 0.8, 0.8);
    }
}

// A transverse wave running along a chain of alternating masses.
QImage waveEmblem(int pixels)
{
    QImage image = canvas(QSize(pixels, pixels));
    QPainter painter(&image);
    beginEmblem(painter, pixels);
    const QColor trim(236, 240, 255);
    emblemRings(painter, sceneBackground, trim);

    // One wavelength is 60 grid units and the height is 13. The minus sign makes the curve rise
    // first, because y grows downwards: x = 15 gives -13, a crest.
    const auto waveY = [](qreal x) { return -13 * std::sin(x / 60 * 2 * M_PI); };
    painter.setPen(QPen(QColor(130, 140, 200), 0.7, Qt::DashLine));
    painter.drawLine(QPointF(-36, 0), QPointF(36, 0));
    QPainterPath wave;
    wave.moveTo(-34, waveY(-34));
    for (int i = 1; i <= 136; ++i)
        wave.lineTo(-34 + i * 0.5, waveY(-34 + i * 0.5));
    painter.setPen(QPen(trim, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
    painter.setPen(QPen(trim, 0.8));
    for (int i = 0; i < 9; ++i) {
        // Nine balls 7.5 apart run from -30 to 30, exactly one wavelength. The even ones are
        // heavy, so the row begins and ends with a blue ball. Taking y from waveY() keeps their
        // centres on the drawn curve.
        const qreal x = -30 + i * 7.5;
        const bool heavy = i % 2 == 0;
        painter.setBrush(heavy ? massBlue : massRed);
        const qreal r = heavy ? 4.4 : 3.3;
        painter.drawEllipse(QPointF(x, waveY(x)), r, r);
    }
    return image;
}

// A stylised atom: three orbits, a nucleus and an electron on each orbit.
QImage atomEmblem(int pixels)
{
    QImage image = canvas(QSize(pixels, pixels));
    QPainter painter(&image);
    beginEmblem(painter, pixels);
    const QColor trim(255, 246, 220);
    emblemRings(painter, QColor(24, 74, 112), trim);

    for (int i = 0; i < 3; ++i) {
        painter.save();
        // An ellipse looks the same after half a turn, so 0, 60 and 120 degrees spread the three
        // orbits evenly. The restore() at the end of the pass keeps the angles from adding up.
        painter.rotate(i * 60.0);
        painter.setPen(QPen(trim, 1.7));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), 31, 11);
        const qreal a = qDegreesToRadians(40.0 + i * 100.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(150, 215, 255));
        // The electron is placed in the rotated frame with the orbit's own radii, so it lies on
        // the line for any angle. The first one, at 40 degrees, sits at about (23.7, 7.1).
        painter.drawEllipse(QPointF(31 * std::cos(a), 11 * std::sin(a)), 2.6, 2.6);
        painter.restore();
    }
    painter.setPen(QPen(trim, 0.8));
    painter.setBrush(QColor(228, 60, 48));
    painter.drawEllipse(QPointF(0, 0), 5.5, 5.5);
    return image;
}

// ---- Portraits ------------------------------------------------------------------------

QImage portrait(const QSize &size, const QColor &light, const QColor &dark, const QColor &figure)
{
    QImage image = canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient backdrop(0, 0, 0, size.height());
    backdrop.setColorAt(0, light);
    backdrop.setColorAt(1, dark);
    painter.fillRect(image.rect(), backdrop);

    const qreal cx = size.width() / 2.0;
    const qreal h = size.height();
    QPainterPath body;
    body.moveTo(cx - 78, h);
    body.cubicTo(cx - 76, h - 52, cx - 50, h - 70, cx - 16, h - 76);
    body.lineTo(cx - 13, h - 96);
    body.lineTo(cx + 13, h - 96);
    body.lineTo(cx + 16, h - 76);
    body.cubicTo(cx + 50, h - 70, cx + 76, h - 52, cx + 78, h);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(figure);
    painter.drawPath(body);
    // The head reaches down to h - 90 and so overlaps the neck, which starts at h - 96; both share
    // one brush, and no seam shows.
    painter.drawEllipse(QPointF(cx, h - 128), 31, 38);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dark.darker(125), 1));
    // The half-pixel inset puts the 1 px pen on pixel centres, so the frame covers exactly the
    // outermost pixels.
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return image;
}

// ---- Program icon ---------------------------------------------------------------------

QImage iconBall(int pixels)
{
    QImage image = canvas(QSize(pixels, pixels));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin is 1/32 of the picture but at least half a pixel: 16 px gives radius 7.5 and 128
    // px gives 60. From 16 px upwards the ball keeps the same proportions.
    const qreal r = pixels / 2.0 - std::max(0.5, pixels / 32.0);
    const QPointF centre(pixels / 2.0, pixels / 2.0);
    // The third argument is the focal point, moved up and left for the highlight. It lies about
    // 0.54 r from the centre, inside the circle.
    QRadialGradient shade(centre, r, centre + QPointF(-0.36 * r, -0.4 * r));
    shade.setColorAt(0.0, QColor(232, 238, 255));
    shade.setColorAt(0.2, QColor(105, 135, 255));
    shade.setColorAt(0.6, QColor(10, 30, 230));
    shade.setColorAt(0.9, QColor(0, 0, 150));
    shade.setColorAt(1.0, QColor(0, 0, 105));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, r, r);
    return image;
}

// A classic icon entry: a 32-bit bottom-up DIB followed by its transparency mask.
QByteArray iconEntry(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Mask rows hold one bit per pixel and are padded to 4 bytes: 16 px needs 4 bytes, 48 px needs
    // 8 and 128 px needs 16.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The height field counts the colour rows and the mask rows together, hence 2 * h. For 16 x 16
    // the data size is 1024 + 64 = 1088 bytes, and with the 40-byte header the entry takes 1128.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
        << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A set bit marks a fully transparent pixel, with the leftmost pixel in the highest
            // bit: x = 10 sets 0x20 in byte 1.
            if (qAlpha(line[x]) == 0)
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        }
        // Raw writing matters: streaming a QByteArray with << would put its length in front of the
        // bytes.
        out.writeRawData(mask.constData(), mask.size());
    }
    return data;
}

// Qt's icon writer stores one image per file; Windows wants all sizes in one.
bool saveIcon(const std::vector<int> &sizes, const QString &path)
{
    std::vector<QByteArray> entries;
    for (const int size : sizes)
        entries.push_back(iconEntry(iconBall(size)));

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    // The images follow a 6-byte header and 16 bytes of directory per size. Five sizes put the
    // first image at 86 and, after a 16 px entry of 1128 bytes, the second at 1214. The images
    // must be written in directory order for these offsets to hold.
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Width and height have one byte each. Sizes up to 255 fit; 256 would wrap to 0, which the
        // icon format reads as 256.
        out << quint8(sizes[i]) << quint8(sizes[i]) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(entries[i].size()) << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray &entry : entries)
        out.writeRawData(entry.constData(), entry.size());

    QFile ico(path);
    if (ico.open(QIODevice::WriteOnly) && ico.write(file) == file.size())
        return true;
    err() << path << ": " << ico.errorString() << '\n';
    return false;
}

bool drawAll(const QString &directory)
{
    const QString dravikDirectory = directory + QStringLiteral("/dravik");
    if (!QDir().mkpath(dravikDirectory)) {
        err() << dravikDirectory << ": cannot create\n";
        return false;
    }
    const auto path = [&directory](const char *file) { return directory + QLatin1Char('/') + QLatin1String(file); };

    // &= does not short-circuit, so a failed picture does not stop the later ones; one run reports
    // the failures together, and the result is true only if every picture was saved.
    bool ok = true;
    for (const FormulaPicture &picture : commonFormulas())
        ok &= drawFormula(picture, directory);
    for (const FormulaPicture &picture : bandEdgeFormulas(false))
        ok &= drawFormula(picture, directory);
    for (const FormulaPicture &picture : bandEdgeFormulas(true))
        ok &= drawFormula(picture, dravikDirectory);

    ok &= savePng(monoStrip(), path("mono.png"));
    ok &= savePng(doubleStrip(), path("double.png"));
    ok &= savePng(trainStrip(), path("train.png"));
    ok &= savePng(canvas(QSize(85, 151), Qt::white), path("white.png"));
    ok &= savePng(waveEmblem(150), path("vortel1.png"));
    ok &= savePng(waveEmblem(300), path("vortel.png"));
    ok &= savePng(atomEmblem(150), path("phys1.png"));
    ok &= savePng(atomEmblem(968), path("phys.png"));
    ok &= savePng(portrait(QSize(200, 197), QColor(222, 228, 236), QColor(180, 190, 204), QColor(116, 128, 146)),
                  path("brenka.png"));
    ok &= savePng(portrait(QSize(200, 199), QColor(230, 226, 218), QColor(194, 187, 176), QColor(134, 124, 112)),
                  path("toliam.png"));
    ok &= savePng(iconBall(128), path("ostrel.png"));
    ok &= saveIcon({ 16, 32, 48, 64, 128 }, path("ostrel.ico"));
    return ok;
}

} // namespace

// Exits with 0 when everything was written, 1 when the font is missing or a picture failed, and 2
// for a wrong call. The application object must exist before fonts are looked up or text is drawn.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        err() << "usage: drawpictures <resources directory>\n";
        return 2;
    }
    // Without the very fonts the formulas would come out different on every machine.
    if (!QFontDatabase().families().contains(QStringLiteral("Liberation Serif"))) {
        err() << "drawpictures needs the Liberation Serif font (fonts-liberation)\n";
        return 1;
    }
    return drawAll(arguments.at(1)) ? 0 : 1;
}
