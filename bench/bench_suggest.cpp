// SPDX-License-Identifier: MIT
// The suggestions for a name search that found nothing, query by query over all 305 names: the
// kinds of mistake the suggestions answer, and the queries that cost the most (long ones, and
// ones whose letters most names share, which the near-spelling cost must work out in full).
#include "NameSuggest.h"

#include <benchmark/benchmark.h>

#include <QString>

using namespace Qt::StringLiterals;

namespace {

const char16_t *const Queries[] = {
    u"dio",             // Latin case
    u"ｊ",              // full width
    u"히츠가야 토시로", // blanks
    u"디오",            // a reading
    u"죠르노 죠바나",   // one word of several
    u"나루또",          // near spellings
    u"류피",
    u"우라하라키스께",
    u"ㅏ", // a letter that most names have
    u"아이아이아이아이아이",
    u"가나다라마바사아자차카타파하",
    u"zzz", // nothing close
};

void Suggest(benchmark::State &state, QString query)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestNames(query));
}

} // namespace

int main(int argc, char **argv)
{
    for (const char16_t *query : Queries) {
        const QString text = QString::fromUtf16(query);
        benchmark::RegisterBenchmark(("SuggestNames/" + text.toStdString()).c_str(), Suggest, text)
            ->Unit(benchmark::kMicrosecond);
    }
    // A query as long as a pasted page, which the exact search turns away at once.
    benchmark::RegisterBenchmark("SuggestNames/pasted 4 KiB", Suggest, QString(4096, u'가'))
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
