#include "app/debugoutput.h"
#include "app/fontsubstitution.h"
#include "app/windowicon.h"
#include "screens/monochaindemo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    installDebugOutput();
    QApplication app(argc, argv);
    installFontSubstitutions();
    setApplicationWindowIcon();

    MonoChainDemo demo;
    return app.exec();
}
