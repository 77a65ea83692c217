// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

// The seven built-in tables. Every cell is constant text; a cell that refers to a row of another
// table holds that row's number as decimal text (a text index), and an empty cell refers to
// nothing. Cells are addressed as Table[row][Column].
//
// A table keeps its texts in one pool and each cell as its run in that pool, so the cells hold no
// addresses: the loader has nothing to relocate in them and their pages stay untouched, shared
// and read-only, until a cell is read. Only the small table object, two addresses, is relocated.
// The pools are laid out while compiling (TablePool.h) from rows written as literals.

// A cell: `length` characters of the table's pool from `start`.
struct TextCell
{
    std::uint16_t start;
    std::uint16_t length;
};

// Walks a view whose operator[] gives its elements by value, from 0 up to its size(). It holds a
// copy of the view, so it stays valid however long the view it came from lives.
template <class View> class IndexIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = decltype(std::declval<const View &>()[0]);
    using reference = value_type;
    using pointer = void;
    using difference_type = std::ptrdiff_t;

    constexpr IndexIterator(View view, std::size_t at) : m_view(view), m_at(at) {}
    constexpr value_type operator*() const { return m_view[m_at]; }
    constexpr IndexIterator &operator++()
    {
        ++m_at;
        return *this;
    }
    constexpr IndexIterator operator++(int)
    {
        IndexIterator before = *this;
        ++m_at;
        return before;
    }
    // Only iterators of the same view are compared.
    constexpr bool operator==(const IndexIterator &other) const { return m_at == other.m_at; }

private:
    View m_view;
    std::size_t m_at;
};

// One row of a table, a view given by value: row[Column] is the cell's text.
template <std::size_t Cols> class TableRow
{
public:
    constexpr TableRow(const char16_t *pool, const std::array<TextCell, Cols> &cells)
        : m_pool(pool), m_cells(&cells)
    {
    }
    constexpr QStringView operator[](std::size_t column) const
    {
        const TextCell cell = (*m_cells)[column];
        return QStringView(m_pool + cell.start, qsizetype(cell.length));
    }
    static constexpr std::size_t size() { return Cols; }
    constexpr IndexIterator<TableRow> begin() const { return {*this, 0}; }
    constexpr IndexIterator<TableRow> end() const { return {*this, Cols}; }

private:
    const char16_t *m_pool;
    const std::array<TextCell, Cols> *m_cells;
};

template <std::size_t Rows, std::size_t Cols> class TextTable
{
public:
    using Cells = std::array<std::array<TextCell, Cols>, Rows>;

    constexpr TextTable(const char16_t *pool, const Cells &cells) : m_pool(pool), m_cells(&cells) {}
    constexpr TableRow<Cols> operator[](std::size_t row) const { return {m_pool, (*m_cells)[row]}; }
    // A row outside the table throws std::out_of_range.
    constexpr TableRow<Cols> at(std::size_t row) const { return {m_pool, m_cells->at(row)}; }
    static constexpr std::size_t size() { return Rows; }
    constexpr IndexIterator<TextTable> begin() const { return {*this, 0}; }
    constexpr IndexIterator<TextTable> end() const { return {*this, Rows}; }

private:
    const char16_t *m_pool;
    const Cells *m_cells;
};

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
