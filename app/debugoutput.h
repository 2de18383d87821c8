#ifndef DEBUGOUTPUT_H
#define DEBUGOUTPUT_H

#include <QString>
#include <QtGlobal>

// One trace line: the base name of the source file, its line, its function and the message.
QString formatDebugMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Sends every trace of the process to stderr in the form above.
void installDebugOutput();

#endif // DEBUGOUTPUT_H
