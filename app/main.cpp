#include "app/debugoutput.h"
#include "app/fontsubstitution.h"
#include "app/windowicon.h"
#include "screens/monochaindemo.h"
#include "screens/ui_demowidget.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    installDebugOutput();
    QApplication app(argc, argv);
    installFontSubstitutions();
    setApplicationWindowIcon();

    MonoChainDemo demo;
    demo.raise();
    // Back only hides a screen; with no title page to return to, it ends the program.
    QObject::connect(demo.ui->back, &QPushButton::clicked, &app, &QCoreApplication::quit);
    return app.exec();
}
