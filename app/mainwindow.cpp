#include "mainwindow.h"

#include "app/authors.h"
#include "app/facultylabels.h"
#include "app/secondclickguard.h"
#include "app/ui_mainwindow.h"
#include "screens/doublechaindemo.h"
#include "screens/fullscreen.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>

namespace {

// A new screen of one kind in place of the one before, which is never shown again. A
// hidden screen would keep its timer ticking, so Back frees it as well.
template <typename Screen>
void openScreen(QPointer<Screen> &latest)
{
    delete latest.data();
    latest = new Screen;
    QObject::connect(latest->ui->back, SIGNAL(clicked()), latest, SLOT(deleteLater()));
    latest->show();
    latest->raise();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
{
    ui->setupUi(this);
    // The heading's labels overlap one another and the logos; none takes a click meant for
    // a button.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    qDebug() << ui->buttonPresentation1->height();
    showFullScreenNow(this);
    layOutForm(*ui, size());
    connect(ui->quit, SIGNAL(clicked()), this, SLOT(quit()));
    // Back of every other window lies where Exit does.
    new SecondClickGuard(this);
}

// The windows it opened have no parent; those still open go with the title page.
MainWindow::~MainWindow()
{
    delete monoDemo.data();
    delete doubleDemo.data();
    delete authorsPage.data();
}

int MainWindow::firstButtonY(int screenHeight, int buttonHeight)
{
    return int(screenHeight / 2 - (1.5 * buttonHeight + 30));
}

void MainWindow::layOutForm(Ui_MainWindow &form, const QSize &screen)
{
    const int W = screen.width();
    const int H = screen.height();

    QWidget *first = form.buttonPresentation1;
    first->move(W / 2 - first->width() / 2, firstButtonY(H, first->height()));
    const auto placeBelow = [](QWidget *widget, const QWidget *above, int gap) {
        widget->move(above->x(), above->y() + above->height() + gap);
    };
    const auto placeColumn = [&form, placeBelow] {
        placeBelow(form.pic1, form.buttonPresentation1, 0);
        placeBelow(form.buttonPresentation2, form.pic1, 20);
        placeBelow(form.pic2, form.buttonPresentation2, 0);
    };
    placeColumn();

    form.quit->move(W - 100, H - 80);
    form.authors->move(100 - form.authors->width(), H - 80);
    form.title->move(W / 2 - form.title->width() / 2, 10);
    form.labelTitle->move(W / 2 - form.labelTitle->width() / 2, form.title->y() + form.title->height());
    form.labelPhys->move(W - form.labelPhys->width() - 10, 10);
    form.labelVortel->move(10, 10);
    placeFacultyLabels(form.labelFacultyLeft, form.labelVortel, form.labelFacultyRight, form.labelPhys, W);
    form.year->move(W / 2 - form.year->width() / 2, H - 50);

    // On screens lower than about 670 px the program's title would lie over the first
    // button, hiding its caption and taking its clicks; the column then starts below it.
    const int titleBottom = form.labelTitle->y() + form.labelTitle->height();
    if (first->y() < titleBottom) {
        first->move(first->x(), titleBottom);
        placeColumn();
    }
}

void MainWindow::quit()
{
    QCoreApplication::quit();
}

void MainWindow::on_buttonPresentation1_clicked()
{
    openScreen(monoDemo);
}

void MainWindow::on_buttonPresentation2_clicked()
{
    openScreen(doubleDemo);
}

void MainWindow::on_authors_clicked()
{
    authorsPage = new Authors;
    authorsPage->setWindowTitle(QStringLiteral("Авторы"));
    authorsPage->show();
}
