#include "Convert.h"
#include "Face.h"
#include "FaceImageList.h"
#include "FaceStreamWriter.h"
#include "LooksTable.h"
#include "SeriesBlocks.h"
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
    void facesAreDistinctAndFollowTheSeries();
    void copyFace_data();
    void copyFace();
    void copyFaceRefuses_data();
    void copyFaceRefuses();
    void truncatedHeaders();
    void damaged_data();
    void damaged();
    void facePng();
    void sourcesHaveOneBitMasks();
    void looksTableCoversEveryKoma();
    void looksTableRefuses_data();
    void looksTableRefuses();
    void everyWordDraws();
    void giIsTheClothing_data();
    void giIsTheClothing();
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

void TestFaces::facesAreDistinctAndFollowTheSeries()
{
    const TFaceImageList &faces = TFaceImageList::builtIn();
    QSet<QByteArray> seen;
    for (int n = 0; n < 305; ++n) {
        const QImage f = faces.face(n);
        const QByteArray bytes(reinterpret_cast<const char *>(f.constBits()), f.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(u"face %1 repeats an earlier face"_s.arg(n)));
        seen.insert(bytes);
    }
    // The looks were drawn for these series blocks.
    for (int k = 0; k < KomaCount; ++k)
        QCOMPARE(FaceSeries::SeriesOf(k), TextIndexToInt(KomaTable[k][SeriesNo]));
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

// The faces are drawn from the looks table: it has a row for every koma, in order, under the
// koma's own name, and every word in it is one the face tool draws (the reader refuses others).
void TestFaces::looksTableCoversEveryKoma()
{
    QList<QList<Looks::TLook>> koma;
    try {
        koma = Looks::HeadsByKoma(Looks::ReadLooks(QStringLiteral(ZRS_LOOKS_TABLE)), KomaCount);
    } catch (const Looks::ELooksError &e) {
        QFAIL(qPrintable(e.message()));
    }
    int pairs = 0;
    for (int k = 0; k < KomaCount; ++k) {
        QVERIFY2(koma[k].size() <= 2,
                 qPrintable(u"koma %1 has %2 rows"_s.arg(k).arg(koma[k].size())));
        pairs += koma[k].size() == 2;
        for (const Looks::TLook &head : koma[k])
            QVERIFY2(
                head.name == KomaTable[k][Name],
                qPrintable(u"line %1: koma %2 is named \"%3\" in the table, \"%4\" in KomaTable"_s
                               .arg(head.line)
                               .arg(k)
                               .arg(head.name, KomaTable[k][Name])));
    }
    // The koma of two characters (a slash in the name) show both.
    for (int k = 0; k < KomaCount; ++k)
        if (KomaTable[k][Name].contains(u'/'))
            QVERIFY2(koma[k].size() == 2, qPrintable(u"koma %1 shows one head"_s.arg(k)));
    QVERIFY(pairs > 0);
}

// The looks table's columns as the file is written, stated here on their own so that a change to
// the reader's idea of them shows up as a failing test.
const QStringList LooksColumns = {u"no"_s,
                                  u"name"_s,
                                  u"head"_s,
                                  u"kind"_s,
                                  u"skin"_s,
                                  u"hair"_s,
                                  u"hair_style"_s,
                                  u"eyes"_s,
                                  u"eye_colour"_s,
                                  u"brows"_s,
                                  u"facial_hair"_s,
                                  u"headwear"_s,
                                  u"headwear_colour"_s,
                                  u"eyewear"_s,
                                  u"marks"_s,
                                  u"item"_s,
                                  u"item_colour"_s,
                                  u"note"_s};

void TestFaces::looksTableRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray header = LooksColumns.join(u'\t').toUtf8() + '\n';
    // A good row, and the same row with one cell replaced.
    const QStringList good = {
        u"0"_s,       u"세나"_s,    u"1"_s,       u"human"_s,   u"#f6d6b6"_s,
        u"#4a2c1a"_s, u"messy"_s,   u"big"_s,     u"#6a3e1e"_s, u"worried"_s,
        u"none"_s,    u"cap"_s,     u"#ffffff"_s, u"none"_s,    u"blush+scar_x"_s,
        u"ball"_s,    u"#8a4a20"_s, u"note"_s};
    const auto row = [&](int column, const QString &cell) {
        QStringList r = good;
        if (column >= 0)
            r[column] = cell;
        return QByteArray(r.join(u'\t').toUtf8() + '\n');
    };
    const auto add = [&](const char *name, const QByteArray &text, const QString &message) {
        QTest::newRow(name) << text << message;
    };
    add("unknown hair style", header + row(6, u"quiff"_s),
        u"looks.tsv:3 (koma 0 세나): unknown hair_style word \"quiff\""_s);
    add("unknown animal", header + row(3, u"animal:unicorn"_s), u"unknown kind word \"unicorn\""_s);
    add("unknown kind", header + row(3, u"dragon"_s), u"unknown kind word \"dragon\""_s);
    add("one unknown mark among known ones", header + row(14, u"blush+glitter"_s),
        u"unknown marks word \"glitter\""_s);
    add("bad colour", header + row(4, u"pink"_s), u"skin is \"pink\", expected #rrggbb or -"_s);
    add("hair style without a colour", header + row(5, u"-"_s),
        u"hair is -, but hair_style is \"messy\""_s);
    add("headwear without a colour", header + row(12, u"-"_s), u"headwear_colour is -"_s);
    add("head 3", header + row(2, u"3"_s), u"head is 3, expected 1 or 2"_s);
    add("a column short", header + row(-1, {}).replace("\tnote", ""), u"17 columns, expected 18"_s);
    add("no header", row(-1, {}), u"the header is not"_s);
    add("rows out of order", header + row(0, u"5"_s) + row(0, u"4"_s),
        u"koma 4 head 1 follows koma 5 head 1"_s);
    add("head 2 under another name",
        header + row(-1, {}) + row(2, u"2"_s).replace("세나", "히루마"),
        u"head 2 is named \"히루마\", head 1 \"세나\""_s);
}

