/*
 * Builds the widget tree that the demonstration screens share and fills in its texts. setupUi
 * creates the controls as children of the window at fixed pixel positions, settles their stacking,
 * has retranslateUi write the captions and then connects signals. The public pointers are how a
 * screen reaches the controls: it moves, hides, raises and rewrites them afterwards, so the
 * positions and texts given here are starting values. Two variants of the form live side by side,
 * selected through Deliverable and a macro; they differ in geometry, language and the order of the
 * last five labels.
 */
#ifndef UI_DEMOWIDGET_H
#define UI_DEMOWIDGET_H

#include "deliverable.h"

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QWidget>
#include <qcustomplot.h>

#include <array>
#include <initializer_list>

// Opens Qt's namespace when Qt was configured with one and expands to nothing otherwise, so it has
// to stay paired with the closing macro at the end.
QT_BEGIN_NAMESPACE

// The form shared by every demonstration screen. Dravik's designer file lists the
// branch legends and formula pictures in its own order, which decides both creation
// order and stacking.
class Ui_DemoWidget
{
public:
    // None of these pointers has a value until setupUi has run, so nothing may read them earlier.
    // The widgets belong to their Qt parent, which deletes them; this class owns nothing.
    QPushButton *back;
    QPushButton *pushButtonFaster;
    QPushButton *pushButtonSlower;
    QPushButton *pushButtonPause;
    // setupUi adds no graph to either plot. The screens write to graph(0) and higher indices, so
    // the graphs must have been added by then, in the order those indices assume.
    QCustomPlot *plot;
    QCustomPlot *dispCurve;
    QGraphicsView *graphicsView;
    // The two-mass screen also uses this button's hidden state as its memory of the previous run:
    // showTwoBranchControls returns early while it is hidden. Hiding or showing it elsewhere would
    // make that screen skip or repeat the switch of controls.
    QPushButton *pushButtonMax;
    QLabel *labelValues;
    QSlider *verticalSlider;
    QSlider *horizontalSlider;
    QLabel *labelMassValue;
    QLabel *labelMass;
    QLabel *labelW;
    QLabel *labelOmega;
    QLabel *labelKValue;
    QLabel *labelK;
    // Wired in the two-mass screen to the lower edge of the optical branch, sqrt(2k / smaller
    // mass), hence its red text. With masses 1.0 and 1.5 that edge is 1.10 omega0, between the
    // acoustic top at 0.89 omega0 and the optical top at 1.41 omega0.
    QPushButton *pushButtonMinAcoustic;
    QPushButton *pushButtonMaxAcoustic;
    QPushButton *pushButtonMaxOptical;
    QLabel *labelNameWindow;
    QPushButton *resetButton;
    QLabel *labelW0;
    QLabel *labelChastota;
    QLabel *labelOpticalBranch;
#ifdef OSTREL_DRAVIK
    // The preprocessor makes this choice because if constexpr cannot select member declarations.
    // Both branches declare the same labels in a different order, so a label added to one must be
    // added to the other, or setupUi stops compiling for one variant.
    QLabel *labelAcousticBranch;
    QLabel *labelAcMaxFormula;
    QLabel *labelOptMaxFormula;
    QLabel *labelOptMinFormula;
#else
    QLabel *labelAcMaxFormula;
    QLabel *labelOptMinFormula;
    QLabel *labelOptMaxFormula;
    QLabel *labelAcousticBranch;
#endif

