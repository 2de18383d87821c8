#include "wavetraindemo.h"

#include "chain/wavetrainchain.h"
#include "ui_demowidget.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double baseMass = 0.05;

QString startCaption()
{
    return QStringLiteral("Старт");
}

} // namespace

WaveTrainDemo::WaveTrainDemo(QWidget *parent, unsigned int n)
    : DemoWidget(parent, n)
{
    ui->labelNameWindow->setText(QStringLiteral("Неоднородная цепочка"));
    layOutForm(*ui, size());
    QSlider *massSlider = ui->horizontalSlider;
    massSlider->setMaximum(8);
    massSlider->setMinimum(0);

    const QList<QWidget *> unused{ui->pushButtonMax, ui->verticalSlider, ui->labelW0, ui->labelKValue,
                                  ui->labelOmega, ui->labelOpticalBranch, ui->labelAcousticBranch,
                                  ui->labelAcMaxFormula, ui->labelOptMaxFormula, ui->labelOptMinFormula,
                                  // The caption of the hidden frequency slider would lie over the title.
                                  ui->labelChastota};
    for (QWidget *widget : unused)
        widget->hide();
    ui->resetButton->show();

    chainParameters = std::make_unique<ChainParameters>(ChainParameters{3000, 30, 4770, 30, 60, 90});
    qDebug() << massSlider->maximum();
    qDebug() << massSlider->minimum();
    massSlider->setSliderPosition(massSlider->minimum() + (massSlider->maximum() - massSlider->minimum()) / 2);
    labelText = labelHtml(QStringLiteral(" 1"));
    ui->labelMassValue->setText(labelText);

    m1 = baseMass;
    m2 = baseMass;
    buildChains();
    restChain->setPaused(true);
    showBoundary();
    togglePause();

    connect(mainChain->timer, SIGNAL(timeout()), this, SLOT(time_slot()));
    connect(massSlider, SIGNAL(sliderMoved(int)), this, SLOT(on_horisontalSlider_sliderMoved(int)));
    connect(massSlider, SIGNAL(valueChanged(int)), this, SLOT(on_horisontalSlider_sliderMoved(int)));

    ui->plot->xAxis->setRange(0, plotCount);
    ui->plot->xAxis2->setRange(0, plotCount);
    spaceMassNumbers();
    ui->dispCurve->hide();
    connect(ui->resetButton, SIGNAL(clicked()), this, SLOT(on_resetButton_clicked()));
}

void WaveTrainDemo::layOutForm(Ui_DemoWidget &form, const QSize &screen)
{
    const int W = screen.width();
    const int H = screen.height();
    QLabel *title = form.labelNameWindow;
    title->resize(330, title->height());
    title->move(W / 2 - title->width() / 2, 10);

    // The plot takes 70 % of the height unless that would push the bottom row, with the
    // mass-ratio picture under its slider, off the screen.
    const int sliderRow = form.horizontalSlider->height() + 10;
    const int bottomRow = std::max({form.pushButtonPause->height(), sliderRow + form.labelMass->height(),
                                    sliderRow + 3 + form.labelMassValue->height()});
    const int belowPlot = 30 + form.graphicsView->height() + 30 + bottomRow;
    const int plotHeight = std::min(int(H * 0.7), H - form.plot->y() - belowPlot);
    form.plot->setGeometry(10, form.plot->y(), int(W * 0.98), plotHeight);
    const QRect plot = form.plot->geometry();
    form.graphicsView->move(form.graphicsView->x(), plot.y() + plot.height() + 30);

    const QRect view = form.graphicsView->geometry();
    form.pushButtonPause->move(plot.x(), view.y() + view.height() + 30);
    const int rowY = form.pushButtonPause->y();
    const auto placeRight = [rowY](QWidget *widget, const QWidget *left, int gap) {
        widget->move(left->x() + left->width() + gap, rowY);
    };
    placeRight(form.pushButtonSlower, form.pushButtonPause, 30);
    placeRight(form.pushButtonFaster, form.pushButtonSlower, 30);
    placeRight(form.resetButton, form.pushButtonFaster, 30);
    placeRight(form.horizontalSlider, form.resetButton, 20);
    const QRect slider = form.horizontalSlider->geometry();
    form.labelMass->move(slider.x(), slider.y() + slider.height() + 10);
    form.labelMassValue->move(form.labelMass->x() + form.labelMass->width() + 10, form.labelMass->y() + 3);
}

