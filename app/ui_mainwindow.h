/*
 * Builds the widgets of the title page, fills in their texts and connects the buttons' slots by
 * object name. Every button and label is a child of centralWidget, which setupUi therefore creates
 * first, and retranslateUi runs only when all of them exist. Most differences between the
 * deliverables are pairs of rectangles or texts, of which Deliverable picks one, so a single
 * creation order serves both. The positions hold only until MainWindow::layOutForm has run.
 */
#ifndef UI_MAINWINDOW_H
#define UI_MAINWINDOW_H

#include "app/headingtexts.h"
#include "deliverable.h"

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

// The title page's form. The constructor moves every widget afterwards; the sizes stay.
class Ui_MainWindow
{
public:
    QWidget *centralWidget;
    QPushButton *buttonPresentation1;
    QPushButton *buttonPresentation2;
    QPushButton *quit;
    QLabel *labelPhys;
    QLabel *labelVortel;
    QPushButton *authors;
    QLabel *title;
    QLabel *labelFacultyLeft;
    QLabel *labelFacultyRight;
    QLabel *labelTitle;
    QLabel *pic1;
    QLabel *pic2;
    QLabel *year;
    // Not a widget: it draws nothing and only groups the two demonstration buttons.
    QButtonGroup *buttonGroup;

    void setupUi(QMainWindow *MainWindow)
    {
        if (MainWindow->objectName().isEmpty())
            MainWindow->setObjectName(QString::fromUtf8("MainWindow"));
        MainWindow->resize(759, 486);
        // createButton and createLabel read this pointer for the parent, so it has to be set
        // before the first of them is called.
        centralWidget = new QWidget(MainWindow);
        centralWidget->setObjectName(QString::fromUtf8("centralWidget"));
        buttonPresentation1 = createButton("buttonPresentation1", QRect(190, 70, 241, 61));
        // The group's default exclusiveness concerns checkable buttons only; these two aren't
        // checkable, so each click still acts by itself.
        buttonGroup = new QButtonGroup(MainWindow);
        buttonGroup->setObjectName(QString::fromUtf8("buttonGroup"));
        buttonGroup->addButton(buttonPresentation1);
        buttonPresentation2 = createButton("buttonPresentation2", QRect(190, 190, 241, 61));
        buttonGroup->addButton(buttonPresentation2);
        quit = createButton("quit", QRect(530, 330, 81, 41));
        labelPhys = createLabel("labelPhys", QRect(10, 10, 150, 150));
        labelVortel = createLabel("labelVortel", QRect(590, 0, 150, 150));
        // The two rectangles differ only in y, which layOutForm overwrites.
        authors = createButton("authors", Deliverable::pick(QRect(430, 310, 81, 41), QRect(430, 330, 81, 41)));
        title = createLabel("title", Deliverable::pick(QRect(80, 260, 751, 171), QRect(-40, 260, 751, 171)));
        labelFacultyLeft = createLabel("labelFacultyLeft",
                                       Deliverable::pick(QRect(20, 150, 281, 71), QRect(20, 190, 131, 61)));
        labelFacultyRight = createLabel("labelFacultyRight",
                                        Deliverable::pick(QRect(10, 250, 171, 31), QRect(30, 280, 131, 71)));
        labelTitle = createLabel("labelTitle", Deliverable::pick(QRect(50, 400, 501, 31), QRect(50, 400, 611, 31)));
        // The pictures are 241 px wide like the demonstration buttons. layOutForm gives each the x
        // of the widget above it, so equal widths keep the column flush on both sides. The column
        // is 61 + 71 + 20 + 61 + 71 = 284 px high.
        pic1 = createLabel("pic1", QRect(230, 30, 241, 71));
        pic2 = createLabel("pic2", QRect(210, 120, 241, 71));
        year = createLabel("year", Deliverable::pick(QRect(180, 460, 51, 31), QRect(310, 450, 71, 31)));
        // The main window takes ownership of the central widget and keeps it fitted to its own
        // area, so the children's coordinates count from that widget's corner.
        MainWindow->setCentralWidget(centralWidget);

        retranslateUi(MainWindow);

        // Connects the clicks of buttonPresentation1, buttonPresentation2 and authors to
        // MainWindow's slots named on_..._clicked. The quit button has no slot of that form; the
        // constructor connects it by hand.
        QMetaObject::connectSlotsByName(MainWindow);
    } // setupUi

