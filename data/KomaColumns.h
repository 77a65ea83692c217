// SPDX-License-Identifier: MIT
#pragma once

#include "Tables.h"

#include <QStringView>

#include <array>
#include <cstdint>

// KomaTable's search columns in the form a search reads them, derived from the table while
// compiling (KomaTables.cpp). The table stays the one place where the content is written; a
// search compares small numbers and scans one run of text instead of converting or visiting 305
// rows of cells.

// SeriesNo and AbilityNo of every koma as the text-index conversion reads them: the row of
// SeriesTable or AbilityTable, -1 for none. A cell that names no row of its table stops the build.
extern const std::array<std::int8_t, KomaCount> KomaSeriesNos;
extern const std::array<std::int8_t, KomaCount> KomaAbilityNos;

// Every Name, one after the other with nothing between them: koma k's name is the run from
// KomaNameStarts[k] up to KomaNameStarts[k + 1].
extern const QStringView KomaNames;
extern const std::array<std::uint16_t, KomaCount + 1> KomaNameStarts;
