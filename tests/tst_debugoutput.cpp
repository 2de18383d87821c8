/*
 * Checks that formatDebugMessage drops the directories and the extension from the context's file,
 * then joins base name, line, function and text as in doublechain:57, with no message type or
 * category.
 */
#include "app/debugoutput.h"

#include <QtTest>

class TestDebugOutput : public QObject
{
    Q_OBJECT

private slots:
    void carriesBaseNameLineAndFunction();
};

void TestDebugOutput::carriesBaseNameLineAndFunction()
{
    const QMessageLogContext context("/src/ostrel/chain/doublechain.cpp", 57,
                                     "virtual void DoubleChain::nextState()", "default");
    QCOMPARE(formatDebugMessage(QtDebugMsg, context, QStringLiteral("case1")),
             QStringLiteral("doublechain:57 virtual void DoubleChain::nextState(): case1"));
}

QTEST_GUILESS_MAIN(TestDebugOutput)
#include "tst_debugoutput.moc"
