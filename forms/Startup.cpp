// SPDX-License-Identifier: MIT
#include "Startup.h"

#include "ErrorReporter.h"
#include "FaceImageList.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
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

namespace {

// A value's bytes in memory order, each as two hex digits, low nibble first: how the cache key
// writes numbers.
template <typename T> QString KeyDigits(T value)
{
    constexpr char16_t digits[] = u"0123456789abcdef";
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    QString text;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        text += QChar(digits[bytes[i] & 0xf]);
        text += QChar(digits[bytes[i] >> 4]);
    }
    return text;
}

} // namespace

QString FilePixmapCacheKey(const QString &path)
{
    const QFileInfo info(path);
    constexpr uint rasterPixmap = 0;
    return u"qt_pixmap"_s + info.absoluteFilePath() +
           KeyDigits(uint(info.lastModified().toSecsSinceEpoch())) +
           KeyDigits(quint64(info.size())) + KeyDigits(rasterPixmap);
}

void PreloadGroupBoxPicture()
{
    const QString path = QString::fromUtf16(GroupBoxPicture);
    const QString key = FilePixmapCacheKey(path);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(picture));
}
