#include "app/authors.h"
#include "app/fontsubstitution.h"
#include "app/mainwindow.h"
#include "app/textsizescaling.h"
#include "deliverable.h"
#include "screens/demowidget.h"
#include "screens/doublechaindemo.h"
#include "screens/monochaindemo.h"
#include "screens/wavetraindemo.h"
#include "sliderparts.h"

#include <QtTest>

#include <QDesktopWidget>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <qcustomplot.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Screen sizes of lecture halls, from the smallest projector up, in the screen's own pixels.
const QVector<QSize> hallSizes = {{1024, 600},  {1024, 768}, {1280, 720},  {1280, 1024},
                                  {1366, 768},  {1600, 900}, {1920, 1080}, {2560, 1440}};

// A desktop's text resolution and the screens it is tried on, the first of them primary.
// OSTREL_TEXT_SIZE names one of the larger text sizes; without it the test runs at 96 dpi
// on every hall size. On the small screens the windows can grow only to 1024 x 600.
struct TextSize
{
    const char *name;
    int dpi;
    QVector<QSize> sizes;
};

const QVector<TextSize> largerTextSizes = {
        {"120dpi", 120, {{1366, 768}, {1920, 1080}}},
        {"144dpi", 144, {{1920, 1080}, {2560, 1440}}},
        {"120dpi-small", 120, {{1024, 768}}},
        {"144dpi-small", 144, {{1366, 768}}},
};

TextSize textSizeOfThisRun()
{
    const QString name = qEnvironmentVariable("OSTREL_TEXT_SIZE");
    for (const TextSize &textSize : largerTextSizes) {
        if (name == QLatin1String(textSize.name))
            return textSize;
    }
    return {"96dpi", 96, hallSizes};
}

const TextSize thisRun = textSizeOfThisRun();

// Every screen of the program, opened on a given screen widget as its parent, the way
// Qt 5 places a new window on one screen of several. Adding a screen is one row here.
struct ScreenKind
{
    const char *name;
    std::function<QWidget *(QWidget *screenWidget)> open;
};

const std::vector<ScreenKind> screenKinds = {
    {"title page", [](QWidget *screenWidget) { return new MainWindow(screenWidget); }},
    {"uniform chain", [](QWidget *screenWidget) { return new MonoChainDemo(screenWidget); }},
    {"two-mass chain", [](QWidget *screenWidget) { return new DoubleChainDemo(screenWidget); }},
    {"wave train", [](QWidget *screenWidget) { return new WaveTrainDemo(screenWidget); }},
    {"authors page",
     [](QWidget *screenWidget) {
         auto *page = new Authors(screenWidget);
         page->show();
         return page;
     }},
};

const QStringList valueLabels = {"labelOmega", "labelKValue", "labelMassValue"};

// The screen of the given size in its own pixels; Qt's own size of it is in pixels of 96 dpi
// text, rounded.
QScreen *screenOfSize(const QSize &size)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        const QSizeF own = QSizeF(screen->size()) * screen->devicePixelRatio();
        if (std::abs(own.width() - size.width()) < 1.5 && std::abs(own.height() - size.height()) < 1.5)
            return screen;
    }
    return nullptr;
}

QWidget *openOn(const ScreenKind &kind, const QSize &size)
{
    const int index = QGuiApplication::screens().indexOf(screenOfSize(size));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QWidget *screenWidget = QApplication::desktop()->screen(index);
    QT_WARNING_POP
    return kind.open(screenWidget);
}

template <typename T>
QList<T *> shownWidgets(const QWidget *window)
{
    QList<T *> shown;
    for (T *widget : window->findChildren<T *>()) {
        if (widget->isVisible())
            shown << widget;
    }
    return shown;
}

// A widget's rectangle in its window's coordinates.
QRect inWindow(const QWidget *widget, const QRect &rect)
{
    return rect.translated(widget->mapTo(widget->window(), QPoint()));
}

QRectF inWindowF(const QWidget *widget, const QRect &rect)
{
    return QRectF(inWindow(widget, rect));
}

// The centre of a control's rectangle and the points a quarter of its width in from either side.
QVector<QPoint> pressPoints(const QRect &rect)
{
    const int y = rect.center().y();
    const int quarter = rect.width() / 4;
    return {QPoint(rect.left() + quarter, y), rect.center(), QPoint(rect.right() - quarter, y)};
}

