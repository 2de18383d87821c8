#ifndef DEMOWIDGET_H
#define DEMOWIDGET_H

#include "chain/doublechain.h"

#include <QFont>
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class QCustomPlot;
class QCPAxisTickerText;
class QGraphicsScene;
class Ui_DemoWidget;
namespace Ui {
class DemoWidget;
}

// The common base of the demonstration screens: the form, the displacement plot, the
// dispersion diagram with its marker, the scene of the chains, and the controls every
// screen shares (pause, speed, band edge, keys).
class DemoWidget : public QWidget
{
    Q_OBJECT

public:
    ~DemoWidget() override;

    // The shared hand layout of the form on a screen of the given size.
    static void layOutForm(Ui_DemoWidget &form, const QSize &screen);

    void togglePause();

public Q_SLOTS:
    void rateUp();
    void rateDown();
    void back();
    virtual void time_slot() = 0;
    void on_pushButtonFaster_clicked();
    void on_pushButtonSlower_clicked();
    void on_plot_destroyed();
    void on_pushButtonPause_clicked();

private Q_SLOTS:
    void on_pushButtonMax_clicked();

protected:
    DemoWidget(QWidget *parent, unsigned int n);

    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // The top of the uniform band of the animated chain's spring and ball 0: 2 sqrt(k / m0).
    double bandEdge() const;
    // The reduced frequency omega / (2 sqrt(k / m0)) of the animated chain.
    double reducedFrequency() const;
    // Where the frequency slider stands for omega.
    int sliderPosition() const;
    // Whether a frequency-slider action is the user's move of the handle outside a drag: a
    // click in the groove, the wheel or a key. A drag retunes through sliderMoved, and the
    // screens set positions from code with setValue, which triggers no action.
    bool isStepOfTheFrequencySlider(int action) const;
    // The upper bound of the dispersion diagram's frequency axis.
    double frequencyAxisTop() const;
    // A value label's rich text: one paragraph in 12 pt.
    static QString labelHtml(const QString &content);
    // This deliverable's text of a widget.
    static QString uiText(const char *melquon, const char *dravik);
    // Ticks at the given positions, each with its own text.
    static QSharedPointer<QCPAxisTickerText> textTicker(const QVector<double> &positions,
                                                        const QVector<QString> &labels, int subTickCount);
    void markLastPointNear(double e, double tolerance);
    // Fits the scene to the chains at rest and shows their driven end.
    void showDrivenEnd();

public:
    QVector<double> curveValues;
    QVector<double> curveKeys;
    QVector<double> curve2Values;
    QVector<double> curve2Keys;
    QVector<double> markerValues;
    QVector<double> markerKeys;
    double m1 = 0.0;
    double m2 = 0.0;
    double k = 0.0;
    unsigned int plotCount;
    QVector<QString> tickLabels;
    std::unique_ptr<ChainParameters> chainParameters;
    std::unique_ptr<Chain> mainChain;
    std::unique_ptr<Chain> restChain;
    double omega = 5.0;
    bool running = true;
    std::unique_ptr<Ui::DemoWidget> ui;
    QPen bluePen;
    QPen redPen;
    QPen curvePen;
    QPen gridPen;
    QLinearGradient springGradient;
    QLinearGradient restSpringGradient;
    QRadialGradient grayMassGradient;
    QRadialGradient redMassGradient;
    QRadialGradient blueMassGradient;
    QGraphicsScene *scene = nullptr;
    QFont labelFont;
    QString labelText;

private:
    static void paintWithTheWindow(QCustomPlot *plot);
    void leaveInputToTheControls();
    void keepRoomBeforeThePhaseShift();
    void styleDispersionDiagram();
    void styleDisplacementPlot();
    void createScene();
    void createGradients();
    void showReducedFrequency();
};

#endif // DEMOWIDGET_H
