#include "monochaindemo.h"

#include "deliverable.h"
#include "ui_demowidget.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QPixmap>
#include <QTimer>

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double frequencyAxisUpper = 1.1;

QString formatted(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', 2);
}

} // namespace

MonoChainDemo::MonoChainDemo(QWidget *parent)
    : DemoWidget(parent, 15)
{
    ui->labelMass->hide();
    ui->labelMassValue->hide();
    ui->horizontalSlider->hide();
    layOutForm(*ui);
    ui->labelW0->setPixmap(QPixmap(QStringLiteral(":/images/omega1.png")));
    ui->labelOpticalBranch->hide();
    ui->labelAcousticBranch->hide();
    ui->labelAcMaxFormula->hide();
    ui->labelOptMaxFormula->hide();
    ui->labelOptMinFormula->hide();

    connect(ui->pushButtonMax, SIGNAL(clicked()), this, SLOT(rateChanged()));
    connect(ui->verticalSlider, SIGNAL(valueChanged(int)), this, SLOT(rateChanged()));
    connect(ui->verticalSlider, SIGNAL(sliderMoved(int)), this, SLOT(rateChanged()));
    connect(ui->verticalSlider, SIGNAL(sliderMoved(int)), this, SLOT(on_verticalSlider_sliderMoved(int)));
    connect(ui->verticalSlider, &QSlider::actionTriggered, this, &MonoChainDemo::retuneOnSliderStep);

    buildChains();
    togglePause();
    connect(mainChain->timer, SIGNAL(timeout()), this, SLOT(time_slot()));

    ui->dispCurve->xAxis->setRange(0, pi);
    ui->dispCurve->yAxis->setRange(0, frequencyAxisUpper);
    fillCurve();
    qDebug() << curveKeys[100] << "k1";

    ui->dispCurve->graph(0)->setData(curveKeys, curveValues);
    QPen curvePen = bluePen;
    curvePen.setWidthF(2.0);
    curvePen.setColor(Qt::red);
    ui->dispCurve->graph(0)->setPen(curvePen);
    styleMarker();
    qDebug() << markerKeys[0] << markerValues[0];
    rateChanged();

    showOmegaMultiple();
    showOperatingPoint("   = %1");

    // Ticks at 0 and 1 of the reduced frequency; 1 is the band edge.
    tickLabels.clear();
    tickLabels << QString() << QStringLiteral("ωₒ");
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    ticker->addTicks({0.0, 1.0}, tickLabels);
    ticker->setSubTickCount(4);
    ui->dispCurve->yAxis->setTicker(ticker);

    ui->verticalSlider->setValue(sliderPosition());
}

void MonoChainDemo::layOutForm(Ui_DemoWidget &form)
{
    const QRect curve = form.dispCurve->geometry();
    form.pushButtonMax->move(curve.x() + 10, curve.y() + 50);
    form.labelOmega->move(form.labelOmega->x() - 3, form.labelOmega->y() - 1);
    form.labelKValue->move(curve.x() + curve.width() / 2 + Deliverable::pick(195, 170),
                           curve.y() + curve.height() - 26);
    form.labelChastota->move(form.pushButtonMax->x() + Deliverable::pick(0, 10),
                             form.pushButtonMax->y() - form.labelChastota->height() - 20);
}

// The animated chain over a still copy of it at the same place.
void MonoChainDemo::buildChains()
{
    const ChainParameters p{1500, omega, 2805, 16, 60, 18};
    mainChain = std::make_unique<UniformChain>(p, springGradient, redMassGradient, 1.0);
    restChain = std::make_unique<UniformChain>(p, restSpringGradient, grayMassGradient, 1.0);
    scene->addItem(restChain->createItems(0, 0));
    restChain->setPaused(true);
    scene->addItem(mainChain->createItems(0, 0));
    showDrivenEnd();
}

// The reduced frequency sin(kh / 2) of the uniform chain, and the marker on the last point
// at most half a hundredth of the axis above the operating point.
void MonoChainDemo::fillCurve()
{
    for (int i = 0; i <= 100; ++i) {
        curveKeys[i] = i * pi / 100;
        curveValues[i] = std::sin(0.5 * curveKeys[i]);
    }
    markLastPointNear(reducedFrequency(), 0.5 * frequencyAxisTop() / 100);
}

void MonoChainDemo::styleMarker()
{
    QCPGraph *marker = ui->dispCurve->addGraph();
    marker->setLineStyle(QCPGraph::lsNone);
    marker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 7));
    marker->setPen(bluePen);
}

// omega as a multiple of the band edge, with the 0 of omega0 as a subscript.
void MonoChainDemo::showOmegaMultiple()
{
    labelText = QStringLiteral("<html><head/><body><p><span style=\" font-size:12pt;\"><font size = 5>ω = "
                               "%1ω<sub>0</sub></font></span></p></body></html>")
                    .arg(formatted(reducedFrequency()));
    ui->labelOmega->setText(labelText);
}

void MonoChainDemo::showOperatingPoint(const char *phaseFormat)
{
    labelText = labelHtml(QString::fromLatin1(phaseFormat).arg(formatted(markerKeys[0])));
    ui->labelKValue->setText(labelText);
}

void MonoChainDemo::rateChanged()
{
    ui->dispCurve->graph(1)->setData(markerKeys, markerValues);
    ui->dispCurve->replot();
}

void MonoChainDemo::on_verticalSlider_sliderMoved(int position)
{
    const double a = (position + 1) * 17.0 / 100;
    omega = std::abs(a - 1) < 0.1 ? 1.0 : a;
    placeMarkerForSlider();
    ui->dispCurve->replot();
    mainChain->setFrequency(omega);
    restChain->setFrequency(omega);

    showOmegaMultiple();
    showOperatingPoint("= %1");
    if (running)
        togglePause();
}

// A click in the groove, the wheel or a key retunes the chains as a drag to the same
// position does; the value follows, and with it the marker.
void MonoChainDemo::retuneOnSliderStep(int action)
{
    if (isStepOfTheFrequencySlider(action))
        on_verticalSlider_sliderMoved(ui->verticalSlider->sliderPosition());
}

// The highest curve point at most a hundredth of the axis above the operating point;
// above the band edge the marker stands over the curve's end.
void MonoChainDemo::placeMarkerForSlider()
{
    const double e = reducedFrequency();
    const double tolerance = frequencyAxisTop() / 100;
    for (int i = 0; i <= 100; ++i) {
        if (curveValues[i] - e <= tolerance) {
            markerKeys[0] = curveKeys[i];
            markerValues[0] = curveValues[i];
        }
    }
    if (omega >= bandEdge()) {
        markerKeys[0] = pi;
        markerValues[0] = e;
    }
}

void MonoChainDemo::time_slot()
{
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(int(plotCount));
    values.reserve(int(plotCount));
    for (unsigned int i = 0; i < plotCount; ++i) {
        keys << i;
        values << mainChain->masses[i]->displacement;
    }
    ui->plot->graph(0)->setData(keys, values);
    ui->plot->replot();
}