// A drag of the handle, as the mouse makes it.
void dragTo(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

// The device pixels that a widget paints apart from its background.
QRect inkPixels(const QImage &image, const QColor &background)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The same in its window's coordinates: a widget draws in device pixels, which are
// smaller than the window's when the desktop's text is larger than 96 dpi.
QRectF inkRect(QWidget *widget, const QColor &background)
{
    const QImage image = widget->grab().toImage();
    const QRect ink = inkPixels(image, background);
    if (ink.isEmpty())
        return QRectF();
    const qreal ratio = image.devicePixelRatio();
    return QRectF(ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio)
            .translated(widget->mapTo(widget->window(), QPoint()));
}

QRectF labelInk(QLabel *label)
{
    return inkRect(label, label->palette().color(label->backgroundRole()));
}

// Where the last column ends, left of `before`, in which the plot draws anything within
// the rows given, on its white background; in the window's coordinates.
qreal lastInkEnd(QCustomPlot *plot, qreal top, qreal bottom, qreal before)
{
    const QImage image = plot->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QPointF origin = plot->mapTo(plot->window(), QPoint());
    const QColor background(Qt::white);
    const int firstRow = std::max(int(std::floor((top - origin.y()) * ratio)), 0);
    const int lastRow = std::min(int(std::ceil((bottom - origin.y()) * ratio)), image.height()) - 1;
    for (int x = std::min(int(std::floor((before - origin.x()) * ratio)), image.width()) - 1; x >= 0; --x) {
        for (int y = firstRow; y <= lastRow; ++y) {
            if (image.pixelColor(x, y) != background)
                return (x + 1) / ratio + origin.x();
        }
    }
    return -1;
}

// The size of the ink that a label's text makes where it has all the room it needs: a
// label of the same kind, as wide as this one if it wraps its lines, as large as it asks.
QSize wholeTextInk(const QLabel *label)
{
    QLabel whole;
    whole.setFont(label->font());
    whole.setPalette(label->palette());
    whole.setTextFormat(label->textFormat());
    whole.setAlignment(label->alignment());
    whole.setIndent(label->indent());
    whole.setMargin(label->margin());
    whole.setWordWrap(label->wordWrap());
    whole.setText(label->text());
    if (label->wordWrap())
        whole.resize(label->width(), whole.heightForWidth(label->width()));
    else
        whole.resize(whole.sizeHint());
    whole.resize(whole.size() + QSize(20, 20));
    const QImage image = whole.grab().toImage();
    return inkPixels(image, whole.palette().color(whole.backgroundRole())).size();
}

// Whether a label shows any text; a picture label may show only a corner of its picture.
bool showsText(const QLabel *label)
{
    QString text = Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                      : label->text();
    text.remove(QChar::ObjectReplacementCharacter);
    return !text.trimmed().isEmpty();
}

struct ButtonAccess : QPushButton
{
    using QPushButton::initStyleOption;
};

// Where a button draws its text: centred in the rectangle that its style gives the label.
QRect buttonTextRect(const QPushButton *button)
{
    QStyleOptionButton option;
    (button->*(&ButtonAccess::initStyleOption))(&option);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, text, contents);
}

void addRowsForEverySizeAndScreen()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("kind");
    for (const QSize &size : thisRun.sizes) {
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
    void everythingLiesOnTheScreen_data();
    void everythingLiesOnTheScreen();
    void textsFitTheirWidgets_data();
    void textsFitTheirWidgets();
    void buttonsTakeTheirClicks_data();
    void buttonsTakeTheirClicks();
    void sliderHandlesTakeTheirDrags_data();
    void sliderHandlesTakeTheirDrags();
    void valuesStandUncovered_data();
    void valuesStandUncovered();
    void phaseShiftStandsClearOfTheAxisTitle_data();
    void phaseShiftStandsClearOfTheAxisTitle();
    void bandEdgeColumnStandsClear_data();
    void bandEdgeColumnStandsClear();
    void keysStayWithTheScreen_data();
    void keysStayWithTheScreen();

private:
    bool open(const QSize &size, int kind);

    // The authors page deletes itself on Back.
    QPointer<QWidget> window;
};