    // Call once per window. A second call would create another full set of children on top of the
    // first and leave the pointers on the new set only. The steps depend on each other: stacking
    // and texts need the widgets, and the connection by name at the end needs their object names.
    void setupUi(QWidget *DemoWidget)
    {
        // A name given by the caller beforehand is kept. The translation context below is a
        // literal and does not depend on it.
        if (DemoWidget->objectName().isEmpty())
            DemoWidget->setObjectName(QString::fromUtf8("DemoWidget"));
        // The frame for the coordinates below. There is no layout object, so a window of another
        // size leaves the children where they are until code moves them.
        DemoWidget->resize(1364, 795);
        back = new QPushButton(DemoWidget);
        back->setObjectName(QString::fromUtf8("back"));
        // Ends at 1270 + 81 = 1351, 13 pixels short of the form's right edge. The button row spans
        // 730 to 781.
        back->setGeometry(QRect(1270, 730, 81, 51));
        back->setStyleSheet(QString::fromUtf8(buttonSheet));
        pushButtonFaster = new QPushButton(DemoWidget);
        pushButtonFaster->setObjectName(QString::fromUtf8("pushButtonFaster"));
        pushButtonFaster->setGeometry(QRect(10, 730, 101, 51));
        pushButtonFaster->setStyleSheet(QString::fromUtf8(buttonSheet));
        pushButtonSlower = new QPushButton(DemoWidget);
        pushButtonSlower->setObjectName(QString::fromUtf8("pushButtonSlower"));
        pushButtonSlower->setGeometry(QRect(140, 730, 101, 51));
        pushButtonSlower->setStyleSheet(QString::fromUtf8(buttonSheet));
        pushButtonPause = new QPushButton(DemoWidget);
        pushButtonPause->setObjectName(QString::fromUtf8("pushButtonPause"));
        pushButtonPause->setGeometry(QRect(280, 730, 101, 51));
        pushButtonPause->setStyleSheet(QString::fromUtf8(buttonSheet));
        plot = new QCustomPlot(DemoWidget);
        plot->setObjectName(QString::fromUtf8("plot"));
        plot->setGeometry(QRect(10, 10, 711, 631));
        dispCurve = new QCustomPlot(DemoWidget);
        dispCurve->setObjectName(QString::fromUtf8("dispCurve"));
        dispCurve->setGeometry(QRect(830, 0, 521, 631));
        graphicsView = new QGraphicsView(DemoWidget);
        graphicsView->setObjectName(QString::fromUtf8("graphicsView"));
        // Fits between the displacement plot, which ends at 641, and the button row at 730: the
        // view itself ends at 721. The two-mass screen reads this bottom edge to decide whether
        // its mass slider may rise on a low screen.
        graphicsView->setGeometry(QRect(0, 660, 761, 61));
        graphicsView->setAutoFillBackground(true);
        graphicsView->setFrameShape(QFrame::StyledPanel);
        graphicsView->setFrameShadow(QFrame::Sunken);
        // With both bars off, a scene larger than the view is cropped, and no bar takes space from
        // a view only 61 pixels high.
        graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pushButtonMax = new QPushButton(DemoWidget);
        pushButtonMax->setObjectName(QString::fromUtf8("pushButtonMax"));
        pushButtonMax->setGeometry(QRect(720, 60, 81, 51));
        pushButtonMax->setStyleSheet(QString::fromUtf8(buttonSheet));
        labelValues = new QLabel(DemoWidget);
        labelValues->setObjectName(QString::fromUtf8("labelValues"));
        labelValues->setGeometry(QRect(725, 348, 81, 21));
        verticalSlider = new QSlider(DemoWidget);
        verticalSlider->setObjectName(QString::fromUtf8("verticalSlider"));
        // No range is set here, so the slider starts with Qt's default of 0 to 99. The screens
        // count position + 1 hundredths of the frequency axis: in the uniform chain 99 gives 100 *
        // 17.0 / 100 = 17 and 0 gives 0.17, so the frequency never becomes zero.
        verticalSlider->setGeometry(QRect(800, 10, 22, 491));
        verticalSlider->setStyleSheet(QString::fromUtf8("border-color: rgb(0, 0, 0);\n"
                                                        "gridline-color: rgb(0, 0, 0);\n"
                                                        "gridline-color: rgb(0, 0, 0);\n"
                                                        "color: rgb(0, 0, 0);"));
        verticalSlider->setOrientation(Qt::Vertical);
        horizontalSlider = new QSlider(DemoWidget);
        horizontalSlider->setObjectName(QString::fromUtf8("horizontalSlider"));
        // The two-mass screen reads a position as m2 = position * 5 / 100 and raises the minimum
        // to 20. That lowest position gives exactly 1.0, equal to m1, and switches the screen to
        // its single-curve controls. The uniform-chain screen hides the slider.
        horizontalSlider->setGeometry(QRect(1010, 720, 241, 22));
        horizontalSlider->setOrientation(Qt::Horizontal);
        labelMassValue = new QLabel(DemoWidget);
        labelMassValue->setObjectName(QString::fromUtf8("labelMassValue"));
        labelMassValue->setGeometry(QRect(900, 730, 71, 26));
        labelMass = new QLabel(DemoWidget);
        labelMass->setObjectName(QString::fromUtf8("labelMass"));
        labelMass->setGeometry(QRect(780, 720, 101, 61));
        labelW = new QLabel(DemoWidget);
        labelW->setObjectName(QString::fromUtf8("labelW"));
        labelW->setGeometry(QRect(735, 438, 32, 28));
        labelOmega = new QLabel(DemoWidget);
        labelOmega->setObjectName(QString::fromUtf8("labelOmega"));
        labelOmega->setGeometry(QRect(780, 438, 91, 19));
        labelKValue = new QLabel(DemoWidget);
        labelKValue->setObjectName(QString::fromUtf8("labelKValue"));
        labelKValue->setGeometry(QRect(780, 468, 71, 19));
        labelK = new QLabel(DemoWidget);
        labelK->setObjectName(QString::fromUtf8("labelK"));
        labelK->setGeometry(QRect(735, 468, 30, 26));
        pushButtonMinAcoustic = new QPushButton(DemoWidget);
        pushButtonMinAcoustic->setObjectName(QString::fromUtf8("pushButtonMinAcoustic"));
        // One geometry set puts each band-edge button directly above its formula picture, for
        // example a button from 310 - 50 = 260 with the picture at 310; the other keeps the
        // pictures apart at x = 1210. The two-mass screen restacks all six itself and takes only
        // their sizes from here: 3 * 51 + 41 + 2 * 81 = 356 pixels of column in either set.
        pushButtonMinAcoustic->setGeometry(
                Deliverable::pick(QRect(720, 260, 111, 51), QRect(720, 230, 111, 51)));
        pushButtonMinAcoustic->setStyleSheet(QString::fromUtf8(redButtonSheet));
        pushButtonMaxAcoustic = new QPushButton(DemoWidget);
        pushButtonMaxAcoustic->setObjectName(QString::fromUtf8("pushButtonMaxAcoustic"));
        pushButtonMaxAcoustic->setGeometry(
                Deliverable::pick(QRect(720, 390, 111, 51), QRect(720, 290, 111, 51)));
        pushButtonMaxAcoustic->setStyleSheet(QString::fromUtf8(blueButtonSheet));
        pushButtonMaxOptical = new QPushButton(DemoWidget);
        pushButtonMaxOptical->setObjectName(QString::fromUtf8("pushButtonMaxOptical"));
        pushButtonMaxOptical->setGeometry(
                Deliverable::pick(QRect(720, 130, 111, 51), QRect(720, 180, 111, 51)));
        pushButtonMaxOptical->setStyleSheet(QString::fromUtf8(redButtonSheet));
        labelNameWindow = new QLabel(DemoWidget);
        labelNameWindow->setObjectName(QString::fromUtf8("labelNameWindow"));
        labelNameWindow->setGeometry(
                Deliverable::pick(QRect(670, 0, 251, 31), QRect(670, 10, 251, 31)));
        // The 18pt applies to text that brings no size of its own. The title written by
        // retranslateUi carries an inline 22pt, which takes precedence.
        labelNameWindow->setStyleSheet(QString::fromUtf8("font: 18pt \"Arial\";"));
        resetButton = new QPushButton(DemoWidget);
        resetButton->setObjectName(QString::fromUtf8("resetButton"));
        resetButton->setGeometry(QRect(410, 730, 131, 51));
        resetButton->setStyleSheet(QString::fromUtf8(buttonSheet));
        labelW0 = new QLabel(DemoWidget);
        labelW0->setObjectName(QString::fromUtf8("labelW0"));
        labelW0->setGeometry(QRect(830, 640, 341, 111));
        labelChastota = new QLabel(DemoWidget);
        labelChastota->setObjectName(QString::fromUtf8("labelChastota"));
        labelChastota->setGeometry(Deliverable::pick(QRect(730, 30, 91, 21), QRect(730, 30, 71, 21)));
        // Both branches are compiled, since this is not a template, so every helper must exist in
        // both variants. Each branch must also create all five labels, because the raising and the
        // texts below dereference them without a check.
        if constexpr (Deliverable::isDravik) {
            createLabelOpticalBranch(DemoWidget);
            createLabelAcousticBranch(DemoWidget);
            createLabelAcMaxFormula(DemoWidget);
            createLabelOptMaxFormula(DemoWidget);
            createLabelOptMinFormula(DemoWidget);
        } else {
            createLabelOpticalBranch(DemoWidget);
            createLabelAcMaxFormula(DemoWidget);
            createLabelOptMinFormula(DemoWidget);
            createLabelOptMaxFormula(DemoWidget);
            createLabelAcousticBranch(DemoWidget);
        }

        // The list copies the pointers, so it can only stand after the widgets have been created.
        const std::initializer_list<QWidget *> stacking = {
                resetButton, labelW, labelOmega, labelKValue, labelK, back, pushButtonFaster,
                pushButtonSlower, pushButtonPause, plot, dispCurve, graphicsView, pushButtonMax,
                labelValues, verticalSlider, horizontalSlider, labelMassValue, labelMass,
                pushButtonMinAcoustic, pushButtonMaxAcoustic, pushButtonMaxOptical, labelNameWindow,
                labelW0, labelChastota};
        // Each raise() puts a widget above all its siblings, so the last one ends on top. What is
        // listed after dispCurve stays visible and clickable over the diagram. pushButtonMax
        // relies on that: the screens move it to 10 pixels right of and 50 below the diagram's
        // corner, inside the plot.
        for (QWidget *widget : stacking)
            widget->raise();
        // Raised last, these labels end above every other control, so the branch legends can lie
        // on the diagram. The order matters only where they overlap one another: the first list
        // leaves labelAcousticBranch on top, the second labelAcMaxFormula.
        const auto legends = Deliverable::pick(
                std::array<QLabel *, 5>{labelOpticalBranch, labelAcMaxFormula, labelOptMinFormula,
                                        labelOptMaxFormula, labelAcousticBranch},
                std::array<QLabel *, 5>{labelOpticalBranch, labelAcousticBranch, labelOptMaxFormula,
                                        labelOptMinFormula, labelAcMaxFormula});
        for (QLabel *label : legends)
            label->raise();

        // Has to follow the creation of every label and button, whose pointers it uses unchecked.
        retranslateUi(DemoWidget);
        // hide() neither closes nor deletes the window, so the screen object remains and can be
        // shown again. The string-based form is resolved at run time; a mistyped name would give a
        // warning, not a compile error.
        QObject::connect(back, SIGNAL(clicked()), DemoWidget, SLOT(hide()));

        // Matches slots named on_object_signal against the object names set above, so renaming an
        // object silently breaks such a link. The scan uses the window's type at the moment of the
        // call: from a base class constructor the slots of a derived screen are not seen, and
        // those need connect calls of their own.
        QMetaObject::connectSlotsByName(DemoWidget);
    } // setupUi

