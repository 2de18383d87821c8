#include "app/debugoutput.h"
#include "app/fontsubstitution.h"
#include "app/windowicon.h"
#include "chain/doublechain.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QRadialGradient>

int main(int argc, char *argv[])
{
    installDebugOutput();
    QApplication app(argc, argv);
    installFontSubstitutions();
    setApplicationWindowIcon();

    QGraphicsView view;
    auto *scene = new QGraphicsScene(&view);
    scene->setBackgroundBrush(QColor(43, 46, 87));
    view.setScene(scene);
    view.setRenderHint(QPainter::Antialiasing);

    QLinearGradient springGradient(0, 0, 5, 10);
    springGradient.setColorAt(0.3, QColor(240, 255, 255));
    QRadialGradient massGradient(30, 15, 43);
    massGradient.setColorAt(0.6, Qt::red);
    UniformChain chain({1500, 5.0, 2805, 16, 60, 18}, springGradient, massGradient, 1.0);
    scene->addItem(chain.createItems(0, 0));

    view.setWindowTitle(QStringLiteral("Ostrel"));
    view.resize(1366, 120);
    view.show();
    return app.exec();
}
