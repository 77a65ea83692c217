// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "FontSetUp.h"
#include "Fonts.h"
#include "ProgramIcon.h"
#include "StartPlatform.h"
#include "Startup.h"
#include "ToolkitTranslation.h"
#include "UZRSComaInfo.h"
#include "ZrsVersion.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString HelpText = uR"help(사용법: zrs-koma-info [Qt 옵션]
ZRS 코마정보 창을 엽니다: Zenith Rumble Saga의 코마 305개를 이름, 출연작, 능력으로 찾아봅니다.

옵션:
  --help      이 도움말을 출력하고 끝납니다.
  --version   버전을 출력하고 끝납니다.

그 밖의 인자는 모두 Qt가 읽습니다 (예: -platform xcb, -style fusion).
창 없이 같은 데이터를 보려면: zrs-koma --help
)help"_s;

// --help and --version are answered before the application object exists, so they need no
// display (over ssh, in a package check); every other argument is left to Qt.
int answerOption(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        QString text;
        if (std::strcmp(argv[i], "--help") == 0)
            text = HelpText;
        else if (std::strcmp(argv[i], "--version") == 0)
            text = u"zrs-koma-info Ver. "_s + ZrsVersionText + u'\n';
        else
            continue;
        const QByteArray out = text.toUtf8();
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int status = answerOption(argc, argv); status >= 0)
        return status;

    // Without a platform plug-in that can start, Qt would abort; say what is missing instead.
    const TPlatformChoice platform = ChoosePlatform(TPlatformEnvironment::current());
    if (!platform.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", platform.problem.toLocal8Bit().constData());
        return 1;
    }
    if (!platform.platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.platforms.toLocal8Bit());

    // Read while the application connects to the display; needed first by the font check below.
    TFontSetUp fontSetUp;
    std::optional<TPlatformStartGuard> guard(std::in_place);
    TZrsApplication application(argc, argv);
    guard.reset();
    // The name the task bar shows. Not the display name: Qt would append that to every caption.
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    // The application id: the window, the menu entry and the software centre name one program.
    QGuiApplication::setDesktopFileName(u"org.starlitpanel.ZrsKomaInfo"_s);
    QApplication::setWindowIcon(WindowIcon());
    InstallToolkitTranslation();
    PreloadGroupBoxPicture();
    fontSetUp.finish();
    const FontStandIns fonts = ChooseFontStandIns(QFontDatabase::families(), FitsWindowLayout);
    InstallFontSubstitutes(fonts);

    // Without its faces the window can't show a koma; say so once, before any window appears.
    if (!LoadFaceSet())
        return 1;

    TFZRSComaInfo FZRSComaInfo;
    FZRSComaInfo.setObjectName(u"FZRSComaInfo"_s);
    FZRSComaInfo.show();
    NoticeMissingFonts(&FZRSComaInfo, fonts);
    return application.exec();
}
