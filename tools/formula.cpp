/*
 * Builds formulas out of boxes that know their width, their reach above and below the baseline,
 * and how to paint themselves. glyphs() and space() make the smallest boxes; the other functions
 * combine finished boxes into larger ones, working out the layout at once and leaving the drawing
 * to a paint closure. Calling paint on the outermost box with a baseline origin passes shifted
 * origins down to the inner ones. The closures hold copies of their parts, so a box can outlive
 * what it was built from.
 */
#include "formula.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace Formula {

namespace {

// Liberation Serif has the metrics of Times and carries Greek and Cyrillic.
const char *const family = "Liberation Serif";

QFont makeFont(int pixels, bool italic)
{
    QFont font(QString::fromLatin1(family));
    // A pixel size, unlike a point size, does not change with the resolution of the device.
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Rules are kept on whole pixel rows relative to the baseline, so that bars stay crisp.
qreal snap(qreal y)
{
    return std::round(y);
}

} // namespace

Style::Style(int emPixels)
    : em_(emPixels)
{
}

QFont Style::italic() const
{
    return makeFont(em_, true);
}

QFont Style::upright() const
{
    return makeFont(em_, false);
}

QFont Style::script() const
{
    // Rounds to whole pixels: an em of 24 gives 16, and 17 gives 12.
    return makeFont(qRound(em_ * 0.68), false);
}

qreal Style::rule() const
{
    // Never thinner than one pixel: an em of 24 gives 1, and 26 gives 2.
    return std::max<qreal>(1.0, std::round(em_ * 0.06));
}

Box glyphs(const QString &text, const QFont &font, const QColor &colour)
{
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    Box box;
    // Slanted letters reach past their advance; the overhang keeps them off their neighbours.
    box.width = std::max(metrics.horizontalAdvance(text), ink.right());
    // Heights come from the ink, not from the font, so bars and roots sit close to the actual
    // letters. y grows downwards, hence the minus sign. A sign that floats above the baseline,
    // such as '=', has a negative descent.
    box.ascent = -ink.top();
    box.descent = ink.bottom();
    box.paint = [text, font, colour](QPainter &painter, QPointF origin) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(origin, text);
    };
    return box;
}

Box space(qreal width)
{
    Box box;
    box.width = width;
    // Paints nothing but must be set, because row() calls paint on its items without testing it.
    box.paint = [](QPainter &, QPointF) {};
    return box;
}

Box row(const std::vector<Box> &items)
{
    Box box;
    std::vector<std::pair<qreal, Box>> placed;
    for (const Box &item : items) {
        // The item is stored with the width so far, its left edge, before its own width is added.
        placed.emplace_back(box.width, item);
        box.width += item.width;
        box.ascent = std::max(box.ascent, item.ascent);
        box.descent = std::max(box.descent, item.descent);
    }
    box.paint = [placed](QPainter &painter, QPointF origin) {
        for (const auto &[x, item] : placed)
            item.paint(painter, origin + QPointF(x, 0));
    };
    return box;
}

Box subscript(const Box &base, const Box &script, const Style &style)
{
    // A positive drop moves the script down, taking from its ascent and adding to its descent. An
    // em of 24 gives 4.8, snapped to 5.
    const qreal drop = snap(style.em() * 0.2);
    const qreal x = base.width + style.em() * 0.01;
    Box box;
    box.width = x + script.width;
    box.ascent = std::max(base.ascent, script.ascent - drop);
    box.descent = std::max(base.descent, script.descent + drop);
    box.paint = [base, script, x, drop](QPainter &painter, QPointF origin) {
        base.paint(painter, origin);
        script.paint(painter, origin + QPointF(x, drop));
    };
    return box;
}

Box fraction(const Box &numerator, const Box &denominator, const Style &style)
{
    const qreal em = style.em();
    const qreal rule = style.rule();
    const qreal axis = em * 0.25;
    const qreal gap = em * 0.12;
    const qreal pad = em * 0.08;
    // Offsets are relative to the baseline, negative above it. With em 24 and a 1 px rule the bar
    // top is -6.5, rounded to -7. A numerator without descent then gets its baseline at -10, and a
    // denominator of ascent 16 gets 13.
    const qreal barTop = snap(-axis - rule / 2);
    const qreal numeratorBaseline = snap(barTop - gap - numerator.descent);
    const qreal denominatorBaseline = snap(barTop + rule + gap + denominator.ascent);

    Box box;
    box.width = std::max(numerator.width, denominator.width) + 2 * pad;
    box.ascent = numerator.ascent - numeratorBaseline;
    box.descent = denominatorBaseline + denominator.descent;
    const qreal width = box.width;
    box.paint = [=](QPainter &painter, QPointF origin) {
        numerator.paint(painter, origin + QPointF((width - numerator.width) / 2, numeratorBaseline));
        denominator.paint(painter, origin + QPointF((width - denominator.width) / 2, denominatorBaseline));
        painter.fillRect(QRectF(origin.x(), origin.y() + barTop, width, rule), Qt::black);
    };
    return box;
}

Box radical(const Box &radicand, const Style &style)
{
    const qreal em = style.em();
    const qreal rule = style.rule();
    const qreal heavy = rule * 1.9;
    const qreal signWidth = em * 0.52;
    const qreal padLeft = em * 0.06;
    const qreal padRight = em * 0.08;
    // Room above the radicand plus the rule itself: em 26, rule 2 and ascent 30 give -35.64,
    // snapped to -36. A higher radicand lifts the bar and lengthens the long stroke, while the
    // sign keeps its width.
    const qreal top = snap(-radicand.ascent - em * 0.14 - rule);
    const qreal bottom = radicand.descent + em * 0.06;
    const qreal tickY = bottom - em * 0.42;

    Box box;
    box.width = signWidth + padLeft + radicand.width + padRight;
    box.ascent = -top;
    // The thick stroke is centred on its line, so half its breadth reaches below the valley point.
    box.descent = bottom + heavy / 2;
    const qreal width = box.width;
    box.paint = [=](QPainter &painter, QPointF origin) {
        painter.save();
        painter.translate(origin);
        const QPointF tickStart(0, tickY + em * 0.07);
        const QPointF tickTop(signWidth * 0.26, tickY);
        const QPointF valley(signWidth * 0.56, bottom);
        const QPointF reach(signWidth, top + rule / 2);
        painter.setPen(QPen(Qt::black, rule, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawLine(tickStart, tickTop);
        painter.drawLine(valley, reach);
        painter.setPen(QPen(Qt::black, heavy, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawLine(tickTop, valley);
        // Starts half a rule to the left of the stroke's end so that the two overlap and no notch
        // shows at the corner.
        painter.fillRect(QRectF(signWidth - rule / 2, top, width - signWidth + rule / 2, rule), Qt::black);
        painter.restore();
        // Painted after restore(), since origin is added here explicitly; inside the translated
        // state it would count twice.
        radicand.paint(painter, origin + QPointF(signWidth + padLeft, 0));
    };
    return box;
}

Box relation(const QString &sign, const Style &style)
{
    // At an em of 24 this leaves 5.76 px on either side of the sign; binary() leaves 3.84, so sums
    // bind tighter than equations.
    return row({ space(style.em() * 0.24), glyphs(sign, style.upright()), space(style.em() * 0.24) });
}

Box binary(const QString &sign, const Style &style)
{
    return row({ space(style.em() * 0.16), glyphs(sign, style.upright()), space(style.em() * 0.16) });
}

} // namespace Formula
