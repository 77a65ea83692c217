#pragma once

#include <QFont>

// The windows are laid out for "굴림체" (and the about box for "Kristen ITC"). Where a platform
// lacks them, Qt's font matching takes the stand-ins registered here, so the layouts keep their
// family names as written. Call before the first window is made; a second call changes nothing.
void InstallFontSubstitutes();

// The font of every control that does not set its own: "굴림체", a character height of 12
// pixels (9 points at 96 dots per inch).
QFont WindowFont();
