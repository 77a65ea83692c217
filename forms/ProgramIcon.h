// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's icon, a framed koma panel with a star: the 32 × 32 picture in 16 colours
// together with the larger and smaller drawings of the same design, compiled into this
// library.
QIcon ProgramIcon();

// What the program sets as the application's window icon, which every window and the about
// box's logo then take: the 32 × 32 picture alone. A window hands every size of its icon to the
// platform when it is made, so the whole set would decode all eight drawings at start-up for the
// one the windows show; the desktop takes the other sizes from the installed icon theme.
QIcon WindowIcon();
