// SPDX-License-Identifier: MIT
#include "TalkCell.h"

#include "Convert.h"
#include "Tables.h"

QStringView TalkSizesCell(int talkNo)
{
    if (talkNo < 0 || talkNo >= TalkCount)
        return {};
    return TalkSizeTable[talkNo][Sizes];
}

int TalkSizeList(int talkNo, TStringArray &sizes)
{
    return SplitText(TalkSizesCell(talkNo), u',', sizes);
}

QStringView TalkCell(int talkNo, int size)
{
    if (talkNo < 0 || talkNo >= TalkCount)
        return {};
    if (size == TalkSizeAll)
        size = TalkMinSize;
    if (size < TalkMinSize || size > TalkMaxSize)
        return {};
    return TalkLineTable[talkNo][Size4 + (size - TalkMinSize)];
}

bool SplitTalkCell(QStringView cell, TStringArray &entries)
{
    return SplitText(cell, u'^', entries) == TalkSlotCount;
}

std::optional<TalkEntry> ReadTalkEntry(QStringView entry)
{
    TStringArray parts;
    if (SplitText(entry, u'|', parts) != 2)
        return std::nullopt;
    const int komaNo = StrictToInt(parts[0]);
    if (komaNo < 0 || komaNo >= KomaCount)
        return std::nullopt;
    return TalkEntry{komaNo, parts[1]};
}

int ReadTalkCell(QStringView cell, const TalkSlotFiller &fillSlot)
{
    TStringArray entries;
    if (!SplitTalkCell(cell, entries))
        return 0;
    int slot = 1;
    for (const QString &text : std::as_const(entries)) {
        if (const std::optional<TalkEntry> entry = ReadTalkEntry(text)) {
            fillSlot(slot, *entry);
            ++slot;
        }
    }
    return slot - 1;
}

namespace {

// The series row of a koma, or -1 for none (or for a koma number outside the table).
int seriesOf(int komaNo)
{
    if (komaNo < 0 || komaNo >= KomaCount)
        return -1;
    const int series = TextIndexToInt(KomaTable[komaNo][SeriesNo]);
    return series >= 0 && series < SeriesCount ? series : -1;
}

} // namespace

QString BattleKomaTitle(int komaNo)
{
    if (komaNo < 0 || komaNo >= KomaCount)
        return {};
    const int series = seriesOf(komaNo);
    const QStringView title = series >= 0 ? SeriesTable[series][KoreanTitle] : QStringView();
    return KomaTable[komaNo][Name] + u'(' + title + u')';
}

QString PartnerSeriesLine(int komaNo)
{
    const int series = seriesOf(komaNo);
    if (series < 0)
        return {};
    return SeriesTable[series][KoreanTitle] + u'(' + SeriesTable[series][JapaneseTitle] + u')';
}
