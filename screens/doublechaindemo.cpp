#include "doublechaindemo.h"

#include "deliverable.h"
#include "ui_demowidget.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double halfPi = 1.5707963267948966;
constexpr double keyStep = 0.031415926535897934;
constexpr double initialFrequencyAxisTop = 19;
// Half of each branch is its operating range; a hair of slack keeps the point at pi / 2.
constexpr double rightHalfFrom = 1.5706963267948966;
constexpr double leftHalfTo = 1.5708963267948965;
constexpr int wideScreen = 1200;
// From the acoustic legend's top to the dispersion diagram's bottom edge.
constexpr int acousticLegendClearance = 87;
// The displacement plot's tick labels and axis title, under its axis rect.
constexpr int displacementAxisMargin = 51;

// The two branches at the phase shift kh, for the masses of a cell and its spring.
struct Branches
{
    Branches(double m1, double m2, double k)
        : m1(m1)
        , m2(m2)
        , A(k * (1 / m1 + 1 / m2))
    {
    }

    double root(double kh) const
    {
        const double s = std::sin(kh);
        return std::sqrt(1 - ((4 * m1 * m2 * s) * s / (m1 + m2)) / (m1 + m2));
    }
    double optical(double kh) const { return std::sqrt(A * (1 + root(kh))); }
    double acoustic(double kh) const { return std::sqrt(A * (1 - root(kh))); }

    double m1;
    double m2;
    double A;
};

} // namespace

DoubleChainDemo::DoubleChainDemo(QWidget *parent)
    : DemoWidget(parent, 15)
{
    ui->labelNameWindow->setText(uiText("Chain of Two Different Masses", "Цепочка из двух различных масс"));
    layOutForm(*ui, size());
    ui->pushButtonMax->hide();
    const std::initializer_list<QWidget *> ownControls = {ui->pushButtonMaxOptical, ui->pushButtonMaxAcoustic,
                                                          ui->pushButtonMinAcoustic, ui->labelW0};
    for (QWidget *widget : ownControls)
        widget->show();
    for (QWidget *widget : ownControls)
        widget->raise();
    ui->verticalSlider->setSingleStep(10);

    m1 = 1.0;
    m2 = 1.5;
    chainParameters = std::make_unique<ChainParameters>(ChainParameters{750, omega, 150000, 10, 60, 1000});
    // These first chains colour the masses the other way round; the mass slider's run
    // below replaces them before the screen is shown.
    mainChain = std::make_unique<DoubleChain>(*chainParameters, springGradient, redMassGradient, blueMassGradient,
                                              m1, m2);
    restChain = std::make_unique<DoubleChain>(*chainParameters, restSpringGradient, grayMassGradient,
                                              grayMassGradient, m1, m2);
    scene->addItem(restChain->createItems(0, 0));
    restChain->setPaused(true);
    scene->addItem(mainChain->createItems(0, 0));

    ui->horizontalSlider->setMinimum(20);
    showMass();

    connect(mainChain->timer, SIGNAL(timeout()), this, SLOT(time_slot()));
    connect(ui->horizontalSlider, SIGNAL(sliderMoved(int)), this, SLOT(on_horisontalSlider_sliderMoved(int)));
    connect(ui->horizontalSlider, SIGNAL(valueChanged(int)), this, SLOT(on_horisontalSlider_sliderMoved(int)));
    connect(ui->verticalSlider, SIGNAL(valueChanged(int)), this, SLOT(rateChanged()));
    connect(ui->verticalSlider, SIGNAL(sliderMoved(int)), this, SLOT(rateChanged()));
    connect(ui->verticalSlider, SIGNAL(sliderMoved(int)), this, SLOT(on_verticalSlider_sliderMoved(int)));
    connect(ui->verticalSlider, &QSlider::actionTriggered, this, &DoubleChainDemo::retuneOnSliderStep);
    connect(ui->pushButtonMaxAcoustic, SIGNAL(clicked()), this, SLOT(on_pushButtonMaxAcoustic_clicked()));
    connect(ui->pushButtonMaxOptical, SIGNAL(clicked()), this, SLOT(on_pushButtonMaxOptical_clicked()));
    // The button under the optical top sets the optical branch's lower edge.
    connect(ui->pushButtonMinAcoustic, SIGNAL(clicked()), this, SLOT(on_pushButtonMinOptical_clicked()));

    QCustomPlot *diagram = ui->dispCurve;
    diagram->xAxis->setRange(0, pi);
    diagram->yAxis->setRange(0, initialFrequencyAxisTop);
    k = mainChain->k;
    computeBranches();
    diagram->graph(0)->setData(curveKeys, curveValues);
    diagram->addGraph()->setData(curve2Keys, curve2Values);
    diagram->replot();
    placeMarker();
    showPhaseShift('f');
    qDebug() << "rate" << omega;
    qDebug() << "omega:" << markerValues[0];
    qDebug() << "k:" << markerKeys[0];

    QCPGraph *marker = diagram->addGraph();
    QPen branchPen = bluePen;
    marker->setLineStyle(QCPGraph::lsNone);
    marker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 7));
    branchPen.setWidthF(2);
    diagram->graph(1)->setPen(branchPen);
    branchPen.setColor(Qt::red);
    diagram->graph(0)->setPen(branchPen);
    marker->setPen(bluePen);
    marker->setData(markerKeys, markerValues);

    const double ma = mainChain->masses[0]->mass;
    const double mb = mainChain->masses[1]->mass;
    omega0 = std::sqrt(((ma + mb) * mainChain->k / mb) / ma);
    frequencyTicks = {0, omega0};
    setFrequencyTicks();
    diagram->replot();

    ui->verticalSlider->setValue(int(omega / frequencyAxisTop() * 100));
    ui->horizontalSlider->setSliderPosition(int(m2 / 5 * 100));

    showOmegaMultiple();
    qDebug() << labelText;
}

