#ifndef OWNMETHODS_H
#define OWNMETHODS_H

#include <QMetaMethod>
#include <QMetaObject>
#include <QStringList>

// The signatures of the methods a class declares itself, in the order of its method table.
inline QStringList ownMethods(const QMetaObject &meta)
{
    QStringList signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        signatures << QString::fromLatin1(meta.method(i).methodSignature());
    return signatures;
}

#endif // OWNMETHODS_H
