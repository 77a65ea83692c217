// SPDX-License-Identifier: MIT
#include "Convert.h"
#include "KomaColumns.h"
#include "KomaLookup.h"
#include "Tables.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <iconv.h>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Code page 949 through glibc: Qt's converter of that name is a different code page.
class Cp949
{
public:
    // iconv_open takes the target encoding first and the source second. A descriptor that can't be
    // opened becomes the invalid value and the object still exists, so isValid() has to be asked.
    Cp949() : m_toCp(iconv_open("CP949", "UTF-8")), m_fromCp(iconv_open("UTF-8", "CP949")) {}
    ~Cp949()
    {
        // Each descriptor is tested on its own, since one may have opened while the other failed.
        if (m_toCp != invalid())
            iconv_close(m_toCp);
        if (m_fromCp != invalid())
            iconv_close(m_fromCp);
    }
    // The object owns both descriptors; a copy would close them a second time.
    Cp949(const Cp949 &) = delete;
    Cp949 &operator=(const Cp949 &) = delete;

    bool isValid() const { return m_toCp != invalid() && m_fromCp != invalid(); }

    // The bytes of `text`, or nothing when some character has no code in the page.
    std::optional<QByteArray> encode(QStringView text) const { return run(m_toCp, text.toUtf8()); }
    // The bytes go through UTF-8 because that is the other end of both descriptors. Bytes that are
    // no valid text of the page give nothing, not a partly decoded string.
    std::optional<QString> decode(const QByteArray &bytes) const
    {
        const std::optional<QByteArray> utf8 = run(m_fromCp, bytes);
        return utf8 ? std::optional<QString>(QString::fromUtf8(*utf8)) : std::nullopt;
    }

private:
    // The error value that iconv_open is specified to return, which is not a null pointer.
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

    // Serves both directions. The input is taken by value because iconv wants a pointer to
    // non-const characters.
    static std::optional<QByteArray> run(iconv_t cd, QByteArray in)
    {
        // A call without buffers puts the descriptor back into its initial state, so that an
        // earlier conversion that stopped midway can't affect this one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Four bytes for each input byte is more than either direction needs: a Korean syllable is
        // two bytes in the code page and three in UTF-8. The extra four keep the buffer from being
        // empty for empty input.
        QByteArray out(in.size() * 4 + 4, '\0');
        char *src = in.data();
        size_t srcLeft = size_t(in.size());
        char *dst = out.data();
        size_t dstLeft = size_t(out.size());
        // iconv stops with -1 at a character that has no code in the target. Input left over
        // counts as a failure too, so a result always covers the whole text.
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1) || srcLeft != 0)
            return std::nullopt;
        // dstLeft is the unused rest. One syllable is 3 bytes in, so the buffer has 16; 2 are
        // written, 14 are left and the result is cut to 2.
        out.truncate(out.size() - qsizetype(dstLeft));
        return out;
    }

    iconv_t m_toCp;
    iconv_t m_fromCp;
};

// Covers the space and all control characters below it, so a carriage return, line feed or tab at
// the edge of a cell is found as well.
bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

// A cell counts only when it equals the value as a whole; a cell that merely contains it does not.
template <std::size_t Rows, std::size_t Cols>
int countCells(const TextTable<Rows, Cols> &table, int column, QStringView value)
{
    int n = 0;
    for (const auto &row : table)
        n += row[column] == value ? 1 : 0;
    return n;
}

// Looks a cell text up in reverse. The result rises by koma number, which lets callers compare it
// with a literal list and so check content and order together; no match gives an empty list.
QList<int> komaWhere(int column, QStringView value)
{
    QList<int> found;
    for (int k = 0; k < KomaCount; ++k)
        if (KomaTable[k][column] == value)
            found.append(k);
    return found;
}

// Index cells are decimal text without leading zeros, as textIndexes() checks, so the plain form
// of a number can be compared with a cell directly.
QString num(int n)
{
    return QString::number(n);
}

// The Korean part of a two-language cell.
QStringView koreanPart(QStringView cell)
{
    // In a cell without a carriage return indexOf gives -1, and left() then returns the whole
    // cell.
    return cell.left(cell.indexOf(u'\r'));
}

constexpr int CR = 13;

// Position of a part within a stage: "1" to "5", then "SP".
int partOrder(QStringView part)
{
    // SP ranks as 6, after the highest numbered part. Text that is no number would become 0 and
    // sort before part 1.
    return part == u"SP" ? 6 : part.toInt();
}

// A block of neighbouring rows that share galaxy, star system and planet. {36, 7} covers rows 36
// to 42, so the next run has to start at 43. A planet can have more than one run: 격투의 거리 has one
// at 286 and another at 297.
struct PlanetRun
{
    int firstRow;
    int rows;
    const char16_t *galaxy;
    const char16_t *starSystem;
    const char16_t *planet;
};

