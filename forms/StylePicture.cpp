// SPDX-License-Identifier: MIT
#include "StylePicture.h"

#include "StoredPictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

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
    // Decoded at build time. Should the toolkit here ship another picture than the one built
    // with, its own PNG is read, as the PNG it is.
    QImage picture;
    if (QFileInfo(path).size() == GroupBoxFrame.sourceSize) {
        picture = GroupBoxFrame.toImage();
    } else {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        picture = reader.read();
    }
    if (!picture.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(picture));
}
