/*
 * Builds the widgets of the authors page, fills in their texts and wires the Back button. setupUi
 * creates the widgets in the order of the chosen deliverable, then fixes their stacking, then
 * calls retranslateUi, which needs all of them to exist, and last connects slots by object name.
 * The positions given here are provisional for the direct children of the page, because
 * Authors::layOutForm moves them afterwards, while the cells of the centre block are placed by its
 * grid. The widgets belong to their Qt parents, so the pointers kept here are not deleted by this
 * class.
 */
#ifndef UI_AUTHORS_H
#define UI_AUTHORS_H

#include "app/headingtexts.h"
#include "deliverable.h"

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <array>

QT_BEGIN_NAMESPACE

// The authors page's form. Dravik's designer file lists the widgets in its own order,
// which decides both creation order and stacking.
class Ui_Authors
{
public:
#ifdef OSTREL_DRAVIK
    // Both lists declare the same thirteen names, so layOutForm and retranslateUi compile with
    // either.
    QLabel *year;
    QLabel *labelFacultyLeft;
    QLabel *labelVortel;
    QLabel *labelFacultyRight;
    QLabel *labelPhys;
    QLabel *title;
    QPushButton *back;
    QWidget *widget;
    QGridLayout *gridLayout;
    QLabel *label_3;
    QLabel *label_2;
    QLabel *label_5;
    QLabel *label;
#else
    QLabel *year;
    QLabel *labelVortel;
    QLabel *labelPhys;
    QPushButton *back;
    QWidget *widget;
    QGridLayout *gridLayout;
    QLabel *label_5;
    QLabel *label;
    QLabel *label_3;
    QLabel *label_2;
    QLabel *labelFacultyLeft;
    QLabel *title;
    QLabel *labelFacultyRight;
#endif

    // Call once for each form object, with the page that is to own the widgets; a second call
    // would create a second set and lose the pointers to the first.
    void setupUi(QWidget *Authors)
    {
        // A name that the caller has already given is kept.
        if (Authors->objectName().isEmpty())
            Authors->setObjectName(QString::fromUtf8("Authors"));
        Authors->resize(777, 688);
        // The class is no template, so the branch not taken is still compiled and has to name
        // existing members as well.
        if constexpr (Deliverable::isDravik) {
            year = createLabel(Authors, "year", QRect(290, 480, 71, 31));
            labelFacultyLeft = createLabel(Authors, "labelFacultyLeft", QRect(30, 270, 131, 61));
            labelVortel = createLabel(Authors, "labelVortel", QRect(-20, 40, 150, 150));
            labelFacultyRight = createLabel(Authors, "labelFacultyRight", QRect(570, 300, 131, 71));
            labelPhys = createLabel(Authors, "labelPhys", QRect(540, 60, 150, 150));
            title = createLabel(Authors, "title", QRect(90, 320, 751, 171));
            createBack(Authors);
            // The block is the parent of the cells and carries their grid, so it has to be created
            // before the first createCell.
            createCentreBlock(Authors, QRect(130, 140, 486, 351));
            label_3 = createCell("label_3", 1, 2);
            label_2 = createCell("label_2", 1, 0);
            // The grid has the heading at row 0, column 1, the cards at row 1, columns 0 and 2,
            // and the lecturers in row 2 across all three columns.
            label_5 = createCell("label_5", 2, 0, 3);
            label = createCell("label", 0, 1);
        } else {
            year = createLabel(Authors, "year", QRect(290, 480, 51, 31));
            labelVortel = createLabel(Authors, "labelVortel", QRect(-20, 40, 150, 150));
            labelPhys = createLabel(Authors, "labelPhys", QRect(540, 60, 150, 150));
            createBack(Authors);
            createCentreBlock(Authors, QRect(150, 140, 486, 351));
            label_5 = createCell("label_5", 2, 0, 3);
            label = createCell("label", 0, 1);
            label_3 = createCell("label_3", 1, 2);
            label_2 = createCell("label_2", 1, 0);
            labelFacultyLeft = createLabel(Authors, "labelFacultyLeft", QRect(70, 490, 281, 71));
            // At y = 680 in a form 688 px high the title would be almost wholly out of sight; it
            // shows only because layOutForm moves it to the top.
            title = createLabel(Authors, "title", QRect(510, 680, 751, 171));
            labelFacultyRight = createLabel(Authors, "labelFacultyRight", QRect(90, 570, 171, 31));
        }

        // raise() puts a widget above its siblings, so the last one raised ends on top. The centre
        // block goes first and thus lies under everything else; the loop then ends with
        // labelFacultyRight in the first order and with back in the second. A new direct child has
        // to join both arrays, or it stays below the widgets raised here.
        widget->raise();
        const auto stacking = Deliverable::pick(
                std::array<QWidget *, 7>{year, labelVortel, labelPhys, back, labelFacultyLeft, title,
                                         labelFacultyRight},
                std::array<QWidget *, 7>{year, labelFacultyLeft, labelVortel, labelFacultyRight, labelPhys, title,
                                         back});
        for (QWidget *sibling : stacking)
            sibling->raise();

        // Sets the text of every label and of the button, so it can't run before the last of them
        // is created.
        retranslateUi(Authors);

        // Finds the child named "back" and connects its clicked signal to on_back_clicked.
        // Renaming the object or the slot breaks the button without a compile error, and a call
        // before the children exist would find nothing.
        QMetaObject::connectSlotsByName(Authors);
    } // setupUi

