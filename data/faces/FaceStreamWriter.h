#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Packs the face pictures into the image-list stream that the program carries: a 28-byte header,
// the 32-bit colour bitmap and the 1-bit mask bitmap as BMP file images, four faces a row, and 22
// zero bytes. A face pixel with alpha below 128 is transparent: mask bit set, colour 0. Gives an
// empty array and sets *error when a face is not 46 x 44 or there are not 305 faces.
QByteArray PackFaceStream(const QList<QImage> &faces, QString *error);

// Reads <dir>/000.png to <dir>/304.png; an empty list and *error when one is missing or unreadable.
QList<QImage> LoadFaceSources(const QString &dir, QString *error);
