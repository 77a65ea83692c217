// SPDX-License-Identifier: MIT
// What the screenshot programs share: a picture saved as PNG, each file named on standard error
// so that the screenshot script shows what it made.
#pragma once

#include <QPixmap>
#include <QString>

#include <cstdio>

inline bool SavePicture(const QPixmap &picture, const QString &path)
{
    const bool saved = picture.save(path, "PNG");
    std::fprintf(stderr, "%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}
