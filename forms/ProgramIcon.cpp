#include "ProgramIcon.h"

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
    QIcon icon;
    icon.addFile(Drawing(32), QSize(32, 32));
    return icon;
}
