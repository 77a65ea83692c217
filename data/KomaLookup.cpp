#include "KomaLookup.h"

#include "Convert.h"
#include "Tables.h"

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

QList<int> SearchKoma(SearchMode mode, QStringView query, int itemIndex)
{
    const QStringView needle = StripBlanks(query);
    QList<int> hits;
    for (int k = 0; k < KomaCount; ++k) {
        const TableRow<6> &row = KomaTable[k];
        bool hit = false;
        switch (mode) {
        case SearchMode::ByName:
            hit = needle.isEmpty() || row[Name].contains(needle, Qt::CaseSensitive);
            break;
        case SearchMode::BySeries:
            hit = TextIndexToInt(row[SeriesNo]) == itemIndex;
            break;
        case SearchMode::ByAbility:
            hit = TextIndexToInt(row[AbilityNo]) == itemIndex;
            break;
        }
        if (hit)
            hits.append(k);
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
