#ifndef MONOCHAINDEMO_H
#define MONOCHAINDEMO_H

#include "demowidget.h"

// The uniform-chain demonstration: 18 equal masses, the displacement of masses 0 to 15,
// and the dispersion curve sin(kh / 2) with the operating point.
class MonoChainDemo : public DemoWidget
{
    Q_OBJECT

public:
    explicit MonoChainDemo(QWidget *parent = nullptr);

    // This screen's moves of the form, after the shared layout.
    static void layOutForm(Ui_DemoWidget &form);

public Q_SLOTS:
    void rateChanged();
    void on_verticalSlider_sliderMoved(int position);

public:
    void time_slot() override;

private:
    void retuneOnSliderStep(int action);
    void buildChains();
    void fillCurve();
    void styleMarker();
    void showOmegaMultiple();
    void showOperatingPoint(const char *phaseFormat);
    void placeMarkerForSlider();
};

#endif // MONOCHAINDEMO_H
