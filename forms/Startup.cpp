// SPDX-License-Identifier: MIT
#include "Startup.h"

#include "ErrorReporter.h"
#include "FaceImageList.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

bool LoadFaceSet(const std::function<void()> &load)
{
    try {
        if (load)
            load();
        else
            TFaceImageList::builtIn();
        return true;
    } catch (const EFaceSetError &error) {
        std::fprintf(
            stderr, "zrs-koma-info: %s\n",
            (u"내장 얼굴 그림을 읽을 수 없습니다: "_s + error.message()).toLocal8Bit().constData());
        ReportError(u"내장 얼굴 그림을 읽을 수 없어 프로그램을 시작할 수 없습니다.\n\n"_s +
                    error.message());
        return false;
    }
}

void NoticeMissingFonts(QWidget *window, const FontStandIns &standIns)
{
    const QString notice = MissingFontsNotice(standIns);
    if (notice.isEmpty())
        return;
    std::fprintf(stderr, "zrs-koma-info: %s\n", notice.toLocal8Bit().constData());
    // Tied to the window: should it be gone before the loop runs, there is no one to tell.
    const QString hangulFace = standIns.hangulFace;
    QTimer::singleShot(0, window, [window, notice, hangulFace] {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), notice,
                        QMessageBox::Ok, window);
        box.setObjectName(u"FontNotice"_s);
        if (hangulFace.isEmpty()) {
            // The caption and the button too: the title is Korean, the button's text comes
            // from the toolkit's Korean catalogue.
            box.setWindowTitle(u"ZRS Koma Info"_s);
            box.button(QMessageBox::Ok)->setText(u"OK"_s);
        } else {
            // In a face known to have Hangul, not left to the font matcher's fallbacks.
            QFont font = box.font();
            font.setFamilies({hangulFace});
            box.setFont(font);
        }
        box.exec();
    });
}
