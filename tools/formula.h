#ifndef FORMULA_H
#define FORMULA_H

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// A tiny box model, just enough to set the band-edge and natural-frequency formulas
// the way a printed page would: real fraction bars, radicals with a vinculum and
// subscripts. Boxes are measured from the glyph outlines, so they stack tightly.
namespace Formula {

struct Box
{
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    // Paints the box with the left end of its baseline at the given point.
    std::function<void(QPainter &, QPointF)> paint;
};

// Font sizes and rule thicknesses of one formula follow from its em size.
class Style
{
public:
    explicit Style(int emPixels);

    QFont italic() const;
    QFont upright() const;
    QFont script() const;
    qreal em() const { return em_; }
    qreal rule() const;

private:
    int em_;
};

Box glyphs(const QString &text, const QFont &font, const QColor &colour = Qt::black);
Box space(qreal width);
Box row(const std::vector<Box> &items);
Box subscript(const Box &base, const Box &script, const Style &style);
Box fraction(const Box &numerator, const Box &denominator, const Style &style);
Box radical(const Box &radicand, const Style &style);

// A relation sign with the wider spacing that mathematics setting gives it.
Box relation(const QString &sign, const Style &style);
// A binary operator such as + with a medium space on either side.
Box binary(const QString &sign, const Style &style);

} // namespace Formula

#endif // FORMULA_H