void TestScreenControls::initTestCase()
{
    installFontSubstitutions();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The windows grow with the text, unless the screen would be smaller than 1024 x 600.
    const QSize &primary = thisRun.sizes.first();
    const qreal grown = std::max(1.0, std::min({thisRun.dpi / 96.0, primary.width() / 1024.0, primary.height() / 600.0}));
    for (const QSize &size : thisRun.sizes) {
        const QScreen *screen = screenOfSize(size);
        QVERIFY2(screen, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QVERIFY2(std::abs(screen->devicePixelRatio() - grown) < 0.01, qPrintable(QString::number(screen->devicePixelRatio())));
        QVERIFY(screen->size().width() >= 1024 && screen->size().height() >= 600);
    }
}

void TestScreenControls::cleanup()
{
    delete window.data();
}

bool TestScreenControls::open(const QSize &size, int kind)
{
    delete window.data();
    window = openOn(screenKinds[kind], size);
    return QTest::qWaitForWindowExposed(window) && window->size() == screenOfSize(size)->size();
}

void TestScreenControls::everythingLiesOnTheScreen_data()
{
    addRowsForEverySizeAndScreen();
}

// No shown widget reaches past an edge of the screen, where a text or a picture would be cut.
void TestScreenControls::everythingLiesOnTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));

    const QRect screen(QPoint(0, 0), screenOfSize(size)->size());
    const QList<QWidget *> shown = shownWidgets<QWidget>(window);
    QVERIFY(!shown.isEmpty());
    for (const QWidget *widget : shown) {
        const QRect area = inWindow(widget, widget->rect());
        QVERIFY2(screen.contains(area),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                    .arg(widget->objectName())
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())));
    }
}

void TestScreenControls::textsFitTheirWidgets_data()
{
    addRowsForEverySizeAndScreen();
}

