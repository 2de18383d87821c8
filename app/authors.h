#ifndef AUTHORS_H
#define AUTHORS_H

#include <QWidget>

#include <memory>

class Ui_Authors;
namespace Ui {
class Authors;
}

// The full-screen credits page: the heading of the title page, the two authors' cards,
// the lecturers and a Back button that deletes the page.
class Authors : public QWidget
{
    Q_OBJECT

public:
    explicit Authors(QWidget *parent = nullptr);
    ~Authors() override;

    // The hand layout of the form on a screen of the given size.
    static void layOutForm(Ui_Authors &form, const QSize &screen);

    std::unique_ptr<Ui::Authors> ui;

private Q_SLOTS:
    void on_back_clicked();
};

#endif // AUTHORS_H