// The planets in table order, with the star system and galaxy each belongs to.
constexpr PlanetRun PlanetRuns[] = {
    {1, 6, u"J-SPACE", u"모험의 성계\r(冒險の星系)", u"원피스\r(ONE PIECE)"},
    {7, 7, u"J-SPACE", u"모험의 성계\r(冒險の星系)", u"헌터X헌터\r(HUNTER x HUNTER)"},
    {14, 5, u"J-SPACE", u"모험의 성계\r(冒險の星系)", u"블랙캣\r(BLACK CAT)"},
    {19, 4, u"J-SPACE", u"마의 성계\r(魔の星系)", u"마인탐정 네우로\r(魔人探偵腦?ネウロ)"},
    {23, 5, u"J-SPACE", u"마의 성계\r(魔の星系)",
     u"무효와 로지의 마법률상담사무소\r(ムヒョとロ-ジ-の魔法律相談事務所)"},
    {28, 8, u"J-SPACE", u"마의 성계\r(魔の星系)", u"디그레이맨\r(D. Gray-man)"},
    {36, 7, u"J-SPACE", u"권의 성계\r(拳の星系)", u"드래곤볼\r(DRAGON BALL)"},
    {43, 6, u"J-SPACE", u"권의 성계\r(拳の星系)", u"세인트 세이야\r(聖鬪士星矢)"},
    {49, 5, u"J-SPACE", u"권의 성계\r(拳の星系)", u"비바! 블루스\r(ろくでなしBLUES)"},
    {54, 4, u"J-SPACE", u"지의 성계\r(知の星系)", u"데스노트\r(DEATH NOTE)"},
    {58, 3, u"J-SPACE", u"지의 성계\r(知の星系)", u"봉신연의\r(封神演義)"},
    {61, 4, u"J-SPACE", u"지의 성계\r(知の星系)", u"유희왕\r(遊☆戱☆王)"},
    {65, 7, u"J-SPACE", u"센트럴 플래닛\r(セントラルブラネット)", u"근육맨\r(キン肉マン)"},
    {72, 2, u"J-SPACE", u"시크릿 플래닛\r(シ-クレットプラネット)",
     u"비호감 왕자 타이조\r(太臟もて王サ-ガ)"},
    {74, 2, u"J-SPACE", u"시크릿 플래닛\r(シ-クレットプラネット)", u"닌쿠\r(NINKU-忍空-)"},
    {76, 1, u"J-SPACE", u"플래닛X\r(プラネットX)", u"J-SPACE 보스\r(J-SPACE ボス)"},
    {77, 8, u"J-GALAXY", u"기술의 성계\r(技の星系)", u"테니스의 왕자\r(テニスの王子樣)"},
    {85, 5, u"J-GALAXY", u"기술의 성계\r(技の星系)", u"캡틴츠바사\r(キャプテン翼)"},
    {90, 7, u"J-GALAXY", u"기술의 성계\r(技の星系)", u"슬램덩크\r(SLAM DUNK)"},
    {97, 16, u"J-GALAXY", u"기술의 성계\r(技の星系)", u"아이실드21\r(アイシ-ルド21)"},
    {113, 5, u"J-GALAXY", u"화의 성계\r(和の星系)", u"나루토\r(NARUTO-ナルト-)"},
    {118, 6, u"J-GALAXY", u"화의 성계\r(和の星系)", u"바람의 검심\r(るろうに劍心)"},
    {124, 10, u"J-GALAXY", u"화의 성계\r(和の星系)", u"은혼\r(銀魂)"},
    {134, 12, u"J-GALAXY", u"웃음의 성계\r(笑の星系)", u"무적콧털 보보보\r(ボボボ-ボ·ボ-ボボ)"},
    {146, 7, u"J-GALAXY", u"웃음의 성계\r(笑の星系)",
     u"삐리리~ 불어봐! 재규어\r(ピュ-と吹く! ジャガ-)"},
    {153, 9, u"J-GALAXY", u"웃음의 성계\r(笑の星系)",
     u"가정교사 히트맨 리본!\r(家庭敎師ヒットマンREBORN!)"},
    {162, 4, u"J-GALAXY", u"힘의 성계\r(力の星系)",
     u"정글의 왕자 타잔\r(ジャングルの王者タ-ちゃん♡)"},
    {166, 7, u"J-GALAXY", u"힘의 성계\r(力の星系)", u"돌격! 남자훈련소\r(魁!!男塾)"},
    {173, 6, u"J-GALAXY", u"센트럴 플래닛\r(セントラルブラネット)", u"북두의 권\r(北斗の拳)"},
    {179, 2, u"J-GALAXY", u"시크릿 플래닛\r(シ-クレットプラネット)",
     u"달려라 왕바우\r(みどりのマキバオ-)"},
    {181, 3, u"J-GALAXY", u"시크릿 플래닛\r(シ-クレットプラネット)",
     u"지옥선생 누베\r(地獄先生ぬ~べ~)"},
    {184, 1, u"J-GALAXY", u"플래닛X\r(プラネットX)", u"J-GALAXY 보스\r(J-GALAXY ボス)"},
    {185, 6, u"J-BLACKHOLE", u"혼의 성계\r(魂の星系)", u"유유백서\r(幽★遊★白書)"},
    {191, 16, u"J-BLACKHOLE", u"혼의 성계\r(魂の星系)", u"블리치\r(BLEACH)"},
    {207, 8, u"J-BLACKHOLE", u"혼의 성계\r(魂の星系)", u"샤먼킹\r(シャ-マンキング)"},
    {215, 6, u"J-BLACKHOLE", u"대하의 성계\r(大河の星系)", u"닥터슬럼프\r(Dr. スランプ)"},
    {221, 14, u"J-BLACKHOLE", u"대하의 성계\r(大河の星系)",
     u"여기는 잘나가는 파출소\r(こちら葛飾區\uF907有公園前派出所)"},
    {235, 3, u"J-BLACKHOLE", u"대하의 성계\r(大河の星系)", u"스페이스 코브라\r(コブラ)"},
    {238, 3, u"J-BLACKHOLE", u"사랑의 성계\r(愛の星系)", u"무장연금\r(武裝\uF99B\uF90A)"},
    {241, 7, u"J-BLACKHOLE", u"사랑의 성계\r(愛の星系)", u"딸기100%\r(いちご100%)"},
    {248, 4, u"J-BLACKHOLE", u"사랑의 성계\r(愛の星系)", u"아이즈\r(I＂s)"},
    {252, 2, u"J-BLACKHOLE", u"시크릿 플래닛\r(シ-クレットプラネット)",
     u"떴다! 럭키맨\r(とっても! ラッキ-マン)"},
    {254, 7, u"J-BLACKHOLE", u"시크릿 플래닛\r(シ-クレットプラネット)",
     u"죠죠의 기묘한 모험\r(ジョジョの奇妙な冒險)"},
    {261, 17, u"J-BLACKHOLE", u"플래닛X\r(プラネットX)", u"파이널타워\r(ファイナルタワ-)"},
    {278, 4, u"J-WORLD", u"점프 성계\r(JUMP星系)", u"시작의 초원\r(始じまりの草原)"},
    {282, 4, u"J-WORLD", u"점프 성계\r(JUMP星系)", u"방랑의 사막\r(放浪の砂漠)"},
    {286, 5, u"J-WORLD", u"점프 성계\r(JUMP星系)", u"격투의 거리\r(激鬪の街)"},
    {291, 6, u"J-WORLD", u"점프 성계\r(JUMP星系)", u"결전의 대지\r(決戰の大地)"},
    {297, 2, u"J-WORLD", u"점프 성계\r(JUMP星系)", u"격투의 거리\r(激鬪の街)"},
};

// The planet, in "Korean\r(Japanese)" form, that carries a series' own titles.
QString seriesPlanet(int series)
{
    // Builds the text in the exact form of the Planet cells, for example "원피스\r(ONE PIECE)", so
    // that it can be compared with a cell as a whole.
    return SeriesTable[series][KoreanTitle] + u"\r("_s + SeriesTable[series][JapaneseTitle] + u')';
}

} // namespace

// Pins the contents of the text tables, the links between them and the lookups built on them. Many
// expectations are literal counts and rows, so an edit to a table usually needs a matching edit
// here. The class has no members, so a slot doesn't depend on another having run.
class TestTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textIndexes();
    void seriesBlocks_data();
    void seriesBlocks();
    void abilities();
    void talkNumbers();
    void pinnedKomaRows_data();
    void pinnedKomaRows();
    void names();
    void acquireRowsInUse();
    void hiddenPlanets();

    void acquireLayout();
    void acquireTwoLanguageCells();
    void acquireGivenRows_data();
    void acquireGivenRows();
    void acquireStages();
    void acquireOrderAndUniqueness();
    void ownSeriesPlanet();

    void encodesToCodePage949();
    void compatibilityIdeographs_data();
    void compatibilityIdeographs();
    void noStrayBlanks();

    void searchKoma_data();
    void searchKoma();
    void initialConsonants_data();
    void initialConsonants();
    void queriesWithoutConsonantLettersUnchanged();
    void everyNameFoundByItsInitials();
    void searchColumnsFollowTheTable();
    void nameSearchAgreesWithRowByRow();
    void describeKoma_data();
    void describeKoma();
};

void TestTables::textIndexes()
{
    // Accepts "0" and "41" but not "07", "+1" or an empty text. Other tests find koma by comparing
    // these cells with num(), which would miss a number written in another way.
    static const QRegularExpression plainNumber(u"^(0|[1-9][0-9]*)$"_s);
    const struct
    {
        KomaColumn column;
        int rows;
        bool alwaysFilled;
        int filled;
    } columns[] = {
        {SeriesNo, SeriesCount, true, KomaCount}, {AbilityNo, AbilityCount, true, KomaCount},
        {TalkNo, TalkCount, false, 56},           {AcquireNo, AcquireCount, false, 303},
        {HiddenNo, HiddenPlanetCount, false, 9},
    };
    // Each column is checked for three things: whether an empty cell is allowed, whether the
    // number is a row of the table it points to, and how many cells are filled. The count catches
    // a link that was dropped from a column where empty cells are allowed.
    for (const auto &c : columns) {
        int filled = 0;
        for (int k = 0; k < KomaCount; ++k) {
            const QStringView cell = KomaTable[k][c.column];
            if (cell.isEmpty()) {
                QVERIFY2(!c.alwaysFilled, qPrintable(u"koma %1 column %2"_s.arg(k).arg(c.column)));
                continue;
            }
            ++filled;
            QVERIFY2(plainNumber.match(cell).hasMatch(), qPrintable(cell.toString()));
            const int index = TextIndexToInt(cell);
            QVERIFY2(index >= 0 && index < c.rows, qPrintable(u"koma %1"_s.arg(k)));
        }
        QCOMPARE(filled, c.filled);
    }
    // The two koma that make the filled count of this column 303 and not 305.
    QCOMPARE(komaWhere(AcquireNo, u""), (QList<int>{64, 161}));
}

