// SPDX-License-Identifier: MIT
#include "Convert.h"
#include "Face.h"
#include "LooksTable.h"
#include "SeriesBlocks.h"
#include "Tables.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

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
                                  u"expression"_s,
                                  u"build"_s,
                                  u"fringe"_s,
                                  u"note"_s};

// A face's pixels, to compare two drawings.
QByteArray Pixels(const QImage &face)
{
    return QByteArray(reinterpret_cast<const char *>(face.constBits()), face.sizeInBytes());
}

class TestFaceTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seriesBlocksFollowTheKomaTable();
    void looksTableCoversEveryKoma();
    void sharedOutlines_data();
    void sharedOutlines();
    void looksTableRefuses_data();
    void looksTableRefuses();
    void everyWordDraws();
    void everyMarkShows();
    void giIsTheClothing_data();
    void giIsTheClothing();
};

// The series backdrops are given by koma number, so the blocks must be the koma table's series.
void TestFaceTool::seriesBlocksFollowTheKomaTable()
{
    for (int k = 0; k < KomaCount; ++k)
        QCOMPARE(FaceSeries::SeriesOf(k), TextIndexToInt(KomaTable[k][SeriesNo]));
}

// The faces are drawn from the looks table: it has a row for every koma, in order, under the
// koma's own name, and every word in it is one the face tool draws (the reader refuses others).
void TestFaceTool::looksTableCoversEveryKoma()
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
    // Characters are told apart by their heads, not by colour and accessories alone.
    QStringList shared;
    for (const QList<Looks::TLook> &same :
         Looks::SharedOutlines(Looks::ReadLooks(QStringLiteral(ZRS_LOOKS_TABLE))))
        shared << u"%1 and %2"_s.arg(same[0].name, same[1].name);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u"; "_s)));
}

// Which heads count as sharing an outline: hair style, headwear, build and fringe all alike, in
// two koma, on a person with hair.
void TestFaceTool::sharedOutlines_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("shared");
    const auto row = [](const char *name, const QString &cells, bool shared) {
        QTest::newRow(name) << cells << shared;
    };
    row("the same head, another colour", u"1\t#e0c040\tspiky\tnone\t-\tnormal\tnatural"_s, true);
    row("another fringe", u"1\t#1c1c1c\tspiky\tnone\t-\tnormal\tahoge"_s, false);
    row("another build", u"1\t#1c1c1c\tspiky\tnone\t-\tbig\tnatural"_s, false);
    row("a headband", u"1\t#1c1c1c\tspiky\theadband\t#ffffff\tnormal\tnatural"_s, false);
    row("another style", u"1\t#1c1c1c\tmessy\tnone\t-\tnormal\tnatural"_s, false);
    row("the second head of the same koma", u"0\t#e0c040\tspiky\tnone\t-\tnormal\tnatural"_s,
        false);
}

void TestFaceTool::sharedOutlines()
{
    QFETCH(QString, second);
    QFETCH(bool, shared);
    // no, hair, hair_style, headwear, headwear_colour, build and fringe of the second row.
    const QStringList c = second.split(u'\t');
    const auto line = [](const QString &no, const QString &head, const QString &hair,
                         const QString &style, const QString &hat, const QString &hatColour,
                         const QString &build, const QString &fringe) {
        return u"%1\t세나\t%2\thuman\t#f6d6b6\t%3\t%4\tnormal\t#202020\tnormal\tnone\t%5\t%6\t"
               u"none\tnone\tnone\t-\tcalm\t%7\t%8\t-\n"_s.arg(no, head, hair, style, hat,
                                                               hatColour, build, fringe);
    };
    const QString text =
        LooksColumns.join(u'\t') + u'\n' +
        line(u"0"_s, u"1"_s, u"#1c1c1c"_s, u"spiky"_s, u"none"_s, u"-"_s, u"normal"_s,
             u"natural"_s) +
        line(c[0], c[0] == u"0" ? u"2"_s : u"1"_s, c[1], c[2], c[3], c[4], c[5], c[6]);
    QCOMPARE(Looks::SharedOutlines(Looks::ParseLooks(text.toUtf8(), u"rows"_s)).size(),
             shared ? 1 : 0);
}

