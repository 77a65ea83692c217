#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "Fonts.h"
#include "ProgramIcon.h"
#include "StartPlatform.h"
#include "UZRSComaInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // Without a platform plug-in that can start, Qt would abort; say what is missing instead.
    const TPlatformChoice platform = ChoosePlatform(TPlatformEnvironment::current());
    if (!platform.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", platform.problem.toLocal8Bit().constData());
        return 1;
    }
    if (!platform.platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.platforms.toLocal8Bit());

    std::optional<TPlatformStartGuard> guard(std::in_place);
    TZrsApplication application(argc, argv);
    guard.reset();
    // The desktop entry's name: the Wayland app id and the X11 window class.
    QGuiApplication::setDesktopFileName(u"org.starlitpanel.ZrsKomaInfo"_s);
    // The name the task bar shows. Not the display name: Qt would append that to every caption.
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    QApplication::setWindowIcon(ProgramIcon());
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