void TestTables::seriesBlocks_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");

    // Both ends are included: {81, 83} is three koma. Each block starts right after the one before
    // it, and the position in this list is the series number.
    const struct
    {
        int first;
        int last;
        const char16_t *firstName;
        const char16_t *lastName;
    } blocks[SeriesCount] = {
        {0, 16, u"세나", u"이시마루"},
        {17, 20, u"이오리", u"이즈미"},
        {21, 27, u"토죠아야", u"소토무라히로시"},
        {28, 37, u"츠나/리본", u"레온"},
        {38, 42, u"오오조라츠바사", u"나카자와사나에"},
        {43, 55, u"긴씨(긴토키)", u"사다하루"},
        {56, 65, u"근육맨", u"근육대왕"},
        {66, 80, u"료츠", u"하루"},
        {81, 83, u"코브라", u"레이디"},
        {84, 93, u"에다지마헤이하치", u"왕대인"},
        {94, 97, u"누베", u"쿄코"},
        {98, 105, u"요우", u"초코러브"},
        {106, 109, u"타잔", u"아나베베"},
        {110, 119, u"죠타로", u"죠니"},
        {120, 126, u"강백호", u"안선생"},
        {127, 133, u"세이야", u"무우"},
        {134, 136, u"타이조", u"아이스"},
        {137, 145, u"료마", u"아토베"},
        {146, 154, u"알렌", u"크로스원수"},
        {155, 159, u"라이토", u"메로"},
        {160, 166, u"아라레", u"오봇챠맨"},
        {167, 169, u"럭키맨", u"노력맨"},
        {170, 182, u"손오공", u"미스터사탄"},
        {183, 191, u"나루토", u"오로치마루"},
        {192, 194, u"후스케", u"히로유키"},
        {195, 201, u"곤", u"비스케"},
        {202, 208, u"재규어", u"포기"},
        {209, 212, u"카즈키", u"토키코"},
        {213, 217, u"이브", u"쿄코"},
        {218, 234, u"이치고", u"이치마루긴"},
        {235, 238, u"태공망", u"사불상"},
        {239, 245, u"켄시로", u"린"},
        {246, 257, u"보보보", u"코파치"},
        {258, 261, u"네우로", u"X"},
        {262, 264, u"마카바오", u"츄베에"},
        {265, 271, u"무효", u"페이지"},
        {272, 276, u"유우기", u"안즈"},
        {277, 282, u"유스케", u"보탄"},
        {283, 289, u"켄신", u"히코세이쥬로"},
        {290, 294, u"타이손", u"마사씨"},
        {295, 304, u"루피", u"키위/모즈"},
    };
    for (int s = 0; s < SeriesCount; ++s) {
        const auto &b = blocks[s];
        // The row is named by its number, such as "series 7", which can be used to run that case
        // alone.
        QTest::addRow("series %d", s) << s << b.first << b.last << QString::fromUtf16(b.firstName)
                                      << QString::fromUtf16(b.lastName);
    }
}

void TestTables::seriesBlocks()
{
    QFETCH(int, series);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);

    // The whole block and nothing else: a series search lists exactly these koma in this order.
    QList<int> block;
    for (int k = first; k <= last; ++k)
        block.append(k);
    // komaWhere goes through all koma, so one that carries this series number outside the block
    // fails the comparison, as does a gap inside it.
    QCOMPARE(komaWhere(SeriesNo, num(series)), block);
    // The limits are reached: series 8 has 3 koma and series 0 has 17.
    QVERIFY(block.size() >= 3 && block.size() <= 17);
    // The names at both ends pin the block to its koma; the numbers alone would still match if
    // rows of the same series changed places.
    QCOMPARE(KomaTable[first][Name], firstName);
    QCOMPARE(KomaTable[last][Name], lastName);
}

void TestTables::abilities()
{
    // An ability held by fewer than two koma fails, so an unused ability row is found here.
    for (int a = 0; a < AbilityCount; ++a)
        QVERIFY2(komaWhere(AbilityNo, num(a)).size() >= 2, qPrintable(u"ability %1"_s.arg(a)));
    const QList<int> fightingSpirit = komaWhere(AbilityNo, u"0");
    QCOMPARE(fightingSpirit.size(), 6);
    QCOMPARE(fightingSpirit.first(), 85);
    QCOMPARE(KomaTable[85][Name], u"모모타로");
}

void TestTables::talkNumbers()
{
    // From koma number to talk number. The numbers mostly rise with the koma, except for koma 219,
    // which has the last one, 55, between 34 and 35.
    const std::map<int, int> expected = {
        {28, 0},   {43, 1},   {44, 2},   {56, 3},   {66, 4},   {84, 5},   {85, 6},   {98, 7},
        {99, 8},   {110, 9},  {111, 10}, {127, 11}, {146, 12}, {147, 13}, {160, 14}, {161, 15},
        {170, 16}, {171, 17}, {172, 18}, {173, 19}, {174, 20}, {175, 21}, {176, 22}, {183, 23},
        {184, 24}, {185, 25}, {186, 26}, {192, 27}, {195, 28}, {196, 29}, {202, 30}, {209, 31},
        {213, 32}, {214, 33}, {218, 34}, {219, 55}, {220, 35}, {221, 36}, {235, 37}, {239, 38},
        {240, 39}, {246, 40}, {247, 41}, {258, 42}, {265, 43}, {272, 44}, {277, 45}, {278, 46},
        {279, 47}, {283, 48}, {295, 49}, {296, 50}, {297, 51}, {298, 52}, {299, 53}, {300, 54},
    };
    QSet<int> seen;
    for (int k = 0; k < KomaCount; ++k) {
        const auto it = expected.find(k);
        // A koma that isn't in the map must have an empty cell, so an added talk number fails as
        // well as a changed one.
        const QString want = it == expected.end() ? QString() : num(it->second);
        QVERIFY2(KomaTable[k][TalkNo] == want, qPrintable(u"koma %1"_s.arg(k)));
        if (it != expected.end())
            seen.insert(it->second);
    }
    // A set drops repeats. The 56 koma in the map therefore have to carry 56 different numbers to
    // reach TalkCount.
    QCOMPARE(seen.size(), TalkCount);
}

void TestTables::pinnedKomaRows_data()
{
    QTest::addColumn<int>("koma");
    QTest::addColumn<QStringList>("cells");

    // The cells stand in column order: name, series, ability, talk, acquisition and hidden planet.
    // Koma 0 has series 0, ability 41, no talk, acquisition row 97 and no hidden planet. QString()
    // stands for an empty cell.
    const auto row = [](int k, const QStringList &cells) {
        QTest::addRow("koma %d", k) << k << cells;
    };
    row(0, {u"세나"_s, u"0"_s, u"41"_s, QString(), u"97"_s, QString()});
    row(1, {u"히루마"_s, u"0"_s, u"4"_s, QString(), u"293"_s, QString()});
    row(28, {u"츠나/리본"_s, u"3"_s, u"6"_s, u"0"_s, u"153"_s, QString()});
    row(43, {u"긴씨(긴토키)"_s, u"5"_s, u"13"_s, u"1"_s, u"0"_s, QString()});
    row(64, {u"미트군"_s, u"6"_s, u"34"_s, QString(), QString(), QString()});
    row(91, {u"토라마루"_s, u"9"_s, u"3"_s, QString(), u"161"_s, u"3"_s});
    row(161, {u"닥터마시리트"_s, u"20"_s, u"19"_s, u"15"_s, QString(), QString()});
    row(170, {u"손오공"_s, u"22"_s, u"16"_s, u"16"_s, u"0"_s, QString()});
    row(219, {u"루키아"_s, u"29"_s, u"35"_s, u"55"_s, u"199"_s, QString()});
    row(237, {u"왕천군"_s, u"30"_s, u"27"_s, QString(), u"2"_s, u"0"_s});
    row(295, {u"루피"_s, u"40"_s, u"23"_s, u"49"_s, u"0"_s, QString()});
    row(304, {u"키위/모즈"_s, u"40"_s, u"6"_s, QString(), u"295"_s, QString()});
}

