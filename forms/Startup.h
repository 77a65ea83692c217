// SPDX-License-Identifier: MIT
#pragma once

#include "Fonts.h"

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

// The Fusion style draws every group box's frame from a small picture of Qt's that it loads by
// file name; a load by file name asks every installed image plug-in (JPEG, GIF, ICO …) whether
// it reads the file before it takes Qt's own PNG decoder, and loading those plug-ins costs many
// times the picture. This decodes the picture as the PNG it is and puts it where the style looks
// first, the pixmap cache, under the key of that load. Should a Qt release key its cache
// otherwise, the style loads the picture itself, as it would without this.
void PreloadGroupBoxPicture();

// The pixmap cache key under which a load of `path` by file name keeps the picture.
QString FilePixmapCacheKey(const QString &path);

// The picture's resource path in Qt's styles.
inline constexpr char16_t GroupBoxPicture[] =
    u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
