// SPDX-License-Identifier: MIT
#include "Convert.h"
#include "Errors.h"
#include "Tables.h"
#include "TalkCell.h"

#include <QSet>
#include <QTest>

#include <iconv.h>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What the talk tables must hold, row by row: the battle koma, the Sizes cell and, per column
// Size4 to Size8, the partners in entry order behind a letter; cells of one row with the same
// letter have the same whole text, and different letters different texts. nullptr: empty cell.
struct ExpectedTalk
{
    int battleKoma;
    const char *sizes;
    std::array<const char *, 5> cells;
};

constexpr const char *E = nullptr;

// clang-format off
constexpr std::array<ExpectedTalk, TalkCount> Expected = {{
    {28, "ALL", {"a 31 30 56", E, E, E, E}},
    {43, "ALL", {"a 44 45 66", E, E, E, E}},
    {44, "ALL", {"a 43 45 171", E, E, E, E}},
    {56, "ALL", {"a 57 64 65", E, E, E, E}},
    {66, "ALL", {"a 68 69 67", E, E, E, E}},
    {84, "ALL", {"a 86 85 93", E, E, E, E}},
    {85, "ALL", {"a 84 87 86", E, E, E, E}},
    {98, "4,5,6", {"a 99 103 113", "a 99 103 113", "b 99 100 104", E, E}},
    {99, "ALL", {"a 98 103 94", E, E, E, E}},
    {110, "ALL", {"a 114 116 277", E, E, E, E}},
    {111, "ALL", {"a 115 112 134", E, E, E, E}},
    {127, "4,5,6,7,8", {"a 128 130 129", "a 128 130 129", "a 128 130 129", "a 128 130 129", "b 132 133 66"}},
    {146, "ALL", {"a 149 147 154", E, E, E, E}},
    {147, "ALL", {"a 149 146 152", E, E, E, E}},
    {160, "ALL", {"a 170 164 166", E, E, E, E}},
    {161, "4,5,6,7,8", {"a 111 1 246", "a 111 1 246", "a 111 1 246", "a 111 1 246", "b 210 175 295"}},
    {170, "4,5,6,7,8", {"a 172 179 160", "a 172 179 160", "b 172 177 171", "b 172 177 171", "c 179 182 173"}},
    {171, "4,5,6", {"a 175 170 247", "b 178 180 174", "b 178 180 174", E, E}},
    {172, "4,5", {"a 177 170 299", "b 174 170 299", E, E, E}},
    {173, "4,5", {"a 170 171 246", "b 174 171 246", E, E, E}},
    {174, "ALL", {"a 172 63 162", E, E, E, E}},
    {175, "ALL", {"a 111 191 184", E, E, E, E}},
    {176, "ALL", {"a 258 43 182", E, E, E, E}},
    {183, "4,5,6,7,8", {"a 188 187 185", "a 188 187 185", "a 188 187 185", "b 190 186 185", "b 190 186 185"}},
    {184, "ALL", {"a 191 183 47", E, E, E, E}},
    {185, "ALL", {"a 183 189 186", E, E, E, E}},
    {186, "ALL", {"a 183 185 215", E, E, E, E}},
    {192, "ALL", {"a 302 183 194", E, E, E, E}},
    {195, "ALL", {"a 196 197 198", E, E, E, E}},
    {196, "ALL", {"a 195 197 299", E, E, E, E}},
    {202, "ALL", {"a 205 204 203", E, E, E, E}},
    {209, "ALL", {"a 212 210 112", E, E, E, E}},
    {213, "ALL", {"a 214 215 259", E, E, E, E}},
    {214, "ALL", {"a 213 215 225", E, E, E, E}},
    {218, "4,5,6,7,8", {"a 223 222 224", "a 223 222 224", "a 223 222 224", "b 225 219 220", "b 225 219 220"}},
    {220, "ALL", {"a 218 227 219", E, E, E, E}},
    {221, "ALL", {"a 129 155 136", E, E, E, E}},
    {235, "ALL", {"a 236 238 60", E, E, E, E}},
    {239, "ALL", {"a 242 241 243", E, E, E, E}},
    {240, "ALL", {"a 241 243 263", E, E, E, E}},
    {246, "4,5,6,7", {"a 250 256 272", "a 250 256 272", "a 250 256 272", "b 254 251 272", E}},
    {247, "4,5,6,7", {"a 248 246 249", "a 248 246 249", "a 248 246 249", "b 257 252 171", E}},
    {258, "ALL", {"a 265 155 261", E, E, E, E}},
    {265, "ALL", {"a 258 266 271", E, E, E, E}},
    {272, "ALL", {"a 273 246 276", E, E, E, E}},
    {277, "ALL", {"a 280 281 258", E, E, E, E}},
    {278, "ALL", {"a 279 280 130", E, E, E, E}},
    {279, "ALL", {"a 278 277 186", E, E, E, E}},
    {283, "ALL", {"a 288 287 289", E, E, E, E}},
    {295, "4,5,6,7,8", {"a 301 303 81", "a 301 303 81", "a 301 303 81", "b 301 299 81", "b 301 299 81"}},
    {296, "ALL", {"a 298 283 93", E, E, E, E}},
    {297, "4,5,6", {"a 298 99 66", "a 298 99 66", "b 298 301 66", E, E}},
    {298, "ALL", {"a 296 297 32", E, E, E, E}},
    {299, "ALL", {"a 298 295 278", E, E, E, E}},
    {300, "ALL", {"a 304 302 113", E, E, E, E}},
    {219, "ALL", {"a 227 220 226", E, E, E, E}},
}};
// clang-format on