// No text is cut: a label shows all the ink of its text, and a button's text lies within
// the button, inside its frame.
void TestScreenControls::textsFitTheirWidgets()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));

    for (QLabel *label : shownWidgets<QLabel>(window)) {
        if (!showsText(label))
            continue;
        const QSize whole = wholeTextInk(label);
        const QSize shown = inkPixels(label->grab().toImage(), label->palette().color(label->backgroundRole())).size();
        // A glyph drawn at another fraction of a pixel may blend one column or row more or
        // less. The designer rows of the heading and the frequency caption are a little lower
        // than their 22 and 14 pt lines and clip the last rows of deep descenders (ц, q, y);
        // a lost subscript or a lower line takes more.
        const int rowsLost = std::max(1, whole.height() / 10);
        QVERIFY2(shown.width() >= whole.width() - 1 && shown.height() >= whole.height() - rowsLost,
                 qPrintable(QStringLiteral("%1 \"%2\" shows %3x%4 of %5x%6 px of ink")
                                    .arg(label->objectName(), label->text())
                                    .arg(shown.width()).arg(shown.height())
                                    .arg(whole.width()).arg(whole.height())));
    }
    for (QPushButton *button : shownWidgets<QPushButton>(window)) {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QRect inside = button->rect().adjusted(frame, frame, -frame, -frame);
        const QRect text = buttonTextRect(button);
        QVERIFY2(inside.contains(text),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3x%4 px, has %5x%6 inside its frame")
                                    .arg(button->objectName(), button->text())
                                    .arg(text.width()).arg(text.height())
                                    .arg(inside.width()).arg(inside.height())));
    }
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

    QStringList names;
    for (const QPushButton *button : shownWidgets<QPushButton>(window))
        names << button->objectName();
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        for (int point = 0; point < 3; ++point) {
            // Back hides a screen, or deletes a page; it opens again for the next click.
            if (!window)
                QVERIFY(open(size, kind));
            if (!window->isVisible()) {
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window));
            }
            auto *button = window->findChild<QPushButton *>(name);
            const QPoint at = pressPoints(inWindow(button, button->rect()))[point];
            const QString where = QStringLiteral("%1 at %2,%3").arg(name).arg(at.x()).arg(at.y());
            const QWidget *hit = window->childAt(at);
            QVERIFY2(hit == button, qPrintable(where + QStringLiteral(" hits ") + (hit ? hit->objectName() : QString())));
            QSignalSpy clicks(button, &QPushButton::clicked);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
            QVERIFY2(clicks.count() == 1, qPrintable(where));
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

    for (QSlider *slider : shownWidgets<QSlider>(window)) {
        const int start = slider->value();
        QSignalSpy moves(slider, &QSlider::sliderMoved);
        const QRect handle = inWindow(slider, handleRect(slider));
        // Towards the middle of the groove, so that the handle has room to go.
        const QPoint middle = inWindow(slider, slider->rect()).center();
        const bool downwards = slider->orientation() == Qt::Vertical ? handle.center().y() < middle.y()
                                                                     : handle.center().x() < middle.x();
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

// A value's text lies under no other widget and meets no other text. Beneath it lie only
// the bare screen, a plot's white canvas and the bare margins of a slider: not a slider's
// groove or handle, and not the dark chain view, on which it could not be read.
void TestScreenControls::valuesStandUncovered()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));

    for (QLabel *label : shownWidgets<QLabel>(window)) {
        if (!valueLabels.contains(label->objectName()))
            continue;
        const QRectF ink = labelInk(label);
        const QRectF bounds = inWindowF(label, label->rect());
        QVERIFY2(!ink.isEmpty(), qPrintable(label->objectName()));
        QVERIFY2(ink.top() > bounds.top() && ink.bottom() < bounds.bottom() && ink.right() < bounds.right(),
                 qPrintable(label->objectName()));
        const QObjectList stacking = label->parentWidget()->children();
        for (QObject *sibling : stacking) {
            auto *other = qobject_cast<QWidget *>(sibling);
            if (!other || other == label || !other->isVisible())
                continue;
            const QString meets = label->objectName() + QStringLiteral(" meets ") + other->objectName();
            const bool below = stacking.indexOf(other) < stacking.indexOf(label);
            if (auto *otherLabel = qobject_cast<QLabel *>(other)) {
                QVERIFY2(!labelInk(otherLabel).intersects(ink), qPrintable(meets));
            } else if (!below) {
                QVERIFY2(!inWindowF(other, other->rect()).intersects(ink), qPrintable(meets));
            } else if (auto *slider = qobject_cast<QSlider *>(other)) {
                QVERIFY2(!inWindowF(slider, grooveRect(slider) | handleRect(slider)).intersects(ink), qPrintable(meets));
            } else if (!qobject_cast<QCustomPlot *>(other)) {
                QVERIFY2(!inWindowF(other, other->rect()).intersects(ink), qPrintable(meets));
            }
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
        const QRectF ink = labelInk(value);
        const qreal titleEnd = lastInkEnd(diagram, ink.top(), ink.bottom(), ink.right());
        QVERIFY2(titleEnd > 0, qPrintable(after));
        QVERIFY2(ink.left() - titleEnd >= blanks,
                 qPrintable(QStringLiteral("after %1: the title ends at %2, the value starts at %3")
                                    .arg(after).arg(titleEnd).arg(ink.left())));
    };
    checkGap(QStringLiteral("opening"));
    for (QSlider *slider : shownWidgets<QSlider>(window)) {
        for (int position : {slider->minimum(), (slider->minimum() + slider->maximum()) / 2, slider->maximum()}) {
            dragTo(slider, position);
            checkGap(QStringLiteral("%1 at %2").arg(slider->objectName()).arg(position));
        }
    }
    for (QPushButton *button : shownWidgets<QPushButton>(window)) {
        if (button->objectName() != QLatin1String("back")) {
            button->click();
            checkGap(button->objectName());
        }
    }
}

