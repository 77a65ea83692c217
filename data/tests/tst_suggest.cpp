// SPDX-License-Identifier: MIT
#include "KomaLookup.h"
#include "NameSuggest.h"
#include "Tables.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList namesOf(const QList<int> &komaNumbers)
{
    QStringList names;
    for (int k : komaNumbers)
        names.append(KomaTable[k][Name].toString());
    return names;
}

bool hasLatinLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
}

} // namespace

class TestSuggest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void misspellingsFindTheirKoma_data();
    void misspellingsFindTheirKoma();
    void nothingCloseSuggestsNothing_data();
    void nothingCloseSuggestsNothing();
    void exactMatchesSuggestNothing();
    void everyLatinNameHasItsReading();
    void bestFirstOneEntryPerName_data();
    void bestFirstOneEntryPerName();
    void manyCloseOffersFive();
    void companionLine_data();
    void companionLine();
};

// What people type for a koma when the exact search finds nothing, each with the koma it meant:
// another case or width of a Latin name, blanks between family and given name, a Latin name
// spelt as it is said, and the spellings that come from hearing a name (tense for aspirated
// consonants, a glide more or less, ㅐ for ㅔ, a final that sounds the same).
void TestSuggest::misspellingsFindTheirKoma_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("komaNo");
    const std::pair<const char16_t *, int> cases[] = {
        // Latin case and width
        {u"dio", 111},
        {u"Dio", 111},
        {u"ｊ", 89},
        {u"l", 156},
        {u"jR.", 61},
        {u"s스타맨", 168},
        {u"ｘ", 261},
        // blanks between the parts of a name
        {u"히츠가야 토시로", 221},
        {u"긴 씨", 43},
        {u"근육 맨", 56},
        {u"켄 시로", 239},
        {u"이노우에 오리히메", 224},
        {u"이시다 우류", 222},
        {u"사이토 하지메", 285},
        {u"오오조라 츠바사", 38},
        // a Latin name as it is said
        {u"디오", 111},
        {u"엘", 156},
        {u"제이", 89},
        {u"엑스", 261},
        {u"브로켄 주니어", 61},
        {u"에스스타맨", 168},
        // heard, not read: tense or aspirated, a glide, ㅐ for ㅔ, a final alike
        {u"나루또", 183},
        {u"류피", 295},
        {u"사쓰케", 184},
        {u"카카씨", 186},
        {u"오로찌마루", 191},
        {u"베지타", 171},
        {u"프리저", 175},
        {u"피꼴로", 174},
        {u"송오공", 170},
        {u"조타로", 110},
        {u"조셉", 113},
        {u"아이잰", 228},
        {u"쿠치키뱌쿠야", 227},
        {u"이찌고", 218},
        {u"루끼아", 219},
        {u"캔신", 283},
        {u"겐시로", 239},
        {u"쵸퍼", 302},
        {u"상지", 298},
        {u"샹그스", 303},
        {u"우솦", 301},
        {u"강백효", 120},
        {u"서태용", 121},
        {u"체치수", 122},
        {u"정데만", 123},
        {u"쿄꼬", 35},
        {u"고꾸데라", 31},
        {u"야마모또", 30},
        {u"쯔나데", 189},
        {u"지라이아", 188},
        {u"크라삐카", 197},
        {u"히소까", 198},
        {u"레오리요", 200},
        {u"아라래", 160},
        {u"새나", 0},
        {u"알랜", 146},
        {u"데즈까", 138},
        {u"아토배", 145},
        {u"타오랜", 101},
        {u"아미다마로", 104},
        {u"쵸코러브", 105},
        {u"쿠로사끼잇신", 230},
        {u"우라하라키스께", 232},
        {u"모모따로", 85},
        {u"로베르또 혼고", 41},
        // a syllable more, or a whole name beside the one in the table
        {u"킬루아", 196},
        {u"켄시로우", 239},
        {u"죠르노 죠바나", 115},
        {u"몽키 D 루피", 295},
    };
    for (const auto &[query, komaNo] : cases) {
        const QString text = QString::fromUtf16(query);
        QTest::newRow(text.toUtf8().constData()) << text << komaNo;
    }
}

void TestSuggest::misspellingsFindTheirKoma()
{
    QFETCH(QString, query);
    QFETCH(int, komaNo);
    QVERIFY2(SearchKoma(SearchMode::ByName, query, -1).isEmpty(), "the exact search finds it");
    const QList<int> suggestions = SuggestNames(query);
    QVERIFY2(suggestions.mid(0, 3).contains(komaNo),
             qPrintable(namesOf(suggestions).join(u", "_s)));
}

