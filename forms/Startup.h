// SPDX-License-Identifier: MIT
#pragma once

#include "Fonts.h"
#include "StylePicture.h"

#include <QWidget>

#include <functional>

// What the viewer checks before and just after its window appears, where the user of a desktop
// menu entry (who sees no terminal) must be told in a window.

// Runs `load` (by default: reads the built-in face set). When it throws EFaceSetError the reason
// goes to standard error and to the error box (ReportError), and the result is false: the
// program can't show a koma without its faces and ends.
bool LoadFaceSet(const std::function<void()> &load = {});

// When a layout face is missing, tells the user once which package to install: a warning box
// over `window`, opened as soon as the event loop runs (the window is already on screen then).
void NoticeMissingFonts(QWidget *window, const FontStandIns &standIns);