// One entry of a filled cell of the built-in table.
struct Entry
{
    int talkNo;
    int size;
    int komaNo;
    QString line;
};

QString where(int talkNo, int size)
{
    return u"talk %1 Size%2"_s.arg(talkNo).arg(size);
}

// Every entry of every filled cell, read with the plain splits so that nothing is skipped.
QList<Entry> allEntries()
{
    QList<Entry> entries;
    for (int t = 0; t < TalkCount; ++t) {
        for (int s = TalkMinSize; s <= TalkMaxSize; ++s) {
            const QStringView cell = TalkCell(t, s);
            if (cell.isEmpty())
                continue;
            TStringArray pieces;
            SplitText(cell, u'^', pieces);
            for (const QString &piece : std::as_const(pieces)) {
                TStringArray parts;
                SplitText(piece, u'|', parts);
                entries.append({t, s, TextIndexToInt(parts.value(0)), parts.value(1)});
            }
        }
    }
    return entries;
}

// Columns as the table is shown: ASCII one, every other character two (a double-byte
// character of code page 949).
int columns(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += c < 0x80 ? 1 : 2;
    return width;
}

int ideographCount(const QString &text)
{
    int count = 0;
    for (const char32_t c : text.toUcs4()) {
        if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
            (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000)
            ++count;
    }
    return count;
}

std::optional<QByteArray> convert(const QByteArray &input, const char *to, const char *from)
{
    const iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray in = input;
    QByteArray out(in.size() * 4 + 16, '\0');
    char *inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char *outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == size_t(-1) || inLeft != 0)
        return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

// The stored bytes are code page 949: the text must encode to it and decode back to itself.
bool roundTripsThroughCp949(const QString &text)
{
    const std::optional<QByteArray> cp949 = convert(text.toUtf8(), "CP949", "UTF-8");
    if (!cp949)
        return false;
    const std::optional<QByteArray> back = convert(*cp949, "UTF-8", "CP949");
    return back && QString::fromUtf8(*back) == text;
}

using Slots = QList<std::pair<int, QString>>;

} // namespace

Q_DECLARE_METATYPE(Slots)

class TestTalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizesAndFilledCells();
    void cellsSplitIntoThreeEntriesOfTwoParts();
    void partnersInOrderAndSharedCells();
    void partnersAreRealKomaOtherThanTheBattleKoma();
    void onlyTheTwoSilentCellsHaveEmptyLines();
    void lineRules();
    void everyLineIsCodePage949();

    void addressing_data();
    void addressing();
    void readCell_data();
    void readCell();
    void errorStopsTheCellAfterEarlierSlots();
};

