#include "Convert.h"
#include "FaceImageList.h"
#include "FaceStreamWriter.h"
#include "Tables.h"

#include <QBuffer>
#include <QResource>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

constexpr int W = 46, H = 44;
constexpr qsizetype StreamSize = 2'608'486;
constexpr qsizetype MaskBmp = 2'526'034;

QList<QImage> Sources()
{
    QString error;
    const QList<QImage> faces = LoadFaceSources(QStringLiteral(ZRS_FACE_SOURCE_DIR), &error);
    if (faces.isEmpty())
        qFatal("%s", qPrintable(error));
    return faces;
}

QByteArray Stream()
{
    static const QByteArray stream = BuiltInFaceStream();
    return stream;
}

quint32 Field(const QByteArray &s, qsizetype at, int width)
{
    return width == 2 ? qFromLittleEndian<quint16>(s.constData() + at)
                      : qFromLittleEndian<quint32>(s.constData() + at);
}

void Put(QByteArray &s, qsizetype at, int width, quint32 value)
{
    if (width == 2)
        qToLittleEndian<quint16>(quint16(value), s.data() + at);
    else
        qToLittleEndian<quint32>(value, s.data() + at);
}

bool SameFace(const QImage &face, const QImage &source)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QRgb s = source.pixel(x, y), f = face.pixel(x, y);
            const QRgb want = qAlpha(s) < 128 ? 0u : (s | 0xFF000000u);
            if (f != want)
                return false;
        }
    return true;
}

// A picture whose every pixel differs, so a kept or a moved pixel shows.
QImage Pattern(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x + y) % 7 * 30));
    return img;
}

} // namespace

class TestFaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void streamFields_data();
    void streamFields();
    void streamPixels();
    void builtInIsTheSourcesPackedAndReadInPlace();
    void roundTrip();
    void facesAreDistinct();
    void copyFace_data();
    void copyFace();
    void copyFaceRefuses_data();
    void copyFaceRefuses();
    void truncatedHeaders();
    void damaged_data();
    void damaged();
    void facePng();
    void sourcesHaveOneBitMasks();
};

void TestFaces::streamFields_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("value");
    const auto row = [](const char *name, int offset, int width, quint32 value) {
        QTest::newRow(name) << offset << width << value;
    };
    row("magic", 0, 2, 0x4C49);
    row("version", 2, 2, 0x0101);
    row("count", 4, 2, 305);
    row("capacity", 6, 2, 309);
    row("grow", 8, 2, 4);
    row("width", 10, 2, 46);
    row("height", 12, 2, 44);
    row("background", 14, 4, 0xFFFFFFFF);
    row("flags", 18, 2, 0x10FF);
    for (int i = 0; i < 4; ++i)
        QTest::addRow("overlay %d", i) << 20 + 2 * i << 2 << quint32(0xFFFF);
    // Both BMPs: signature, size field, reserved, pixel offset, information header.
    for (const auto &[bmp, name, headers, bits, imageSize] :
         {std::tuple{28, "colour", 54, 32, 2'525'952},
          std::tuple{2'526'034, "mask", 62, 1, 82'368}}) {
        QTest::addRow("%s BM", name) << bmp << 2 << quint32(0x4D42);
        QTest::addRow("%s size field", name) << bmp + 2 << 4 << quint32(headers);
        QTest::addRow("%s reserved", name) << bmp + 6 << 4 << quint32(0);
        QTest::addRow("%s pixel offset", name) << bmp + 10 << 4 << quint32(headers);
        QTest::addRow("%s info size", name) << bmp + 14 << 4 << quint32(40);
        QTest::addRow("%s width", name) << bmp + 18 << 4 << quint32(184);
        QTest::addRow("%s height", name) << bmp + 22 << 4 << quint32(3432);
        QTest::addRow("%s planes", name) << bmp + 26 << 2 << quint32(1);
        QTest::addRow("%s bits", name) << bmp + 28 << 2 << quint32(bits);
        QTest::addRow("%s compression", name) << bmp + 30 << 4 << quint32(0);
        QTest::addRow("%s image size", name) << bmp + 34 << 4 << quint32(imageSize);
        for (int i = 0; i < 4; ++i) // resolutions, colours used, colours important
            QTest::addRow("%s field %d", name, 38 + 4 * i) << bmp + 38 + 4 * i << 4 << quint32(0);
    }
    row("mask colour 0", 2'526'088, 4, 0x00000000);
    row("mask colour 1", 2'526'092, 4, 0x00FFFFFF);
}

void TestFaces::streamFields()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(quint32, value);
    const QByteArray s = Stream();
    QCOMPARE(s.size(), StreamSize);
    QCOMPARE(Field(s, offset, width), value);
}