void TestScreenControls::bandEdgeColumnStandsClear_data()
{
    QTest::addColumn<QSize>("size");
    for (const QSize &size : thisRun.sizes)
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

// The two-mass screen's column of band-edge buttons and formula pictures: where it reaches
// into the displacement plot it ends above the plot's axis rect, over the tick labels; its
// widgets meet neither each other nor the frequency caption above them, and each picture
// shows its whole formula, clear of the frequency slider.
void TestScreenControls::bandEdgeColumnStandsClear()
{
    QFETCH(QSize, size);
    const int twoMass = 2;
    QCOMPARE(screenKinds[twoMass].name, "two-mass chain");
    QVERIFY(open(size, twoMass));

    const auto plot = window->findChild<QCustomPlot *>(QStringLiteral("plot"));
    const QRect plotArea = inWindow(plot, plot->rect());
    const int axisBottom = plot->mapTo(window, QPoint(0, plot->axisRect()->bottom())).y();
    const auto slider = window->findChild<QSlider *>(QStringLiteral("verticalSlider"));
    const QRectF sliderArea = inWindowF(slider, slider->rect());
    const auto caption = window->findChild<QLabel *>(QStringLiteral("labelChastota"));
    const QRect captionArea = inWindow(caption, caption->rect());
    const auto where = [](const QRect &rect) {
        return QStringLiteral(" at %1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };

    const QStringList column{"pushButtonMaxOptical", "labelOptMaxFormula", "pushButtonMinAcoustic",
                             "labelOptMinFormula", "pushButtonMaxAcoustic", "labelAcMaxFormula"};
    for (const QString &name : column) {
        QWidget *widget = window->findChild<QWidget *>(name);
        QVERIFY2(widget->isVisible(), qPrintable(name));
        const QRect area = inWindow(widget, widget->rect());
        const QString placed = name + where(area);
        if (area.left() <= plotArea.right()) {
            QVERIFY2(area.bottom() < axisBottom,
                     qPrintable(placed + QStringLiteral(", the plot's axis rect ends at %1").arg(axisBottom)));
        }
        QVERIFY2(!area.intersects(captionArea), qPrintable(placed));
        for (const QString &other : column) {
            const QWidget *otherWidget = window->findChild<QWidget *>(other);
            if (other != name)
                QVERIFY2(!area.intersects(inWindow(otherWidget, otherWidget->rect())),
                         qPrintable(placed + QStringLiteral(" meets ") + other));
        }
        if (auto *picture = qobject_cast<QLabel *>(widget)) {
            const QRectF ink = labelInk(picture);
            QVERIFY2(!ink.isEmpty() && QRectF(area).adjusted(1, 1, -1, -1).contains(ink),
                     qPrintable(placed + QStringLiteral(" cuts its formula, drawn") + where(ink.toAlignedRect())));
            QVERIFY2(!ink.intersects(sliderArea), qPrintable(placed));
        }
    }
}

void TestScreenControls::keysStayWithTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < int(screenKinds.size()); ++kind)
        QTest::addRow("%s", screenKinds[kind].name) << thisRun.sizes.first() << kind;
}

// Space, Enter and Tab go where the focus is, as a presenter's remote sends them: no button
// takes them, a demonstration screen or its slider holds the focus, and the frequency and
// pause keys of a demonstration keep acting.
void TestScreenControls::keysStayWithTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QVERIFY(open(size, kind));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    auto *demo = qobject_cast<DemoWidget *>(window.data());
    const auto target = [this] {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : window.data();
    };
    const auto focusHolder = [&] {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("nothing");
    };
    const auto holdsFocusRightly = [&] {
        QWidget *focus = QApplication::focusWidget();
        if (qobject_cast<QSlider *>(focus) || focus == window)
            return true;
        return !focus && !demo;
    };
    QVERIFY2(holdsFocusRightly(), qPrintable(focusHolder()));

    for (int stop = 0; stop < 4; ++stop) {
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(target(), key);
            QVERIFY(window && window->isVisible());
        }
        if (demo) {
            const double omega = demo->omega;
            QTest::keyClick(target(), '+');
            QCOMPARE(demo->omega, omega + 0.5);
            QTest::keyClick(target(), '-');
            QCOMPARE(demo->omega, omega);
            QTest::keyClick(target(), 'M');
            QCOMPARE(demo->omega, 15.4919);
            const bool running = demo->running;
            QTest::keyClick(target(), 'P');
            QCOMPARE(demo->running, !running);
        }
        QTest::keyClick(target(), Qt::Key_Tab);
        QVERIFY(window && window->isVisible());
        QVERIFY2(holdsFocusRightly(), qPrintable(focusHolder()));
    }
}

namespace {

// One X server at this run's text resolution with an X screen of each of its sizes. It
// outlives its clients, since the program looks at the screen with a client of its own first,
// and ends with the test.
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
                                              "-dpi", std::to_string(thisRun.dpi)};
        for (int i = 0; i < thisRun.sizes.size(); ++i) {
            const QSize &size = thisRun.sizes[i];
            arguments.push_back("-screen");
            arguments.push_back(std::to_string(i));
            arguments.push_back(std::to_string(size.width()) + "x" + std::to_string(size.height()) + "x24");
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
        scaleWithDesktopTextSize(argc, argv);
        QApplication app(argc, argv);
        TestScreenControls test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return result;
}

#include "tst_screencontrols.moc"
