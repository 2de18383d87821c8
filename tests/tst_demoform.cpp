/*
 * Builds the form inside a bare host widget and checks what setupUi leaves there: the properties
 * of the widgets, their creation and stacking order, the top level's name, size and title, the
 * slots bound by name and the fonts resolved. FormHost calls setupUi in its constructor and notes
 * its children as they arrive, so a test only has to make a host and read its ui. Where the two
 * deliverables differ, Deliverable::pick and Deliverable::text choose the expected value,
 * Melquon's first and Dravik's second. Font substitutions are installed once, before the first
 * form is made.
 */
#include "app/fontsubstitution.h"
#include "deliverable.h"
#include "screens/ui_demowidget.h"

#include <QtTest>

// Builds the form in its constructor, as the screen base does, and records the order in
// which the form's widgets are created (children() shows the stacking order instead).
class FormHost : public QWidget
{
    Q_OBJECT

public:
    explicit FormHost(const QString &name = QString())
    {
        // The name must be set before setupUi: the form keeps a name it finds and gives its own,
        // DemoWidget, only to a host without one.
        setObjectName(name);
        ui.setupUi(this);
    }

    // Children in order of arrival. Raising a widget reorders children() but sends no new
    // ChildAdded event, so this list keeps the creation order.
    QObjectList created;
    Ui::DemoWidget ui;
    // Raised by the slot below, which nothing here connects by hand: a count above zero proves
    // that setupUi bound it by name.
    int fasterClicks = 0;

public slots:
    void on_pushButtonFaster_clicked() { ++fasterClicks; }

protected:
    // Runs while setupUi is still creating widgets, inside the FormHost constructor, where virtual
    // calls already reach this override. ChildAdded arrives from within the child's own
    // constructor, before it has its name or its final type, so only the pointer is stored and the
    // name is read later.
    void childEvent(QChildEvent *event) override
    {
        if (event->added())
            created.append(event->child());
        // The base class still gets the event, whether the child was added or removed.
        QWidget::childEvent(event);
    }
};

// A screen built on the host: its by-name slot does not exist yet while setupUi runs.
class ScreenHost : public FormHost
{
    Q_OBJECT

public:
    // Stays at zero after a click until the slot below is connected in a separate call.
    int slowerClicks = 0;

public slots:
    void on_pushButtonSlower_clicked() { ++slowerClicks; }
};

// Each test function with a _data partner runs once per row of that table, and each run builds its
// own host, so no state passes from one row to the next.
class TestDemoForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void widgets_data();
    void widgets();
    void creationOrder();
    void stackingOrder();
    void topLevel_data();
    void topLevel();
    void viewAndSliderSettings();
    void backHidesTheWidget();
    void bindsOnlySlotsOfTheFormsOwnClass();
    void windowsFontsResolve_data();
    void windowsFontsResolve();
};

