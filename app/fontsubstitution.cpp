#include "app/fontsubstitution.h"

#include <QFont>
#include <QGuiApplication>
#include <QString>

void installFontSubstitutions()
{
#ifndef Q_OS_WIN
    // Windows draws its dialog alias in Tahoma, which has no metric clone here. Fontconfig
    // would pick DejaVu Sans, about a sixth wider, which leaves the longest button texts no
    // room; the Arial-metric Liberation Sans keeps them within the designer sizes. Arial,
    // Times New Roman and Times already reach metric clones through fontconfig's aliases.
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Liberation Sans"));
    // Qt on Windows gives widgets the dialog font at 8 pt; the labels that set only a size
    // are drawn in it and sized for it.
    QGuiApplication::setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
#endif
}
