#include "demowidget.h"

#include "deliverable.h"
#include "fullscreen.h"
#include "plotbackground.h"
#include "ui_demowidget.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr int chainViewHeight = 70;

void placeChainView(Ui_DemoWidget &form, int y, int width)
{
    form.graphicsView->setGeometry(0, y, width, chainViewHeight);
}

} // namespace

DemoWidget::DemoWidget(QWidget *parent, unsigned int n)
    : QWidget(parent)
    , plotCount(n)
    , ui(std::make_unique<Ui::DemoWidget>())
{
    ui->setupUi(this);
    leaveInputToTheControls();
    keepRoomBeforeThePhaseShift();
    showFullScreenNow(this);

    markerValues = {0.0};
    markerKeys = {0.0};
    curveValues = QVector<double>(101, 0.0);
    curveKeys = QVector<double>(101, 0.0);
    curve2Values = QVector<double>(101, 0.0);
    curve2Keys = QVector<double>(101, 0.0);

    ui->labelValues->hide();
    ui->labelW->hide();
    ui->labelK->hide();
    ui->resetButton->hide();
    const QString sliderSheet = QStringLiteral(
        "background-color: white; color: black; border-style: outset;border-width: 10px;border-color: blue;");
    ui->verticalSlider->setStyleSheet(sliderSheet);
    ui->horizontalSlider->setStyleSheet(sliderSheet);

    layOutForm(*ui, size());
    connect(ui->back, SIGNAL(clicked()), this, SLOT(back()));

    ui->plot->addGraph();
    ui->plot->addGraph();
    ui->dispCurve->addGraph();
    paintWithTheWindow(ui->plot);
    paintWithTheWindow(ui->dispCurve);

    bluePen.setColor(Qt::blue);
    bluePen.setWidthF(7.0);
    redPen.setColor(Qt::red);
    redPen.setWidthF(7.0);
    curvePen.setWidth(2);
    gridPen.setStyle(Qt::DashLine);
    gridPen.setWidthF(0.8);
    labelFont.setStyleHint(QFont::Serif, QFont::PreferDefault);
    labelFont.setPointSize(12);
    labelFont.setWeight(QFont::Bold);

    createScene();
    createGradients();
    styleDispersionDiagram();

    qDebug() << plotCount;

    plotCount = n + 1;
    styleDisplacementPlot();
}

// The chains, members of this part, go before the QWidget part deletes the graphics view
// and with it the scene that shows their items.
DemoWidget::~DemoWidget()
{
    // The plot is deleted after this part of the screen; its destroyed() must not reach it.
    disconnect(ui->plot, &QObject::destroyed, this, nullptr);
}

