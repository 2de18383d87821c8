#ifndef SCREENFIXTURE_H
#define SCREENFIXTURE_H

#include "screens/ui_demowidget.h"

#include <QtTest>

#include <memory>

// A screen made afresh for each test function. The test classes take it as their second
// base and call it from their init and cleanup.
template <typename Screen>
class ScreenFixture
{
protected:
    void openScreen() { screen = std::make_unique<Screen>(); }
    void closeScreen() { screen.reset(); }

    // Start, as the user's click gives it.
    void start()
    {
        QTest::mouseClick(screen->ui->pushButtonPause, Qt::LeftButton);
        QVERIFY(screen->running);
    }

    std::unique_ptr<Screen> screen;
};

#endif // SCREENFIXTURE_H