void TestSuggest::nothingCloseSuggestsNothing_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("Latin of no name") << u"zzz"_s;
    QTest::newRow("digits") << u"1234"_s;
    QTest::newRow("signs") << u"?!"_s;
    QTest::newRow("unrelated syllables") << u"가나다라마바사"_s;
    QTest::newRow("one far syllable") << u"뷁"_s;
    QTest::newRow("consonant letters") << u"ㅋㅋㅋㅋㅋ"_s;
    QTest::newRow("a pasted page") << QString(500, u'가');
}

void TestSuggest::nothingCloseSuggestsNothing()
{
    QFETCH(QString, query);
    QCOMPARE(SuggestNames(query), QList<int>{});
}

// Suggestions are made only when the exact search finds nothing: every piece of every name,
// with blanks around it, still finds what it found and offers nothing more.
void TestSuggest::exactMatchesSuggestNothing()
{
    QSet<QString> pieces{u""_s, u"   "_s, u"J"_s};
    for (int k = 0; k < KomaCount; ++k) {
        const QString name = KomaTable[k][Name].toString();
        for (qsizetype from = 0; from < name.size(); ++from)
            for (qsizetype length = 1; from + length <= name.size(); ++length)
                pieces.insert(name.mid(from, length));
    }
    for (const QString &piece : std::as_const(pieces)) {
        QVERIFY2(SuggestNames(QString(u" " + piece + u"\t")).isEmpty(), qPrintable(piece));
        QVERIFY2(SuggestNames(piece).isEmpty(), qPrintable(piece));
    }
}

void TestSuggest::everyLatinNameHasItsReading()
{
    QList<int> latin;
    for (int k = 0; k < KomaCount; ++k) {
        if (hasLatinLetter(KomaTable[k][Name]))
            latin.append(k);
    }
    QList<int> read;
    for (const TLatinReading &r : LatinReadings()) {
        read.append(r.komaNo);
        QVERIFY(!r.reading.isEmpty());
        for (QChar c : r.reading)
            QVERIFY2(c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3,
                     qPrintable(r.reading.toString()));
        // The reading, whole, finds its koma first.
        QCOMPARE(SuggestNames(r.reading).value(0, -1), r.komaNo);
    }
    QCOMPARE(read, latin);
}

void TestSuggest::bestFirstOneEntryPerName_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");
    // The whole name before the name that holds it.
    QTest::newRow("lower-case j") << u"j"_s << QStringList{u"J"_s, u"브로켄Jr."_s};
    QTest::newRow("full-width J") << u"Ｊ"_s << QStringList{u"J"_s, u"브로켄Jr."_s};
    // Three koma share the name: one suggestion, and it lists all three.
    QTest::newRow("shared name") << u"쿄꼬"_s << QStringList{u"쿄코"_s};
    // A reading, or one word of several, before the near spellings of the query.
    QTest::newRow("reading first") << u"디오"_s << QStringList{u"DIO"_s, u"이오리"_s};
    QTest::newRow("word first") << u"죠르노 죠바나"_s << QStringList{u"죠르노"_s};
    // Five at most: the reading, then the nearest spellings, a whole name before a longer one.
    QTest::newRow("five") << u"제이"_s
                          << QStringList{u"J"_s, u"제인"_s, u"레이"_s, u"레이코"_s, u"레이디"_s};
}

void TestSuggest::bestFirstOneEntryPerName()
{
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    const QStringList suggested = namesOf(SuggestNames(query));
    QCOMPARE(QSet<QString>(suggested.begin(), suggested.end()).size(), suggested.size());
    QCOMPARE(suggested.mid(0, names.size()), names);
}

void TestSuggest::manyCloseOffersFive()
{
    // Many names hold a lone vowel letter; five of them are offered.
    QCOMPARE(SuggestNames(u"ㅏ").size(), MaxSuggestions);
}

void TestSuggest::companionLine_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("line");
    QTest::newRow("suggestions") << u"j"_s << u"찾은 코마 없음. 비슷한 이름: J, 브로켄Jr.\n"_s;
    QTest::newRow("none close") << u"zzz"_s << u"찾은 코마 없음\n"_s;
}

void TestSuggest::companionLine()
{
    QFETCH(QString, query);
    QFETCH(QString, line);
    QCOMPARE(NoKomaFoundLine(query), line);
}

QTEST_GUILESS_MAIN(TestSuggest)
#include "tst_suggest.moc"
