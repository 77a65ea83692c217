// Renders the real talk koma dialog as a user sees it and saves it as a PNG, for the
// documentation: the koma is picked in the main window's full list, the dialog is opened over it
// and the size is chosen there. Used by scripts/screenshot.sh; not a test.
//   grab_talkcoma <output.png> [koma number] [size]   (default: koma 170, size 8)
#include "ErrorReporter.h"
#include "Fonts.h"
#include "UTalkComa.h"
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
    if (arguments.size() < 2 || arguments.size() > 4) {
        std::fprintf(stderr, "usage: grab_talkcoma <output.png> [koma number] [size]\n");
        return 2;
    }
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    InstallFontSubstitutes();
    const int komaNo = arguments.size() > 2 ? arguments.at(2).toInt() : 170;
    const QString size = arguments.size() > 3 ? arguments.at(3) : u"8"_s;

    TFZRSComaInfo window;
    window.show();
    window.lb_List->setCurrentRow(komaNo);

    int result = 1;
    QTimer::singleShot(300, &window, [&] {
        // Choose the size inside the modal display, then grab once it is painted.
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = qobject_cast<TFTalkComa *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *button = dialog->findChild<QRadioButton *>(u"rb_BC"_s % size))
                button->click();
            QTimer::singleShot(300, dialog, [&, dialog] {
                result = dialog->grab().save(arguments.at(1), "PNG") ? 0 : 1;
                dialog->b_Close->click();
            });
        });
        RunGuarded([&] { OpenTalkComa(window); });
        window.close();
    });
    application.exec();
    return result;
}
