/*
 * Starts the program: the message handler goes in first, so that traces from the later steps use
 * it too, and the window, declared after the application object, is destroyed before it.
 */
#include "app/debugoutput.h"
#include "app/fontsubstitution.h"
#include "app/mainwindow.h"
#include "app/textsizescaling.h"
#include "app/windowicon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    installDebugOutput();
    scaleWithDesktopTextSize(argc, argv);
    QApplication app(argc, argv);
    installFontSubstitutions();
    setApplicationWindowIcon();

    MainWindow window;
    window.setWindowTitle(QStringLiteral("Ostrel"));
    window.show();
    return app.exec();
}