void DemoWidget::layOutForm(Ui_DemoWidget &form, const QSize &screen)
{
    const int W = screen.width();
    const int H = screen.height();
    // The chain view as the first resize of the full-screen window leaves it.
    placeChainView(form, 650, W);

    form.labelNameWindow->move(W / 2 - form.labelNameWindow->width() / 2, 10);
    // The plots take 70 % of the height unless that would push what the screens put under
    // the chain view off the screen: the buttons, the mass slider with the picture under it
    // (which may rise to the view) and the natural-frequency legend.
    const int bottomRow = std::max({15 + form.pushButtonPause->height(),
                                    form.horizontalSlider->height() + 10 + form.labelMass->height(),
                                    form.labelW0->sizeHint().height()});
    const int plotTop = form.labelNameWindow->y() + form.labelNameWindow->height() + 10;
    const int plotHeight = std::min(int(H * 0.7), H - plotTop - chainViewHeight - bottomRow);
    form.plot->setGeometry(10, plotTop, W / 2 - 10, plotHeight);
    form.back->move(W - 100, H - 80);
    const QRect plot = form.plot->geometry();
    form.dispCurve->setGeometry(plot.x() + plot.width(), plot.y(), W - plot.x() - plot.width() - 20, plotHeight);
    form.graphicsView->move(form.graphicsView->x(), plot.y() + plot.height());

    const QRect view = form.graphicsView->geometry();
    form.pushButtonPause->move(plot.x(), view.y() + view.height() + 15);
    const int rowY = form.pushButtonPause->y();
    const auto placeRight = [rowY](QWidget *widget, const QWidget *left, int gap) {
        widget->move(left->x() + left->width() + gap, rowY);
    };
    placeRight(form.pushButtonSlower, form.pushButtonPause, 20);
    placeRight(form.pushButtonFaster, form.pushButtonSlower, 20);
    placeRight(form.pushButtonMax, form.pushButtonFaster, 20);
    // Only the two-mass screen shows the three band-edge buttons, in a place of its own.
    placeRight(form.pushButtonMaxOptical, form.pushButtonFaster, 30);
    placeRight(form.pushButtonMaxAcoustic, form.pushButtonMaxOptical, 30);
    placeRight(form.pushButtonMinAcoustic, form.pushButtonMaxAcoustic, 30);
    form.pushButtonMaxOptical->hide();
    form.pushButtonMaxAcoustic->hide();
    form.pushButtonMinAcoustic->hide();

    const QRect curve = form.dispCurve->geometry();
    const QRect slider(curve.x() + 100, curve.y() + 12, form.verticalSlider->width(), curve.height() - 62);
    // The slider's designer height, before it is stretched below, puts the value just under
    // the stretched slider's end on a 768 px screen. On taller screens the value keeps under
    // that end, off the handle; on lower ones it stands on the chain view, never below it.
    const int omegaY = std::max(curve.y() + form.verticalSlider->height(), slider.y() + slider.height() + 4);
    form.labelOmega->move(curve.x() + 60, std::min(omegaY, view.top() - form.labelOmega->height()));
    form.labelOmega->raise();
    form.labelKValue->move(curve.x() + curve.width() / 2 + 160, curve.y() + curve.height() - 26);
    form.labelKValue->raise();
    form.verticalSlider->setGeometry(slider);
    // The legend's label is taller than what it shows; it ends at the screen's edge.
    const int legendY = curve.y() + curve.height() + view.height();
    form.labelW0->setGeometry(curve.x() + 110, legendY, form.labelW0->width(),
                              std::min(form.labelW0->height(), H - legendY));

    // On short screens the chain view reaches into the bottom row; a button stays on top
    // of whatever it meets, so that it takes its own clicks.
    for (QPushButton *button : {form.back, form.pushButtonFaster, form.pushButtonSlower, form.pushButtonPause,
                                form.pushButtonMax, form.pushButtonMinAcoustic, form.pushButtonMaxAcoustic,
                                form.pushButtonMaxOptical, form.resetButton})
        button->raise();
}

