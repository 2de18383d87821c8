#ifndef FULLSCREENFIXTURE_H
#define FULLSCREENFIXTURE_H

#include "app/fontsubstitution.h"
#include "mouseinput.h"
#include "screenfixture.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// A screen on a real X server, which has no window manager to apply the full-screen state,
// as a lecturer meets it. The test classes take it as their second base and call it from
// their initTestCase, init and cleanup.
template <typename Screen>
class FullScreenFixture : public ScreenFixture<Screen>
{
protected:
    using ScreenFixture<Screen>::screen;

    // The lecture hall's fonts, on a real X server.
    static void prepareXServer()
    {
        installFontSubstitutions();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void openScreen()
    {
        ScreenFixture<Screen>::openScreen();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }

    // The named widget if the screen shows it.
    QWidget *shown(const QString &objectName) const
    {
        QWidget *widget = screen->template findChild<QWidget *>(objectName);
        return widget && widget->isVisible() ? widget : nullptr;
    }

    // A click where the user aims: at the centre of the widget as the window shows it.
    QWidget *clickCentre(const QWidget *target) { return ::clickCentre(screen.get(), target); }

    // The named push button takes the click at its centre, once.
    void verifyOwnClick(const QString &button)
    {
        auto *target = screen->template findChild<QPushButton *>(button);
        QVERIFY(target && target->isVisible());
        QSignalSpy clicked(target, &QPushButton::clicked);
        QCOMPARE(clickCentre(target), target);
        QCOMPARE(clicked.count(), 1);
    }
};

#endif // FULLSCREENFIXTURE_H
