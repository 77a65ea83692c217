// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

class QRadioButton;

// The windows' own colours (the red hidden-planet line, the navy rules) were chosen for a light
// button face. Under a dark palette, a GTK dark theme for one, they would nearly vanish: these
// keep them readable there and leave them exactly as they are under a light palette.

// Whether the palette draws light text on a dark window.
bool IsDarkPalette(const QPalette &palette);

// The contrast ratio of two colours by their relative luminance, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// Under a light `palette`, `colour` itself. Under a dark one, `colour` lightened in the same hue
// until it stands at least `ratio` : 1 against the palette's button face, the windows'
// background.
QColor ReadableColour(const QColor &colour, const QPalette &palette, double ratio);

// Under a dark palette, gives the radio buttons a ring that stands 3 : 1 against the button face
// when unchecked; under a light one, does nothing.
void KeepRadioRingsVisible(std::initializer_list<QRadioButton *> buttons);

// The colour of the rules under the windows' top rows of buttons.
inline constexpr QRgb NavyRule = 0x000080;

// The contrast that text needs against its background, and that rules and the rings of radio
// buttons need.
inline constexpr double TextContrast = 4.5;
inline constexpr double RuleContrast = 3.0;
// Text is drawn smoothed: at 12 pixels its strokes seldom cover a whole pixel, so its colour
// aims higher than the contrast its pixels must reach.
inline constexpr double SmoothedTextContrast = 5.0;
