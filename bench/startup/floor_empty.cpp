// SPDX-License-Identifier: MIT
// The start-up floor of any window: the toolkit, its platform plug-in and one empty window of
// the viewer's size, nothing drawn in it.

#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(u"floor-empty"_s);
    window.setFixedSize(482, 340);
    window.show();
    return application.exec();
}
