#include "app/fontsubstitution.h"
#include "deliverable.h"
#include "screens/demowidget.h"
#include "screens/monochaindemo.h"

#include <QtTest>

#include <QDesktopWidget>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <qcustomplot.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The screen sizes of lecture halls, from the smallest projector to 4K's half.
const QVector<QSize> hallSizes = {{1024, 600},  {1024, 768}, {1280, 720},  {1280, 1024},
                                  {1366, 768},  {1600, 900}, {1920, 1080}, {2560, 1440}};

// Every screen of the program, opened on a given screen widget as its parent, the way
// Qt 5 places a new window on one screen of several. Adding a screen is one row here.
struct ScreenKind
{
    const char *name;
    std::function<QWidget *(QWidget *screenWidget)> open;
};

const std::vector<ScreenKind> screenKinds = {
    {"uniform chain", [](QWidget *screenWidget) { return new MonoChainDemo(screenWidget); }},
};

const QStringList valueLabels = {"labelOmega", "labelKValue", "labelMassValue"};

QScreen *screenOfSize(const QSize &size)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->size() == size)
            return screen;
    }
    return nullptr;
}

std::unique_ptr<QWidget> openOn(const ScreenKind &kind, const QSize &size)
{
    const int index = QGuiApplication::screens().indexOf(screenOfSize(size));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QWidget *screenWidget = QApplication::desktop()->screen(index);
    QT_WARNING_POP
    return std::unique_ptr<QWidget>(kind.open(screenWidget));
}

template <typename T>
QList<T *> shownChildren(const QWidget *window)
{
    QList<T *> shown;
    for (T *child : window->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            shown << child;
    }
    return shown;
}

// The centre of a control's rectangle and the points a quarter of its width in from either side.
QVector<QPoint> pressPoints(const QRect &rect)
{
    const int y = rect.center().y();
    const int quarter = rect.width() / 4;
    return {QPoint(rect.left() + quarter, y), rect.center(), QPoint(rect.right() - quarter, y)};
}

struct SliderAccess : QSlider
{
    using QSlider::initStyleOption;
};

// The handle of a slider, in the slider's coordinates.
QRect handleRect(const QSlider *slider)
{
    QStyleOptionSlider option;
    (slider->*(&SliderAccess::initStyleOption))(&option);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// A drag of the handle, as the mouse makes it.
void dragTo(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

// The pixels a widget paints apart from its background, in its window's coordinates.
QRect inkRect(QWidget *widget, const QColor &background)
{
    const QImage image = widget->grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(widget->mapTo(widget->window(), QPoint()));
}

QRect labelInk(QLabel *label)
{
    return inkRect(label, label->palette().color(label->backgroundRole()));
}

// The last column, left of `before`, in which the plot draws anything within the rows
// given, on its white background.
int lastInkColumn(QCustomPlot *plot, int top, int bottom, int before)
{
    const QImage image = plot->grab().toImage();
    const QPoint origin = plot->mapTo(plot->window(), QPoint());
    const QColor background(Qt::white);
    for (int x = std::min(before - origin.x(), image.width()) - 1; x >= 0; --x) {
        for (int y = std::max(top - origin.y(), 0); y <= std::min(bottom - origin.y(), image.height() - 1); ++y) {
            if (image.pixelColor(x, y) != background)
                return x + origin.x();
        }
    }
    return -1;
}

void addRowsForEverySizeAndScreen()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("kind");
    for (const QSize &size : hallSizes) {
        for (int kind = 0; kind < int(screenKinds.size()); ++kind)
            QTest::addRow("%s %dx%d", screenKinds[kind].name, size.width(), size.height()) << size << kind;
    }
}

} // namespace

// Every screen on a real X screen of each size, full screen as the program opens it: each
// control takes its own clicks, and no value is covered or cut.
class TestScreenControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void buttonsTakeTheirClicks_data();
    void buttonsTakeTheirClicks();
    void sliderHandlesTakeTheirDrags_data();
    void sliderHandlesTakeTheirDrags();
    void valuesStandUncovered_data();
    void valuesStandUncovered();
    void phaseShiftStandsClearOfTheAxisTitle_data();
    void phaseShiftStandsClearOfTheAxisTitle();
    void keysStayWithTheScreen_data();
    void keysStayWithTheScreen();

private:
    bool open(const QSize &size, int kind);

    std::unique_ptr<QWidget> window;
};

