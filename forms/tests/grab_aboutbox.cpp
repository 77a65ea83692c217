// Renders the real about box as the about button opens it and saves it as a PNG, for the
// documentation; not a test.
//   QT_QPA_PLATFORM=offscreen <build>/forms/tests/grab_aboutbox docs/about-box.png
#include "ErrorReporter.h"
#include "Fonts.h"
#include "ProgramIcon.h"
#include "UCopyright.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    TZrsApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: grab_aboutbox <output.png>\n");
        return 2;
    }
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    InstallFontSubstitutes();
    QApplication::setWindowIcon(ProgramIcon());

    int result = 1;
    // Grab from inside the modal display, once the box is laid out and painted.
    QTimer::singleShot(300, &application, [&] {
        if (auto *box = qobject_cast<TFCopyright *>(QApplication::activeModalWidget())) {
            result = box->grab().save(arguments.at(1), "PNG") ? 0 : 1;
            box->b_Close->click();
        }
    });
    RunAboutBox(nullptr);
    return result;
}
