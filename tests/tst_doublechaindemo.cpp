#include "app/fontsubstitution.h"
#include "deliverable.h"
#include "screens/doublechaindemo.h"
#include "screens/ui_demowidget.h"

#include <QGraphicsScene>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double keyStep = 0.031415926535897934;
constexpr double k = 60;

QString uiText(const char *melquon, const char *dravik)
{
    return QString::fromUtf8(Deliverable::text(melquon, dravik));
}

QString plainLabel(const QString &content)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:12pt;\">%1</span></p></body></html>")
        .arg(content);
}

QString omegaLabel(const QString &number)
{
    return plainLabel(QStringLiteral("<font size = 5>ω = %1ω<sub>0</sub></font>").arg(number));
}

// The two branches of a chain of the masses a and b, written out as the diagram computes them.
double root(double a, double b, double kh)
{
    const double s = std::sin(kh);
    return std::sqrt(1 - ((4 * a * b * s) * s / (a + b)) / (a + b));
}

double optical(double a, double b, double kh)
{
    return std::sqrt(k * (1 / a + 1 / b) * (1 + root(a, b, kh)));
}

double acoustic(double a, double b, double kh)
{
    return std::sqrt(k * (1 / a + 1 / b) * (1 - root(a, b, kh)));
}

// A drag of the handle, as the mouse makes it.
void drag(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

struct Trace
{
    QString source;
    QString function;
    QString message;
};

QVector<Trace> traces;

void recordTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        traces.append({QFileInfo(QString::fromUtf8(context.file)).baseName(), QString::fromUtf8(context.function),
                       message});
}

// Keeps the chains' regime lines out of the test log.
void dropTrace(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QPointF shownMarker(const DoubleChainDemo &screen)
{
    const auto data = screen.ui->dispCurve->graph(2)->data();
    if (data->size() != 1)
        return QPointF(-1, -1);
    return QPointF(data->begin()->key, data->begin()->value);
}

QPointF storedMarker(const DoubleChainDemo &screen)
{
    return QPointF(screen.markerKeys[0], screen.markerValues[0]);
}

// Reaches the protected count of a signal's connections.
struct Connections : QObject
{
    static int of(const QObject *sender, const char *signal) { return (sender->*(&Connections::receivers))(signal); }
};

QStringList ownMethods(const QMetaObject &meta)
{
    QStringList signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        signatures << QString::fromLatin1(meta.method(i).methodSignature());
    return signatures;
}

} // namespace

class TestDoubleChainDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void constructionTraces();
    void slotTables();
    void visibleWidgets();
    void dispersionDiagram();
    void chainsAfterConstruction();
    void rebuildsLeaveNothingBehind();

private:
    std::unique_ptr<DoubleChainDemo> screen;
};

void TestDoubleChainDemo::initTestCase()
{
    installFontSubstitutions();
}

void TestDoubleChainDemo::init()
{
    QCOMPARE(Chain::timeStep(), 0.01);
    qInstallMessageHandler(dropTrace);
    screen = std::make_unique<DoubleChainDemo>();
}

void TestDoubleChainDemo::cleanup()
{
    screen.reset();
    qInstallMessageHandler(nullptr);
}

void TestDoubleChainDemo::construction()
{
    QVERIFY(screen->isFullScreen());
    QCOMPARE(screen->plotCount, 16u);
    QCOMPARE(screen->omega, 5.0);
    QCOMPARE(screen->m1, 1.0);
    QCOMPARE(screen->m2, 1.5);
    QCOMPARE(screen->k, 60.0);
    QCOMPARE(screen->omega0, 10.0);

    QCOMPARE(storedMarker(*screen), QPointF(24 * keyStep, acoustic(1.5, 1.0, 24 * keyStep)));
    QCOMPARE(shownMarker(*screen), storedMarker(*screen));
    QVERIFY(qAbs(screen->markerKeys[0] - 0.7539822368615504) < 1e-15);
    QVERIFY(qAbs(screen->markerValues[0] - 5.0822) < 1e-4);

    QCOMPARE(screen->ui->verticalSlider->value(), 27);
    QCOMPARE(screen->ui->verticalSlider->singleStep(), 10);
    QCOMPARE(screen->ui->horizontalSlider->value(), 30);
    QCOMPARE(screen->ui->horizontalSlider->minimum(), 20);
    QCOMPARE(screen->ui->horizontalSlider->maximum(), 99);

    QCOMPARE(screen->ui->labelNameWindow->text(),
             uiText("Chain of Two Different Masses", "Цепочка из двух различных масс"));
    QCOMPARE(screen->ui->labelOmega->text(), omegaLabel("0.50"));
    QCOMPARE(screen->ui->labelKValue->text(), plainLabel(" = 0.75"));
    QCOMPARE(screen->ui->labelMassValue->text(), plainLabel(" 1.5"));

    QVERIFY(!screen->running);
    QCOMPARE(screen->ui->pushButtonPause->text(), uiText("Start", "Старт"));
    QVERIFY(screen->ui->plot->graph(0)->data()->isEmpty());
    QVERIFY(screen->ui->plot->graph(1)->data()->isEmpty());
}

