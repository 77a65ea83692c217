// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Qt alone, no data of ours: the start-up floor programs of bench/ use this too, so that they
// pay for the picture what the viewer pays.

// The Fusion style draws every group box's frame from a small picture of Qt's that it loads by
// file name; a load by file name asks every installed image plug-in (JPEG, GIF, ICO …) whether
// it reads the file before it takes Qt's own PNG decoder, and loading those plug-ins costs many
// times the picture. This puts the picture, decoded at build time, where the style looks first,
// the pixmap cache, under the key of that load. Should a Qt release key its cache
// otherwise, the style loads the picture itself, as it would without this.
void PreloadGroupBoxPicture();

// The pixmap cache key under which a load of `path` by file name keeps the picture.
QString FilePixmapCacheKey(const QString &path);

// The picture's resource path in Qt's styles.
inline constexpr char16_t GroupBoxPicture[] =
    u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
