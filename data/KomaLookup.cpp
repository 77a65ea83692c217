// SPDX-License-Identifier: MIT
#include "KomaLookup.h"

#include "Convert.h"
#include "KomaColumns.h"
#include "Tables.h"

#include <algorithm>
#include <numeric>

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

// The compatibility letters U+3131 to U+314E, by the initial consonant each one types: its index
// among the 19 initials of a precomposed syllable, or -1 for the letters that only end a
// syllable (ㄳ, ㄵ, …).
constexpr char16_t FirstLetter = 0x3131;
constexpr char16_t LastLetter = 0x314E;
constexpr signed char InitialOfLetter[] = {
    0,  1, -1, 2, -1, -1, 3,  4,  5,  -1, -1, -1, -1, -1, -1,
    -1, 6, 7,  8, -1, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
};
static_assert(sizeof InitialOfLetter == LastLetter - FirstLetter + 1);

constexpr char16_t FirstSyllable = 0xAC00;
constexpr char16_t LastSyllable = 0xD7A3;
constexpr int SyllablesPerInitial = 21 * 28; // vowels × finals

// The initial consonant a query character stands for, or -1 when it stands only for itself.
int initialOfQueryChar(QChar c)
{
    const char16_t u = c.unicode();
    return u >= FirstLetter && u <= LastLetter ? InitialOfLetter[u - FirstLetter] : -1;
}

bool matchesAt(QStringView name, qsizetype at, QStringView query)
{
    for (qsizetype i = 0; i < query.size(); ++i) {
        const QChar q = query[i];
        const QChar n = name[at + i];
        if (q == n)
            continue;
        const int initial = initialOfQueryChar(q);
        const char16_t u = n.unicode();
        if (initial < 0 || u < FirstSyllable || u > LastSyllable ||
            (u - FirstSyllable) / SyllablesPerInitial != initial)
            return false;
    }
    return true;
}

// The koma whose name holds `needle`, in koma order; an empty needle is held by every name. The
// names lie one after the other in one run of text, so the needle's first character is found by
// the toolkit's vectorised scan, and each place it occurs is checked whole within its own name.
void appendNameHits(QStringView needle, QList<int> &hits)
{
    if (needle.isEmpty()) {
        hits.resize(KomaCount);
        std::iota(hits.begin(), hits.end(), 0);
        return;
    }
    const QChar first = needle.front();
    int koma = 0;
    for (qsizetype at = KomaNames.indexOf(first); at >= 0; at = KomaNames.indexOf(first, at)) {
        // The koma whose name holds position `at` (the places come in rising order).
        while (KomaNameStarts[koma + 1] <= at)
            ++koma;
        const qsizetype end = KomaNameStarts[koma + 1];
        if (at + needle.size() <= end && KomaNames.sliced(at, needle.size()) == needle) {
            hits.append(koma);
            at = end; // one hit per koma
        } else {
            ++at;
        }
    }
}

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
                       [](QChar c) { return initialOfQueryChar(c) >= 0; });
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
        // A query with a consonant letter has a pass of its own, so the exact search keeps its
        // cost.
        const QStringView needle = StripBlanks(query);
        if (hasConsonantLetter(needle)) {
            for (int k = 0; k < KomaCount; ++k) {
                if (holdsByInitials(KomaTable[k][Name], needle))
                    hits.append(k);
            }
        } else {
            appendNameHits(needle, hits);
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

    const TableRow<6> &koma = KomaTable[komaNo];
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
        const TableRow<5> &place = AcquireTable[q];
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
