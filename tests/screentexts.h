#ifndef SCREENTEXTS_H
#define SCREENTEXTS_H

#include "deliverable.h"

#include <QString>

// A text of the user interface in this deliverable's language.
inline QString uiText(const char *melquon, const char *dravik)
{
    return QString::fromUtf8(Deliverable::text(melquon, dravik));
}

// A value label's rich text, as the screens set it.
inline QString plainLabel(const QString &content)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:12pt;\">%1</span></p></body></html>")
        .arg(content);
}

// The frequency label's text for a frequency of `number` times omega-0.
inline QString omegaLabel(const QString &number)
{
    return plainLabel(QStringLiteral("<font size = 5>ω = %1ω<sub>0</sub></font>").arg(number));
}

#endif // SCREENTEXTS_H
