#ifndef DOUBLECHAINDEMO_H
#define DOUBLECHAINDEMO_H

#include "demowidget.h"

#include <QString>
#include <QVector>

// The two-mass demonstration: a chain whose masses alternate between m1 and m2, the
// displacements of masses 0 to 16 as odd and even points, and the optical and acoustic
// branches with the operating point. A frequency or mass slider move rebuilds both chains.
class DoubleChainDemo : public DemoWidget
{
    Q_OBJECT

public:
    explicit DoubleChainDemo(QWidget *parent = nullptr);

    // This screen's moves of the form, after the shared layout, on a screen of the given size.
    static void layOutForm(Ui_DemoWidget &form, const QSize &screen);

    void placeMarker();

public Q_SLOTS:
    void on_horisontalSlider_sliderMoved(int);
    void rateChanged();
    void on_verticalSlider_sliderMoved(int);
    void on_pushButtonMaxOptical_clicked();
    void on_pushButtonMaxAcoustic_clicked();
    void on_pushButtonMinOptical_clicked();

public:
    void time_slot() override;

    double omega0 = 0.0;
    QVector<double> frequencyTicks;
    QVector<QString> frequencyTickLabels;

private:
    void retuneOnSliderStep(int action);
    // Both chains anew from the stored record: balls 0, 2, ... of mass m2, 1, 3, ... of mass m1.
    void buildChains();
    void computeBranches();
    void computeEqualMassCurve();
    void showTwoBranchControls();
    void showEqualMassControls();
    void setFrequencyTicks();
    void retuneToBandEdge(double edge);
    void showOmegaMultiple();
    void showPhaseShift(char format);
    void showMass();
};

#endif // DOUBLECHAINDEMO_H