void DoubleChainDemo::layOutForm(Ui_DemoWidget &form, const QSize &screen)
{
    using Deliverable::pick;
    QLabel *title = form.labelNameWindow;
    title->resize(370, title->height());
    title->move(screen.width() / 2 - title->width() / 2, 10);
    form.labelOmega->move(form.labelOmega->x() - 3, form.labelOmega->y() - 1);
    const QRect curve = form.dispCurve->geometry();
    form.pushButtonMax->move(curve.x() + 10, curve.y() + 50);

    // The mass slider stands in the bottom row; on a screen too low for the mass picture
    // under it, it rises where the chain view leaves room for that.
    const QWidget *faster = form.pushButtonFaster;
    const int underSlider = form.horizontalSlider->height() + 10 + form.labelMass->height();
    const int risen = screen.height() - underSlider;
    const int viewBottom = form.graphicsView->y() + form.graphicsView->height();
    form.horizontalSlider->move(faster->x() + faster->width() + 20,
                                risen >= viewBottom ? std::min(faster->y(), risen) : faster->y());
    const QRect slider = form.horizontalSlider->geometry();
    form.labelMass->move(slider.x(), slider.y() + slider.height() + 10);
    form.labelMassValue->move(form.labelMass->x() + form.labelMass->width(), form.labelMass->y() + 20);

    // The band-edge column: each button above the picture of its formula. On a low screen
    // it moves up so that its last picture stays clear of the chain view under the diagram.
    const auto below = [](const QWidget *widget) { return widget->y() + widget->height(); };
    const std::initializer_list<const QWidget *> column = {form.pushButtonMaxOptical, form.labelOptMaxFormula,
                                                           form.pushButtonMinAcoustic, form.labelOptMinFormula,
                                                           form.pushButtonMaxAcoustic, form.labelAcMaxFormula};
    int columnHeight = 0;
    for (const QWidget *widget : column)
        columnHeight += widget->height();
    QPushButton *opticalTop = form.pushButtonMaxOptical;
    opticalTop->move(curve.x() - 10, std::min(curve.y() + 70, curve.y() + curve.height() - columnHeight));
    const int formulaX = opticalTop->x() + pick(0, -4);
    form.labelOptMaxFormula->move(formulaX, below(opticalTop));
    form.pushButtonMinAcoustic->move(form.labelOptMaxFormula->x(), below(form.labelOptMaxFormula));
    form.labelOptMinFormula->move(formulaX, below(form.pushButtonMinAcoustic));
    form.pushButtonMaxAcoustic->move(form.labelOptMinFormula->x(), below(form.labelOptMinFormula));
    form.labelAcMaxFormula->move(formulaX, below(form.pushButtonMaxAcoustic));
    // Lower still, the last picture would reach down beside the displacement plot's tick
    // labels; its formula, the narrowest, stands in the room between the plot and the slider.
    const QRect plot = form.plot->geometry();
    if (below(form.labelAcMaxFormula) > plot.y() + plot.height() - displacementAxisMargin)
        form.labelAcMaxFormula->setGeometry(curve.x(), form.labelAcMaxFormula->y(),
                                            form.verticalSlider->x() - curve.x(), form.labelAcMaxFormula->height());

    form.labelKValue->move(form.labelKValue->x() + pick(30, 10), form.labelKValue->y());
    // The caption stays above the column where the column has to rise.
    form.labelChastota->move(form.pushButtonMax->x() + pick(-10, 0),
                             std::min(form.pushButtonMax->y(), opticalTop->y()) - form.labelChastota->height());

    const int legendOffset = screen.width() >= wideScreen ? 200 : 130;
    form.labelOpticalBranch->move(form.verticalSlider->x() + legendOffset, curve.y() + 50);
    // Just above the frequency axis' tick labels on a 768 px screen, and no lower elsewhere.
    const int aboveTheAxis = curve.y() + curve.height() - acousticLegendClearance;
    form.labelAcousticBranch->move(form.labelOpticalBranch->x(),
                                   std::min(form.labelOpticalBranch->y() + 400, aboveTheAxis));
}

