#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "Fonts.h"
#include "ProgramIcon.h"
#include "UZRSComaInfo.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    TZrsApplication application(argc, argv);
    // The name the task bar shows. Not the display name: Qt would append that to every caption.
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    QApplication::setWindowIcon(WindowIcon());
    InstallFontSubstitutes();

    // Without its faces the window can't show a koma; say so once, before any window appears.
    try {
        TFaceImageList::builtIn();
    } catch (const EFaceSetError &error) {
        std::fprintf(stderr, "zrs-koma-info: the built-in face pictures can't be read: %s\n",
                     error.message().toLocal8Bit().constData());
        return 1;
    }

    TFZRSComaInfo FZRSComaInfo;
    FZRSComaInfo.setObjectName(u"FZRSComaInfo"_s);
    FZRSComaInfo.show();
    return application.exec();
}