void TestFaceTool::looksTableRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray header = LooksColumns.join(u'\t').toUtf8() + '\n';
    // A good row, and the same row with one cell replaced.
    const QStringList good = {
        u"0"_s,       u"세나"_s,    u"1"_s,       u"human"_s,   u"#f6d6b6"_s,
        u"#4a2c1a"_s, u"messy"_s,   u"big"_s,     u"#6a3e1e"_s, u"worried"_s,
        u"none"_s,    u"cap"_s,     u"#ffffff"_s, u"none"_s,    u"blush+scar_x"_s,
        u"ball"_s,    u"#8a4a20"_s, u"worried"_s, u"normal"_s,  u"natural"_s,
        u"note"_s};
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
    add("unknown expression", header + row(17, u"smug"_s), u"unknown expression word \"smug\""_s);
    add("unknown build", header + row(18, u"giant"_s), u"unknown build word \"giant\""_s);
    add("unknown fringe", header + row(19, u"mullet"_s), u"unknown fringe word \"mullet\""_s);
    add("bad colour", header + row(4, u"pink"_s), u"skin is \"pink\", expected #rrggbb or -"_s);
    add("hair style without a colour", header + row(5, u"-"_s),
        u"hair is -, but hair_style is \"messy\""_s);
    add("headwear without a colour", header + row(12, u"-"_s), u"headwear_colour is -"_s);
    add("head 3", header + row(2, u"3"_s), u"head is 3, expected 1 or 2"_s);
    add("a column short", header + row(-1, {}).replace("\tnote", ""), u"20 columns, expected 21"_s);
    add("no header", row(-1, {}), u"the header is not"_s);
    add("rows out of order", header + row(0, u"5"_s) + row(0, u"4"_s),
        u"koma 4 head 1 follows koma 5 head 1"_s);
    add("head 2 under another name",
        header + row(-1, {}) + row(2, u"2"_s).replace("세나", "히루마"),
        u"head 2 is named \"히루마\", head 1 \"세나\""_s);
}

void TestFaceTool::looksTableRefuses()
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
void TestFaceTool::everyWordDraws()
{
    const QStringList plain = {
        u"0"_s,      u"세나"_s,    u"1"_s,       u"human"_s, u"#f6d6b6"_s, u"#4a2c1a"_s, u"short"_s,
        u"normal"_s, u"#3a70d0"_s, u"normal"_s,  u"none"_s,  u"none"_s,    u"#e04040"_s, u"none"_s,
        u"none"_s,   u"none"_s,    u"#40a040"_s, u"calm"_s,  u"normal"_s,  u"natural"_s, u"-"_s};
    const auto vocabulary = Looks::Vocabulary();
    QCOMPARE(vocabulary.size(), 12);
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
            const QByteArray pixels = Pixels(DrawKomaFace(0, Looks::ParseLooks(text, u"row"_s)));
            QVERIFY2(!seen.contains(pixels),
                     qPrintable(u"%1 \"%2\" draws like \"%3\""_s.arg(column, word, seen[pixels])));
            seen.insert(pixels, word);
        }
        QVERIFY(seen.size() > 1);
    }
}

// A mark a koma is given shows on its face: drawn without it, the face is not the same. (A
// forehead mark placed under the koma's fringe, say, is drawn and then covered.)
void TestFaceTool::everyMarkShows()
{
    const QList<QList<Looks::TLook>> koma =
        Looks::HeadsByKoma(Looks::ReadLooks(QStringLiteral(ZRS_LOOKS_TABLE)), KomaCount);
    QStringList hidden;
    for (int k = 0; k < KomaCount; ++k) {
        const QByteArray drawn = Pixels(DrawKomaFace(k, koma[k]));
        for (qsizetype h = 0; h < koma[k].size(); ++h)
            for (unsigned bit = 1; bit != 0; bit <<= 1) {
                if (!(koma[k][h].marks & bit))
                    continue;
                QList<Looks::TLook> without = koma[k];
                without[h].marks &= ~bit;
                if (Pixels(DrawKomaFace(k, without)) == drawn)
                    hidden << u"%1 %2 (mark bit %3)"_s.arg(k).arg(koma[k][h].name).arg(bit);
            }
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u"; "_s)));
}

// A gi is what the koma wears, so its colour replaces the series' clothing colour on the
// shoulders; any other item leaves the clothing as the series has it.
void TestFaceTool::giIsTheClothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("worn");
    QTest::newRow("orange gi") << u"gi"_s << u"#f07a1e"_s << true;
    QTest::newRow("blue gi") << u"gi"_s << u"#2a50c0"_s << true;
    QTest::newRow("scarf") << u"scarf"_s << u"#f07a1e"_s << false;
    QTest::newRow("cape") << u"cape"_s << u"#2a50c0"_s << false;
}

void TestFaceTool::giIsTheClothing()
{
    QFETCH(QString, item);
    QFETCH(QString, colour);
    QFETCH(bool, worn);
    const QString text =
        u"no\tname\thead\tkind\tskin\thair\thair_style\teyes\teye_colour\tbrows\t"
        u"facial_hair\theadwear\theadwear_colour\teyewear\tmarks\titem\t"
        u"item_colour\texpression\tbuild\tfringe\tnote\n"
        u"0\t세나\t1\thuman\t#f6d6b6\t#4a2c1a\tshort\tnormal\t#3a70d0\tnormal\t"
        u"none\tnone\t-\tnone\tnone\t%1\t%2\tcalm\tnormal\tnatural\t-\n"_s.arg(item, colour);
    const QImage face = DrawKomaFace(0, Looks::ParseLooks(text.toUtf8(), u"row"_s));
    // The left shoulder, clear of the neck, the lapels and the backdrop's edge.
    int inColour = 0;
    for (int y = 36; y < 39; ++y)
        for (int x = 14; x < 19; ++x)
            inColour += QColor(face.pixel(x, y)) == QColor(colour);
    QCOMPARE(inColour > 7, worn);
}

QTEST_GUILESS_MAIN(TestFaceTool)
#include "tst_facetool.moc"