    void retranslateUi(QMainWindow *MainWindow)
    {
        // A placeholder, which main replaces with the program's name before the window is shown.
        MainWindow->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow", nullptr));
        buttonPresentation1->setText(QCoreApplication::translate(
                "MainWindow", Deliverable::text("Uniform Chain", "Волны в цепочке"), nullptr));
        // The line break is part of the text: a button doesn't wrap its caption, and each half has
        // to fit the width of 241 px.
        buttonPresentation2->setText(QCoreApplication::translate(
                "MainWindow", Deliverable::text("Chain of Two\nDifferent Masses", "Цепочка из двух\nразличных масс"),
                nullptr));
        quit->setText(QCoreApplication::translate("MainWindow", Deliverable::text("Exit", "Выход"), nullptr));
        labelPhys->setText(QCoreApplication::translate("MainWindow", HeadingTexts::labelPhys, nullptr));
        labelVortel->setText(QCoreApplication::translate("MainWindow", HeadingTexts::labelVortel, nullptr));
        authors->setText(QCoreApplication::translate("MainWindow", Deliverable::text("Authors", "Авторы"), nullptr));
        title->setText(QCoreApplication::translate("MainWindow", HeadingTexts::title, nullptr));
        labelFacultyLeft->setText(QCoreApplication::translate("MainWindow", HeadingTexts::labelFacultyLeft, nullptr));
        labelFacultyRight->setText(QCoreApplication::translate("MainWindow", HeadingTexts::labelFacultyRight, nullptr));
        // The English text starts at the label's left edge, while the Russian one is centred in a
        // label 110 px wider.
        labelTitle->setText(QCoreApplication::translate(
                "MainWindow",
                Deliverable::text(
                        "<html><head/><body><p><span style=\" font-size:22pt;\">Ostrel</span></p></body></html>",
                        "<html><head/><body><p align=\"center\"><span style=\" font-size:22pt;\">Ostrel</span></p>"
                        "</body></html>"),
                nullptr));
        // The pictures carry no translated words, so both deliverables use the same two.
        pic1->setText(QCoreApplication::translate(
                "MainWindow", "<html><head/><body><p><img src=\":/images/mono.png\"/></p></body></html>", nullptr));
        pic2->setText(QCoreApplication::translate(
                "MainWindow", "<html><head/><body><p><img src=\":/images/double.png\"/></p></body></html>", nullptr));
        year->setText(QCoreApplication::translate("MainWindow", HeadingTexts::year, nullptr));
    } // retranslateUi

private:
    // Shared by all four buttons; a larger size needs checking against the longest captions, as
    // the button sizes are fixed.
    static constexpr const char *buttonSheet = "font: 14pt \"MS Shell Dlg 2\";";

    // const, since it changes no member: the caller stores the returned pointer, while
    // centralWidget owns the button.
    QPushButton *createButton(const char *name, const QRect &geometry) const
    {
        auto *button = new QPushButton(centralWidget);
        button->setObjectName(QString::fromUtf8(name));
        button->setGeometry(geometry);
        button->setStyleSheet(QString::fromUtf8(buttonSheet));
        // Keeps keyboard focus off the buttons, so the space bar doesn't open a screen or end the
        // program.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }

    QLabel *createLabel(const char *name, const QRect &geometry) const
    {
        auto *label = new QLabel(centralWidget);
        label->setObjectName(QString::fromUtf8(name));
        label->setGeometry(geometry);
        return label;
    }
};

namespace Ui {
    // An empty derived class, so that MainWindow can hold a Ui::MainWindow and pass it to
    // layOutForm as a Ui_MainWindow.
    class MainWindow : public Ui_MainWindow {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_MAINWINDOW_H
