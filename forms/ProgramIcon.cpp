// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

QString Drawing(int size)
{
    return u":/icons/hicolor/%1x%1/apps/org.starlitpanel.ZrsKomaInfo.png"_s.arg(size);
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(Drawing(size), QSize(size, size));
    return icon;
}

QIcon WindowIcon()
{
    // Read as the PNG it is: a reader left to find the format itself loads and asks every image
    // plug-in installed (JPEG, GIF, ICO …) before it takes Qt's own PNG decoder, which costs
    // many times the decoding (see PreloadGroupBoxPicture).
    QImageReader reader(Drawing(32), "png");
    reader.setAutoDetectImageFormat(false);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(reader.read()));
    return icon;
}