namespace {

// Maps the expected object name to the pointer held in the ui member of that name. A member that
// points at the wrong widget then shows up when widgets() compares the widget's own name with the
// key.
QHash<QString, QWidget *> formMembers(const Ui_DemoWidget &ui)
{
    return {
        {"back", ui.back},
        {"pushButtonFaster", ui.pushButtonFaster},
        {"pushButtonSlower", ui.pushButtonSlower},
        {"pushButtonPause", ui.pushButtonPause},
        {"plot", ui.plot},
        {"dispCurve", ui.dispCurve},
        {"graphicsView", ui.graphicsView},
        {"pushButtonMax", ui.pushButtonMax},
        {"labelValues", ui.labelValues},
        {"verticalSlider", ui.verticalSlider},
        {"horizontalSlider", ui.horizontalSlider},
        {"labelMassValue", ui.labelMassValue},
        {"labelMass", ui.labelMass},
        {"labelW", ui.labelW},
        {"labelOmega", ui.labelOmega},
        {"labelKValue", ui.labelKValue},
        {"labelK", ui.labelK},
        {"pushButtonMinAcoustic", ui.pushButtonMinAcoustic},
        {"pushButtonMaxAcoustic", ui.pushButtonMaxAcoustic},
        {"pushButtonMaxOptical", ui.pushButtonMaxOptical},
        {"labelNameWindow", ui.labelNameWindow},
        {"resetButton", ui.resetButton},
        {"labelW0", ui.labelW0},
        {"labelChastota", ui.labelChastota},
        {"labelOpticalBranch", ui.labelOpticalBranch},
        {"labelAcMaxFormula", ui.labelAcMaxFormula},
        {"labelOptMinFormula", ui.labelOptMinFormula},
        {"labelOptMaxFormula", ui.labelOptMaxFormula},
        {"labelAcousticBranch", ui.labelAcousticBranch},
    };
}

// Reads the names at the time of the call, so it must run after setupUi has named the widgets. An
// unnamed child gives an empty entry and makes the comparison fail instead of being left out.
QStringList objectNames(const QObjectList &objects)
{
    QStringList names;
    for (const QObject *object : objects)
        names << object->objectName();
    return names;
}

// The style must bring its own closing semicolon: font-size:12pt; with the text 0 gives a span
// styled " font-size:12pt;" around 0, leading space included. Both arguments go in through one arg
// call, so a percent sign in the style is never taken for the second placeholder.
QString span(const char *style, const char *text)
{
    return QString::fromUtf8("<html><head/><body><p><span style=\" %1\">%2</span></p></body></html>")
            .arg(QString::fromUtf8(style), QString::fromUtf8(text));
}

QString picture(const char *path)
{
    return QString::fromUtf8("<html><head/><body><p><img src=\"%1\"/></p></body></html>").arg(path);
}

// Style sheets are compared as exact strings, so the line break before the colour in the two
// sheets below is part of the expected value.
const char *const buttonSheet = "font: 12pt \"MS Shell Dlg 2\";";
const char *const redButtonSheet = "font: 12pt \"MS Shell Dlg 2\";\ncolor: rgb(255, 0, 0);";
const char *const blueButtonSheet = "font: 12pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 255);";
// A macro, not a constant, so that it can be joined to the next string literal at compile time.
// The space at its end separates it from the font-size that follows.
#define GREEK_FAMILY "font-family:'palatino linotype,new athena unicode,athena,gentium,code2000,serif'; "
// Used without Deliverable::text: both deliverables are expected to show this same text.
const char *const help = "Текущая частота";

// Streams the values in the order in which widgets_data adds its columns, and in exactly the
// column types, since QtTest matches them by position and stops on a type mismatch. The name
// serves twice, as the row's tag and as the key that widgets() looks up.
void addWidget(const char *name, const QByteArray &className, const QRect &geometry,
               const char *styleSheet, const QString &text, const char *whatsThis = "")
{
    QTest::newRow(name) << QString::fromUtf8(name) << className << geometry
                        << QString::fromUtf8(styleSheet) << text << QString::fromUtf8(whatsThis);
}

QString plain(const char *melquon, const char *dravik)
{
    return QString::fromUtf8(Deliverable::text(melquon, dravik));
}

} // namespace

void TestDemoForm::initTestCase()
{
    // Runs before any other test function, so the substitutions are in place for every form built
    // here.
    installFontSubstitutions();
}