void TestFaces::looksTableRefuses()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    try {
        Looks::ParseLooks("# a comment\n" + text, u"looks.tsv"_s);
        QFAIL("the table was accepted");
    } catch (const Looks::ELooksError &e) {
        QVERIFY2(e.message().startsWith(u"looks.tsv:"), qPrintable(e.message()));
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
    }
}

// Every word the table may use has a drawing of its own: put into an otherwise plain row, each
// word of a column draws a face that no other word of that column draws. (A word that is read
// but drawn nowhere, or drawn under something that always hides it, shows up here.)
void TestFaces::everyWordDraws()
{
    const QStringList plain = {u"0"_s,       u"세나"_s,    u"1"_s,       u"human"_s,   u"#f6d6b6"_s,
                               u"#4a2c1a"_s, u"short"_s,   u"normal"_s,  u"#3a70d0"_s, u"normal"_s,
                               u"none"_s,    u"none"_s,    u"#e04040"_s, u"none"_s,    u"none"_s,
                               u"none"_s,    u"#40a040"_s, u"-"_s};
    const auto vocabulary = Looks::Vocabulary();
    QCOMPARE(vocabulary.size(), 9);
    for (const auto &[column, words] : vocabulary) {
        const int c = int(LooksColumns.indexOf(column));
        QVERIFY(c > 0);
        QHash<QByteArray, QString> seen;
        for (const QString &word : words) {
            QStringList row = plain;
            row[c] = word;
            // Kinds and marks are compared bare-headed: a robot with hair is drawn as the person
            // it passes for, and a fringe covers the forehead marks.
            if (column == u"kind" || column == u"marks")
                row[6] = u"none"_s;
            const QByteArray text = (LooksColumns.join(u'\t') + u'\n' + row.join(u'\t')).toUtf8();
            const QImage face = DrawKomaFace(0, Looks::ParseLooks(text, u"row"_s));
            const QByteArray pixels(reinterpret_cast<const char *>(face.constBits()),
                                    face.sizeInBytes());
            QVERIFY2(!seen.contains(pixels),
                     qPrintable(u"%1 \"%2\" draws like \"%3\""_s.arg(column, word, seen[pixels])));
            seen.insert(pixels, word);
        }
        QVERIFY(seen.size() > 1);
    }
}

// A gi is what the koma wears, so its colour replaces the series' clothing colour on the
// shoulders; any other item leaves the clothing as the series has it.
void TestFaces::giIsTheClothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("worn");
    QTest::newRow("orange gi") << u"gi"_s << u"#f07a1e"_s << true;
    QTest::newRow("blue gi") << u"gi"_s << u"#2a50c0"_s << true;
    QTest::newRow("scarf") << u"scarf"_s << u"#f07a1e"_s << false;
    QTest::newRow("cape") << u"cape"_s << u"#2a50c0"_s << false;
}

void TestFaces::giIsTheClothing()
{
    QFETCH(QString, item);
    QFETCH(QString, colour);
    QFETCH(bool, worn);
    const QString text = u"no\tname\thead\tkind\tskin\thair\thair_style\teyes\teye_colour\tbrows\t"
                         u"facial_hair\theadwear\theadwear_colour\teyewear\tmarks\titem\t"
                         u"item_colour\tnote\n"
                         u"0\t세나\t1\thuman\t#f6d6b6\t#4a2c1a\tshort\tnormal\t#3a70d0\tnormal\t"
                         u"none\tnone\t-\tnone\tnone\t%1\t%2\t-\n"_s.arg(item, colour);
    const QImage face = DrawKomaFace(0, Looks::ParseLooks(text.toUtf8(), u"row"_s));
    // The left shoulder, clear of the neck, the lapels and the backdrop's edge.
    int inColour = 0;
    for (int y = 36; y < 39; ++y)
        for (int x = 14; x < 19; ++x)
            inColour += QColor(face.pixel(x, y)) == QColor(colour);
    QCOMPARE(inColour > 7, worn);
}

QTEST_GUILESS_MAIN(TestFaces)
#include "tst_faces.moc"