void TestScreenControls::initTestCase()
{
    installFontSubstitutions();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const QSize &size : hallSizes)
        QVERIFY2(screenOfSize(size), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
}

void TestScreenControls::cleanup()
{
    window.reset();
}

bool TestScreenControls::open(const QSize &size, int kind)
{
    window = openOn(screenKinds[kind], size);
    return QTest::qWaitForWindowExposed(window.get()) && window->size() == size;
}

void TestScreenControls::buttonsTakeTheirClicks_data()
{
    addRowsForEverySizeAndScreen();
}

// A click lands on whatever widget is topmost at its point, as the user's would.
void TestScreenControls::buttonsTakeTheirClicks()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));

    const QList<QPushButton *> buttons = shownChildren<QPushButton>(window.get());
    QVERIFY(!buttons.isEmpty());
    for (QPushButton *button : buttons) {
        QSignalSpy clicks(button, &QPushButton::clicked);
        for (const QPoint &point : pressPoints(button->geometry())) {
            const QString where = QStringLiteral("%1 at %2,%3").arg(button->objectName()).arg(point.x()).arg(point.y());
            QVERIFY2(window->childAt(point) == button, qPrintable(where));
            const int before = clicks.count();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
            QVERIFY2(clicks.count() == before + 1, qPrintable(where));
            // Back hides the screen; it opens again for the next click.
            if (!window->isVisible()) {
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            }
        }
    }
}

void TestScreenControls::sliderHandlesTakeTheirDrags_data()
{
    addRowsForEverySizeAndScreen();
}

void TestScreenControls::sliderHandlesTakeTheirDrags()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));

    for (QSlider *slider : shownChildren<QSlider>(window.get())) {
        const int start = slider->value();
        QSignalSpy moves(slider, &QSlider::sliderMoved);
        const QRect handle = handleRect(slider).translated(slider->pos());
        // Towards the middle of the groove, so that the handle has room to go.
        const bool downwards = handle.center().y() < slider->geometry().center().y();
        const QPoint step = slider->orientation() == Qt::Vertical ? QPoint(0, downwards ? 20 : -20)
                                                                  : QPoint(downwards ? 20 : -20, 0);
        for (const QPoint &point : pressPoints(handle)) {
            const QString where = QStringLiteral("%1 at %2,%3").arg(slider->objectName()).arg(point.x()).arg(point.y());
            QVERIFY2(window->childAt(point) == slider, qPrintable(where));
            const int before = moves.count();
            QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, point);
            QTest::mouseMove(window->windowHandle(), point + step);
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, point + step);
            QVERIFY2(moves.count() > before, qPrintable(where));
            QVERIFY2(slider->value() != start, qPrintable(where));
            slider->setValue(start);
        }
    }
}

void TestScreenControls::valuesStandUncovered_data()
{
    addRowsForEverySizeAndScreen();
}

// A value's text lies on the bare screen or on a plot beneath it, under and on no other
// widget, and inside its label and the screen.
void TestScreenControls::valuesStandUncovered()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));

    const QObjectList stacking = window->children();
    for (QLabel *label : shownChildren<QLabel>(window.get())) {
        if (!valueLabels.contains(label->objectName()))
            continue;
        const QRect ink = labelInk(label);
        const QRect bounds = label->geometry();
        QVERIFY2(!ink.isEmpty(), qPrintable(label->objectName()));
        QVERIFY2(window->rect().contains(ink), qPrintable(label->objectName()));
        QVERIFY2(ink.top() > bounds.top() && ink.bottom() < bounds.bottom() && ink.right() < bounds.right(),
                 qPrintable(label->objectName()));
        for (QWidget *other : shownChildren<QWidget>(window.get())) {
            if (other == label)
                continue;
            auto *otherLabel = qobject_cast<QLabel *>(other);
            const QRect occupied = otherLabel ? labelInk(otherLabel) : other->geometry();
            if (!occupied.intersects(ink))
                continue;
            const bool below = stacking.indexOf(other) < stacking.indexOf(label);
            QVERIFY2(below && qobject_cast<QCustomPlot *>(other),
                     qPrintable(label->objectName() + QStringLiteral(" meets ") + other->objectName()));
        }
    }
}

void TestScreenControls::phaseShiftStandsClearOfTheAxisTitle_data()
{
    addRowsForEverySizeAndScreen();
}

