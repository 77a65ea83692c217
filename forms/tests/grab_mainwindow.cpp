// Renders the real main window as it first comes up (koma 0 shown, or the koma given) and saves
// it as a PNG, for the documentation. Used by scripts/screenshot.sh; not a test.
#include "ErrorReporter.h"
#include "Fonts.h"
#include "UZRSComaInfo.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    TZrsApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: grab_mainwindow <output.png> [koma number]\n");
        return 2;
    }
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    InstallFontSubstitutes();

    TFZRSComaInfo window;
    window.show();
    // Another koma is picked in the full list, as a user would pick it.
    if (arguments.size() == 3)
        window.lb_List->setCurrentRow(arguments.at(2).toInt());
    int result = 1;
    // Grab once the event loop has laid out and painted everything.
    QTimer::singleShot(300, &window, [&] {
        result = window.grab().save(arguments.at(1), "PNG") ? 0 : 1;
        window.close();
    });
    application.exec();
    return result;
}
