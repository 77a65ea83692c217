// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

// The windows are laid out for "굴림체" (and the about box for "Kristen ITC"). Where a platform
// lacks them, Qt's font matching takes the stand-ins registered here, so the layouts keep their
// family names as written.

// What start-up makes of the installed faces: the family that stands in for each layout face
// and the Debian packages whose face is missing. An empty stand-in leaves the choice to Qt.
struct FontStandIns
{
    QString windowFace; // for "굴림체"
    QString aboutFace;  // for "Kristen ITC"
    QStringList missingPackages;
    // A family that draws Hangul (the window's stand-in when it does), for the notice; empty when
    // no installed face has Korean letters.
    QString hangulFace;
};

// Whether the font database's `family` has Korean letters.
bool DrawsHangul(const QString &family);

// The pixel size at which `family` stands in for "굴림체": the layouts' 12 pixels, or less for a
// face whose lines are taller than that, so that every line fits the 12-pixel boxes the labels
// have and lines 16 pixels apart never run into each other.
int StandInPixelSize(const QString &family);

// Picks the stand-ins from `families` (what the font database holds). The faces the layouts
// were measured in come first. Without NanumGothicCoding its package is reported missing, and
// the window takes the first other family that `fitsLayout` accepts, else the nearest face
// Debian ships (Noto Sans Mono CJK KR, same Latin advance), else the first face with Hangul, else
// whatever Qt finds.
FontStandIns ChooseFontStandIns(const QStringList &families,
                                const std::function<bool(const QString &)> &fitsLayout);

// Whether `family` can stand in for "굴림체" without moving or clipping anything: Korean, Latin
// fixed at 6 and Hangul at 12 pixels wide, and no taller than the 12-pixel labels, at the
// layouts' 12 pixels.
bool FitsWindowLayout(const QString &family);

// Registers the stand-ins. Call before the first window is made. The overload without an
// argument chooses from the font database's families, measuring with FitsWindowLayout.
void InstallFontSubstitutes(const FontStandIns &standIns);
void InstallFontSubstitutes();

// The one-time notice for the user when a layout face is missing (empty when none is): which
// Debian packages to install, in Korean, or in English when no face could draw Korean.
QString MissingFontsNotice(const FontStandIns &standIns);

// The font of every control that does not set its own: "굴림체", a character height of 12
// pixels (9 points at 96 dots per inch), or the stand-in's StandInPixelSize once
// InstallFontSubstitutes registered it.
QFont WindowFont();