void TestTables::pinnedKomaRows()
{
    QFETCH(int, koma);
    QFETCH(QStringList, cells);
    // Column by column, so that a failure shows the two cell texts that differ.
    for (int c = 0; c < 6; ++c)
        QCOMPARE(KomaTable[koma][c].toString(), cells[c]);
}

void TestTables::names()
{
    const Cp949 cp;
    QVERIFY(cp.isValid());
    for (int k = 0; k < KomaCount; ++k) {
        const QStringView name = KomaTable[k][Name];
        // Two limits are kept, on characters and on bytes. A Korean syllable takes two bytes in
        // the code page, so eight of them use exactly the 16 bytes allowed.
        QVERIFY2(name.size() >= 1 && name.size() <= 8, qPrintable(name.toString()));
        const std::optional<QByteArray> bytes = cp.encode(name);
        QVERIFY2(bytes && bytes->size() <= 16, qPrintable(name.toString()));
    }
    // A name is not a key: three koma share this one, and the next two names have two koma each.
    // Code that needs a single koma has to go by its number.
    QCOMPARE(komaWhere(Name, u"쿄코"), (QList<int>{35, 97, 217}));
    QCOMPARE(komaWhere(Name, u"하루"), (QList<int>{36, 80}));
    QCOMPARE(komaWhere(Name, u"사야"), (QList<int>{78, 216}));
    QCOMPARE(KomaTable[89][Name], u"J");
    QCOMPARE(KomaTable[111][Name], u"DIO");
    QCOMPARE(KomaTable[156][Name], u"L");
    QCOMPARE(KomaTable[261][Name], u"X");
    QCOMPARE(KomaTable[61][Name], u"브로켄Jr.");
    QCOMPARE(KomaTable[168][Name], u"S스타맨");
}

void TestTables::acquireRowsInUse()
{
    std::map<int, QList<int>> users;
    // Collects the koma of each acquisition row; koma with an empty cell are left out.
    for (int k = 0; k < KomaCount; ++k)
        if (const int row = TextIndexToInt(KomaTable[k][AcquireNo]); row >= 0)
            users[row].append(k);
    // Row 0 is the only entry with several koma.
    QCOMPARE(users[0], (QList<int>{43, 170, 183, 265, 295}));
    // Asking the map for a row that nobody uses adds an empty list, so an unused row fails with
    // size 0 and a shared one with 2 or more.
    for (int row = 1; row < AcquireCount; ++row)
        QVERIFY2(users[row].size() == 1, qPrintable(u"row %1"_s.arg(row)));
    // After the loop the map holds rows 0 to 298. A larger size would mean that some koma points
    // past the end of the table.
    QCOMPARE(int(users.size()), AcquireCount);
}

void TestTables::hiddenPlanets()
{
    // Position is the hidden planet's row number: row 0 belongs to koma 237 and row 3 to koma 91.
    const int holders[HiddenPlanetCount] = {237, 136, 193, 91, 264, 97, 210, 169, 118};
    const QStringList places = {
        u"지의 성계(知の星系)"_s,
        u"비호감 왕자 타이조(太臟もて王サ-ガ)"_s,
        u"닌쿠(NINKU-忍空-)"_s,
        u"힘의 성계(力の星系)"_s,
        u"달려라 왕바우(みどりのマキバオ-)"_s,
        u"지옥선생 누베(地獄先生ぬ~べ~)"_s,
        u"사랑의 성계(愛の星系)"_s,
        u"떴다! 럭키맨(とっても! ラッキ-マン)"_s,
        u"죠죠의 기묘한 모험(ジョジョの奇妙な冒險)"_s,
    };
    // The acquisition table parts the two names with a carriage return and the hidden planet table
    // doesn't. With the return removed, "힘의 성계\r(力の星系)" becomes "힘의 성계(力の星系)" and the two tables
    // can be compared. Both star systems and planets go in, since a hidden planet can be either.
    QSet<QString> acquireTexts;
    for (const auto &row : AcquireTable) {
        acquireTexts.insert(row[StarSystem].toString().remove(QChar(CR)));
        acquireTexts.insert(row[Planet].toString().remove(QChar(CR)));
    }
    for (int h = 0; h < HiddenPlanetCount; ++h) {
        // A list of exactly one koma: no hidden planet is unclaimed or shared.
        QCOMPARE(komaWhere(HiddenNo, num(h)), QList<int>{holders[h]});
        QCOMPARE(HiddenPlanetTable[h][Place], places[h]);
        QVERIFY2(acquireTexts.contains(places[h]), qPrintable(places[h]));
        const int row = TextIndexToInt(KomaTable[holders[h]][AcquireNo]);
        // Keeps a missing entry, which is negative, and the shared row 0 from being used on the
        // next line, where the entry has to be an SP part.
        QVERIFY(row > 0);
        QCOMPARE(AcquireTable[row][StagePart], u"SP");
    }
    // Row 161 is the entry of koma 91, and describeKoma_data() expects its stage as "3 - SP".
    QCOMPARE(AcquireTable[161][Stage], u"3");
}

void TestTables::acquireLayout()
{
    // The row for starting koma has a text in its first cell alone; the galaxy cell holds the name
    // of the group.
    QCOMPARE(AcquireTable[0][Galaxy], u"기본코마");
    for (int c = StarSystem; c <= StagePart; ++c)
        QVERIFY(AcquireTable[0][c].isEmpty());

    // Runs on through all the planets without being set back, so that it always holds the row at
    // which the next run must start.
    int row = 1;
    QSet<int> seriesWithPlanet;
    for (const PlanetRun &run : PlanetRuns) {
        // A run that starts later would leave rows unchecked, and one that starts earlier would
        // overlap its neighbour.
        QCOMPARE(run.firstRow, row);
        for (int i = 0; i < run.rows; ++i, ++row) {
            const TableRow<5> cells = AcquireTable[row];
            QVERIFY2(cells[Galaxy] == run.galaxy && cells[StarSystem] == run.starSystem &&
                         cells[Planet] == run.planet,
                     qPrintable(u"row %1"_s.arg(row)));
        }
        // Compares the planet with the titles of every series. Planets that belong to no series,
        // such as 시작의 초원, simply add nothing.
        for (int s = 0; s < SeriesCount; ++s)
            if (seriesPlanet(s) == run.planet)
                seriesWithPlanet.insert(s);
    }
    // The runs must end exactly at the end of the table: the last one starts at 297 and has 2
    // rows, which gives 299.
    QCOMPARE(row, AcquireCount);
    // A series planet carries exactly its series' two titles, so every series must be found.
    QCOMPARE(seriesWithPlanet.size(), SeriesCount);

    const struct
    {
        const char16_t *galaxy;
        int first;
        int last;
    } galaxies[] = {{u"J-SPACE", 1, 76},
                    {u"J-GALAXY", 77, 184},
                    {u"J-BLACKHOLE", 185, 277},
                    {u"J-WORLD", 278, 298}};
    for (const auto &g : galaxies) {
        // J-GALAXY needs 184 - 77 + 1 = 108 cells. Counting over the whole table also finds a
        // galaxy name that stands outside its range.
        QCOMPARE(countCells(AcquireTable, Galaxy, g.galaxy), g.last - g.first + 1);
        QCOMPARE(AcquireTable[g.first][Galaxy], g.galaxy);
        QCOMPARE(AcquireTable[g.last][Galaxy], g.galaxy);
    }
}

