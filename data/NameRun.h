// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringView>

#include <cstdint>
#include <span>

// Names laid one after the other in one run of text, the form in which a name search scans many
// short names at once: name i is the run from starts[i] up to starts[i + 1]. `initials` holds
// Hangul::InitialOf of every character of the run as one byte (0xFF for -1), and `longest` the
// length of the longest name.
struct TNameRun
{
    QStringView text;
    std::span<const std::uint16_t> starts;
    QByteArrayView initials;
    qsizetype longest = 0;
};

// Appends the numbers of the names of `run` that hold the non-empty `needle` (NameHoldsQuery), in
// rising order.
void AppendRunHits(const TNameRun &run, QStringView needle, QList<int> &hits);
