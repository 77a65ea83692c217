#pragma once

#include <array>

// The koma of one series form one block of consecutive koma numbers. The face drawing tool gives
// every series its own look from this list, and the face tests check it against KomaTable, so the
// looks stay with the series they were drawn for.
namespace FaceSeries {

inline constexpr int KomaCount = 305;
inline constexpr int SeriesCount = 41;

// First koma number of each series; series s runs to FirstKoma[s + 1] - 1.
inline constexpr std::array<int, SeriesCount + 1> FirstKoma = {
    0,   17,  21,  28,  38,  43,  56,  66,  81,  84,  94,  98,  106, 110,
    120, 127, 134, 137, 146, 155, 160, 167, 170, 183, 192, 195, 202, 209,
    213, 218, 235, 239, 246, 258, 262, 265, 272, 277, 283, 290, 295, KomaCount};

constexpr int SeriesOf(int koma)
{
    int s = 0;
    while (s + 1 < SeriesCount && FirstKoma[s + 1] <= koma)
        ++s;
    return s;
}

} // namespace FaceSeries
