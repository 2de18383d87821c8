/*
 * Builds the credits page and places its widgets by hand. The constructor creates them through
 * setupUi first, since layOutForm then moves them according to the page's size and their own
 * widths.
 */
#include "authors.h"

#include "app/facultylabels.h"
#include "app/ui_authors.h"
#include "deliverable.h"
#include "screens/fullscreen.h"

Authors::Authors(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Authors>())
{
    ui->setupUi(this);
    setFullScreenNow(this);
    layOutForm(*ui, size());
}

// Defined here, where ui_authors.h makes Ui::Authors complete, as unique_ptr needs in order to
// delete it.
Authors::~Authors() = default;

void Authors::layOutForm(Ui_Authors &form, const QSize &screen)
{
    const int W = screen.width();
    const int H = screen.height();
    const auto centred = [W](const QWidget *widget) { return W / 2 - widget->width() / 2; };

    form.title->move(centred(form.title), 10);
    form.labelPhys->move(W - form.labelVortel->width() - 10, 10);
    form.labelVortel->move(10, 10);
    placeFacultyLabels(form.labelFacultyLeft, form.labelVortel, form.labelFacultyRight, form.labelPhys, W);
    // The title has just been moved to y = 10, so the block starts at 180 or 160.
    form.widget->move(centred(form.widget), form.title->y() + Deliverable::pick(170, 150));
    form.year->move(centred(form.year), H - 50);
    form.back->move(W - 100, H - 80);
}

// Deferred, since the click that asks for it is still being delivered to the page's button.
void Authors::on_back_clicked()
{
    deleteLater();
}
