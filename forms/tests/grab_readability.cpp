// SPDX-License-Identifier: MIT
// Renders the windows as a reader sees them on other desktops, for the documentation: one scene
// a run. Used by scripts/screenshot.sh; not a test.
//   grab_readability <output directory> notice     the font notice (run it with a font
//                                                   configuration that hides every Hangul face)
//   grab_readability <output directory> noto       the main window with Noto Sans CJK KR alone
//   grab_readability <output directory> dropdown   the ability drop-down list open
//   grab_readability <output directory> dark       the main window under a dark palette
#include "DarkPaletteFixture.h"
#include "ErrorReporter.h"
#include "Fonts.h"
#include "ProgramIcon.h"
#include "SavePicture.h"
#include "Startup.h"
#include "ToolkitTranslation.h"
#include "UZRSComaInfo.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    TZrsApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList scenes = {u"notice"_s, u"noto"_s, u"dropdown"_s, u"dark"_s};
    if (arguments.size() != 3 || !scenes.contains(arguments.at(2))) {
        std::fprintf(stderr,
                     "usage: grab_readability <output directory> notice|noto|dropdown|dark\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    const QString scene = arguments.at(2);
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    QApplication::setWindowIcon(ProgramIcon());
    InstallToolkitTranslation();
    if (scene == u"dark")
        QApplication::setPalette(DarkPaletteFixture());

    QStringList families = QFontDatabase::families();
    if (scene == u"noto") {
        // The machine as it would be with Noto Sans CJK KR as its one Korean face.
        families.erase(std::remove_if(families.begin(), families.end(),
                                      [](const QString &f) {
                                          return f != u"Noto Sans CJK KR" && DrawsHangul(f);
                                      }),
                       families.end());
    }
    const FontStandIns fonts = ChooseFontStandIns(families, FitsWindowLayout);
    InstallFontSubstitutes(fonts);

    TFZRSComaInfo window;
    window.show();
    bool ok = true;
    if (scene == u"notice") {
        NoticeMissingFonts(&window, fonts);
        QTimer::singleShot(300, &window, [&] {
            auto *box = window.findChild<QMessageBox *>(u"FontNotice"_s);
            ok = box && SavePicture(box->grab(), out.filePath(u"font-notice-no-hangul.png"_s));
            if (box)
                box->done(0);
            window.close();
        });
        application.exec();
        return ok ? 0 : 1;
    }
    QTimer::singleShot(300, &window, [&] {
        if (scene == u"dropdown") {
            window.rb_Ability->click();
            window.abilityList()->showPopup();
            QTimer::singleShot(300, &window, [&] {
                // The window with the open list drawn over it where it opened.
                QPixmap picture = window.grab();
                QWidget *popup = window.abilityList()->view();
                QPainter painter(&picture);
                const QRect place(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))),
                                  popup->size());
                // A grab leaves what the list does not paint see-through.
                painter.fillRect(place, popup->palette().base());
                painter.drawPixmap(place.topLeft(), popup->grab());
                painter.end();
                ok = SavePicture(picture, out.filePath(u"ability-dropdown.png"_s));
                window.abilityList()->hidePopup();
                window.close();
            });
            return;
        }
        // 토라마루 (koma 91): a hidden planet in red and two-line places.
        QInputMethodEvent query;
        query.setCommitString(u"토라마루"_s);
        QCoreApplication::sendEvent(window.e_Name, &query);
        RunGuarded([&] { window.b_SearchClick(nullptr); });
        QTimer::singleShot(100, &window, [&] {
            ok = SavePicture(window.grab(),
                             out.filePath(scene == u"dark" ? u"main-window-dark.png"_s
                                                           : u"main-window-noto.png"_s));
            window.close();
        });
    });
    application.exec();
    return ok ? 0 : 1;
}