void WaveTrainDemo::buildChains()
{
    const ChainParameters &p = *chainParameters;
    mainChain = std::make_unique<WaveTrainChain>(p, springGradient, redMassGradient, blueMassGradient, m1, m2);
    restChain = std::make_unique<WaveTrainChain>(p, restSpringGradient, grayMassGradient, grayMassGradient, m1, m2);
    scene->addItem(restChain->createItems(0, 0));
    scene->addItem(mainChain->createItems(0, 0));
}

// The drawn window is wider than the view of a small screen: the boundary stays in the
// middle, and the scene keeps room for the balls' swing.
void WaveTrainDemo::showBoundary()
{
    const QRectF chains = scene->itemsBoundingRect();
    const qreal swing = 2 * mainChain->amplitude / 100;
    const int viewportHeight = ui->graphicsView->viewport()->height();
    scene->setSceneRect(chains.left() - swing, chains.center().y() - viewportHeight / 2.0,
                        chains.width() + 2 * swing, viewportHeight);
    const int boundary = mainChain->count / 2;
    const double boundaryX = (mainChain->masses[boundary - 1]->restX + mainChain->masses[boundary]->restX) / 2;
    ui->graphicsView->centerOn(boundaryX, chains.center().y());
}

// Up to 90 mass numbers do not fit side by side on a small screen: every tick stays, but
// only every second, fifth or tenth carries its number where they would overlap.
void WaveTrainDemo::spaceMassNumbers()
{
    QCustomPlot *plot = ui->plot;
    plot->replot();
    const QFontMetrics metrics(plot->xAxis->tickLabelFont());
    const int widest = metrics.horizontalAdvance(QString::number(plotCount)) + metrics.horizontalAdvance(QLatin1Char('0'));
    const double pitch = plot->axisRect()->width() / plot->xAxis->range().size();
    int every = 1;
    for (int candidate : {2, 5, 10}) {
        if (every * pitch >= widest)
            break;
        every = candidate;
    }

    QVector<double> positions;
    QVector<QString> numbers;
    for (unsigned int i = 1; i <= plotCount; ++i) {
        positions << i;
        numbers << (i % every == 0 ? QString::number(i) : QString());
    }
    plot->xAxis->setTicker(textTicker(positions, numbers, 0));
    plot->replot();
}

void WaveTrainDemo::time_slot()
{
    const int h = int(plotCount / 2);
    const int boundary = mainChain->count / 2;
    QVector<double> leftKeys, leftValues, rightKeys, rightValues;
    leftKeys.reserve(h);
    leftValues.reserve(h);
    rightKeys.reserve(h);
    rightValues.reserve(h);
    for (int j = 0; j < h; ++j) {
        leftKeys << j + 1;
        leftValues << mainChain->masses[boundary - h + j]->displacement;
        rightKeys << h + j + 1;
        rightValues << mainChain->masses[boundary + j]->displacement;
    }
    ui->plot->graph(0)->setData(leftKeys, leftValues);
    ui->plot->graph(1)->setData(rightKeys, rightValues);
    ui->plot->replot();
}

void WaveTrainDemo::on_resetButton_clicked()
{
    mainChain->setPaused(true);
    running = false;
    mainChain->setFrequency(omega);
    ui->pushButtonPause->setText(startCaption());
    time_slot();
}

void WaveTrainDemo::on_horisontalSlider_sliderMoved(int position)
{
    m1 = baseMass;
    m2 = std::pow(2, (ui->horizontalSlider->maximum() - 2 * position) * 0.125) * m1;
    mainChain.reset();
    restChain.reset();
    buildChains();
    showBoundary();
    mainChain->setPaused(true);
    restChain->setPaused(true);
    running = false;
    ui->pushButtonPause->setText(startCaption());
    time_slot();
    connect(mainChain->timer, SIGNAL(timeout()), this, SLOT(time_slot()));
    labelText = labelHtml(QStringLiteral(" %1").arg(m1 / m2, 0, 'g', 2));
    ui->labelMassValue->setText(labelText);
}