void TestTables::acquireTwoLanguageCells()
{
    // Korean name, carriage return, then the Japanese name in parentheses. Neither name may begin
    // or end with a blank or contain a parenthesis or a further return. The first and last
    // characters are matched separately, so a name needs at least two.
    static const QRegularExpression form(
        u"^[^\\s()][^\r()]*[^\\s()]\r\\([^\\s()][^\r()]*[^\\s()]\\)$"_s);
    // Starts at row 1 because the row of the starting koma has no star system or planet.
    for (int row = 1; row < AcquireCount; ++row) {
        for (int c : {StarSystem, Planet}) {
            const QStringView cell = AcquireTable[row][c];
            QVERIFY2(form.match(cell).hasMatch(), qPrintable(u"row %1: %2"_s.arg(row).arg(cell)));
            QCOMPARE(cell.count(QChar(CR)), 1);
            // The pattern lets a line feed through in the middle of a name, so it has to be ruled
            // out on its own.
            QVERIFY(!cell.contains(u'\n'));
        }
        for (int c : {Galaxy, Stage, StagePart})
            QVERIFY(!AcquireTable[row][c].isEmpty());
    }
}

void TestTables::acquireGivenRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("koma");

    // The cells are galaxy, star system, planet, stage and part. The last value is the koma that
    // has to point to the row, or -1 where just the cells are checked, as for row 297.
    const auto row = [](int r, const QStringList &cells, int koma) {
        QTest::addRow("row %d", r) << r << cells << koma;
    };
    row(1, {u"J-SPACE"_s, u"모험의 성계\r(冒險の星系)"_s, u"원피스\r(ONE PIECE)"_s, u"1"_s, u"1"_s},
        296);
    row(2,
        {u"J-SPACE"_s, u"모험의 성계\r(冒險の星系)"_s, u"원피스\r(ONE PIECE)"_s, u"1"_s, u"SP"_s},
        237);
    row(76,
        {u"J-SPACE"_s, u"플래닛X\r(プラネットX)"_s, u"J-SPACE 보스\r(J-SPACE ボス)"_s, u"1"_s,
         u"SP"_s},
        193);
    row(97,
        {u"J-GALAXY"_s, u"기술의 성계\r(技の星系)"_s, u"아이실드21\r(アイシ-ルド21)"_s, u"1"_s,
         u"1"_s},
        0);
    row(275,
        {u"J-BLACKHOLE"_s, u"플래닛X\r(プラネットX)"_s, u"파이널타워\r(ファイナルタワ-)"_s, u"10"_s,
         u"1"_s},
        240);
    row(277,
        {u"J-BLACKHOLE"_s, u"플래닛X\r(プラネットX)"_s, u"파이널타워\r(ファイナルタワ-)"_s, u"10"_s,
         u"SP"_s},
        118);
    row(293,
        {u"J-WORLD"_s, u"점프 성계\r(JUMP星系)"_s, u"결전의 대지\r(決戰の大地)"_s, u"2"_s, u"5"_s},
        1);
    row(297,
        {u"J-WORLD"_s, u"점프 성계\r(JUMP星系)"_s, u"격투의 거리\r(激鬪の街)"_s, u"4"_s, u"5"_s},
        -1);
    row(298,
        {u"J-WORLD"_s, u"점프 성계\r(JUMP星系)"_s, u"격투의 거리\r(激鬪の街)"_s, u"2"_s, u"4"_s},
        286);
}

void TestTables::acquireGivenRows()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    QFETCH(int, koma);
    for (int c = 0; c < 5; ++c)
        QCOMPARE(AcquireTable[row][c].toString(), cells[c]);
    // Follows the link backwards. Several of these pairs are pinned from the koma's side in
    // pinnedKomaRows_data() too, for example row 97 with koma 0.
    if (koma >= 0)
        QCOMPARE(komaWhere(AcquireNo, num(row)), QList<int>{koma});
}

void TestTables::acquireStages()
{
    // Both sets of counts add up to 298, the number of rows after row 0. Stages 6 to 10 make up 1
    // + 2 + 1 + 2 + 3 = 9 of them, which are the nine rows 269 to 277 tested below.
    const std::map<QString, int> stages = {{u"1"_s, 124}, {u"2"_s, 90}, {u"3"_s, 47}, {u"4"_s, 23},
                                           {u"5"_s, 5},   {u"6"_s, 1},  {u"7"_s, 2},  {u"8"_s, 1},
                                           {u"9"_s, 2},   {u"10"_s, 3}};
    const std::map<QString, int> parts = {{u"1"_s, 81}, {u"2"_s, 24}, {u"3"_s, 37},
                                          {u"4"_s, 30}, {u"5"_s, 90}, {u"SP"_s, 36}};
    std::map<QString, int> seenStages;
    std::map<QString, int> seenParts;
    for (int row = 1; row < AcquireCount; ++row) {
        const TableRow<5> cells = AcquireTable[row];
        ++seenStages[cells[Stage].toString()];
        ++seenParts[cells[StagePart].toString()];
        const bool onTowerTop = row >= 269 && row <= 277;
        // Compares two conditions, so it works in both directions: a stage above 5 outside these
        // rows fails, and so does a lower stage inside them.
        QVERIFY2((cells[Stage].toInt() > 5) == onTowerTop, qPrintable(u"row %1"_s.arg(row)));
        if (onTowerTop)
            QCOMPARE(koreanPart(cells[Planet]), u"파이널타워");
    }
    // Maps are equal only when their keys are equal too, so a stage text that isn't listed fails
    // even if it occurs once.
    QCOMPARE(seenStages, stages);
    QCOMPARE(seenParts, parts);
}

void TestTables::acquireOrderAndUniqueness()
{
    // Within a run of one planet the rows rise by stage, then by part; rows 297 and 298 are the
    // one run that stands outside that order.
    for (const PlanetRun &run : PlanetRuns) {
        if (run.firstRow == 297)
            continue;
        // Each row is compared with the one before it, starting from the second. A run of a single
        // row, such as the one at 76, has nothing to compare.
        for (int row = run.firstRow + 1; row < run.firstRow + run.rows; ++row) {
            // A pair is compared by stage first and by part when the stages are equal. Rows 1 and
            // 2 give (1, 1) and (1, 6), which rise; rows 297 and 298 would give (4, 5) and (2, 4),
            // which fall.
            const auto key = [](int r) {
                return std::pair(AcquireTable[r][Stage].toInt(),
                                 partOrder(AcquireTable[r][StagePart]));
            };
            // Strictly less, so two koma can't share a part of the same stage within a run.
            QVERIFY2(key(row - 1) < key(row), qPrintable(u"row %1"_s.arg(row)));
        }
    }
    QSet<QString> rows;
    for (const auto &cells : AcquireTable) {
        QString joined;
        // The separator keeps the cell borders in the joined text. Without it, "1" followed by
        // "12" would read the same as "11" followed by "2".
        for (QStringView cell : cells)
            joined += cell + u'\x1f';
        rows.insert(joined);
    }
    // A repeated row would be dropped by the set and leave it smaller than the table.
    QCOMPARE(rows.size(), AcquireCount);
}

void TestTables::ownSeriesPlanet()
{
    int own = 0;
    int elsewhere = 0;
    for (int k = 0; k < KomaCount; ++k) {
        const int row = TextIndexToInt(KomaTable[k][AcquireNo]);
        // Leaves out both the koma without an entry and the starting koma, whose row names no
        // planet.
        if (row <= 0)
            continue;
        // Koma 0 is obtained on 아이실드21, the planet of its own series. Koma 1 is of the same series
        // but is obtained on 결전의 대지, so it counts as elsewhere.
        if (AcquireTable[row][Planet] == seriesPlanet(TextIndexToInt(KomaTable[k][SeriesNo])))
            ++own;
        else
            ++elsewhere;
    }
    // 252 + 46 = 298, which is one koma for each row after row 0. Moving a koma between its own
    // planet and another changes both numbers.
    QCOMPARE(own, 252);
    QCOMPARE(elsewhere, 46);
}