// Measured on the pixels, after every kind of update of the label (each slider's drag and
// each button but Back): between the title's last ink and the value lies at least the room
// of the three blanks that the text puts in front of the value.
void TestScreenControls::phaseShiftStandsClearOfTheAxisTitle()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));

    const auto value = window->findChild<QLabel *>(QStringLiteral("labelKValue"));
    const auto diagram = window->findChild<QCustomPlot *>(QStringLiteral("dispCurve"));
    if (!value || !value->isVisible() || !diagram || !diagram->isVisible())
        QSKIP("This screen shows no phase-shift value by the dispersion diagram.");
    QFont valueFont = value->font();
    valueFont.setPointSize(12);
    const int blanks = QFontMetrics(valueFont).horizontalAdvance(QStringLiteral("   "));

    const auto checkGap = [&](const QString &after) {
        const QRect ink = labelInk(value);
        const int titleEnd = lastInkColumn(diagram, ink.top(), ink.bottom(), ink.right() + 1);
        QVERIFY2(titleEnd > 0, qPrintable(after));
        QVERIFY2(ink.left() - titleEnd - 1 >= blanks,
                 qPrintable(QStringLiteral("after %1: the title ends at %2, the value starts at %3")
                                    .arg(after).arg(titleEnd).arg(ink.left())));
    };
    checkGap(QStringLiteral("opening"));
    for (QSlider *slider : shownChildren<QSlider>(window.get())) {
        for (int position : {slider->minimum(), (slider->minimum() + slider->maximum()) / 2, slider->maximum()}) {
            dragTo(slider, position);
            checkGap(QStringLiteral("%1 at %2").arg(slider->objectName()).arg(position));
        }
    }
    for (QPushButton *button : shownChildren<QPushButton>(window.get())) {
        if (button->objectName() != QLatin1String("back")) {
            button->click();
            checkGap(button->objectName());
        }
    }
}

void TestScreenControls::keysStayWithTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < int(screenKinds.size()); ++kind)
        QTest::addRow("%s", screenKinds[kind].name) << QSize(1366, 768) << kind;
}

// Space, Enter and Tab go where the focus is, as a presenter's remote sends them: no button
// takes them, and the frequency and pause keys of a demonstration keep acting.
void TestScreenControls::keysStayWithTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    const auto focus = [] { return QApplication::focusWidget(); };
    const auto holdsFocusRightly = [&] {
        return focus() == window.get() || qobject_cast<QSlider *>(focus());
    };
    QVERIFY(holdsFocusRightly());
    auto *demo = qobject_cast<DemoWidget *>(window.get());

    for (int stop = 0; stop < 4; ++stop) {
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(focus(), key);
            QVERIFY(window->isVisible());
        }
        if (demo) {
            const double omega = demo->omega;
            QTest::keyClick(focus(), '+');
            QCOMPARE(demo->omega, omega + 0.5);
            QTest::keyClick(focus(), '-');
            QCOMPARE(demo->omega, omega);
            QTest::keyClick(focus(), 'M');
            QCOMPARE(demo->omega, 15.4919);
            const bool running = demo->running;
            QTest::keyClick(focus(), 'P');
            QCOMPARE(demo->running, !running);
        }
        QTest::keyClick(focus(), Qt::Key_Tab);
        QVERIFY(window->isVisible());
        QVERIFY2(holdsFocusRightly(), qPrintable(focus() ? focus()->objectName() : QStringLiteral("nothing")));
    }
}

namespace {

// One X server with an X screen of every size; it ends with the last client.
pid_t startXServer()
{
    int display[2];
    if (pipe(display) != 0)
        return -1;
    const pid_t server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(display[0]);
        std::vector<std::string> arguments = {"Xvfb", "-displayfd", std::to_string(display[1]), "-nolisten", "tcp",
                                              "-terminate"};
        for (int i = 0; i < hallSizes.size(); ++i) {
            arguments.push_back("-screen");
            arguments.push_back(std::to_string(i));
            arguments.push_back(std::to_string(hallSizes[i].width()) + "x" + std::to_string(hallSizes[i].height())
                                + "x24");
        }
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(display[1]);
    std::string number;
    char c;
    while (read(display[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(display[0]);
    if (number.empty())
        return -1;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return server;
}

} // namespace

int main(int argc, char *argv[])
{
    const pid_t server = startXServer();
    if (server < 0) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    int result;
    {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestScreenControls test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return result;
}

#include "tst_screencontrols.moc"