void TestTalk::sizesAndFilledCells()
{
    int filled = 0;
    for (int t = 0; t < TalkCount; ++t) {
        const QString sizes = QString::fromLatin1(Expected[t].sizes);
        QCOMPARE(TalkSizeTable[t][Sizes], sizes);

        // "ALL" stands for the Size4 column alone.
        QSet<int> listed;
        if (sizes == u"ALL"_s) {
            listed.insert(4);
        } else {
            for (const QString &size : sizes.split(u','))
                listed.insert(size.toInt());
        }
        for (int s = TalkMinSize; s <= TalkMaxSize; ++s) {
            const bool isFilled = !TalkLineTable[t][Size4 + s - TalkMinSize].isEmpty();
            QVERIFY2(isFilled == listed.contains(s), qPrintable(where(t, s)));
            filled += isFilled;
        }
    }
    QCOMPARE(filled, 94);
}

void TestTalk::cellsSplitIntoThreeEntriesOfTwoParts()
{
    for (int t = 0; t < TalkCount; ++t) {
        for (int s = TalkMinSize; s <= TalkMaxSize; ++s) {
            const QStringView cell = TalkCell(t, s);
            if (cell.isEmpty())
                continue;
            TStringArray entries;
            QVERIFY2(SplitTalkCell(cell, entries), qPrintable(where(t, s)));
            for (const QString &entry : std::as_const(entries)) {
                TStringArray parts;
                QVERIFY2(SplitText(entry, u'|', parts) == 2, qPrintable(where(t, s) + entry));
                // Digits only, without sign or leading zero.
                QVERIFY2(QString::number(StrictToInt(parts[0])) == parts[0],
                         qPrintable(where(t, s) + entry));
            }
        }
    }
}

void TestTalk::partnersInOrderAndSharedCells()
{
    for (int t = 0; t < TalkCount; ++t) {
        QHash<QChar, QStringView> byLetter;
        for (int s = TalkMinSize; s <= TalkMaxSize; ++s) {
            const char *expected = Expected[t].cells[s - TalkMinSize];
            const QStringView cell = TalkCell(t, s);
            if (!expected) {
                QVERIFY2(cell.isEmpty(), qPrintable(where(t, s)));
                continue;
            }
            const QStringList words = QString::fromLatin1(expected).split(u' ');
            QList<int> partners;
            ReadTalkCell(cell, [&](int, const TalkEntry &entry) { partners.append(entry.komaNo); });
            QList<int> wanted;
            for (qsizetype i = 1; i < words.size(); ++i)
                wanted.append(words[i].toInt());
            QVERIFY2(partners == wanted, qPrintable(where(t, s)));

            const QChar letter = words[0][0];
            for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
                QVERIFY2((it.key() == letter) == (it.value() == cell), qPrintable(where(t, s)));
            byLetter.insert(letter, cell);
        }
    }
}

void TestTalk::partnersAreRealKomaOtherThanTheBattleKoma()
{
    // The battle koma of each talk number is the koma whose TalkNo names it.
    std::array<int, TalkCount> battleKoma;
    battleKoma.fill(-1);
    for (int k = 0; k < KomaCount; ++k) {
        const int t = TextIndexToInt(KomaTable[k][TalkNo]);
        if (t >= 0 && t < TalkCount)
            battleKoma[t] = k;
    }
    for (int t = 0; t < TalkCount; ++t)
        QCOMPARE(battleKoma[t], Expected[t].battleKoma);

    const QList<Entry> entries = allEntries();
    QCOMPARE(entries.size(), 282);
    QSet<int> partners;
    for (const Entry &e : entries) {
        const QString at = where(e.talkNo, e.size) + u" koma "_s + QString::number(e.komaNo);
        QVERIFY2(e.komaNo >= 1 && e.komaNo < KomaCount, qPrintable(at));
        QVERIFY2(e.komaNo != battleKoma[e.talkNo], qPrintable(at));
        const int series = TextIndexToInt(KomaTable[e.komaNo][SeriesNo]);
        QVERIFY2(series >= 0 && series < SeriesCount, qPrintable(at));
        partners.insert(e.komaNo);
    }
    QCOMPARE(partners.size(), 138);
}

