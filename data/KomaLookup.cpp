// SPDX-License-Identifier: MIT
#include "KomaLookup.h"

#include "Convert.h"
#include "KomaColumns.h"
#include "NameRun.h"
#include "Tables.h"

#include <QVarLengthArray>

#include <algorithm>
#include <numeric>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

// A text index that points into a table of `rows` rows, or -1. The built-in tables never hold
// an index outside its table; guarding here keeps a wrong cell from reading outside one.
int rowIndex(QStringView cell, int rows)
{
    const int index = TextIndexToInt(cell);
    return index >= 0 && index < rows ? index : -1;
}

// A name character `n` stands where query character `q` does: it is `q`, or `q` is a consonant
// letter and `n` begins with that consonant. (A letter begins with the consonant it types, and no
// two letters type the same one, so a letter in a name matches only itself.)
bool matchesChar(QChar q, QChar n)
{
    const int initial = Hangul::InitialOfLetter(q.unicode());
    return q == n || (initial >= 0 && Hangul::InitialOf(n.unicode()) == initial);
}

bool matchesAt(QStringView name, qsizetype at, QStringView query)
{
    for (qsizetype i = 0; i < query.size(); ++i) {
        if (!matchesChar(query[i], name[at + i]))
            return false;
    }
    return true;
}

// One character of a name query as the scan compares it: a consonant letter by the initials of
// the names, any other character by itself (matchesChar, worked out once per query instead of
// once per character compared).
struct TQueryChar
{
    char16_t self = 0;
    int initial = -1;

    bool matchesAt(const TNameRun &run, qsizetype at) const
    {
        return initial >= 0 ? run.initials[at] == char(initial) : run.text[at] == QChar(self);
    }
};

const TNameRun &komaNameRun()
{
    static const TNameRun run = [] {
        qsizetype most = 0;
        for (int k = 0; k < KomaCount; ++k)
            most = std::max<qsizetype>(most, KomaNameStarts[k + 1] - KomaNameStarts[k]);
        return TNameRun{KomaNames, KomaNameStarts, KomaNameInitials, most};
    }();
    return run;
}

} // namespace

// The run is scanned once for the places of the needle's first character (a plain character by
// the toolkit's vectorised scan); each place is then checked within its own name.
void AppendRunHits(const TNameRun &run, QStringView needle, QList<int> &hits)
{
    if (needle.size() > run.longest)
        return; // held by none, however long (a pasted page): nothing to look at

    QVarLengthArray<TQueryChar, 32> pattern;
    for (QChar c : needle)
        pattern.append({c.unicode(), Hangul::InitialOfLetter(c.unicode())});
    const TQueryChar first = pattern.front();
    // The next place from `from` on where the needle's first character stands, or -1. A plain
    // character is found by the toolkit's vectorised scan; a consonant letter stands at so many
    // places (one name character in nine begins with ㅋ) that a plain pass over the names'
    // initials beats restarting a scan at each.
    const char *initials = run.initials.data();
    const auto nextStart = [&](qsizetype from) -> qsizetype {
        if (first.initial < 0)
            return run.text.indexOf(QChar(first.self), from);
        for (; from < run.initials.size(); ++from) {
            if (initials[from] == char(first.initial))
                return from;
        }
        return -1;
    };
    // Whether what follows the place found holds the rest of the needle.
    const auto holdsRestAt = [&](qsizetype at) {
        for (qsizetype i = 1; i < pattern.size(); ++i) {
            if (!pattern[i].matchesAt(run, at + i))
                return false;
        }
        return true;
    };
    const int names = int(run.starts.size()) - 1;
    hits.reserve(names); // one allocation, however many are found
    int name = 0;
    for (qsizetype at = nextStart(0); at >= 0; at = nextStart(at)) {
        // The name that holds position `at` (the places come in rising order).
        while (run.starts[name + 1] <= at)
            ++name;
        const qsizetype end = run.starts[name + 1];
        if (at + needle.size() <= end && holdsRestAt(at)) {
            hits.append(name);
            at = end; // one hit per name
        } else {
            ++at;
        }
    }
    // No storage behind an answer of none, as behind every other empty list: Qt compares an
    // empty list that has storage with one that has none by handing memcmp a null pointer.
    if (hits.isEmpty())
        hits = {};
}

namespace {

// The koma whose number in `column` is `itemIndex`, in koma order.
void appendNumberHits(const std::array<std::int8_t, KomaCount> &column, int itemIndex,
                      QList<int> &hits)
{
    for (int k = 0; k < KomaCount; ++k) {
        if (column[k] == itemIndex)
            hits.append(k);
    }
}

QString inParentheses(QStringView text)
{
    return u'(' + text.toString() + u')';
}

} // namespace

QStringView StripBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool hasConsonantLetter(QStringView query)
{
    return std::any_of(query.begin(), query.end(),
                       [](QChar c) { return Hangul::InitialOfLetter(c.unicode()) >= 0; });
}