void DoubleChainDemo::buildChains()
{
    mainChain = std::make_unique<DoubleChain>(*chainParameters, springGradient, blueMassGradient, redMassGradient,
                                              m2, m1);
    restChain = std::make_unique<DoubleChain>(*chainParameters, restSpringGradient, grayMassGradient,
                                              grayMassGradient, m2, m1);
    scene->addItem(restChain->createItems(0, 0));
    scene->addItem(mainChain->createItems(0, 0));
    showDrivenEnd();
}

void DoubleChainDemo::computeBranches()
{
    const Branches branches(m1, m2, k);
    for (int i = 0; i <= 100; ++i) {
        const double kh = i * keyStep;
        curveKeys[i] = kh;
        curve2Keys[i] = kh;
        curveValues[i] = branches.optical(kh);
        curve2Values[i] = branches.acoustic(kh);
    }
}

// Equal masses make one curve: its lower half lies in the acoustic lists, its upper half
// in the optical ones, each key of the upper half twice; the rest of the acoustic lists
// are points at the origin.
void DoubleChainDemo::computeEqualMassCurve()
{
    const Branches branches(m1, m2, k);
    for (int i = 0; i <= 50; ++i) {
        curveKeys[i] = pi - i * keyStep;
        curveValues[i] = branches.optical(curveKeys[i]);
    }
    for (int i = 0; i <= 50; ++i) {
        curve2Keys[i] = i * keyStep;
        curve2Values[i] = branches.acoustic(curve2Keys[i]);
    }
    for (int i = 50; i <= 100; ++i) {
        curveKeys[i] = i * keyStep;
        curveValues[i] = branches.optical(curveKeys[i]);
    }
    for (int i = 51; i <= 100; ++i) {
        curve2Keys[i] = 0;
        curve2Values[i] = 0;
    }
}

void DoubleChainDemo::showTwoBranchControls()
{
    // The controls change only when the previous run had equal masses.
    if (ui->pushButtonMax->isHidden())
        return;
    ui->labelOpticalBranch->show();
    ui->labelOpticalBranch->raise();
    ui->labelAcousticBranch->show();
    ui->labelAcousticBranch->raise();
    const std::initializer_list<QWidget *> edges = {ui->pushButtonMaxAcoustic, ui->pushButtonMaxOptical,
                                                    ui->pushButtonMinAcoustic};
    for (QWidget *button : edges)
        button->show();
    for (QWidget *button : edges)
        button->raise();
    ui->pushButtonMax->hide();
}