void TestDoubleChainDemo::constructionTraces()
{
    traces.clear();
    qInstallMessageHandler(recordTrace);
    DoubleChainDemo fresh;
    qInstallMessageHandler(dropTrace);

    // The first chains trace their regime when the mass slider retunes their successors.
    QVector<Trace> screenTraces;
    for (const Trace &trace : traces) {
        if (trace.source != QLatin1String("doublechain"))
            screenTraces << trace;
    }
    const QString constructor = QStringLiteral("DoubleChainDemo::DoubleChainDemo(QWidget*)");
    const QString massSlot = QStringLiteral("void DoubleChainDemo::on_horisontalSlider_sliderMoved(int)");
    QVector<Trace> expected = {
        {"demowidget", "DemoWidget::DemoWidget(QWidget*, unsigned int)", "15"},
        {"doublechaindemo", constructor, "rate 5"},
        {"doublechaindemo", constructor, "omega: " + QString::number(acoustic(1.0, 1.5, 24 * keyStep), 'g', 6)},
        {"doublechaindemo", constructor, "k: 0.753982"},
    };
    if constexpr (Deliverable::isDravik)
        expected.append({"doublechaindemo", massSlot, "5"});
    expected.append({"doublechaindemo", constructor, QString()});

    QCOMPARE(screenTraces.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(screenTraces[i].source, expected[i].source);
        QCOMPARE(screenTraces[i].function, expected[i].function);
        if (!expected[i].message.isEmpty())
            QCOMPARE(screenTraces[i].message, expected[i].message);
    }
    // The last line is the omega label's text, quoted.
    const QString last = screenTraces.last().message;
    QVERIFY2(last.startsWith('"') && last.endsWith('"') && last.contains("0.50"), qPrintable(last));
}

// The explicit connections rely on this table.
void TestDoubleChainDemo::slotTables()
{
    QCOMPARE(ownMethods(DoubleChainDemo::staticMetaObject),
             QStringList({"on_horisontalSlider_sliderMoved(int)", "rateChanged()", "on_verticalSlider_sliderMoved(int)",
                          "on_pushButtonMaxOptical_clicked()", "on_pushButtonMaxAcoustic_clicked()",
                          "on_pushButtonMinOptical_clicked()"}));
}

void TestDoubleChainDemo::visibleWidgets()
{
    const QStringList hidden{"pushButtonMax", "labelValues", "labelW", "labelK", "resetButton"};
    const auto widgets = screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(widgets.size(), 29);
    for (QWidget *widget : widgets)
        QVERIFY2(widget->isVisible() == !hidden.contains(widget->objectName()), qPrintable(widget->objectName()));
    // The form's own legend of omega0 stays.
    QVERIFY(screen->ui->labelW0->text().contains(":/images/omega.png"));
}