// What every pixel of the stored bitmaps must hold: colour 0 under a transparent mask bit, a
// fourth byte of 255 under an opaque one, zeros in the seven unused cells, zeros at the end.
void TestFaces::streamPixels()
{
    const QByteArray s = Stream();
    const char *colour = s.constData() + 82;
    const char *mask = s.constData() + 2'526'096;
    for (int stored = 0; stored < 3432; ++stored) {
        const int y = 3431 - stored;
        QCOMPARE(mask[stored * 24 + 23], '\0'); // row padding
        for (int x = 0; x < 184; ++x) {
            const int slot = (y / 44) * 4 + x / 46;
            const bool transparent = quint8(mask[stored * 24 + x / 8]) & (0x80 >> (x % 8));
            const quint32 px = qFromLittleEndian<quint32>(colour + stored * 736 + x * 4);
            if (slot >= 305) {
                QVERIFY2(!transparent && px == 0, qPrintable(u"unused cell %1"_s.arg(slot)));
            } else if (transparent) {
                QVERIFY2(px == 0, qPrintable(u"slot %1 at %2,%3"_s.arg(slot).arg(x).arg(y)));
            } else {
                QVERIFY2(px >> 24 == 0xFF,
                         qPrintable(u"slot %1 at %2,%3"_s.arg(slot).arg(x).arg(y)));
            }
        }
    }
    QCOMPARE(s.right(22), QByteArray(22, '\0'));
}

void TestFaces::builtInIsTheSourcesPackedAndReadInPlace()
{
    QString error;
    QCOMPARE(PackFaceStream(Sources(), &error), Stream());

    const QResource resource(u":/faces/faces.il"_s);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(TFaceImageList::builtIn().stream().constData(),
             reinterpret_cast<const char *>(resource.data()));
    QCOMPARE(TFaceImageList::builtIn().count(), KomaCount);
}

// Every slot, read back through the list, is its source picture pixel for pixel and mask bit for
// mask bit; the packer's placement and the reader's placement agree.
void TestFaces::roundTrip()
{
    const QList<QImage> sources = Sources();
    const TFaceImageList &faces = TFaceImageList::builtIn();
    for (int n = 0; n < 305; ++n)
        QVERIFY2(SameFace(faces.face(n), sources[n].convertToFormat(QImage::Format_ARGB32)),
                 qPrintable(u"slot %1"_s.arg(n)));
}

void TestFaces::facesAreDistinct()
{
    const TFaceImageList &faces = TFaceImageList::builtIn();
    QSet<QByteArray> seen;
    for (int n = 0; n < 305; ++n) {
        const QImage f = faces.face(n);
        const QByteArray bytes(reinterpret_cast<const char *>(f.constBits()), f.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(u"face %1 repeats an earlier face"_s.arg(n)));
        seen.insert(bytes);
    }
}

void TestFaces::copyFace_data()
{
    QTest::addColumn<QImage>("before");
    QTest::addColumn<int>("slot");
    QTest::newRow("empty picture, slot 0") << QImage() << 0;
    QTest::newRow("empty picture, slot 304") << QImage() << 304;
    QTest::newRow("46 x 44 keeps its pixels under the mask") << Pattern(46, 44) << 17;
    QTest::newRow("46 x 44 ARGB") << Pattern(46, 44, QImage::Format_ARGB32) << 35;
    QTest::newRow("larger is cut to 46 x 44") << Pattern(80, 60) << 97;
    QTest::newRow("smaller grows white") << Pattern(20, 10) << 217;
    QTest::newRow("right height, too narrow") << Pattern(30, 44) << 1;
    QTest::newRow("right width, too low") << Pattern(46, 12) << 2;
    QTest::newRow("wide and low") << Pattern(70, 5) << 3;
    QTest::newRow("palette picture")
        << Pattern(46, 44).convertToFormat(QImage::Format_Indexed8) << 4;
}

void TestFaces::copyFace()
{
    QFETCH(QImage, before);
    QFETCH(int, slot);
    const TFaceImageList &faces = TFaceImageList::builtIn();
    const QImage face = faces.face(slot);

    QImage target = before;
    QVERIFY(faces.CopyFace(slot, &target));
    QCOMPARE(target.size(), QSize(W, H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QRgb f = face.pixel(x, y);
            const bool kept = x < before.width() && y < before.height();
            const QRgb want = qAlpha(f) ? f : kept ? before.pixel(x, y) | 0xFF000000u : 0xFFFFFFFFu;
            QVERIFY2((target.pixel(x, y) | 0xFF000000u) == want,
                     qPrintable(u"pixel %1,%2"_s.arg(x).arg(y)));
        }
}

void TestFaces::copyFaceRefuses_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QImage>("before");
    QTest::newRow("-1") << -1 << Pattern(10, 10);
    QTest::newRow("305") << 305 << Pattern(10, 10);
    QTest::newRow("INT_MIN") << INT_MIN << QImage();
    QTest::newRow("INT_MAX") << INT_MAX << Pattern(46, 44);
}

void TestFaces::copyFaceRefuses()
{
    QFETCH(int, slot);
    QFETCH(QImage, before);
    const TFaceImageList &faces = TFaceImageList::builtIn();
    QImage target = before;
    QVERIFY(!faces.CopyFace(slot, &target));
    QCOMPARE(target, before);
    QVERIFY(faces.face(slot).isNull());
    QVERIFY(!faces.CopyFace(0, nullptr));
}

