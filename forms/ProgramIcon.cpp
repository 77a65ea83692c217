#include "ProgramIcon.h"

#include <QString>

using namespace Qt::StringLiterals;

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(u":/icons/hicolor/%1x%1/apps/org.starlitpanel.ZrsKomaInfo.png"_s.arg(size),
                     QSize(size, size));
    return icon;
}