    // Running this again resets what the screens have written since: the frequency, phase and mass
    // readings return to 0, the two-mass title to the default one, and a picture set on labelW0 to
    // text. A caller has to refresh those afterwards.
    void retranslateUi(QWidget *DemoWidget)
    {
        DemoWidget->setWindowTitle(QCoreApplication::translate("DemoWidget", "Demonstration", nullptr));
        // Deliverable::text picks the language first, and translate() then looks that string up.
        // With no translation installed it returns the source string itself, decoded as UTF-8,
        // which the Cyrillic literals need.
        back->setText(QCoreApplication::translate("DemoWidget", Deliverable::text("Back", "Назад"), nullptr));
        pushButtonFaster->setText(QCoreApplication::translate(
                "DemoWidget", Deliverable::text("Higher rate", "Ускорить"), nullptr));
        pushButtonSlower->setText(QCoreApplication::translate(
                "DemoWidget", Deliverable::text("Lower rate", "Замедлить"), nullptr));
        pushButtonPause->setText(
                QCoreApplication::translate("DemoWidget", Deliverable::text("Pause", "Пауза"), nullptr));
        pushButtonMax->setText(QCoreApplication::translate(
                "DemoWidget", Deliverable::text("Band\nedge", "Граница\nполосы"), nullptr));
        labelValues->setText(QCoreApplication::translate(
                "DemoWidget",
                "<html><head/><body><p><span style=\" font-size:12pt;\">Значения:</span></p></body></html>",
                nullptr));
        labelMassValue->setText(QCoreApplication::translate(
                "DemoWidget", "<html><head/><body><p><span style=\" font-size:12pt;\">0</span></p></body></html>",
                nullptr));
#if QT_CONFIG(whatsthis)
        // setWhatsThis() exists only in Qt builds with this feature, so the guard keeps the form
        // compiling without it.
        labelMass->setWhatsThis(QCoreApplication::translate("DemoWidget", "Текущая частота", nullptr));
#endif // QT_CONFIG(whatsthis)
        // The picture comes from the compiled-in resources through rich text. The label has a
        // fixed size and does not grow with it, so a larger image would be cropped.
        labelMass->setText(QCoreApplication::translate(
                "DemoWidget", "<html><head/><body><p><img src=\":/images/lambda.png\"/></p></body></html>",
                nullptr));
#if QT_CONFIG(whatsthis)
        labelW->setWhatsThis(QCoreApplication::translate("DemoWidget", "Текущая частота", nullptr));
#endif // QT_CONFIG(whatsthis)
        labelW->setText(QCoreApplication::translate(
                "DemoWidget",
                "<html><head/><body><p><span style=\" "
                "font-family:'palatino linotype,new athena unicode,athena,gentium,code2000,serif'; "
                "font-size:16pt;\"> ω =</span></p></body></html>",
                nullptr));
#if QT_CONFIG(whatsthis)
        labelOmega->setWhatsThis(QCoreApplication::translate("DemoWidget", "Текущая частота", nullptr));
#endif // QT_CONFIG(whatsthis)
        labelOmega->setText(QCoreApplication::translate(
                "DemoWidget", "<html><head/><body><p><span style=\" font-size:12pt;\">0</span></p></body></html>",
                nullptr));
        labelKValue->setText(QCoreApplication::translate(
                "DemoWidget", "<html><head/><body><p><span style=\" font-size:12pt;\">0</span></p></body></html>",
                nullptr));
        labelK->setText(QCoreApplication::translate(
                "DemoWidget",
                "<html><head/><body><p><span style=\" "
                "font-family:'palatino linotype,new athena unicode,athena,gentium,code2000,serif'; "
                "font-size:14pt;\"> K =</span></p></body></html>",
                nullptr));
        pushButtonMinAcoustic->setText(QCoreApplication::translate(
                "DemoWidget", Deliverable::text("Lower\nbound", "Нижняя\nграница"), nullptr));
        // The acoustic and optical top buttons share one caption. Only the text colour tells them
        // apart, blue for the acoustic branch and red for the optical one, matching the pens of
        // the two curves.
        pushButtonMaxAcoustic->setText(QCoreApplication::translate(
                "DemoWidget", Deliverable::text("Upper\nbound", "Верхняя\nграница"), nullptr));
        pushButtonMaxOptical->setText(QCoreApplication::translate(
                "DemoWidget", Deliverable::text("Upper\nbound", "Верхняя\nграница"), nullptr));
        // The uniform-chain screen keeps this title; the two-mass screen replaces it in its
        // constructor.
        labelNameWindow->setText(QCoreApplication::translate(
                "DemoWidget",
                Deliverable::text("<html><head/><body><p><span style=\" font-size:22pt;\">"
                                  "Uniform Chain</span></p></body></html>",
                                  "<html><head/><body><p><span style=\" font-size:22pt;\">"
                                  "Волны в цепочке</span></p></body></html>"),
                nullptr));
        resetButton->setText(QCoreApplication::translate(
                "DemoWidget", Deliverable::text("Refresh", "Перезапустить"), nullptr));
        // Caption and formula are one rich text, so they can only be replaced together. The
        // uniform-chain screen does so with setPixmap(), which drops this text.
        labelW0->setText(QCoreApplication::translate(
                "DemoWidget",
                Deliverable::text(
                        "<html><head/><body><p><span style=\" font-family:'serif'; font-size:14pt; "
                        "font-weight:600; font-style:italic; color:#000000;\">ω</span><span style=\" "
                        "font-family:'serif'; font-size:14pt; font-weight:600; font-style:italic; "
                        "color:#000000; vertical-align:sub;\">o</span><span style=\" font-size:14pt; "
                        "font-style:italic;\">- natural frequency of the cell</span></p><p><img "
                        "src=\":/images/omega.png\"/></p></body></html>",
                        "<html><head/><body><p><span style=\" font-family:'serif'; font-size:14pt; "
                        "font-weight:600; font-style:italic; color:#000000;\"> ω</span><span style=\" "
                        "font-family:'serif'; font-size:14pt; font-weight:600; font-style:italic; "
                        "color:#000000; vertical-align:sub;\">o</span><span style=\" font-size:14pt; "
                        "font-style:italic;\">- собственная частота ячейки</span></p><p><img "
                        "src=\":/images/omega.png\"/></p></body></html>"),
                nullptr));
        labelChastota->setText(QCoreApplication::translate(
                "DemoWidget",
                Deliverable::text("<html><head/><body><p><span style=\" font-size:14pt;\">"
                                  "Frequency</span></p></body></html>",
                                  "<html><head/><body><p><span style=\" font-size:14pt;\">"
                                  "Частота</span></p></body></html>"),
                nullptr));
        labelOpticalBranch->setText(QCoreApplication::translate(
                "DemoWidget",
                Deliverable::text("<html><head/><body><p><span style=\" font-size:16pt;\">"
                                  "Optical branch</span></p></body></html>",
                                  "<html><head/><body><p><span style=\" font-size:16pt;\">"
                                  "Оптическая ветвь</span></p></body></html>"),
                nullptr));
        // The three formula pictures hold no words to translate, so both languages use the same
        // images.
        labelAcMaxFormula->setText(QCoreApplication::translate(
                "DemoWidget",
                "<html><head/><body><p><img src=\":/images/omegaAcoustMax.png\"/></p></body></html>",
                nullptr));
        labelOptMinFormula->setText(QCoreApplication::translate(
                "DemoWidget",
                "<html><head/><body><p><img src=\":/images/omegaOpticalMin.png\"/></p></body></html>",
                nullptr));
        labelOptMaxFormula->setText(QCoreApplication::translate(
                "DemoWidget",
                "<html><head/><body><p><img src=\":/images/omegaOpticalMax.png\"/></p></body></html>",
                nullptr));
        labelAcousticBranch->setText(QCoreApplication::translate(
                "DemoWidget",
                Deliverable::text("<html><head/><body><p><span style=\" font-size:16pt;\">"
                                  "Acoustic branch</span></p></body></html>",
                                  "<html><head/><body><p><span style=\" font-size:16pt;\">"
                                  "Акустическая ветвь</span></p></body></html>"),
                nullptr));
    } // retranslateUi

private:
    // A widget holds one style sheet and setStyleSheet() replaces it whole, so the red and blue
    // variants repeat the font. A font change has to be made in all three strings.
    static constexpr const char *buttonSheet = "font: 12pt \"MS Shell Dlg 2\";";
    static constexpr const char *redButtonSheet = "font: 12pt \"MS Shell Dlg 2\";\ncolor: rgb(255, 0, 0);";
    static constexpr const char *blueButtonSheet = "font: 12pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 255);";