void TestTalk::onlyTheTwoSilentCellsHaveEmptyLines()
{
    QCOMPARE(TalkCell(16, 8), u"179|^182|^173|"_s);
    QCOMPARE(TalkCell(55, 4), u"227|^220|^226|"_s);
    for (const Entry &e : allEntries()) {
        const bool silentCell = (e.talkNo == 16 && e.size == 8) || (e.talkNo == 55);
        QVERIFY2(e.line.isEmpty() == silentCell, qPrintable(where(e.talkNo, e.size)));
    }
}

void TestTalk::lineRules()
{
    int longest = 0;
    int hearts = 0;
    QList<QString> withIdeographs;
    for (const Entry &e : allEntries()) {
        const QString at = where(e.talkNo, e.size) + u": "_s + e.line;
        QVERIFY2(!e.line.contains(u'^') && !e.line.contains(u'|'), qPrintable(at));
        QVERIFY2(!e.line.contains(u'\n') && !e.line.contains(u'\r'), qPrintable(at));
        if (!e.line.isEmpty()) {
            QVERIFY2(e.line.front().unicode() > 32 && !e.line.front().isSpace(), qPrintable(at));
            QVERIFY2(e.line.back().unicode() > 32 && !e.line.back().isSpace(), qPrintable(at));
        }
        longest = std::max(longest, columns(e.line));
        hearts += e.line.contains(u'♡');
        if (const int n = ideographCount(e.line)) {
            withIdeographs.append(at);
            QCOMPARE(n, 5);
            QCOMPARE(e.talkNo, 7);
            QCOMPARE(e.size, 6);
        }
    }
    QCOMPARE(longest, 85);
    QCOMPARE(hearts, 4);
    QCOMPARE(withIdeographs.size(), 1);
}

void TestTalk::everyLineIsCodePage949()
{
    // The check itself must be able to fail: a character outside code page 949 does not pass.
    QVERIFY(roundTripsThroughCp949(u"손오공 ♡ 心身一體"_s));
    QVERIFY(!roundTripsThroughCp949(u"\U0001F600"_s));
    for (const Entry &e : allEntries())
        QVERIFY2(roundTripsThroughCp949(e.line),
                 qPrintable(where(e.talkNo, e.size) + u": "_s + e.line));
}

void TestTalk::addressing_data()
{
    // A size list or talk cell looked up by talk number and size; what the size list of a talk
    // number splits into is shown joined by " ".
    QTest::addColumn<int>("talkNo");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("sizeList");
    QTest::addColumn<QString>("cell");

    QTest::newRow("ALL row, ALL") << 55 << TalkSizeAll << u"ALL"_s << u"227|^220|^226|"_s;
    QTest::newRow("ALL row, 4") << 55 << 4 << u"ALL"_s << u"227|^220|^226|"_s;
    QTest::newRow("ALL row, 5") << 55 << 5 << u"ALL"_s << QString();
    QTest::newRow("size list, 8") << 16 << 8 << u"4 5 6 7 8"_s << u"179|^182|^173|"_s;
    QTest::newRow("two sizes") << 18 << 6 << u"4 5"_s << QString();
    QTest::newRow("size 3") << 16 << 3 << u"4 5 6 7 8"_s << QString();
    QTest::newRow("size 9") << 16 << 9 << u"4 5 6 7 8"_s << QString();
    QTest::newRow("negative size") << 16 << -4 << u"4 5 6 7 8"_s << QString();
    // Outside the table: an empty Sizes cell, one empty piece, and no talk cell.
    QTest::newRow("talk -1") << -1 << 4 << QString() << QString();
    QTest::newRow("talk 56") << 56 << 4 << QString() << QString();
    QTest::newRow("talk huge") << 1 << 0x7FFFFFFF << u"ALL"_s << QString();
}

