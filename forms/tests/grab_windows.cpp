// SPDX-License-Identifier: MIT
// Renders the windows as a user sees them and saves them for the documentation, in one run: the
// main window as it first comes up (koma 0), the talk koma dialog for koma 170 at battle-koma
// size 6 opened from it, the about box, the place browser at a planet and at a hidden planet,
// and the main window after a name search that found nothing. Used by scripts/screenshot.sh;
// not a test.
//   grab_windows <output directory>
#include "ErrorReporter.h"
#include "Fonts.h"
#include "Places.h"
#include "ProgramIcon.h"
#include "SavePicture.h"
#include "UCopyright.h"
#include "UPlaceBrowser.h"
#include "UTalkComa.h"
#include "UZRSComaInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Waits until the event loop has laid out and painted everything, then runs `then`.
void afterPainting(QObject *context, std::function<void()> then)
{
    QTimer::singleShot(300, context, std::move(then));
}

} // namespace

int main(int argc, char *argv[])
{
    TZrsApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: grab_windows <output directory>\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutes();

    TFZRSComaInfo window;
    window.show();
    bool ok = true;
    afterPainting(&window, [&] {
        ok = SavePicture(window.grab(), out.filePath(u"main-window.png"_s)) && ok;

        // The talk dialog, opened as the talk button opens it, with size 6 chosen inside its
        // modal display: a size whose three partners all speak.
        window.lb_List->setCurrentRow(170);
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = qobject_cast<TFTalkComa *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->rb_BC6->click();
            afterPainting(dialog, [&, dialog] {
                ok = SavePicture(dialog->grab(), out.filePath(u"talk-dialog.png"_s)) && ok;
                dialog->b_Close->click();
            });
        });
        RunGuarded([&] { window.b_TalkComaClick(nullptr); });

        QTimer::singleShot(0, &window, [&] {
            auto *box = qobject_cast<TFCopyright *>(QApplication::activeModalWidget());
            if (!box)
                return;
            afterPainting(box, [&, box] {
                ok = SavePicture(box->grab(), out.filePath(u"about-box.png"_s)) && ok;
                box->b_Close->click();
            });
        });
        RunGuarded([&] { window.b_AboutClick(nullptr); });
        // The place browser as a place value of the detail panel opens it: at the planet
        // 드래곤볼, and at the hidden planet of koma 118.
        const std::pair<QString, int> browserShots[] = {
            {u"place-browser.png"_s, KomaPlace(181, PlaceKind::Planet)},
            {u"place-browser-hidden.png"_s, KomaPlace(118, PlaceKind::HiddenPlanet)},
        };
        for (const auto &[file, place] : browserShots) {
            QTimer::singleShot(0, &window, [&, file = file] {
                auto *browser = qobject_cast<TFPlaceBrowser *>(QApplication::activeModalWidget());
                if (!browser)
                    return;
                afterPainting(browser, [&, browser, file] {
                    ok = SavePicture(browser->grab(), out.filePath(file)) && ok;
                    browser->reject();
                });
            });
            RunGuarded([&, place = place] { window.OpenPlaceBrowser(place, -1); });
        }

        // A name that finds nothing: the notice in the list and the names it offers instead.
        window.e_Name->setText(u"사쓰케"_s);
        RunGuarded([&] { window.b_SearchClick(nullptr); });
        afterPainting(&window, [&] {
            ok = SavePicture(window.grab(), out.filePath(u"no-result.png"_s)) && ok;
            window.close();
        });
    });
    application.exec();
    return ok ? 0 : 1;
}