void DoubleChainDemo::showEqualMassControls()
{
    const std::initializer_list<QWidget *> twoBranchOnly = {ui->labelOpticalBranch, ui->labelAcousticBranch,
                                                            ui->pushButtonMaxAcoustic, ui->pushButtonMaxOptical,
                                                            ui->pushButtonMinAcoustic};
    for (QWidget *widget : twoBranchOnly)
        widget->hide();
    ui->pushButtonMax->show();
    ui->pushButtonMax->raise();
}

void DoubleChainDemo::setFrequencyTicks()
{
    QVector<QString> labels = frequencyTickLabels;
    labels.resize(frequencyTicks.size());
    ui->dispCurve->yAxis->setTicker(textTicker(frequencyTicks, labels, 0));
}

// The operating point: the nearest point of the optical branch's right half or the acoustic
// branch's left half (the whole curve with equal masses); in the gap it stands at pi / 2,
// above the optical branch at pi.
void DoubleChainDemo::placeMarker()
{
    const double ma = mainChain->masses[0]->mass;
    const double mb = mainChain->masses[1]->mass;
    const double kc = mainChain->k;
    // The best distance so far is kept in single precision, as it always has been.
    float tolerance = float(frequencyAxisTop());
    if (std::abs(omega - 1) < 0.1)
        omega = 1.0;
    const auto mark = [this](double key, double value) {
        markerKeys[0] = key;
        markerValues[0] = value;
    };
    for (int i = 0; i < curveKeys.size(); ++i) {
        const double optical = std::abs(curveValues[i] - omega);
        if (optical < tolerance && curveKeys[i] >= rightHalfFrom) {
            mark(curveKeys[i], curveValues[i]);
            tolerance = float(optical);
        }
        const double acoustic = std::abs(curve2Values[i] - omega);
        if (acoustic < tolerance) {
            const bool inRange = ma != mb ? curveKeys[i] <= leftHalfTo : curveKeys[i] >= rightHalfFrom;
            if (inRange) {
                mark(curve2Keys[i], curve2Values[i]);
                tolerance = float(acoustic);
            }
        }
    }
    if (omega >= std::sqrt(2 * kc * (1 / ma + 1 / mb)))
        mark(pi, omega);
    if (omega >= std::sqrt(2 * kc / std::max(ma, mb)) && omega <= std::sqrt(2 * kc / std::min(ma, mb)))
        mark(halfPi, omega);
    ui->dispCurve->replot();
}

void DoubleChainDemo::showOmegaMultiple()
{
    labelText = labelHtml(QStringLiteral("<font size = 5>ω = %1ω<sub>0</sub></font>")
                                  .arg(omega / omega0, 0, 'f', 2));
    ui->labelOmega->setText(labelText);
}

void DoubleChainDemo::showPhaseShift(char format)
{
    labelText = labelHtml(QStringLiteral(" = %1").arg(markerKeys[0], 0, format, 2));
    ui->labelKValue->setText(labelText);
}

void DoubleChainDemo::showMass()
{
    labelText = labelHtml(QStringLiteral(" %1").arg(m2, 0, 'g', 2));
    ui->labelMassValue->setText(labelText);
}

void DoubleChainDemo::rateChanged()
{
    ui->dispCurve->graph(2)->setData(markerKeys, markerValues);
    ui->dispCurve->replot();
}