// The keys of the common controls are the screen's, from the moment it opens: a focused
// button would take Space and Enter (on Back they hide the screen), and the chain view
// would scroll on the arrows. No label or picture takes a click meant for a control that
// it lies over at some screen size.
void DemoWidget::leaveInputToTheControls()
{
    for (QPushButton *button : findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(Qt::NoFocus);
    ui->graphicsView->setFocusPolicy(Qt::NoFocus);
    for (QLabel *label : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

// A replot draws the plot into one buffer, background included, and the window shows it
// with its next paint: by default a replot also repaints the widget at once, and the empty
// overlay layer has a buffer of its own that every paint blends in.
void DemoWidget::paintWithTheWindow(QCustomPlot *plot)
{
    plot->setPlottingHint(QCP::phImmediateRefresh, false);
    plot->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    new PlotBackground(plot);
}

// The blanks in front of the phase-shift value collapse in rich text; the indent keeps
// their room, so the value stands clear of the end of the diagram's axis title.
void DemoWidget::keepRoomBeforeThePhaseShift()
{
    QFont valueFont = ui->labelKValue->font();
    valueFont.setPointSize(12);
    ui->labelKValue->setIndent(QFontMetrics(valueFont).horizontalAdvance(QStringLiteral("   ")));
}

void DemoWidget::createScene()
{
    scene = new QGraphicsScene(ui->graphicsView);
    // Every drawn ball, label and spring bar moves on each tick: an index of their
    // places would be rebuilt for every frame and never pay off.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene->setBackgroundBrush(QColor(43, 46, 87));
    ui->graphicsView->setScene(scene);
    ui->graphicsView->setRenderHint(QPainter::Antialiasing);
    // A tick moves the drawn items along the whole view anyway; and at a fractional device
    // pixel ratio, updates of the items' rectangles leave lines of stale pixels at their
    // rounded edges.
    ui->graphicsView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}

void DemoWidget::createGradients()
{
    restSpringGradient = QLinearGradient(0, 0, 5, 10);
    restSpringGradient.setColorAt(0.3, QColor(53, 56, 97));
    springGradient = QLinearGradient(0, 0, 5, 10);
    springGradient.setColorAt(0.3, QColor(240, 255, 255));
    grayMassGradient = QRadialGradient(0, 0, 43);
    grayMassGradient.setColorAt(0.6, Qt::gray);
    redMassGradient = QRadialGradient(30, 15, 43);
    redMassGradient.setColorAt(0.6, Qt::red);
    blueMassGradient = QRadialGradient(30, 15, 40);
    blueMassGradient.setColorAt(0.6, Qt::blue);
}

void DemoWidget::styleDispersionDiagram()
{
    QCustomPlot *plot = ui->dispCurve;
    plot->graph(0)->setPen(QPen(Qt::red));
    plot->xAxis->grid()->setPen(gridPen);
    plot->yAxis->grid()->setPen(gridPen);
    plot->yAxis->setLabel(QStringLiteral(" \n\n\n"));
    plot->xAxis->setLabel(uiText("Phase shift of neighboring masses: kh       ",
                                 "Сдвиг фазы соседних масс: kh       "));
    plot->xAxis->setRange(0, pi);
    plot->yAxis->setRange(0, 100);
    plot->xAxis->setTicker(textTicker({0, pi / 2, pi}, {QStringLiteral("0"), QStringLiteral("0.5π"), QStringLiteral("π")}, 4));

    labelFont.setWeight(QFont::Normal);
    labelFont.setPointSize(18);
    plot->yAxis->setLabelFont(labelFont);
    labelFont.setPointSize(12);
    plot->xAxis->setLabelFont(labelFont);
    const QFont tickFont(QStringLiteral("Times"), 14);
    plot->xAxis->setTickLabelFont(tickFont);
    plot->yAxis->setTickLabelFont(tickFont);
    labelFont.setWeight(QFont::Bold);

    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(curvePen);
        axis->setTickPen(curvePen);
    }
    plot->replot();
}

void DemoWidget::styleDisplacementPlot()
{
    QCustomPlot *plot = ui->plot;
    plot->xAxis->grid()->setPen(gridPen);
    plot->xAxis->setLabelFont(labelFont);
    plot->yAxis->setLabelFont(labelFont);

    plot->xAxis->setRange(0, plotCount);
    plot->yAxis->setRange(-5000, 5000);
    plot->yAxis->setLabel(uiText("Coordinate", "Смещение"));
    plot->xAxis->setLabel(uiText("Mass number", "Номер массы"));

    plot->graph(0)->setLineStyle(QCPGraph::lsNone);
    plot->graph(0)->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 7));
    plot->graph(0)->setPen(redPen);
    plot->graph(1)->setLineStyle(QCPGraph::lsNone);
    plot->graph(1)->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 7));
    plot->graph(1)->setPen(bluePen);

    QVector<double> positions;
    QVector<QString> numbers;
    for (unsigned int i = 1; i <= plotCount; ++i) {
        positions << i;
        numbers << QString::number(i);
    }
    plot->xAxis->setTicker(textTicker(positions, numbers, 0));
    plot->yAxis->setTickLabels(false);
    plot->yAxis->setTicks(false);
    // The hidden displacement axis still draws its grid, every 1500 as it always has.
    QSharedPointer<QCPAxisTickerFixed> gridStep(new QCPAxisTickerFixed);
    gridStep->setTickStep(1500);
    plot->yAxis->setTicker(gridStep);

    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setTickLabelFont(labelFont);
        axis->setBasePen(curvePen);
        axis->setTickPen(curvePen);
    }
    ui->dispCurve->xAxis->setSubTickPen(curvePen);
    ui->dispCurve->yAxis->setSubTickPen(curvePen);
    plot->replot();
}

QString DemoWidget::uiText(const char *melquon, const char *dravik)
{
    return QString::fromUtf8(Deliverable::text(melquon, dravik));
}

QSharedPointer<QCPAxisTickerText> DemoWidget::textTicker(const QVector<double> &positions,
                                                         const QVector<QString> &labels, int subTickCount)
{
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    ticker->addTicks(positions, labels);
    ticker->setSubTickCount(subTickCount);
    return ticker;
}

QString DemoWidget::labelHtml(const QString &content)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:12pt;\">%1</span></p></body></html>")
        .arg(content);
}