void TestTables::encodesToCodePage949()
{
    const Cp949 cp;
    QVERIFY(cp.isValid());
    // Every text must have a code, and decoding its bytes must give back the very same text.
    const auto check = [&cp](QStringView text, int maxBytes, const QString &where) {
        const std::optional<QByteArray> bytes = cp.encode(text);
        QVERIFY2(bytes, qPrintable(where + u": no code for "_s + text));
        // The limit is in bytes of the code page, not in characters.
        QVERIFY2(bytes->size() <= maxBytes, qPrintable(where + u": too long"_s));
        const std::optional<QString> back = cp.decode(*bytes);
        QVERIFY2(back && *back == text, qPrintable(where + u": does not round-trip"_s));
    };
    // Larger than any of these texts, for cells that must be encodable but have no limit on their
    // length.
    constexpr int Unbounded = 1 << 20;
    for (int k = 0; k < KomaCount; ++k)
        for (int c = 0; c < 6; ++c)
            check(KomaTable[k][c], c == Name ? 16 : Unbounded, u"koma %1/%2"_s.arg(k).arg(c));
    for (int s = 0; s < SeriesCount; ++s)
        for (int c = 0; c < 2; ++c)
            check(SeriesTable[s][c], Unbounded, u"series %1/%2"_s.arg(s).arg(c));
    // A description has to meet two limits: 70 bytes here and 40 characters below. A text of 36
    // Korean syllables would be within the second and already over the first.
    for (int a = 0; a < AbilityCount; ++a) {
        for (int c = 0; c < 3; ++c)
            check(AbilityTable[a][c], c == Description ? 70 : Unbounded,
                  u"ability %1/%2"_s.arg(a).arg(c));
        QVERIFY(AbilityTable[a][Description].size() <= 40);
    }
    // In column order: galaxy, star system, planet, stage and part. The first is reached by
    // J-BLACKHOLE, which has 11 letters and signs of one byte each, and the last two by "10" and
    // "SP".
    const int acquireLimits[5] = {11, 37, 65, 2, 2};
    for (int r = 0; r < AcquireCount; ++r) {
        for (int c = 0; c < 5; ++c)
            check(AcquireTable[r][c], acquireLimits[c], u"acquire %1/%2"_s.arg(r).arg(c));
        QVERIFY(AcquireTable[r][Planet].size() <= 36);
    }
    for (int h = 0; h < HiddenPlanetCount; ++h)
        check(HiddenPlanetTable[h][Place], 40, u"hidden %1"_s.arg(h));
}

void TestTables::compatibilityIdeographs_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("ideograph");
    QTest::addColumn<QString>("unified");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("unifiedBytes");

    // These cells hold the characters in question. The title of series 27 holds two of them, which
    // is why it serves two rows below.
    const QString turtle = SeriesTable[7][JapaneseTitle].toString();
    const QString alchemy = SeriesTable[27][JapaneseTitle].toString();
    const QString disabled = AbilityTable[36][JapaneseName].toString();
    // Both characters have a code in the page, D0 A2 for the compatibility ideograph and CF CF for
    // the unified one. Encoding a folded text would therefore succeed, and only a comparison of
    // the bytes shows the difference.
    QTest::newRow("U+F907") << turtle << u"\uF907"_s << u"\u9F9C"_s << QByteArray("\xd0\xa2")
                            << QByteArray("\xcf\xcf");
    QTest::newRow("U+F99B") << alchemy << u"\uF99B"_s << u"\u934A"_s << QByteArray("\xe6\xe8")
                            << QByteArray("\xd6\xa8");
    QTest::newRow("U+F90A") << alchemy << u"\uF90A"_s << u"\u91D1"_s << QByteArray("\xd0\xdd")
                            << QByteArray("\xd1\xd1");
    QTest::newRow("U+F967") << disabled << u"\uF967"_s << u"\u4E0D"_s << QByteArray("\xdd\xd5")
                            << QByteArray("\xdc\xf4");
}

void TestTables::compatibilityIdeographs()
{
    QFETCH(QString, cell);
    QFETCH(QString, ideograph);
    QFETCH(QString, unified);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, unifiedBytes);

    // The stored bytes decode to the compatibility ideograph, and only it encodes back to them:
    // a table text folded to the unified ideograph would be stored as other bytes.
    QVERIFY(cell.contains(ideograph));
    // Unicode normalization replaces a compatibility ideograph with the unified one, even in form
    // NFC, so a table text that has passed through it fails here.
    QVERIFY(!cell.contains(unified));
    const Cp949 cp;
    // A failed conversion becomes an empty value, which can't equal the expected bytes, so it is
    // reported as an ordinary mismatch.
    QCOMPARE(cp.encode(ideograph).value_or(QByteArray()), bytes);
    QCOMPARE(cp.decode(bytes).value_or(QString()), ideograph);
    QCOMPARE(cp.encode(unified).value_or(QByteArray()), unifiedBytes);
    // The whole cell is encoded as well, to show that the character keeps its bytes among its
    // neighbours.
    QVERIFY(cp.encode(cell).value_or(QByteArray()).contains(bytes));
}

void TestTables::noStrayBlanks()
{
    // Empty cells are allowed and have to be passed over first, because front() and back() need at
    // least one character.
    const auto check = [](QStringView cell, const QString &where) {
        if (cell.isEmpty())
            return;
        QVERIFY2(!isBlank(cell.front()) && !isBlank(cell.back()), qPrintable(where));
    };
    for (int k = 0; k < KomaCount; ++k)
        for (int c = 0; c < 6; ++c)
            check(KomaTable[k][c], u"koma %1/%2"_s.arg(k).arg(c));
    for (int s = 0; s < SeriesCount; ++s)
        for (int c = 0; c < 2; ++c)
            check(SeriesTable[s][c], u"series %1/%2"_s.arg(s).arg(c));
    for (int a = 0; a < AbilityCount; ++a)
        for (int c = 0; c < 3; ++c)
            check(AbilityTable[a][c], u"ability %1/%2"_s.arg(a).arg(c));
    // The acquisition cells keep their inner carriage return, but no cell starts or ends blank.
    for (int r = 0; r < AcquireCount; ++r)
        for (int c = 0; c < 5; ++c)
            check(AcquireTable[r][c], u"acquire %1/%2"_s.arg(r).arg(c));
    for (int h = 0; h < HiddenPlanetCount; ++h) {
        const QStringView place = HiddenPlanetTable[h][Place];
        check(place, u"hidden %1"_s.arg(h));
        // This table writes a place on one line with no blank before the parenthesis, as in "지의
        // 성계(知の星系)". hiddenPlanets() relies on that form when it compares places with acquisition
        // cells after removing just the return.
        QVERIFY(!place.contains(QChar(CR)) && !place.contains(u" ("));
    }
}

void TestTables::searchKoma_data()
{
    // The mode travels as an int and is cast back in the test, so SearchMode needs no metatype
    // declaration.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<int>>("hits");

    QList<int> all;
    for (int k = 0; k < KomaCount; ++k)
        all.append(k);
    QList<int> series0;
    for (int k = 0; k <= 16; ++k)
        series0.append(k);

    const int byName = int(SearchMode::ByName);
    // Name searches pass 0 as the item here and -1 in other tests, and this query gives the same
    // three koma with either. The item counts in the series and ability rows, where the query is
    // empty instead.
    QTest::newRow("three of one name") << byName << u"쿄코"_s << 0 << QList<int>{35, 97, 217};
    // Finds the koma whose whole name is J and also 브로켄Jr., since a name has only to contain the
    // query.
    QTest::newRow("capital J") << byName << u"J"_s << 0 << QList<int>{61, 89};
    QTest::newRow("case-sensitive") << byName << u"j"_s << 0 << QList<int>{};
    QTest::newRow("slash inside") << byName << u"/"_s << 0 << QList<int>{28, 140, 304};
    // With its blanks stripped the query is empty, and an empty query lists all koma.
    QTest::newRow("blanks only") << byName << u" \t "_s << 0 << all;
    QTest::newRow("stripped query") << byName << u"  루피\r"_s << 0 << QList<int>{295};
    // Two syllables in a row must begin with this consonant. They can stand anywhere in the name,
    // as in 토키코, koma 212.
    QTest::newRow("initials") << byName << u"ㅋㅋ"_s << 0 << QList<int>{35, 97, 140, 186, 212, 217};
    QTest::newRow("syllable, then initial") << byName << u"쿄ㅋ"_s << 0 << QList<int>{35, 97, 217};
    QTest::newRow("letter, then initial") << byName << u"Sㅅ"_s << 0 << QList<int>{168};
    QTest::newRow("initial with blanks") << byName << u" ㅃ "_s << 0 << QList<int>{74, 210};
    // A doubled consonant is a letter of its own; names with a syllable that begins with the plain
    // ㄱ are no hits.
    QTest::newRow("doubled initial, none") << byName << u"ㄲ"_s << 0 << QList<int>{};
    QTest::newRow("series 0") << int(SearchMode::BySeries) << QString() << 0 << series0;
    QTest::newRow("ability 0") << int(SearchMode::ByAbility) << QString() << 0
                               << QList<int>{85, 120, 183, 218, 239, 277};
}