    // The five helpers exist so that setupUi can create the same labels in either order. Each sets
    // only the pointer, name, geometry and any colour; the text comes from retranslateUi and the
    // stacking from setupUi.
    void createLabelOpticalBranch(QWidget *DemoWidget)
    {
        labelOpticalBranch = new QLabel(DemoWidget);
        labelOpticalBranch->setObjectName(QString::fromUtf8("labelOpticalBranch"));
        labelOpticalBranch->setGeometry(
                Deliverable::pick(QRect(540, 540, 141, 31), QRect(540, 540, 181, 21)));
        labelOpticalBranch->setStyleSheet(QString::fromUtf8("color: rgb(255, 0, 0);"));
    }

    void createLabelAcMaxFormula(QWidget *DemoWidget)
    {
        labelAcMaxFormula = new QLabel(DemoWidget);
        labelAcMaxFormula->setObjectName(QString::fromUtf8("labelAcMaxFormula"));
        labelAcMaxFormula->setGeometry(
                Deliverable::pick(QRect(720, 440, 111, 81), QRect(1210, 750, 109, 81)));
    }

    void createLabelOptMinFormula(QWidget *DemoWidget)
    {
        labelOptMinFormula = new QLabel(DemoWidget);
        labelOptMinFormula->setObjectName(QString::fromUtf8("labelOptMinFormula"));
        labelOptMinFormula->setGeometry(
                Deliverable::pick(QRect(720, 310, 111, 81), QRect(1210, 620, 111, 81)));
    }