void DemoWidget::showDrivenEnd()
{
    // The drawn chain is wider than the screen; it is read from the driven end, and the
    // scene keeps room for the balls' swing.
    const QRectF chains = scene->itemsBoundingRect();
    const qreal swing = mainChain->amplitude / 100;
    const int viewportHeight = ui->graphicsView->viewport()->height();
    scene->setSceneRect(chains.left() - swing, chains.center().y() - viewportHeight / 2.0,
                        chains.width() + 2 * swing, viewportHeight);
    QScrollBar *scroll = ui->graphicsView->horizontalScrollBar();
    scroll->setValue(scroll->minimum());
}

double DemoWidget::bandEdge() const
{
    return 2 * std::sqrt(mainChain->k / mainChain->masses[0]->mass);
}

double DemoWidget::reducedFrequency() const
{
    return omega / bandEdge();
}

int DemoWidget::sliderPosition() const
{
    return int(omega / frequencyAxisTop() * 100 / bandEdge());
}

bool DemoWidget::isStepOfTheFrequencySlider(int action) const
{
    const QSlider *slider = ui->verticalSlider;
    return action != QAbstractSlider::SliderNoAction && !slider->isSliderDown()
           && slider->sliderPosition() != slider->value();
}

double DemoWidget::frequencyAxisTop() const
{
    return ui->dispCurve->yAxis->range().upper;
}

void DemoWidget::togglePause()
{
    mainChain->setPaused(running);
    running = !running;
    // The caption decides, not the flag: the form starts with "Pause" while running.
    const QString pause = uiText("Pause", "Пауза");
    ui->pushButtonPause->setText(ui->pushButtonPause->text() == pause ? uiText("Start", "Старт") : pause);
}

void DemoWidget::on_pushButtonPause_clicked()
{
    togglePause();
}

void DemoWidget::on_pushButtonFaster_clicked()
{
    mainChain->speedUp(1.4f);
}

void DemoWidget::on_pushButtonSlower_clicked()
{
    mainChain->slowDown(1.4f);
}

void DemoWidget::on_pushButtonMax_clicked()
{
    omega = 15.4919;
    markerKeys[0] = curveKeys[100];
    markerValues[0] = curveValues[100];
    ui->dispCurve->replot();
    mainChain->setFrequency(omega);
    labelText = labelHtml(QStringLiteral("ω = ωₒ"));
    ui->labelOmega->setText(labelText);
    labelText = labelHtml(QStringLiteral("= 3.14"));
    ui->labelKValue->setText(labelText);
    ui->verticalSlider->setValue(sliderPosition());
    if (running)
        togglePause();
}

void DemoWidget::rateUp()
{
    omega += 0.5;
    markLastPointNear(reducedFrequency(), 0.5 * frequencyAxisTop() / 101);
    ui->dispCurve->replot();
    mainChain->setFrequency(omega);
    showReducedFrequency();
    if (running)
        togglePause();
}

void DemoWidget::rateDown()
{
    if (!(omega > 0))
        return;
    omega -= 0.5;
    markLastPointNear(reducedFrequency(), 0.5 * frequencyAxisTop() / 101);
    mainChain->setFrequency(omega);
    ui->dispCurve->replot();
    showReducedFrequency();
    if (running)
        togglePause();
}

void DemoWidget::showReducedFrequency()
{
    labelText = labelHtml(QString::number(reducedFrequency(), 'g', 6));
    ui->labelOmega->setText(labelText);
}

// The marker goes to the last point of the first branch that lies at most the tolerance
// above e; it stays where it was when no point qualifies.
void DemoWidget::markLastPointNear(double e, double tolerance)
{
    for (int i = 0; i <= 100; ++i) {
        const double difference = curveValues[i] - e;
        const bool qualifies = difference >= 0 ? difference <= tolerance : -curveValues[i] - e <= tolerance;
        if (qualifies) {
            markerKeys[0] = curveKeys[i];
            markerValues[0] = curveValues[i];
        }
    }
}

void DemoWidget::back()
{
}

void DemoWidget::on_plot_destroyed()
{
}

void DemoWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
        rateUp();
        break;
    case Qt::Key_Minus:
        rateDown();
        break;
    case Qt::Key_M:
        on_pushButtonMax_clicked();
        break;
    case Qt::Key_P:
        togglePause();
        break;
    default:
        break;
    }
}

void DemoWidget::resizeEvent(QResizeEvent *)
{
    // Kept where the screen's layout placed it, under the plot, so that a late resize
    // never lays the view over the bottom row of buttons.
    placeChainView(*ui, ui->graphicsView->y(), width());
}