bool holdsByInitials(QStringView name, QStringView query)
{
    for (qsizetype at = 0; at + query.size() <= name.size(); ++at) {
        if (matchesAt(name, at, query))
            return true;
    }
    return false;
}

bool NameHoldsQuery(QStringView name, QStringView query)
{
    return hasConsonantLetter(query) ? holdsByInitials(name, query)
                                     : name.contains(query, Qt::CaseSensitive);
}

QList<int> SearchKoma(SearchMode mode, QStringView query, int itemIndex)
{
    QList<int> hits;
    switch (mode) {
    case SearchMode::ByName: {
        if (const QStringView needle = StripBlanks(query); !needle.isEmpty()) {
            AppendRunHits(komaNameRun(), needle, hits);
        } else {
            hits.resize(KomaCount);
            std::iota(hits.begin(), hits.end(), 0);
        }
        break;
    }
    case SearchMode::BySeries:
        appendNumberHits(KomaSeriesNos, itemIndex, hits);
        break;
    case SearchMode::ByAbility:
        appendNumberHits(KomaAbilityNos, itemIndex, hits);
        break;
    }
    return hits;
}

KomaDetail DescribeKoma(int komaNo)
{
    KomaDetail detail;
    if (komaNo < 0 || komaNo >= KomaCount)
        return detail;

    const TableRow<6> koma = KomaTable[komaNo];
    detail.l_Name = koma[Name].toString();
    detail.b_TalkComa = !koma[TalkNo].isEmpty();

    if (const int s = rowIndex(koma[SeriesNo], SeriesCount); s >= 0) {
        detail.l_Appearance = SeriesTable[s][KoreanTitle].toString();
        detail.l_AppearanceJ = inParentheses(SeriesTable[s][JapaneseTitle]);
    }
    if (const int h = rowIndex(koma[HiddenNo], HiddenPlanetCount); h >= 0)
        detail.l_HiddenArea = u"숨겨진행성-"_s + HiddenPlanetTable[h][Place];
    if (const int a = rowIndex(koma[AbilityNo], AbilityCount); a >= 0) {
        detail.l_Ability = AbilityTable[a][KoreanName].toString();
        detail.l_AbilityJ = inParentheses(AbilityTable[a][JapaneseName]);
        detail.mm_Ability = AbilityTable[a][Description].toString();
    }
    if (const int q = rowIndex(koma[AcquireNo], AcquireCount); q >= 0) {
        const TableRow<5> place = AcquireTable[q];
        detail.l_Area1 = place[Galaxy].toString();
        detail.l_Area2 = place[StarSystem].toString();
        detail.l_Area3 = place[Planet].toString();
        // The stage counts as present when something is left after stripping, but it is shown
        // as stored.
        if (!StripBlanks(place[Stage]).isEmpty())
            detail.l_Stage = place[Stage] + u" - "_s + place[StagePart];
    }
    return detail;
}

QStringView KomaSeriesTitle(int komaNo)
{
    if (komaNo < 0 || komaNo >= KomaCount)
        return {};
    const int s = rowIndex(KomaTable[komaNo][SeriesNo], SeriesCount);
    return s >= 0 ? SeriesTable[s][KoreanTitle] : QStringView();
}

QStringView KomaAbilityName(int komaNo)
{
    if (komaNo < 0 || komaNo >= KomaCount)
        return {};
    const int a = rowIndex(KomaTable[komaNo][AbilityNo], AbilityCount);
    return a >= 0 ? AbilityTable[a][KoreanName] : QStringView();
}

namespace {

QString oneLine(QString text)
{
    return text.replace(u'\r', u' ');
}

QString joined(const QString &first, const QString &second)
{
    return second.isEmpty() ? first : first + u' ' + second;
}

} // namespace

QString HiddenPlanetPlace(const KomaDetail &d)
{
    const QString hiddenPrefix = u"숨겨진행성-"_s;
    return d.l_HiddenArea.startsWith(hiddenPrefix) ? d.l_HiddenArea.mid(hiddenPrefix.size())
                                                   : d.l_HiddenArea;
}

QString KomaDetailText(const KomaDetail &d)
{
    const std::pair<const char16_t *, QString> lines[] = {
        {u"이름", d.l_Name},
        {u"출연작", joined(d.l_Appearance, d.l_AppearanceJ)},
        {u"능력", joined(d.l_Ability, d.l_AbilityJ)},
        {u"설명", d.mm_Ability},
        {u"은하", d.l_Area1},
        {u"성계", oneLine(d.l_Area2)},
        {u"행성", oneLine(d.l_Area3)},
        {u"스테이지", d.l_Stage},
        {u"숨겨진행성", HiddenPlanetPlace(d)},
        {u"대화", d.b_TalkComa ? u"있음"_s : u"없음"_s},
    };
    QString out;
    for (const auto &[caption, value] : lines)
        out += QStringView(caption) + u" : "_s + value + u'\n';
    return out;
}