void TestTables::searchKoma()
{
    QFETCH(int, mode);
    QFETCH(QString, query);
    QFETCH(int, item);
    QFETCH(QList<int>, hits);
    QCOMPARE(SearchKoma(SearchMode(mode), query, item), hits);
}

void TestTables::initialConsonants_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("held");

    QTest::newRow("two initials") << u"쿄코"_s << u"ㅋㅋ"_s << true;
    QTest::newRow("initial, then syllable") << u"쿄코"_s << u"ㅋ코"_s << true;
    // The blank counts as a character to be matched. This test calls NameHoldsQuery directly, and
    // a blank inside the query is not ignored.
    QTest::newRow("run is unbroken") << u"쿄코"_s << u"ㅋ ㅋ"_s << false;
    // The first character matches the last syllable, and then the name has ended: a match can't
    // run past it.
    QTest::newRow("past the end") << u"쿄코"_s << u"코ㅋ"_s << false;
    QTest::newRow("doubled matches doubled") << u"까치"_s << u"ㄲㅊ"_s << true;
    QTest::newRow("plain is not doubled") << u"까치"_s << u"ㄱ"_s << false;
    QTest::newRow("doubled is not plain") << u"가치"_s << u"ㄲ"_s << false;
    // This row and the next stand at the two ends of the range of Korean syllables, U+AC00 and
    // U+D7A3, where an error of one in the limits would show.
    QTest::newRow("first syllable of ㄱ") << u"가"_s << u"ㄱ"_s << true;
    QTest::newRow("last syllable of ㅎ") << u"\uD7A3"_s << u"ㅎ"_s << true;
    QTest::newRow("ㅎ is not ㅍ") << u"피"_s << u"ㅎ"_s << false;
    // ㄳ occurs only at the end of a syllable, never at its start, so it stands for itself and
    // isn't found inside 갃.
    QTest::newRow("final-only letter is itself") << u"갃"_s << u"ㄳ"_s << false;
    // A consonant letter in the name itself is matched as that letter, not only through a syllable
    // that begins with it.
    QTest::newRow("a letter in a name") << u"ㅋ"_s << u"ㅋ"_s << true;
    QTest::newRow("initial is no Latin letter") << u"k"_s << u"ㅋ"_s << false;
    // Initial consonants don't loosen the rest of the query: the Latin letter still has to match
    // in case.
    QTest::newRow("case still counts") << u"S스타맨"_s << u"sㅅ"_s << false;
    QTest::newRow("empty query") << u"쿄코"_s << QString() << true;
}

void TestTables::initialConsonants()
{
    QFETCH(QString, name);
    QFETCH(QString, query);
    QFETCH(bool, held);
    QCOMPARE(NameHoldsQuery(name, query), held);
}

void TestTables::queriesWithoutConsonantLettersUnchanged()
{
    // Every piece of every name, and every piece with a blank inside, finds exactly the names
    // that hold it as plain text: no koma name has a consonant letter, so the initials never
    // change an answer the exact search gave.
    QSet<QString> queries{u"j"_s, u"J"_s, u"쿄 코"_s};
    for (int k = 0; k < KomaCount; ++k) {
        const QString name = KomaTable[k][KomaColumn::Name].toString();
        // Takes every start and every length that fits. A name of 8 characters has 36 pieces; the
        // set drops those that occur in several names, so each is searched once.
        for (qsizetype from = 0; from < name.size(); ++from) {
            for (qsizetype length = 1; from + length <= name.size(); ++length) {
                const QString piece = name.mid(from, length);
                queries.insert(piece);
                // The blank goes after the first character, so it is inside the query and not
                // stripped from its ends. A search that skipped inner blanks would find more than
                // the plain comparison does.
                if (length > 1)
                    queries.insert(piece.left(1) + u' ' + piece.mid(1));
            }
        }
    }
    for (const QString &query : std::as_const(queries)) {
        QList<int> plain;
        for (int k = 0; k < KomaCount; ++k) {
            // The plain text comparison is the reference, and the lists must agree in order as
            // well.
            if (KomaTable[k][KomaColumn::Name].contains(query))
                plain.append(k);
        }
        QCOMPARE(SearchKoma(SearchMode::ByName, query, -1), plain);
    }
}

void TestTables::everyNameFoundByItsInitials()
{
    // The whole name with each syllable typed as its initial consonant letter finds that koma.
    static constexpr char16_t Initials[] = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
    for (int k = 0; k < KomaCount; ++k) {
        QString query = KomaTable[k][KomaColumn::Name].toString();
        for (QChar &c : query) {
            // Unicode orders syllables by initial consonant, then vowel, then final, so each
            // initial covers 21 * 28 = 588 codes. 쿄 is U+CFC4, 9156 after the first; 9156 / 588 is
            // 15, which is ㅋ when counting from 0. Latin letters and signs lie outside the range
            // and stay as they are.
            if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
                c = QChar(Initials[(c.unicode() - 0xAC00) / 588]);
        }
        // Asks only that the koma is among the hits, because names can share their initials: 쿄코
        // becomes ㅋㅋ, which finds six koma.
        QVERIFY2(SearchKoma(SearchMode::ByName, query, -1).contains(k), qPrintable(query));
    }
}

void TestTables::searchColumnsFollowTheTable()
{
    for (int k = 0; k < KomaCount; ++k) {
        // The searches have their own columns of numbers beside the text table. Both must say the
        // same, so a change to one of them alone fails here.
        QCOMPARE(int(KomaSeriesNos[k]), TextIndexToInt(KomaTable[k][SeriesNo]));
        QCOMPARE(int(KomaAbilityNos[k]), TextIndexToInt(KomaTable[k][AbilityNo]));
        // Names stand end to end in one text, without separators, and a name ends where the next
        // begins. 세나 has two characters, so the second start must be 2 higher than the first.
        const QStringView name =
            KomaNames.sliced(KomaNameStarts[k], KomaNameStarts[k + 1] - KomaNameStarts[k]);
        QCOMPARE(name, KomaTable[k][Name]);
    }
    // There is one start more than there are koma. It marks the end of the last name and has to be
    // the end of the text too, so nothing is left over behind it.
    QCOMPARE(qsizetype(KomaNameStarts[KomaCount]), KomaNames.size());
}