void TestDoubleChainDemo::dispersionDiagram()
{
    QCustomPlot *diagram = screen->ui->dispCurve;
    QCOMPARE(diagram->graphCount(), 3);

    for (int g = 0; g < 2; ++g) {
        const auto data = diagram->graph(g)->data();
        QCOMPARE(data->size(), 101);
        int i = 0;
        for (auto point = data->constBegin(); point != data->constEnd(); ++point, ++i) {
            QCOMPARE(point->key, i * keyStep);
            QCOMPARE(point->value, g == 0 ? optical(1.0, 1.5, i * keyStep) : acoustic(1.0, 1.5, i * keyStep));
        }
    }
    QCOMPARE(screen->curveKeys[100], 100 * keyStep);
    QCOMPARE(diagram->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(diagram->graph(0)->pen().widthF(), 2.0);
    QCOMPARE(diagram->graph(1)->pen().color(), QColor(Qt::blue));
    QCOMPARE(diagram->graph(1)->pen().widthF(), 2.0);
    QCPGraph *marker = diagram->graph(2);
    QCOMPARE(marker->lineStyle(), QCPGraph::lsNone);
    QCOMPARE(marker->scatterStyle().shape(), QCPScatterStyle::ssCircle);
    QCOMPARE(marker->scatterStyle().size(), 7.0);
    QCOMPARE(marker->pen().color(), QColor(Qt::blue));
    QCOMPARE(marker->pen().widthF(), 7.0);

    QCOMPARE(diagram->xAxis->range(), QCPRange(0, pi));
    QCOMPARE(diagram->yAxis->range(), QCPRange(0, std::sqrt(200.0) + 4));
    QVERIFY(qAbs(diagram->yAxis->range().upper - 18.1421) < 1e-4);
    diagram->replot();
    QCOMPARE(screen->frequencyTicks, QVector<double>{10.0});
    QCOMPARE(screen->frequencyTickLabels, QVector<QString>{"ωₒ"});
    QCOMPARE(diagram->yAxis->tickVector(), QVector<double>{10.0});
    QCOMPARE(diagram->yAxis->tickVectorLabels(), QVector<QString>{"ωₒ"});
}

void TestDoubleChainDemo::chainsAfterConstruction()
{
    const auto *main = screen->mainChain.get();
    const auto *rest = screen->restChain.get();
    QVERIFY(main && rest);
    QVERIFY(dynamic_cast<const DoubleChain *>(main));
    QVERIFY(dynamic_cast<const DoubleChain *>(rest));
    for (const Chain *chain : {main, rest}) {
        QCOMPARE(chain->count, 1000);
        QCOMPARE(chain->visibleCount, 10u);
        QCOMPARE(chain->amplitude, 750.0);
        QCOMPARE(chain->totalLength, 150000.0);
        QVERIFY(!chain->timer->isActive());
        QCOMPARE(chain->masses[0]->mass, 1.5);
        QCOMPARE(chain->masses[1]->mass, 1.0);
    }
    // Drawn balls 1, 3, ... red as the odd points of the displacement plot, 2, 4, ... blue.
    for (int i = 1; i <= 11; ++i) {
        QCOMPARE(main->masses[i]->gradient, QGradient(i % 2 ? screen->redMassGradient : screen->blueMassGradient));
        QCOMPARE(rest->masses[i]->gradient, QGradient(screen->grayMassGradient));
    }
    QCOMPARE(main->omega, 5.0);
    QCOMPARE(main->time, Deliverable::pick(Chain::timeStep(), 0.0));
    QCOMPARE(rest->time, 0.0);
    for (const auto &mass : rest->masses)
        QCOMPARE(mass->displacement, 0.0);
}

// Every slider move replaces both chains: the scene keeps exactly their items, the new
// animated chain's timer drives the chain and the plot once each, and the old chains are gone.
void TestDoubleChainDemo::rebuildsLeaveNothingBehind()
{
    const int items = screen->scene->items().size();
    QCOMPARE(Connections::of(screen->mainChain->timer, SIGNAL(timeout())), 2);

    QVector<QPointer<QTimer>> oldTimers;
    const auto remember = [&] {
        oldTimers << screen->mainChain->timer << screen->restChain->timer;
    };
    remember();
    drag(screen->ui->horizontalSlider, 99);
    remember();
    drag(screen->ui->verticalSlider, 60);
    remember();
    drag(screen->ui->horizontalSlider, 20);
    remember();
    drag(screen->ui->verticalSlider, 10);
    remember();
    drag(screen->ui->horizontalSlider, 30);

    QCOMPARE(screen->scene->items().size(), items);
    QCOMPARE(Connections::of(screen->mainChain->timer, SIGNAL(timeout())), 2);
    QCOMPARE(Connections::of(screen->restChain->timer, SIGNAL(timeout())), 1);
    for (const QPointer<QTimer> &timer : oldTimers)
        QVERIFY(timer.isNull());
}

QTEST_MAIN(TestDoubleChainDemo)
#include "tst_doublechaindemo.moc"