// One row for each of the form's 29 widgets. Geometry is in the form's coordinates, and pick
// supplies it where the deliverables place a widget differently: pushButtonMaxAcoustic, for one,
// sits at y 390 in Melquon and at y 290 in Dravik.
void TestDemoForm::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whatsThis");

    using Deliverable::pick;
    const QByteArray button = "QPushButton";
    const QByteArray label = "QLabel";
    const QString zero = span("font-size:12pt;", "0");

    addWidget("back", button, QRect(1270, 730, 81, 51), buttonSheet, plain("Back", "Назад"));
    addWidget("pushButtonFaster", button, QRect(10, 730, 101, 51), buttonSheet,
              plain("Higher rate", "Ускорить"));
    addWidget("pushButtonSlower", button, QRect(140, 730, 101, 51), buttonSheet,
              plain("Lower rate", "Замедлить"));
    addWidget("pushButtonPause", button, QRect(280, 730, 101, 51), buttonSheet, plain("Pause", "Пауза"));
    // Plots, the graphics view and the sliders have no text property, so their expected text is a
    // null string.
    addWidget("plot", "QCustomPlot", QRect(10, 10, 711, 631), "", QString());
    addWidget("dispCurve", "QCustomPlot", QRect(830, 0, 521, 631), "", QString());
    addWidget("graphicsView", "QGraphicsView", QRect(0, 660, 761, 61), "", QString());
    addWidget("pushButtonMax", button, QRect(720, 60, 81, 51), buttonSheet,
              plain("Band\nedge", "Граница\nполосы"));
    addWidget("labelValues", label, QRect(725, 348, 81, 21), "", span("font-size:12pt;", "Значения:"));
    // The gridline-color rule is there twice because the sheet is compared character by character;
    // dropping the repeat would fail the row.
    addWidget("verticalSlider", "QSlider", QRect(800, 10, 22, 491),
              "border-color: rgb(0, 0, 0);\ngridline-color: rgb(0, 0, 0);\n"
              "gridline-color: rgb(0, 0, 0);\ncolor: rgb(0, 0, 0);",
              QString());
    addWidget("horizontalSlider", "QSlider", QRect(1010, 720, 241, 22), "", QString());
    addWidget("labelMassValue", label, QRect(900, 730, 71, 26), "", zero);
    addWidget("labelMass", label, QRect(780, 720, 101, 61), "", picture(":/images/lambda.png"), help);
    addWidget("labelW", label, QRect(735, 438, 32, 28), "",
              span(GREEK_FAMILY "font-size:16pt;", " ω ="), help);
    addWidget("labelOmega", label, QRect(780, 438, 91, 19), "", zero, help);
    addWidget("labelKValue", label, QRect(780, 468, 71, 19), "", zero);
    addWidget("labelK", label, QRect(735, 468, 30, 26), "",
              span(GREEK_FAMILY "font-size:14pt;", " K ="));
    addWidget("pushButtonMinAcoustic", button, pick(QRect(720, 260, 111, 51), QRect(720, 230, 111, 51)),
              redButtonSheet, plain("Lower\nbound", "Нижняя\nграница"));
    addWidget("pushButtonMaxAcoustic", button, pick(QRect(720, 390, 111, 51), QRect(720, 290, 111, 51)),
              blueButtonSheet, plain("Upper\nbound", "Верхняя\nграница"));
    addWidget("pushButtonMaxOptical", button, pick(QRect(720, 130, 111, 51), QRect(720, 180, 111, 51)),
              redButtonSheet, plain("Upper\nbound", "Верхняя\nграница"));
    addWidget("labelNameWindow", label, pick(QRect(670, 0, 251, 31), QRect(670, 10, 251, 31)),
              "font: 18pt \"Arial\";",
              span("font-size:22pt;", Deliverable::text("Uniform Chain", "Волны в цепочке")));
    addWidget("resetButton", button, QRect(410, 730, 131, 51), buttonSheet,
              plain("Refresh", "Перезапустить"));
    // Goes into two spans of the next label: placeholder 1 occurs twice there, and arg replaces
    // both occurrences with this style.
    const char *const omegaStyle =
            "font-family:'serif'; font-size:14pt; font-weight:600; font-style:italic; color:#000000;";
    addWidget("labelW0", label, QRect(830, 640, 341, 111), "",
              QString::fromUtf8("<html><head/><body><p><span style=\" %1\">%2</span>"
                                "<span style=\" %1 vertical-align:sub;\">o</span>"
                                "<span style=\" font-size:14pt; font-style:italic;\">%3</span></p>"
                                "<p><img src=\":/images/omega.png\"/></p></body></html>")
                      .arg(QString::fromUtf8(omegaStyle), plain("ω", " ω"),
                           plain("- natural frequency of the cell", "- собственная частота ячейки")));
    addWidget("labelChastota", label, pick(QRect(730, 30, 91, 21), QRect(730, 30, 71, 21)), "",
              span("font-size:14pt;", Deliverable::text("Frequency", "Частота")));
    addWidget("labelOpticalBranch", label, pick(QRect(540, 540, 141, 31), QRect(540, 540, 181, 21)),
              "color: rgb(255, 0, 0);",
              span("font-size:16pt;", Deliverable::text("Optical branch", "Оптическая ветвь")));
    addWidget("labelAcMaxFormula", label, pick(QRect(720, 440, 111, 81), QRect(1210, 750, 109, 81)), "",
              picture(":/images/omegaAcoustMax.png"));
    addWidget("labelOptMinFormula", label, pick(QRect(720, 310, 111, 81), QRect(1210, 620, 111, 81)), "",
              picture(":/images/omegaOpticalMin.png"));
    addWidget("labelOptMaxFormula", label, pick(QRect(720, 180, 111, 41), QRect(1210, 490, 111, 41)), "",
              picture(":/images/omegaOpticalMax.png"));
    addWidget("labelAcousticBranch", label, pick(QRect(580, 580, 151, 31), QRect(540, 570, 191, 31)),
              "color: rgb(0, 0, 255);",
              span("font-size:16pt;", Deliverable::text("Acoustic branch", "Акустическая ветвь")));
}

