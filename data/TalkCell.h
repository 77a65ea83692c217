// SPDX-License-Identifier: MIT
#pragma once

#include "BaseLib.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// Reading the talk tables. The talk koma dialog fills its three slots with these; they are plain
// functions so that any cell, not only the built-in ones, can be read and tested.

// The battle-koma sizes that have a column of their own in TalkLineTable.
inline constexpr int TalkMinSize = 4;
inline constexpr int TalkMaxSize = 8;
// The size "ALL" (the tag of its radio button): a talk koma without size list keeps its one talk
// cell in the Size4 column.
inline constexpr int TalkSizeAll = 0;
// A valid talk cell has this many entries, one per slot of the dialog.
inline constexpr int TalkSlotCount = 3;

// The Sizes cell of talk number `talkNo`, or the empty text for a number outside 0 to 55.
QStringView TalkSizesCell(int talkNo);

// The size list of `talkNo`: its Sizes cell split at "," into `sizes` ("ALL" alone, or the sizes
// as digit texts, "4" first). Returns the count of pieces. A number outside the table gives the
// single empty piece, which names no size.
int TalkSizeList(int talkNo, TStringArray &sizes);

// The talk cell of `talkNo` for battle-koma size `size`, 4 to 8, or TalkSizeAll (which reads the
// Size4 column). The empty text, which is no valid talk cell, for a talk number outside 0 to 55
// or any other size.
QStringView TalkCell(int talkNo, int size);

// One valid entry: the partner koma (always a row of KomaTable) and the line it speaks, which
// may be empty.
struct TalkEntry
{
    int komaNo = -1;
    QString line;
};

// Splits a talk cell at "^" into `entries`. True only for exactly TalkSlotCount pieces; with any
// other count the cell is not valid and all slots stay blank.
bool SplitTalkCell(QStringView cell, TStringArray &entries);

// Reads one entry of a talk cell: its koma number, "|", its line.
// - Not exactly two pieces at "|": not valid, std::nullopt; the slot is not used up.
// - A koma number that is not a number: throws EConvertError "'<text>' is not a valid integer
//   value", like every strict conversion.
// - A koma number outside 0 to 304: names no koma, so the entry is treated as not valid
//   (std::nullopt) and skipped like one without "|"; nothing outside KomaTable is ever read.
std::optional<TalkEntry> ReadTalkEntry(QStringView entry);

// Called once per valid entry, in entry order, with the slot it fills (1 to TalkSlotCount).
using TalkSlotFiller = std::function<void(int slot, const TalkEntry &entry)>;

// Reads a whole talk cell the way the dialog shows it: nothing for a cell that is not valid;
// otherwise each valid entry fills the next slot, so skipped entries leave the last slots blank,
// never the first. Returns the number of slots filled. An EConvertError from an entry (or any
// exception from `fillSlot`) leaves the cell at once: the slots before it have been delivered,
// the entries after it are not read.
int ReadTalkCell(QStringView cell, const TalkSlotFiller &fillSlot);

// The dialog's header for battle koma `komaNo`: its name directly followed by its series' Korean
// title in parentheses, "루키아(블리치)"; a koma without a series shows "()" after its name.
QString BattleKomaTitle(int komaNo);

// The series line of a partner slot: the Korean title directly followed by the Japanese one in
// parentheses, "블리치(BLEACH)"; empty for a koma without a series.
QString PartnerSeriesLine(int komaNo);