    // Each text is looked up under the context "Authors"; without a matching translation translate
    // returns the source text, so the deliverable's own language shows.
    void retranslateUi(QWidget *Authors)
    {
        // MainWindow sets another window title right after it has constructed the page.
        Authors->setWindowTitle(QCoreApplication::translate("Authors", "Form", nullptr));
        year->setText(QCoreApplication::translate("Authors", HeadingTexts::year, nullptr));
        labelVortel->setText(QCoreApplication::translate("Authors", HeadingTexts::labelVortel, nullptr));
        labelPhys->setText(QCoreApplication::translate("Authors", HeadingTexts::labelPhys, nullptr));
        back->setText(QCoreApplication::translate("Authors", Deliverable::text("Back", "Назад"), nullptr));
        label_5->setText(QCoreApplication::translate(
                "Authors",
                Deliverable::text("<html><head/><body><p><span style=\" font-size:16pt; font-style:italic;\">"
                                  "Lecturers: First Lecturer, Second Lecturer</span></p></body></html>",
                                  "<html><head/><body><p><span style=\" font-size:16pt; font-style:italic;\">"
                                  "           Лекторы: первый лектор, второй лектор</span></p></body></html>"),
                nullptr));
        label->setText(QCoreApplication::translate(
                "Authors",
                Deliverable::text(
                        "<html><head/><body><p><span style=\" font-size:16pt;\">Authors</span></p></body></html>",
                        "<html><head/><body><p><span style=\" font-size:16pt;\">Авторы</span></p></body></html>"),
                nullptr));
        // The right-hand card, in column 2: a photo from the resources with two centred lines
        // under it.
        label_3->setText(QCoreApplication::translate(
                "Authors",
                Deliverable::text(
                        "<html><head/><body><p><img src=\":/images/brenka.png\"/></p>"
                        "<p align=\"center\"><span style=\" font-size:12pt;\">First Author</span></p>"
                        "<p align=\"center\"><span style=\" font-size:12pt;\">author1@example.org</span></p>"
                        "</body></html>",
                        "<html><head/><body><p><img src=\":/images/brenka.png\"/></p>"
                        "<p align=\"center\"><span style=\" font-size:12pt;\">Первый автор</span></p>"
                        "<p align=\"center\"><span style=\" font-size:12pt;\">author1@example.org</span></p>"
                        "</body></html>"),
                nullptr));
        // The left-hand card, in column 0, built in the same way.
        label_2->setText(QCoreApplication::translate(
                "Authors",
                Deliverable::text(
                        "<html><head/><body><p><img src=\":/images/toliam.png\"/></p>"
                        "<p align=\"center\"><span style=\" font-size:12pt;\">Second Author</span></p>"
                        "<p align=\"center\"><span style=\" font-size:12pt;\">author2@example.org</span></p>"
                        "</body></html>",
                        "<html><head/><body><p><img src=\":/images/toliam.png\"/></p>"
                        "<p align=\"center\"><span style=\" font-size:12pt;\">Второй автор</span></p>"
                        "<p align=\"center\"><span style=\" font-size:12pt;\">author2@example.org</span></p>"
                        "</body></html>"),
                nullptr));
        labelFacultyLeft->setText(QCoreApplication::translate("Authors", HeadingTexts::labelFacultyLeft, nullptr));
        title->setText(QCoreApplication::translate("Authors", HeadingTexts::title, nullptr));
        labelFacultyRight->setText(QCoreApplication::translate("Authors", HeadingTexts::labelFacultyRight, nullptr));
    } // retranslateUi

private:
    // The parent owns the label. The object name is the one that findChild and connectSlotsByName
    // would look for.
    static QLabel *createLabel(QWidget *parent, const char *name, const QRect &geometry)
    {
        auto *label = new QLabel(parent);
        label->setObjectName(QString::fromUtf8(name));
        label->setGeometry(geometry);
        return label;
    }

    // The size, 81 by 51 px, is what counts here: layOutForm puts the corner at W - 100, H - 80,
    // which leaves 19 px to the right edge and 29 px below.
    void createBack(QWidget *Authors)
    {
        back = new QPushButton(Authors);
        back->setObjectName(QString::fromUtf8("back"));
        back->setGeometry(QRect(660, 590, 81, 51));
        // The sheet overrides the application font, which is set to 8 pt outside Windows.
        back->setStyleSheet(QString::fromUtf8("font: 12pt \"MS Shell Dlg 2\";"));
        // Without focus the button answers to the mouse only; the space bar can't press it.
        back->setFocusPolicy(Qt::NoFocus);
    }

    void createCentreBlock(QWidget *Authors, const QRect &geometry)
    {
        widget = new QWidget(Authors);
        widget->setObjectName(QString::fromUtf8("widget"));
        widget->setGeometry(geometry);
        // Constructing the grid with the block as its parent also installs it as the block's
        // layout.
        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        // The two 200 px cards and the heading between them fill the block's width; the
        // style's margins around them would leave too little and cut the photos.
        gridLayout->setContentsMargins(0, 0, 0, 0);
    }

    // Requires createCentreBlock to have run, as it uses both widget and gridLayout. It takes no
    // geometry, because the grid sets the cell's place and size; columnSpan is 3 for the
    // lecturers' line and 1 for the rest.
    QLabel *createCell(const char *name, int row, int column, int columnSpan = 1)
    {
        auto *label = new QLabel(widget);
        label->setObjectName(QString::fromUtf8(name));
        gridLayout->addWidget(label, row, column, 1, columnSpan);
        return label;
    }
};

namespace Ui {
    // Adds nothing to its base, so dereferencing the page's ui gives the Ui_Authors reference that
    // layOutForm takes.
    class Authors : public Ui_Authors {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_AUTHORS_H
