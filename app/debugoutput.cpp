/*
 * Formats Qt's messages and writes them to stderr. Once installDebugOutput has registered
 * writeDebugMessage, Qt calls it for each message; the flush gets a fatal message's text out
 * before Qt aborts.
 */
#include "debugoutput.h"

#include <QFileInfo>

#include <cstdio>

namespace {

const char *severity(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "";
    case QtInfoMsg: return "info: ";
    case QtWarningMsg: return "warning: ";
    case QtCriticalMsg: return "critical: ";
    case QtFatalMsg: return "fatal: ";
    }
    return "";
}

void writeDebugMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray line = formatDebugMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

} // namespace

QString formatDebugMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt leaves the file and function null in builds without message context; a question mark then
    // stands in for each.
    const QString source = context.file ? QFileInfo(QString::fromUtf8(context.file)).baseName()
                                        : QStringLiteral("?");
    const QString function = QString::fromUtf8(context.function ? context.function : "?");
    // The last three values go in through one arg call, so a "%1" inside the message stays as it
    // is.
    return QStringLiteral("%1:%2 %3: %4%5")
        .arg(source)
        .arg(context.line)
        .arg(function, QString::fromLatin1(severity(type)), message);
}

void installDebugOutput()
{
    qInstallMessageHandler(writeDebugMessage);
}