void TestTalk::addressing()
{
    QFETCH(int, talkNo);
    QFETCH(int, size);
    QFETCH(QString, sizeList);
    QFETCH(QString, cell);

    TStringArray sizes{u"stale"_s, u"pieces"_s, u"left"_s};
    const int count = TalkSizeList(talkNo, sizes);
    QCOMPARE(count, sizes.size());
    QCOMPARE(sizes.join(u' '), sizeList);
    QCOMPARE(TalkCell(talkNo, size), cell);
}

void TestTalk::readCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Slots>("filled");

    QTest::newRow("empty cell") << QString() << false << Slots{};
    QTest::newRow("two entries") << u"1|하나^2|둘"_s << false << Slots{};
    QTest::newRow("four entries") << u"1|a^2|b^3|c^4|d"_s << false << Slots{};
    QTest::newRow("three entries")
        << u"12|하나^7|둘^304|셋"_s << true << Slots{{12, u"하나"_s}, {7, u"둘"_s}, {304, u"셋"_s}};
    QTest::newRow("empty lines") << u"179|^182|^173|"_s << true
                                 << Slots{{179, {}}, {182, {}}, {173, {}}};
    // A skipped entry does not use up its slot: the next valid entry takes it.
    QTest::newRow("entry without bar")
        << u"1|a^2 b^3|c"_s << true << Slots{{1, u"a"_s}, {3, u"c"_s}};
    QTest::newRow("entry with two bars")
        << u"1|a|x^2|b^3|c"_s << true << Slots{{2, u"b"_s}, {3, u"c"_s}};
    QTest::newRow("empty entry") << u"1|a^^3|c"_s << true << Slots{{1, u"a"_s}, {3, u"c"_s}};
    // Numbers that read as numbers but name no koma are skipped the same way.
    QTest::newRow("koma 305") << u"305|a^0|b^5|c"_s << true << Slots{{0, u"b"_s}, {5, u"c"_s}};
    QTest::newRow("koma -1") << u"-1|a^2|b^3|c"_s << true << Slots{{2, u"b"_s}, {3, u"c"_s}};
    QTest::newRow("koma max int") << u"1|a^2|b^2147483647|c"_s << true
                                  << Slots{{1, u"a"_s}, {2, u"b"_s}};
    QTest::newRow("nothing valid") << u"a^b^c"_s << true << Slots{};
}

void TestTalk::readCell()
{
    QFETCH(QString, cell);
    QFETCH(bool, valid);
    QFETCH(Slots, filled);

    TStringArray entries;
    QCOMPARE(SplitTalkCell(cell, entries), valid);

    Slots seen;
    const int count = ReadTalkCell(cell, [&](int slot, const TalkEntry &entry) {
        QCOMPARE(slot, seen.size() + 1);
        seen.append({entry.komaNo, entry.line});
    });
    QCOMPARE(seen, filled);
    QCOMPARE(count, filled.size());
}

void TestTalk::errorStopsTheCellAfterEarlierSlots()
{
    Slots seen;
    const auto collect = [&](int, const TalkEntry &entry) {
        seen.append({entry.komaNo, entry.line});
    };
    try {
        ReadTalkCell(u"1|a^7번|b^3|c"_s, collect);
        QFAIL("a koma number that is not a number must raise");
    } catch (const EConvertError &error) {
        QCOMPARE(error.message(), u"'7번' is not a valid integer value"_s);
    }
    QCOMPARE(seen, (Slots{{1, u"a"_s}}));

    // Entry by entry: an entry with its two parts raises on a bad number; one without them is
    // skipped before any number is read.
    QVERIFY_THROWS_EXCEPTION(EConvertError, ReadTalkEntry(u"|line"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, ReadTalkEntry(u"5 |line"));
    QVERIFY(!ReadTalkEntry(u"x|y|z").has_value());
}

QTEST_GUILESS_MAIN(TestTalk)
#include "tst_talk.moc"
