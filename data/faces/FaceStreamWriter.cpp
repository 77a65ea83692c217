/*
 * Lays 305 equal pictures out on one sheet and writes the sheet twice, as a colour bitmap and as a
 * mask, behind a small header. LoadFaceSources supplies the pictures in file-number order, and
 * that order becomes their index in the stream. PackFaceStream checks count and sizes first, then
 * fills two top-down buffers and sends them through TWriter field by field. On failure both
 * functions return something empty and write to *error, so callers must pass a real string.
 */
#include "FaceStreamWriter.h"

#include <QDir>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr int FaceW = 46, FaceH = 44, Count = 305, Capacity = 309, Grow = 4, Columns = 4;
constexpr int Rows = (Capacity + Columns - 1) / Columns; // 78: whole rows that hold the capacity
constexpr int SheetW = Columns * FaceW, SheetH = Rows * FaceH;
constexpr int ColourStride = SheetW * 4;
// A BMP row fills whole 4-byte units: 184 bits need 23 bytes, and (184 + 31) / 32 * 4 gives 24.
constexpr int MaskStride = ((SheetW + 31) / 32) * 4;

// Collects the stream in memory. Multi-byte numbers go out low byte first on any host, so
// u32(0x10FF) adds FF 10 00 00.
class TWriter
{
public:
    void u8(quint8 v) { m_out.append(char(v)); }
    void u16(quint16 v)
    {
        u8(quint8(v));
        u8(quint8(v >> 8));
    }
    void u32(quint32 v)
    {
        u16(quint16(v));
        u16(quint16(v >> 16));
    }
    void bytes(const char *s, int n) { m_out.append(s, n); }
    void zeros(qsizetype n) { m_out.append(n, '\0'); }
    QByteArray &out() { return m_out; }

private:
    QByteArray m_out;
};

// The file header of an embedded BMP stores the size of the headers in front of the pixels in
// its size field, which is what the image-list stream has always written there.
void BmpHeaders(TWriter &w, quint32 headersSize, int bitsPerPixel, quint32 imageSize)
{
    // The 14-byte file header, then the 40-byte info header. The positive height tells readers
    // that the bottom row comes first.
    w.bytes("BM", 2);
    w.u32(headersSize);
    w.u16(0);
    w.u16(0);
    w.u32(headersSize);
    w.u32(40);
    w.u32(SheetW);
    w.u32(SheetH);
    w.u16(1);
    w.u16(quint16(bitsPerPixel));
    w.u32(0); // no compression
    w.u32(imageSize);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(0);
}

} // namespace

QByteArray PackFaceStream(const QList<QImage> &faces, QString *error)
{
    if (faces.size() != Count) {
        *error = u"expected %1 faces, got %2"_s.arg(Count).arg(faces.size());
        return {};
    }
    for (int n = 0; n < Count; ++n) {
        if (faces[n].size() != QSize(FaceW, FaceH)) {
            *error = u"face %1 is %2 x %3, expected %4 x %5"_s.arg(n)
                         .arg(faces[n].width())
                         .arg(faces[n].height())
                         .arg(FaceW)
                         .arg(FaceH);
            return {};
        }
    }

    // The whole sheet, top row first; both bitmaps are written bottom row first below.
    QByteArray colour(qsizetype(ColourStride) * SheetH, '\0');
    // The zero fill matters: slots 305 and up are not drawn and stay black with clear mask bits.
    QByteArray mask(qsizetype(MaskStride) * SheetH, '\0');
    for (int n = 0; n < Count; ++n) {
        const QImage face = faces[n].convertToFormat(QImage::Format_ARGB32);
        // Face 5 goes to column 1 of row 1, so left is 46 and top is 44.
        const int left = FaceW * (n % Columns), top = FaceH * (n / Columns);
        for (int y = 0; y < FaceH; ++y) {
            const QRgb *src = reinterpret_cast<const QRgb *>(face.constScanLine(y));
            char *crow = colour.data() + qsizetype(top + y) * ColourStride;
            char *mrow = mask.data() + qsizetype(top + y) * MaskStride;
            for (int x = 0; x < FaceW; ++x) {
                const int sx = left + x;
                if (qAlpha(src[x]) < 128) {
                    // The leftmost pixel is the highest bit: sx 46 sets 0x02 in byte 5.
                    mrow[sx / 8] = char(quint8(mrow[sx / 8]) | (0x80 >> (sx % 8)));
                    continue; // colour stays 0
                }
                char *p = crow + sx * 4;
                p[0] = char(qBlue(src[x]));
                p[1] = char(qGreen(src[x]));
                p[2] = char(qRed(src[x]));
                // Alpha from 128 to 254 also becomes fully opaque.
                p[3] = char(0xFF);
            }
        }
    }

    TWriter w;
    w.bytes("IL", 2);
    w.u16(0x0101);
    w.u16(Count);
    w.u16(Capacity);
    w.u16(Grow);
    w.u16(FaceW);
    w.u16(FaceH);
    w.u32(0xFFFFFFFFu); // no background colour
    w.u16(0x10FF);      // bit 0: a mask bitmap follows
    for (int i = 0; i < 4; ++i)
        w.u16(0xFFFF); // no overlay images

    BmpHeaders(w, 54, 32, quint32(colour.size()));
    for (int row = SheetH - 1; row >= 0; --row)
        w.bytes(colour.constData() + qsizetype(row) * ColourStride, ColourStride);

    // 14 + 40 header bytes and two 4-byte palette entries make 62.
    BmpHeaders(w, 62, 1, quint32(mask.size()));
    w.u32(0x00000000); // entry 0: black, opaque
    w.u32(0x00FFFFFF); // entry 1: white, transparent
    for (int row = SheetH - 1; row >= 0; --row)
        w.bytes(mask.constData() + qsizetype(row) * MaskStride, MaskStride);

    w.zeros(22);
    return std::move(w.out());
}

QList<QImage> LoadFaceSources(const QString &dirName, QString *error)
{
    const QDir dir(dirName);
    QList<QImage> faces;
    faces.reserve(Count);
    for (int n = 0; n < Count; ++n) {
        const QString file = dir.filePath(u"%1.png"_s.arg(n, 3, 10, QLatin1Char('0')));
        QImage face(file);
        // Only readability is tested here; the size is left to PackFaceStream.
        if (face.isNull()) {
            *error = u"cannot read %1"_s.arg(file);
            return {};
        }
        faces.append(std::move(face));
    }
    return faces;
}
