// SPDX-License-Identifier: MIT
#pragma once

#include "Tables.h"

#include <QByteArrayView>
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

// The initial consonants as a name search compares them, numbered 0 to 18 in the order of the
// precomposed syllables (ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ).
namespace Hangul {
inline constexpr char16_t FirstLetter = 0x3131; // ㄱ, the first compatibility letter
inline constexpr char16_t LastLetter = 0x314E;  // ㅎ
inline constexpr char16_t FirstSyllable = 0xAC00;
inline constexpr char16_t LastSyllable = 0xD7A3;
inline constexpr int SyllablesPerInitial = 21 * 28; // vowels × finals

// The consonant a compatibility letter types as the start of a syllable, or -1: for the letters
// that only end one (ㄳ, ㄵ, …) and for every character that is no such letter.
constexpr int InitialOfLetter(char16_t c)
{
    constexpr signed char initials[] = {
        0,  1, -1, 2, -1, -1, 3,  4,  5,  -1, -1, -1, -1, -1, -1,
        -1, 6, 7,  8, -1, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    };
    static_assert(sizeof initials == LastLetter - FirstLetter + 1);
    return c >= FirstLetter && c <= LastLetter ? initials[c - FirstLetter] : -1;
}

// The consonant a character of a name begins with: a syllable's initial, or the consonant a
// letter types (InitialOfLetter); -1 for any other character.
constexpr int InitialOf(char16_t c)
{
    return c >= FirstSyllable && c <= LastSyllable ? (c - FirstSyllable) / SyllablesPerInitial
                                                   : InitialOfLetter(c);
}
} // namespace Hangul

// Hangul::InitialOf of every character of KomaNames, position by position, as one byte each
// (0xFF for -1): a search for a consonant letter scans these bytes instead of decoding syllables.
extern const QByteArrayView KomaNameInitials;
