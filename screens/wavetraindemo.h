#ifndef WAVETRAINDEMO_H
#define WAVETRAINDEMO_H

#include "demowidget.h"

// The wave-train demonstration: 90 masses whose halves may differ in mass, a train that
// splits at the boundary into a reflected and a transmitted train, the displacements
// around the boundary in the colours of the two halves, and the ratio of the masses.
class WaveTrainDemo : public DemoWidget
{
    Q_OBJECT

public:
    // The plot's mass axis runs to n + 1 and shows 2 * ((n + 1) / 2) masses around the
    // boundary; n is at most 90, and the default shows all 90.
    explicit WaveTrainDemo(QWidget *parent = nullptr, unsigned int n = 89);

    // This screen's moves of the form on a screen of the given size, after the shared layout.
    static void layOutForm(Ui_DemoWidget &form, const QSize &screen);

public Q_SLOTS:
    void on_resetButton_clicked();
    void on_horisontalSlider_sliderMoved(int position);

public:
    void time_slot() override;

private:
    void buildChains();
    void showBoundary();
    void spaceMassNumbers();
};

#endif // WAVETRAINDEMO_H
