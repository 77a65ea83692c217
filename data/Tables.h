// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <array>
#include <cstddef>

// The seven built-in tables. Every cell is constant text; a cell that refers to a row of another
// table holds that row's number as decimal text (a text index), and an empty cell refers to
// nothing. Cells are addressed as Table[row][Column].

template <std::size_t Cols> using TableRow = std::array<QStringView, Cols>;
template <std::size_t Rows, std::size_t Cols> using TextTable = std::array<TableRow<Cols>, Rows>;

enum KomaColumn : int { Name, SeriesNo, AbilityNo, TalkNo, AcquireNo, HiddenNo };
enum SeriesColumn : int { KoreanTitle, JapaneseTitle };
enum AbilityColumn : int { KoreanName, JapaneseName, Description };
enum AcquireColumn : int { Galaxy, StarSystem, Planet, Stage, StagePart };
enum HiddenPlanetColumn : int { Place };
enum TalkSizeColumn : int { Sizes };
enum TalkLineColumn : int { Size4, Size5, Size6, Size7, Size8 };

inline constexpr int KomaCount = 305;
inline constexpr int SeriesCount = 41;
inline constexpr int AbilityCount = 42;
inline constexpr int AcquireCount = 299;
inline constexpr int HiddenPlanetCount = 9;
inline constexpr int TalkCount = 56;

// One row per koma; the row number is the koma number.
extern const TextTable<KomaCount, 6> KomaTable;
extern const TextTable<SeriesCount, 2> SeriesTable;
extern const TextTable<AbilityCount, 3> AbilityTable;
extern const TextTable<AcquireCount, 5> AcquireTable;
extern const TextTable<HiddenPlanetCount, 1> HiddenPlanetTable;
// The talk tables: row = talk number; TalkLineTable has one column per battle-koma size 4 to 8.
extern const TextTable<TalkCount, 1> TalkSizeTable;
extern const TextTable<TalkCount, 5> TalkLineTable;