void TestDemoForm::widgets()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, styleSheet);
    QFETCH(QString, text);
    QFETCH(QString, whatsThis);

    FormHost host;
    const QHash<QString, QWidget *> members = formMembers(host.ui);
    // Checks the table itself: a repeated key would overwrite an entry and leave fewer than 29.
    QCOMPARE(members.size(), 29);
    QWidget *const widget = members.value(name);
    // A name missing from the table gives a null pointer, and the test stops here before using it.
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), name);
    // The host must be the direct parent, not some container in between; otherwise the geometry
    // below would be measured from another origin.
    QCOMPARE(widget->parent(), &host);
    // The meta-object names the most derived class that declares Q_OBJECT, so a subclass with its
    // own meta-object in place of the plain widget fails here.
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->styleSheet(), styleSheet);
    // Reading text as a property serves labels and buttons alike. A widget without it returns an
    // invalid variant, which converts to an empty string.
    QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->whatsThis(), whatsThis);
    QVERIFY(widget->toolTip().isEmpty());
}

// The 25 common names and the 4 that follow make up all 29 widgets, so an additional child of the
// host, even an unnamed one, fails the comparison too. Creation order also matters to the user:
// Qt's default tab order follows it.
void TestDemoForm::creationOrder()
{
    const FormHost host;
    const QStringList common = {
        "back", "pushButtonFaster", "pushButtonSlower", "pushButtonPause", "plot", "dispCurve",
        "graphicsView", "pushButtonMax", "labelValues", "verticalSlider", "horizontalSlider",
        "labelMassValue", "labelMass", "labelW", "labelOmega", "labelKValue", "labelK",
        "pushButtonMinAcoustic", "pushButtonMaxAcoustic", "pushButtonMaxOptical", "labelNameWindow",
        "resetButton", "labelW0", "labelChastota", "labelOpticalBranch",
    };
    // Both deliverables create the same last four widgets, but Melquon puts labelAcousticBranch at
    // the end and Dravik puts it first.
    const QStringList last = Deliverable::pick(
            QStringList{"labelAcMaxFormula", "labelOptMinFormula", "labelOptMaxFormula",
                        "labelAcousticBranch"},
            QStringList{"labelAcousticBranch", "labelAcMaxFormula", "labelOptMaxFormula",
                        "labelOptMinFormula"});
    QCOMPARE(objectNames(host.created), common + last);
}

// Compares the whole stack and then one point where widgets overlap. The point (810, 450) lies in
// verticalSlider (x 800 to 821, y 10 to 500) and in labelOmega (x 780 to 870, y 438 to 456). In
// Melquon it also lies in labelAcMaxFormula, which starts at (720, 440) and is stacked above both;
// in Dravik that label is at (1210, 750), so the slider is on top.
void TestDemoForm::stackingOrder()
{
    const FormHost host;
    // The first five names are the bottom of the stack, although these widgets are created after
    // others such as back and plot.
    const QStringList common = {
        "resetButton", "labelW", "labelOmega", "labelKValue", "labelK", "back", "pushButtonFaster",
        "pushButtonSlower", "pushButtonPause", "plot", "dispCurve", "graphicsView", "pushButtonMax",
        "labelValues", "verticalSlider", "horizontalSlider", "labelMassValue", "labelMass",
        "pushButtonMinAcoustic", "pushButtonMaxAcoustic", "pushButtonMaxOptical", "labelNameWindow",
        "labelW0", "labelChastota", "labelOpticalBranch",
    };
    // In Dravik the three formula labels are not stacked in the order of their creation, so this
    // list differs from the one in creationOrder.
    const QStringList last = Deliverable::pick(
            QStringList{"labelAcMaxFormula", "labelOptMinFormula", "labelOptMaxFormula",
                        "labelAcousticBranch"},
            QStringList{"labelAcousticBranch", "labelOptMaxFormula", "labelOptMinFormula",
                        "labelAcMaxFormula"});
    // A raised widget moves to the end of its parent's children, so they list the stacking
    // from bottom to top.
    QCOMPARE(objectNames(host.children()), common + last);

    // On screen the widget raised later covers the other: in Dravik labelOmega, created after
    // the slider but raised before it, lies under it.
    QCOMPARE(host.childAt(810, 450),
             Deliverable::pick<QWidget *>(host.ui.labelAcMaxFormula, host.ui.verticalSlider));
}

