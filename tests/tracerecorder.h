#ifndef TRACERECORDER_H
#define TRACERECORDER_H

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// A line the program writes, told by the base name of its source file and its function.
struct Trace
{
    QString source;
    QString function;
    QString message;
    QtMsgType type = QtDebugMsg;
};

// Takes the lines written while it is installed as the message handler, and gives the
// previous handler back when it stops. One recorder at a time: a handler is a plain function.
class TraceRecorder
{
public:
    TraceRecorder() : previous(qInstallMessageHandler(record)) { lines().clear(); }
    ~TraceRecorder() { stop(); }
    TraceRecorder(const TraceRecorder &) = delete;
    TraceRecorder &operator=(const TraceRecorder &) = delete;

    void stop()
    {
        if (recording)
            qInstallMessageHandler(previous);
        recording = false;
    }

    void clear() { lines().clear(); }

    // Every line recorded, whatever its type.
    const QVector<Trace> &all() const { return lines(); }

    // The debug lines alone.
    QVector<Trace> debug() const
    {
        QVector<Trace> result;
        for (const Trace &trace : lines()) {
            if (trace.type == QtDebugMsg)
                result << trace;
        }
        return result;
    }

private:
    static QVector<Trace> &lines()
    {
        static QVector<Trace> recorded;
        return recorded;
    }

    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        lines().append({QFileInfo(QString::fromUtf8(context.file)).baseName(), QString::fromUtf8(context.function),
                        message, type});
    }

    const QtMessageHandler previous;
    bool recording = true;
};

inline QStringList messagesOf(const QVector<Trace> &traces)
{
    QStringList messages;
    for (const Trace &trace : traces)
        messages << trace.message;
    return messages;
}

inline QStringList sourcesOf(const QVector<Trace> &traces)
{
    QStringList sources;
    for (const Trace &trace : traces)
        sources << trace.source;
    return sources;
}

inline QStringList functionsOf(const QVector<Trace> &traces)
{
    QStringList functions;
    for (const Trace &trace : traces)
        functions << trace.function;
    return functions;
}

// Keeps the program's lines out of the test log.
inline void dropTrace(QtMsgType, const QMessageLogContext &, const QString &)
{
}

#endif // TRACERECORDER_H
