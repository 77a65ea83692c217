// SPDX-License-Identifier: MIT
#include "FaceImageList.h"

#include <QBuffer>
#include <QResource>
#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The one layout this program stores: 305 faces of 46 x 44 in a sheet of four columns and 78
// rows (room for the capacity of 309), a 32-bit colour bitmap and a 1-bit mask bitmap.
constexpr int HeaderSize = 28;
constexpr quint16 Version = 0x0101;
constexpr int Capacity = 309, GrowStep = 4;
constexpr quint32 NoBackground = 0xFFFFFFFFu;
constexpr quint16 Flags = 0x10FF;
constexpr quint16 HasMask = 0x0001;
constexpr int SheetRows = (Capacity + TFaceImageList::Columns - 1) / TFaceImageList::Columns;
constexpr int SheetWidth = TFaceImageList::Columns * TFaceImageList::FaceWidth;
constexpr int SheetHeight = SheetRows * TFaceImageList::FaceHeight;
constexpr int ColourStride = SheetWidth * 4;
constexpr int MaskStride = ((SheetWidth + 31) / 32) * 4;
constexpr int BmpFileHeaderSize = 14, BmpInfoHeaderSize = 40;
constexpr int ColourHeaders = BmpFileHeaderSize + BmpInfoHeaderSize;   // 54
constexpr int MaskHeaders = BmpFileHeaderSize + BmpInfoHeaderSize + 8; // 62, with two colours
constexpr int TrailerSize = 22;

constexpr auto BuiltInPath = ":/faces/faces.il";

[[noreturn]] void Damaged(const QString &what)
{
    throw EFaceSetError(u"The face image set is damaged: "_s + what + u'.');
}

class TReader
{
public:
    explicit TReader(QByteArrayView data) : m_data(data) {}

    // Every read first checks that the bytes are there, naming what it was reading.
    void need(qsizetype offset, qsizetype size, const QString &what) const
    {
        if (offset < 0 || size < 0 || offset > m_data.size() || m_data.size() - offset < size)
            Damaged(u"the stream ends inside "_s + what +
                    u" (it is %1 bytes, %2 needed)"_s.arg(m_data.size()).arg(offset + size));
    }
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(m_data.data() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(m_data.data() + at); }
    qint32 s32(qsizetype at) const { return qFromLittleEndian<qint32>(m_data.data() + at); }

    // A field that must hold one value; the message gives both.
    template <typename T> void expect(T actual, T wanted, const QString &field, int base = 10) const
    {
        const auto show = [base](T v) {
            return base == 16 ? u"0x"_s + QString::number(v, 16).toUpper() : QString::number(v);
        };
        if (actual != wanted)
            Damaged(field + u" is "_s + show(actual) + u", expected "_s + show(wanted));
    }

    // Both headers of an embedded BMP file image; gives the offset of its pixels.
    qsizetype bmp(qsizetype at, QStringView name, int headers, int bitsPerPixel,
                  qsizetype imageSize) const
    {
        need(at, headers, name + u" headers"_s);
        if (m_data[at] != 'B' || m_data[at + 1] != 'M')
            Damaged(name + u" does not start with \"BM\""_s);
        const auto field = [&](QStringView f) { return QString(name + u' ' + f); };
        expect<quint32>(u32(at + 2), quint32(headers), field(u"size field"));
        expect<quint32>(u32(at + 6), 0, field(u"reserved words"));
        expect<quint32>(u32(at + 10), quint32(headers), field(u"pixel offset"));
        const qsizetype info = at + BmpFileHeaderSize;
        expect<quint32>(u32(info), BmpInfoHeaderSize, field(u"information header size"));
        expect<qint32>(s32(info + 4), SheetWidth, field(u"width"));
        expect<qint32>(s32(info + 8), SheetHeight, field(u"height"));
        expect<quint16>(u16(info + 12), 1, field(u"plane count"));
        expect<quint16>(u16(info + 14), quint16(bitsPerPixel), field(u"bit depth"));
        expect<quint32>(u32(info + 16), 0, field(u"compression"));
        expect<quint32>(u32(info + 20), quint32(imageSize), field(u"image size"));
        expect<qint32>(s32(info + 24), 0, field(u"horizontal resolution"));
        expect<qint32>(s32(info + 28), 0, field(u"vertical resolution"));
        expect<quint32>(u32(info + 32), 0, field(u"colours used"));
        expect<quint32>(u32(info + 36), 0, field(u"important colours"));
        const qsizetype pixels = at + headers;
        need(pixels, imageSize, name + u" pixels"_s);
        return pixels;
    }

private:
    QByteArrayView m_data;
};

} // namespace