void TestDemoForm::topLevel_data()
{
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("name");

    // The null name stands for a host that was given none.
    QTest::newRow("unnamed") << QString() << QStringLiteral("DemoWidget");
    QTest::newRow("named") << QStringLiteral("screen") << QStringLiteral("screen");
}

void TestDemoForm::topLevel()
{
    QFETCH(QString, givenName);
    QFETCH(QString, name);

    // The name has to go in through the constructor, because the form decides about it during
    // setupUi.
    const FormHost host(givenName);
    QCOMPARE(host.objectName(), name);
    QCOMPARE(host.size(), QSize(1364, 795));
    QCOMPARE(host.windowTitle(), QStringLiteral("Demonstration"));
}

void TestDemoForm::viewAndSliderSettings()
{
    const FormHost host;
    const QGraphicsView *const view = host.ui.graphicsView;
    QVERIFY(view->autoFillBackground());
    QCOMPARE(view->frameShape(), QFrame::StyledPanel);
    QCOMPARE(view->frameShadow(), QFrame::Sunken);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QCOMPARE(host.ui.verticalSlider->orientation(), Qt::Vertical);
    QCOMPARE(host.ui.horizontalSlider->orientation(), Qt::Horizontal);
    // Both sliders run from 0 to 99, which gives a hundred positions one step apart.
    for (const QSlider *slider : {host.ui.verticalSlider, host.ui.horizontalSlider}) {
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 99);
        QCOMPARE(slider->singleStep(), 1);
    }
}

// FormHost declares no slot for the back button, so the connection that hides the host can only
// come from the form itself.
void TestDemoForm::backHidesTheWidget()
{
    FormHost host;
    host.show();
    // The host must really be on screen first: a window that was never shown counts as hidden, and
    // the check after the click would pass without any effect of the button.
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QTest::mouseClick(host.ui.back, Qt::LeftButton);
    QVERIFY(host.isHidden());
    // The click must not have set off the slot of another button.
    QCOMPARE(host.fasterClicks, 0);
}

// Connecting by name looks through the slots of the object's meta-object. While the FormHost
// constructor runs, that is FormHost's, so the Faster slot is found and the Slower slot, declared
// in ScreenHost, is not.
void TestDemoForm::bindsOnlySlotsOfTheFormsOwnClass()
{
    ScreenHost screen;
    screen.ui.pushButtonFaster->click();
    screen.ui.pushButtonSlower->click();
    QCOMPARE(screen.fasterClicks, 1);
    QCOMPARE(screen.slowerClicks, 0);

    // The screen's slot is bindable: it was missed only because the object was still a FormHost.
    QMetaObject::connectSlotsByName(&screen);
    // Only the Slower button is clicked again. The second pass also walks the inherited slots and
    // connects the Faster slot once more, so one click there would now count twice.
    screen.ui.pushButtonSlower->click();
    QCOMPARE(screen.slowerClicks, 1);
}

void TestDemoForm::windowsFontsResolve_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("family");

    // Each row names a widget whose style sheet asks for a Windows font, with the sheet's size and
    // the family that should take its place.
    QTest::newRow("button sheet, MS Shell Dlg 2") << "back" << 12 << "Liberation Sans";
    QTest::newRow("heading sheet, Arial") << "labelNameWindow" << 18 << "Liberation Sans";
}

void TestDemoForm::windowsFontsResolve()
{
#ifdef Q_OS_WIN
    // QSKIP leaves the function, so nothing below it runs on Windows.
    QSKIP("Windows has the fonts that the form names");
#endif
    QFETCH(QString, name);
    QFETCH(int, pointSize);
    QFETCH(QString, family);

    const FormHost host;
    QWidget *const widget = host.findChild<QWidget *>(name);
    QVERIFY(widget);
    // The host is never shown, and a style sheet's font reaches the widget only when it is
    // polished. Without this call font() would still return the font from before the sheet.
    widget->ensurePolished();
    // QFontInfo tells which font was actually matched; the widget's font() would only repeat the
    // family that was asked for.
    const QFontInfo resolved(widget->font());
    QCOMPARE(resolved.pointSize(), pointSize);
    QCOMPARE(resolved.family(), family);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestDemoForm)
#include "tst_demoform.moc"
