// SPDX-License-Identifier: MIT
#pragma once

#include "Tables.h"

#include <QStringView>

#include <array>
#include <cstddef>
#include <string_view>

// Lays out a table's pool while compiling. The rows are written as literals (TextRows) in an
// unnamed namespace and read only here, in constant expressions, so neither they nor the
// addresses they hold reach the program: what it carries is the pool and the cells.
//
//   namespace { constexpr TextRows<2, 3> Rows = std::to_array<TextRow<3>>({...}); }
//   constexpr TextTable<2, 3> Table = TablePool::TableOf<Rows>();

template <std::size_t Cols> using TextRow = std::array<QStringView, Cols>;
template <std::size_t Rows, std::size_t Cols> using TextRows = std::array<TextRow<Cols>, Rows>;

namespace TablePool {

constexpr std::u16string_view CharsOf(QStringView text)
{
    return {text.utf16(), std::size_t(text.size())};
}

template <std::size_t Rows, std::size_t Cols> struct Layout
{
    typename TextTable<Rows, Cols>::Cells cells{};
    std::size_t length = 0; // of the pool
};

// Where each cell's text goes. A cell equal to the one on its left or the one above shares that
// cell's run: those are where the tables repeat a text (a galaxy, star system or planet down its
// rows, a talk cell shared by several sizes). Looking further back would cost every cell a walk
// over all cells before it, more steps than a compiler lets one constant evaluation take.
// Every empty cell is the run of length 0 at the start.
template <std::size_t Rows, std::size_t Cols>
constexpr Layout<Rows, Cols> LayOut(const TextRows<Rows, Cols> &rows)
{
    Layout<Rows, Cols> layout;
    for (std::size_t r = 0; r < Rows; ++r) {
        for (std::size_t c = 0; c < Cols; ++c) {
            const std::u16string_view text = CharsOf(rows[r][c]);
            TextCell &cell = layout.cells[r][c];
            if (text.empty())
                cell = {0, 0};
            else if (c > 0 && text == CharsOf(rows[r][c - 1]))
                cell = layout.cells[r][c - 1];
            else if (r > 0 && text == CharsOf(rows[r - 1][c]))
                cell = layout.cells[r - 1][c];
            else {
                if (layout.length + text.size() > 0xFFFF)
                    throw "TablePool: a pool longer than a cell can address";
                cell = {std::uint16_t(layout.length), std::uint16_t(text.size())};
                layout.length += text.size();
            }
        }
    }
    return layout;
}

template <std::size_t Rows, std::size_t Cols, std::size_t Length> struct Pool
{
    std::array<char16_t, Length> text;
    typename TextTable<Rows, Cols>::Cells cells;
};

template <const auto &Rows>
inline constexpr auto PoolOf = [] {
    constexpr std::size_t RowCount = Rows.size();
    constexpr std::size_t ColCount = Rows[0].size();
    constexpr Layout<RowCount, ColCount> layout = LayOut(Rows);
    Pool<RowCount, ColCount, layout.length> pool{{}, layout.cells};
    for (std::size_t r = 0; r < RowCount; ++r)
        for (std::size_t c = 0; c < ColCount; ++c)
            CharsOf(Rows[r][c])
                .copy(pool.text.data() + layout.cells[r][c].start, layout.cells[r][c].length);
    return pool;
}();

// Whether every cell of `table` reads the text of its literal.
template <std::size_t Rows, std::size_t Cols>
constexpr bool ReadsBack(const TextTable<Rows, Cols> &table, const TextRows<Rows, Cols> &rows)
{
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < Cols; ++c)
            if (CharsOf(table[r][c]) != CharsOf(rows[r][c]))
                return false;
    return true;
}

template <const auto &Rows> consteval auto TableOf()
{
    constexpr auto &pool = PoolOf<Rows>;
    constexpr TextTable<Rows.size(), Rows[0].size()> table(pool.text.data(), pool.cells);
    static_assert(ReadsBack(table, Rows));
    return table;
}

} // namespace TablePool

// The sharing rule on a small table: an empty cell, a repeat on the left, a repeat above, and the
// last run of the pool.
namespace TablePool::Example {
inline constexpr TextRows<3, 2> Rows{{{u"가", u"가"}, {u"", u"나다"}, {u"라", u"나다"}}};
static_assert(PoolOf<Rows>.text == std::array<char16_t, 4>{u'가', u'나', u'다', u'라'});
static_assert(ReadsBack(TableOf<Rows>(), Rows));
} // namespace TablePool::Example
