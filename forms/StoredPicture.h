// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>

// A picture decoded from its PNG at build time (zrs-picture-pack writes StoredPictures.h), kept
// in the very form the PNG decoder gives it, so that start-up spends nothing on decoding.
struct TStoredPicture
{
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
    const uchar *bits;
    const QRgb *colours; // the colour table of an indexed picture, else null
    int colourCount;
    qint64 sourceSize; // the size of the PNG it was decoded from, in bytes

    // The picture over the stored bytes, which it reads in place.
    QImage toImage() const
    {
        QImage image(bits, width, height, bytesPerLine, format);
        if (colourCount > 0)
            image.setColorTable(QList<QRgb>(colours, colours + colourCount));
        return image;
    }
};
