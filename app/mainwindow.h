#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QPointer>

#include <memory>

class Authors;
class DoubleChainDemo;
class MonoChainDemo;
class Ui_MainWindow;
namespace Ui {
class MainWindow;
}

// The title page: it opens the demonstrations and the authors page, each click on a
// fresh top-level window, and ends the program from its Exit button.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The hand layout of the form on a screen of the given size.
    static void layOutForm(Ui_MainWindow &form, const QSize &screen);
    // Where the first demonstration button stands on a screen of the given height.
    static int firstButtonY(int screenHeight, int buttonHeight);

    std::unique_ptr<Ui::MainWindow> ui;
    // The windows of the latest clicks. A screen goes when its Back button hides it, a
    // page when its own Back deletes it; the pointers then read null.
    QPointer<MonoChainDemo> monoDemo;
    QPointer<DoubleChainDemo> doubleDemo;
    QPointer<Authors> authorsPage;

public Q_SLOTS:
    void quit();

private Q_SLOTS:
    void on_buttonPresentation1_clicked();
    void on_buttonPresentation2_clicked();
    void on_authors_clicked();
};

#endif // MAINWINDOW_H
