#include "app/windowicon.h"

#include <QApplication>
#include <QIcon>
#include <QString>

void setApplicationWindowIcon()
{
#ifndef Q_OS_WIN
    // On Windows the platform layer already takes IDI_ICON1 from the program file.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ostrel.png")));
#endif
}
