#pragma once

#include <QIcon>

// The program's icon, a framed koma panel with a star: the 32 × 32 picture in 16 colours
// together with the larger and smaller drawings of the same design, compiled into this
// library. The program sets it once as the application's window icon, which every window and
// the about box's logo then take.
QIcon ProgramIcon();
