// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What decides whether the viewer's window can open at all: which display servers the session
// names and which of Qt's platform plug-ins are installed.
struct TPlatformEnvironment
{
    QString requested;           // QT_QPA_PLATFORM as the user set it; empty when unset
    bool waylandDisplay = false; // WAYLAND_DISPLAY is set
    bool x11Display = false;     // DISPLAY is set
    bool waylandPlugin = false;  // Qt's Wayland platform plug-in is installed (qt6-wayland);
                                 // current() looks for it only when waylandDisplay is set
    bool xcbPlugin = false;      // Qt's X11 platform plug-in is installed

    // This process's environment and Qt's plug-in folders.
    static TPlatformEnvironment current();
};

struct TPlatformChoice
{
    // The platform list for QT_QPA_PLATFORM, in the order to try; empty to leave Qt's choice.
    QString platforms;
    // One line for the user naming what to install or set, when no plug-in can start; the
    // program then exits 1.
    QString problem;
};

// A Wayland session runs the window natively when the Wayland plug-in is there, and through X11
// otherwise; a choice the user made in QT_QPA_PLATFORM is kept.
TPlatformChoice ChoosePlatform(const TPlatformEnvironment &env);

// Turns Qt's own last resort (abort, when the chosen plug-ins still fail to connect) into the
// one line and exit status 1, for as long as the application object is being made.
class TPlatformStartGuard
{
public:
    TPlatformStartGuard();
    ~TPlatformStartGuard();
    TPlatformStartGuard(const TPlatformStartGuard &) = delete;
    TPlatformStartGuard &operator=(const TPlatformStartGuard &) = delete;
};

// The line printed when a display server was named but refused the connection.
QString PlatformStartFailedLine();