TFaceImageList::TFaceImageList(QByteArrayView stream) : m_stream(stream)
{
    const TReader r(stream);
    r.need(0, HeaderSize, u"the image list header"_s);
    if (stream[0] != 'I' || stream[1] != 'L')
        Damaged(u"it does not start with \"IL\""_s);
    r.expect<quint16>(r.u16(2), Version, u"the version"_s, 16);
    r.expect<quint16>(r.u16(4), FaceCount, u"the image count"_s);
    r.expect<quint16>(r.u16(6), Capacity, u"the capacity"_s);
    r.expect<quint16>(r.u16(8), GrowStep, u"the grow step"_s);
    r.expect<quint16>(r.u16(10), FaceWidth, u"the image width"_s);
    r.expect<quint16>(r.u16(12), FaceHeight, u"the image height"_s);
    r.expect<quint32>(r.u32(14), NoBackground, u"the background colour"_s, 16);
    r.expect<quint16>(r.u16(18), Flags, u"the flags"_s, 16);
    static_assert(Flags & HasMask, "the faces are drawn through their masks");
    for (int i = 0; i < 4; ++i)
        r.expect<qint16>(qint16(r.u16(20 + 2 * i)), -1, u"overlay image %1"_s.arg(i + 1));

    const qsizetype colourBmp = HeaderSize;
    m_colourBits = r.bmp(colourBmp, u"the colour bitmap", ColourHeaders, 32,
                         qsizetype(ColourStride) * SheetHeight);

    const qsizetype maskBmp = m_colourBits + qsizetype(ColourStride) * SheetHeight;
    m_maskBits =
        r.bmp(maskBmp, u"the mask bitmap", MaskHeaders, 1, qsizetype(MaskStride) * SheetHeight);
    const qsizetype table = maskBmp + BmpFileHeaderSize + BmpInfoHeaderSize;
    r.expect<quint32>(r.u32(table), 0x00000000u, u"mask colour 0"_s, 16);
    r.expect<quint32>(r.u32(table + 4), 0x00FFFFFFu, u"mask colour 1"_s, 16);

    const qsizetype trailer = m_maskBits + qsizetype(MaskStride) * SheetHeight;
    r.need(trailer, TrailerSize, u"the closing zero bytes"_s);
    for (qsizetype i = trailer; i < trailer + TrailerSize; ++i)
        if (stream[i] != 0)
            Damaged(u"the closing bytes are not zero"_s);
    if (stream.size() != trailer + TrailerSize)
        Damaged(u"%1 bytes follow the end of the set"_s.arg(stream.size() - trailer - TrailerSize));

    m_count = FaceCount;
    m_maskStride = MaskStride;
}

const TFaceImageList &TFaceImageList::builtIn()
{
    // Validated once; the resource is uncompressed, so the list reads it where it lies.
    static const TFaceImageList list = [] {
        const QResource resource(QString::fromLatin1(BuiltInPath));
        if (!resource.isValid())
            throw EFaceSetError(u"The face image set is missing from the program ("_s +
                                QLatin1StringView(BuiltInPath) + u")."_s);
        if (resource.compressionAlgorithm() != QResource::NoCompression)
            throw EFaceSetError(u"The face image set is stored compressed; it must be stored "
                                u"as is."_s);
        return TFaceImageList(QByteArrayView(resource.data(), resource.size()));
    }();
    return list;
}

bool TFaceImageList::CopyFace(int slot, QImage *target) const
{
    if (!target || slot < 0 || slot >= m_count)
        return false;

    // Making the picture 44 high and then 46 wide, each time over white with the old pixels
    // from the top-left, keeps exactly the old pixels inside 46 x 44: one remake does both.
    if (target->width() != FaceWidth || target->height() != FaceHeight) {
        QImage grown(FaceWidth, FaceHeight, QImage::Format_RGB32);
        grown.fill(Qt::white);
        if (!target->isNull()) {
            const QImage old = target->convertToFormat(QImage::Format_RGB32);
            const int w = qMin(old.width(), FaceWidth), h = qMin(old.height(), FaceHeight);
            for (int y = 0; y < h; ++y)
                std::memcpy(grown.scanLine(y), old.constScanLine(y), size_t(w) * 4);
        }
        *target = std::move(grown);
    } else if (target->format() != QImage::Format_RGB32 &&
               target->format() != QImage::Format_ARGB32 &&
               target->format() != QImage::Format_ARGB32_Premultiplied) {
        // A palette or narrower picture takes the face's colours only once widened.
        *target = target->convertToFormat(QImage::Format_RGB32);
    }

    const int left = FaceWidth * (slot % Columns);
    const int top = FaceHeight * (slot / Columns);
    const char *data = m_stream.data();
    uchar *bits = target->bits(); // one detach, not one per row
    const qsizetype bytesPerLine = target->bytesPerLine();
    for (int y = 0; y < FaceHeight; ++y) {
        const qsizetype stored = qsizetype(SheetHeight - 1 - (top + y)); // bottom row first
        const char *colour = data + m_colourBits + stored * ColourStride + left * 4;
        const uchar *mask =
            reinterpret_cast<const uchar *>(data + m_maskBits + stored * m_maskStride);
        QRgb *dst = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
        for (int x = 0; x < FaceWidth; ++x) {
            const int sx = left + x;
            // Blue, green, red, X read little-endian is 0xXXRRGGBB, a QRgb once made opaque.
            // A transparent pixel keeps the target's colour; a select, not a branch, since the
            // mask changes at every edge of the face.
            const bool transparent = mask[sx >> 3] & (0x80 >> (sx & 7));
            const QRgb face = qFromLittleEndian<quint32>(colour + x * 4) | 0xFF000000u;
            dst[x] = transparent ? dst[x] : face;
        }
    }
    return true;
}

QImage TFaceImageList::face(int slot) const
{
    if (slot < 0 || slot >= m_count)
        return {};
    QImage transparent(FaceWidth, FaceHeight, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    CopyFace(slot, &transparent);
    return transparent;
}

QByteArray BuiltInFaceStream()
{
    const QByteArrayView stream = TFaceImageList::builtIn().stream();
    return QByteArray(stream.data(), stream.size());
}

QByteArray FacePng(int slot)
{
    const TFaceImageList &faces = TFaceImageList::builtIn();
    if (slot < 0 || slot >= faces.count())
        throw EFaceSetError(u"There is no face %1; the faces are numbered 0 to %2."_s.arg(slot).arg(
            faces.count() - 1));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    faces.face(slot).save(&buffer, "PNG");
    return png;
}
