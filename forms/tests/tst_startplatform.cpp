// SPDX-License-Identifier: MIT
#include "StartPlatform.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which platform plug-ins the viewer asks Qt for, or the one line it prints instead of letting
// Qt abort.
class TestStartPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
};

void TestStartPlatform::choice_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("waylandDisplay");
    QTest::addColumn<bool>("x11Display");
    QTest::addColumn<bool>("waylandPlugin");
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("lineNames"); // what the problem line must name; empty: none

    // The X11 plug-in comes with Qt's base packages; the Wayland one with qt6-wayland.
    QTest::newRow("Wayland session, plug-in there: native first, X11 behind")
        << QString() << true << true << true << u"wayland;xcb"_s << QString();
    QTest::newRow("Wayland session with XWayland, no plug-in: through X11")
        << QString() << true << true << false << u"xcb"_s << QString();
    QTest::newRow("Wayland only, no plug-in: install qt6-wayland")
        << QString() << true << false << false << QString() << u"qt6-wayland"_s;
    QTest::newRow("X11 session") << QString() << false << true << true << u"xcb"_s << QString();
    QTest::newRow("no display at all")
        << QString() << false << false << true << QString() << u"DISPLAY"_s;
    QTest::newRow("user's choice kept")
        << u"xcb"_s << true << true << true << QString() << QString();
    QTest::newRow("user's list, one entry can start")
        << u"wayland;xcb"_s << false << true << false << QString() << QString();
    QTest::newRow("user asks for Wayland, plug-in missing")
        << u"wayland"_s << true << true << false << QString() << u"qt6-wayland"_s;
    QTest::newRow("user asks for X11 with no display")
        << u"xcb"_s << true << false << true << QString() << u"DISPLAY"_s;
    QTest::newRow("other plug-ins are left to Qt")
        << u"offscreen"_s << false << false << false << QString() << QString();
}

void TestStartPlatform::choice()
{
    QFETCH(QString, requested);
    QFETCH(bool, waylandDisplay);
    QFETCH(bool, x11Display);
    QFETCH(bool, waylandPlugin);
    QFETCH(QString, platforms);
    QFETCH(QString, lineNames);

    TPlatformEnvironment env;
    env.requested = requested;
    env.waylandDisplay = waylandDisplay;
    env.x11Display = x11Display;
    env.waylandPlugin = waylandPlugin;
    env.xcbPlugin = true;
    const TPlatformChoice choice = ChoosePlatform(env);
    QCOMPARE(choice.platforms, platforms);
    if (lineNames.isEmpty()) {
        QVERIFY2(choice.problem.isEmpty(), qPrintable(choice.problem));
    } else {
        QVERIFY2(choice.problem.contains(lineNames), qPrintable(choice.problem));
        QVERIFY(!choice.problem.contains(u'\n'));
    }
}

QTEST_GUILESS_MAIN(TestStartPlatform)
#include "tst_startplatform.moc"