    // This picture is 41 pixels high, the other two 81. The two-mass screen adds up the actual
    // heights, so a size changed here moves the rest of its column.
    void createLabelOptMaxFormula(QWidget *DemoWidget)
    {
        labelOptMaxFormula = new QLabel(DemoWidget);
        labelOptMaxFormula->setObjectName(QString::fromUtf8("labelOptMaxFormula"));
        labelOptMaxFormula->setGeometry(
                Deliverable::pick(QRect(720, 180, 111, 41), QRect(1210, 490, 111, 41)));
    }

    // The two-mass screen places this legend 400 pixels below the optical one, but at least 87
    // above the diagram's bottom. With the diagram as created here, from 0 to 631, that is min(50
    // + 400, 631 - 87) = 450.
    void createLabelAcousticBranch(QWidget *DemoWidget)
    {
        labelAcousticBranch = new QLabel(DemoWidget);
        labelAcousticBranch->setObjectName(QString::fromUtf8("labelAcousticBranch"));
        labelAcousticBranch->setGeometry(
                Deliverable::pick(QRect(580, 580, 151, 31), QRect(540, 570, 191, 31)));
        labelAcousticBranch->setStyleSheet(QString::fromUtf8("color: rgb(0, 0, 255);"));
    }
};

namespace Ui {
    // Adds nothing to its base. The separate namespace lets the window class carry the same name,
    // and functions taking a Ui_DemoWidget reference, such as layOutForm, accept it as it is.
    class DemoWidget : public Ui_DemoWidget {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DEMOWIDGET_H