// The name search scans all names as one run of text; whatever it finds must be what looking at
// every name on its own finds: for every piece of every name, and for the pieces that run from
// the end of one name into the next, which no name holds; each also with its first syllable and
// with all of its syllables typed as initial consonant letters.
void TestTables::nameSearchAgreesWithRowByRow()
{
    // The slow reference: it asks about each name by itself, so a match across two names can't
    // occur.
    const auto rowByRow = [](QStringView piece) {
        QList<int> hits;
        for (int k = 0; k < KomaCount; ++k) {
            if (NameHoldsQuery(KomaTable[k][Name], piece))
                hits.append(k);
        }
        return hits;
    };
    static constexpr char16_t Initials[] = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
    const auto typedAsInitial = [](QChar c) {
        return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3
                   ? QChar(Initials[(c.unicode() - 0xAC00) / 588])
                   : c;
    };
    QSet<QString> pieces;
    // Adds three forms of a piece. 쿄코 goes in as 쿄코, ㅋ코 and ㅋㅋ, so that a search beginning with a
    // syllable, one beginning with an initial and one made of initials alone are all compared. The
    // piece must not be empty, since its first character is replaced; all calls below pass at
    // least one character.
    const auto insert = [&](const QString &piece) {
        pieces.insert(piece);
        QString initials = piece;
        initials[0] = typedAsInitial(initials[0]);
        pieces.insert(initials);
        for (QChar &c : initials)
            c = typedAsInitial(c);
        pieces.insert(initials);
    };
    for (int k = 0; k < KomaCount; ++k) {
        const QString name = KomaTable[k][Name].toString();
        for (qsizetype from = 0; from < name.size(); ++from)
            for (qsizetype length = 1; from + length <= name.size(); ++length)
                insert(name.sliced(from, length));
        // The last koma has no name after it to run into.
        if (k + 1 < KomaCount) {
            const QString next = KomaTable[k + 1][Name].toString();
            // The shortest piece across a border: one character from each side. The next line adds
            // the longest piece of the same two names.
            insert(name.right(1) + next.left(1));
            insert(name + next);
        }
    }
    for (const QString &piece : std::as_const(pieces))
        QVERIFY2(SearchKoma(SearchMode::ByName, piece, -1) == rowByRow(piece), qPrintable(piece));
    // The border between koma 0 and koma 1, written out so that the expected result doesn't depend
    // on the reference. The same border is tried with initials on the next line.
    QCOMPARE(SearchKoma(SearchMode::ByName, u"나히"_s, -1), QList<int>{}); // 세나 | 히루마
    QCOMPARE(SearchKoma(SearchMode::ByName, u"ㄴㅎ"_s, -1), QList<int>{});
}

void TestTables::describeKoma_data()
{
    QTest::addColumn<int>("koma");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("talk");

    // l_Name, l_Appearance, l_AppearanceJ, l_Ability, l_AbilityJ, mm_Ability, l_Area1, l_Area2,
    // l_Area3, l_Stage, l_HiddenArea
    QTest::newRow("koma 0") << 0
                            << QStringList{u"세나"_s,
                                           u"아이실드21"_s,
                                           u"(アイシ-ルド21)"_s,
                                           u"공중대쉬"_s,
                                           u"(空中ダッシュ)"_s,
                                           u"공중에서 대쉬가 가능"_s,
                                           u"J-GALAXY"_s,
                                           u"기술의 성계\r(技の星系)"_s,
                                           u"아이실드21\r(アイシ-ルド21)"_s,
                                           u"1 - 1"_s,
                                           QString()}
                            << false;
    // The name of the group takes the place of the galaxy, and the star system, planet and stage
    // stay empty.
    QTest::newRow("koma 43, starting koma")
        << 43
        << QStringList{u"긴씨(긴토키)"_s,
                       u"은혼"_s,
                       u"(銀魂)"_s,
                       u"저스트가드"_s,
                       u"(ジャストガ-ド)"_s,
                       u"상대의 공격을 타이밍을 맞춰 가드 시 필살혼이 증가"_s,
                       u"기본코마"_s,
                       QString(),
                       QString(),
                       QString(),
                       QString()}
        << true;
    // Without an entry all the area and stage texts are empty, while name, series and ability are
    // still filled in.
    QTest::newRow("koma 64, no entry")
        << 64 << QStringList{u"미트군"_s, u"근육맨"_s,   u"(キン肉マン)"_s,
                             u"간파"_s,   u"(見破り)"_s, u"투명한 적을 볼 수 있는 능력"_s,
                             QString(),   QString(),     QString(),
                             QString(),   QString()}
        << false;
    // A guest on the planet of another series: its appearance names its own series, and the areas
    // name the place where it is obtained. The hidden area is a fixed word and a hyphen before the
    // text of the hidden planet table.
    QTest::newRow("koma 91, guest with hidden planet")
        << 91
        << QStringList{u"토라마루"_s,
                       u"돌격! 남자훈련소"_s,
                       u"(魁!!男塾)"_s,
                       u"돌격"_s,
                       u"(突擊)"_s,
                       u"공격/가드위로 공격을 하면 필살혼이 증가"_s,
                       u"J-GALAXY"_s,
                       u"웃음의 성계\r(笑の星系)"_s,
                       u"가정교사 히트맨 리본!\r(家庭敎師ヒットマンREBORN!)"_s,
                       u"3 - SP"_s,
                       u"숨겨진행성-힘의 성계(力の星系)"_s}
        << false;
    // The stage text joins stage and part with " - ", and the part can be SP as well as a number.
    QTest::newRow("koma 118, tower top")
        << 118
        << QStringList{u"로한"_s,
                       u"죠죠의 기묘한 모험"_s,
                       u"(ジョジョの奇妙な冒險)"_s,
                       u"간파"_s,
                       u"(見破り)"_s,
                       u"투명한 적을 볼 수 있는 능력"_s,
                       u"J-BLACKHOLE"_s,
                       u"플래닛X\r(プラネットX)"_s,
                       u"파이널타워\r(ファイナルタワ-)"_s,
                       u"10 - SP"_s,
                       u"숨겨진행성-죠죠의 기묘한 모험(ジョジョの奇妙な冒險)"_s}
        << false;
    // The talk mark comes from a column of its own, so a koma can have a talk without having an
    // acquisition entry.
    QTest::newRow("koma 161, talk but no entry")
        << 161 << QStringList{u"닥터마시리트"_s,
                              u"닥터슬럼프"_s,
                              u"(Dr. スランプ)"_s,
                              u"반격"_s,
                              u"(反擊)"_s,
                              u"체력 20% 이하일 때 공격을 하면 필살혼의 증가량이 상승"_s,
                              QString(),
                              QString(),
                              QString(),
                              QString(),
                              QString()}
        << true;
    QTest::newRow("koma 240, two-digit stage")
        << 240
        << QStringList{u"라오우"_s,
                       u"북두의 권"_s,
                       u"(北斗の拳)"_s,
                       u"버티기"_s,
                       u"(ふんばり)"_s,
                       u"움직이는 바닥 위에 서서 가드 시 밀리지 않음"_s,
                       u"J-BLACKHOLE"_s,
                       u"플래닛X\r(プラネットX)"_s,
                       u"파이널타워\r(ファイナルタワ-)"_s,
                       u"10 - 1"_s,
                       QString()}
        << true;
    // Its entry is row 298, the last of the acquisition table, so an error of one at the table's
    // end would show.
    QTest::newRow("koma 286, last row") << 286
                                        << QStringList{u"시시오마코토"_s,
                                                       u"바람의 검심"_s,
                                                       u"(るろうに劍心)"_s,
                                                       u"화상 무효"_s,
                                                       u"(燃え無效)"_s,
                                                       u"상태이상 '화상'을 무효"_s,
                                                       u"J-WORLD"_s,
                                                       u"점프 성계\r(JUMP星系)"_s,
                                                       u"격투의 거리\r(激鬪の街)"_s,
                                                       u"2 - 4"_s,
                                                       QString()}
                                        << false;
}

void TestTables::describeKoma()
{
    QFETCH(int, koma);
    QFETCH(QStringList, texts);
    QFETCH(bool, talk);

    const KomaDetail d = DescribeKoma(koma);
    // The order must stay that of the list above the first data row, because the two lists are
    // compared by position. As one list they are checked in a single comparison, which reports the
    // first position that differs.
    const QStringList shown = {d.l_Name,     d.l_Appearance, d.l_AppearanceJ, d.l_Ability,
                               d.l_AbilityJ, d.mm_Ability,   d.l_Area1,       d.l_Area2,
                               d.l_Area3,    d.l_Stage,      d.l_HiddenArea};
    QCOMPARE(shown, texts);
    QCOMPARE(d.b_TalkComa, talk);
}

// Creates no application object; the tables, the searches and iconv work without one.
QTEST_APPLESS_MAIN(TestTables)
#include "tst_tables.moc"
