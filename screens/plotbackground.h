#ifndef PLOTBACKGROUND_H
#define PLOTBACKGROUND_H

#include <QBrush>

#include <qcustomplot.h>

// A plot's background, drawn into its paint buffer on its own bottom layer once per
// replot, in place of the plot's filling it on every paint of the widget.
class PlotBackground : public QCPLayerable
{
    Q_OBJECT

public:
    explicit PlotBackground(QCustomPlot *plot);

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    const QBrush brush{Qt::white};
};

#endif // PLOTBACKGROUND_H