void DoubleChainDemo::on_horisontalSlider_sliderMoved(int position)
{
    m2 = position * 5 / 100.0;
    mainChain.reset();
    restChain.reset();
    buildChains();
    if constexpr (Deliverable::isDravik)
        qDebug() << omega;
    mainChain->setFrequency(omega);
    restChain->setPaused(true);
    togglePause();
    connect(mainChain->timer, SIGNAL(timeout()), this, SLOT(time_slot()));

    const double a = mainChain->masses[0]->mass;
    const double b = mainChain->masses[1]->mass;
    omega0 = std::sqrt(((a + b) * mainChain->k / b) / a);
    frequencyTicks = {omega0};
    frequencyTickLabels = {QStringLiteral("ωₒ")};
    setFrequencyTicks();

    if (m1 == m2) {
        showEqualMassControls();
        computeEqualMassCurve();
    } else {
        showTwoBranchControls();
        computeBranches();
    }
    QCustomPlot *diagram = ui->dispCurve;
    diagram->graph(0)->setData(curveKeys, curveValues);
    diagram->graph(1)->setData(curve2Keys, curve2Values);
    placeMarker();
    showMass();
    showPhaseShift('g');
    diagram->graph(2)->setData(markerKeys, markerValues);
    diagram->yAxis->setRange(0, curveValues[0] + 4);
    diagram->replot();
    if (running)
        togglePause();
    ui->verticalSlider->setValue(int(omega / frequencyAxisTop() * 100));
}

void DoubleChainDemo::on_verticalSlider_sliderMoved(int position)
{
    restChain.reset();
    mainChain.reset();
    omega = (position + 1) * frequencyAxisTop() / 100;
    buildChains();
    restChain->setPaused(true);
    togglePause();
    connect(mainChain->timer, SIGNAL(timeout()), this, SLOT(time_slot()));
    // The chain gets the frequency before the marker may snap it to 1.
    mainChain->setFrequency(omega);
    placeMarker();
    showOmegaMultiple();
    showPhaseShift('f');
    if (running)
        togglePause();
}

// A click in the groove, the wheel or a key rebuilds and retunes the chains as a drag to the
// same position does; the value follows, and with it the marker.
void DoubleChainDemo::retuneOnSliderStep(int action)
{
    if (isStepOfTheFrequencySlider(action))
        on_verticalSlider_sliderMoved(ui->verticalSlider->sliderPosition());
}

void DoubleChainDemo::retuneToBandEdge(double edge)
{
    omega = edge;
    ui->verticalSlider->setValue(int(omega / frequencyAxisTop() * 100));
    placeMarker();
    rateChanged();
    mainChain->setFrequency(omega);
    showOmegaMultiple();
    showPhaseShift('f');
    if (running)
        togglePause();
}

void DoubleChainDemo::on_pushButtonMaxOptical_clicked()
{
    const double a = mainChain->masses[0]->mass;
    const double b = mainChain->masses[1]->mass;
    retuneToBandEdge(std::sqrt(2 * mainChain->k * (1 / a + 1 / b)));
}

void DoubleChainDemo::on_pushButtonMaxAcoustic_clicked()
{
    const double a = mainChain->masses[0]->mass;
    const double b = mainChain->masses[1]->mass;
    retuneToBandEdge(std::sqrt(2 * mainChain->k / std::max(a, b)));
    qDebug() << "rate" << omega;
    qDebug() << "omega:" << markerValues[0];
    qDebug() << "k:" << markerKeys[0];
}

void DoubleChainDemo::on_pushButtonMinOptical_clicked()
{
    const double a = mainChain->masses[0]->mass;
    const double b = mainChain->masses[1]->mass;
    retuneToBandEdge(std::sqrt(2 * mainChain->k / std::min(a, b)));
}

// Odd masses in the first graph, even ones in the second, each in its balls' colour.
void DoubleChainDemo::time_slot()
{
    QVector<double> oddKeys, oddValues, evenKeys, evenValues;
    for (QVector<double> *points : {&oddKeys, &oddValues, &evenKeys, &evenValues})
        points->reserve(int(plotCount / 2 + 1));
    for (unsigned int i = 0; i <= plotCount; ++i) {
        const double displacement = mainChain->masses[i]->displacement;
        if (i % 2 == 1) {
            oddKeys << i;
            oddValues << displacement;
        } else {
            evenKeys << i;
            evenValues << displacement;
        }
    }
    ui->plot->graph(0)->setData(oddKeys, oddValues);
    ui->plot->graph(1)->setData(evenKeys, evenValues);
    ui->plot->replot();
}
