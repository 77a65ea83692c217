// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include "StoredPictures.h"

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
    // Decoded at build time: even a reader told the format (see PreloadGroupBoxPicture) costs
    // many times what the picture's pixels do.
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(WindowIconPicture.toImage()));
    return icon;
}