// A stream cut anywhere inside the header or the two BMP headers is refused, never read past.
void TestFaces::truncatedHeaders()
{
    const QByteArray s = Stream();
    QList<qsizetype> lengths;
    for (qsizetype n = 0; n <= 82; ++n)
        lengths << n;
    for (qsizetype n = MaskBmp; n <= MaskBmp + 62; ++n)
        lengths << n;
    for (qsizetype n : lengths) {
        try {
            TFaceImageList list(QByteArrayView(s.constData(), n));
            QFAIL(qPrintable(u"a stream of %1 bytes was accepted"_s.arg(n)));
        } catch (const EFaceSetError &e) {
            QVERIFY2(e.message().contains(u"ends inside"), qPrintable(e.message()));
        }
    }
}

void TestFaces::damaged_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("message");
    const QByteArray s = Stream();
    const auto with = [&](qsizetype at, int width, quint32 value) {
        QByteArray d = s;
        Put(d, at, width, value);
        return d;
    };
    QTest::newRow("magic") << with(0, 2, 0x4D42) << u"does not start with \"IL\""_s;
    QTest::newRow("version") << with(2, 2, 0x0600) << u"version is 0x600, expected 0x101"_s;
    QTest::newRow("count") << with(4, 2, 304) << u"image count is 304, expected 305"_s;
    QTest::newRow("capacity") << with(6, 2, 312) << u"capacity is 312, expected 309"_s;
    QTest::newRow("face width") << with(10, 2, 48) << u"image width is 48, expected 46"_s;
    QTest::newRow("flags without a mask")
        << with(18, 2, 0x10FE) << u"flags is 0x10FE, expected 0x10FF"_s;
    QTest::newRow("overlay") << with(24, 2, 3) << u"overlay image 3 is 3, expected -1"_s;
    QTest::newRow("colour signature") << with(28, 2, 0x4D43) << u"colour bitmap does not start"_s;
    QTest::newRow("colour size field")
        << with(30, 4, 2'526'006) << u"colour bitmap size field is 2526006, expected 54"_s;
    QTest::newRow("colour top-down")
        << with(50, 4, quint32(-3432)) << u"colour bitmap height is -3432, expected 3432"_s;
    QTest::newRow("colour bit depth")
        << with(56, 2, 24) << u"colour bitmap bit depth is 24, expected 32"_s;
    QTest::newRow("colour image size")
        << with(62, 4, 0) << u"colour bitmap image size is 0, expected 2525952"_s;
    QTest::newRow("mask bit depth")
        << with(MaskBmp + 28, 2, 8) << u"mask bitmap bit depth is 8, expected 1"_s;
    QTest::newRow("mask width") << with(MaskBmp + 18, 4, 183) << u"mask bitmap width is 183"_s;
    QTest::newRow("mask colour table")
        << with(2'526'092, 4, 0) << u"mask colour 1 is 0x0, expected 0xFFFFFF"_s;
    QTest::newRow("colour pixels cut short") << s.left(1'000'000) << u"ends inside the colour"_s;
    QTest::newRow("mask pixels cut short") << s.left(2'600'000) << u"ends inside the mask"_s;
    QTest::newRow("no closing bytes") << s.left(StreamSize - 22) << u"closing zero bytes"_s;
    QTest::newRow("closing bytes not zero")
        << with(StreamSize - 4, 4, 1) << u"closing bytes are not zero"_s;
    QTest::newRow("bytes after the end")
        << (s + QByteArray(3, '\0')) << u"3 bytes follow the end"_s;
}

void TestFaces::damaged()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, message);
    try {
        TFaceImageList list(stream);
        QFAIL("the damaged stream was accepted");
    } catch (const EFaceSetError &e) {
        QVERIFY2(e.message().startsWith(u"The face image set is damaged: "),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
    }
}

void TestFaces::facePng()
{
    for (int slot : {0, 35, 304}) {
        QImage png;
        QVERIFY(png.loadFromData(FacePng(slot), "PNG"));
        QVERIFY(png.hasAlphaChannel());
        QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), TFaceImageList::builtIn().face(slot));
    }
    QVERIFY_THROWS_EXCEPTION(EFaceSetError, FacePng(305));
    QVERIFY_THROWS_EXCEPTION(EFaceSetError, FacePng(-1));
}

// The sources are what the packer reads; a soft edge (alpha between 0 and 255) would be cut at
// half by the packer and no longer look like the drawing that was reviewed.
void TestFaces::sourcesHaveOneBitMasks()
{
    const QList<QImage> sources = Sources();
    for (int n = 0; n < sources.size(); ++n) {
        const QImage f = sources[n].convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(f.size(), QSize(W, H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int a = qAlpha(f.pixel(x, y));
                QVERIFY2(a == 0 || a == 255,
                         qPrintable(u"face %1 at %2,%3: alpha %4"_s.arg(n).arg(x).arg(y).arg(a)));
            }
    }
}

QTEST_GUILESS_MAIN(TestFaces)
#include "tst_faces.moc"
