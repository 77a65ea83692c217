// SPDX-License-Identifier: MIT
// Place queries, as the place browser and the companion ask them: the koma of one place (every
// place in turn), the places whose names hold a text (Korean, Japanese, initial consonants, and
// a text that matches nothing), the places of one koma, and the koma search by place and stage.
// The first query builds the world from the tables; that once-only cost is timed on its own.

#include "Places.h"
#include "Tables.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

// One query asked of every place in turn.
template <typename Query> void EveryPlace(benchmark::State &state, Query query)
{
    const int places = int(WorldPlaces().size());
    int place = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(place));
        place = (place + 1) % places;
    }
}
BENCHMARK_CAPTURE(EveryPlace, koma, KomaAtPlace);
BENCHMARK_CAPTURE(EveryPlace, children, PlaceChildren);

void PlacesHoldingText(benchmark::State &state, const char16_t *text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlacesHolding(text));
}
BENCHMARK_CAPTURE(PlacesHoldingText, korean, u"드래곤볼");
BENCHMARK_CAPTURE(PlacesHoldingText, japanese, u"星系");
BENCHMARK_CAPTURE(PlacesHoldingText, initials, u"ㄷㄹ");
BENCHMARK_CAPTURE(PlacesHoldingText, common_initial, u"ㅅ");
BENCHMARK_CAPTURE(PlacesHoldingText, latin, u"J");
BENCHMARK_CAPTURE(PlacesHoldingText, none, u"없는 행성");
BENCHMARK_CAPTURE(PlacesHoldingText, empty, u"");

void PlaceOfEveryKoma(benchmark::State &state)
{
    int komaNo = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KomaPlace(komaNo, PlaceKind::Planet));
        komaNo = (komaNo + 1) % KomaCount;
    }
}
BENCHMARK(PlaceOfEveryKoma);

void SearchByPlace(benchmark::State &state, const char16_t *place, const char16_t *stage)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKomaByPlace(place, stage));
}
BENCHMARK_CAPTURE(SearchByPlace, star_system, u"권의 성계", u"");
BENCHMARK_CAPTURE(SearchByPlace, galaxy, u"J-GALAXY", u"");
BENCHMARK_CAPTURE(SearchByPlace, planet_and_stage, u"드래곤볼", u"2");
BENCHMARK_CAPTURE(SearchByPlace, stage_and_part, u"", u"2-SP");

} // namespace

int main(int argc, char **argv)
{
    const auto begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(WorldPlaces());
    const std::chrono::duration<double, std::micro> built =
        std::chrono::steady_clock::now() - begin;
    std::printf("the world built from the tables on first use: %.0f us\n", built.count());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
