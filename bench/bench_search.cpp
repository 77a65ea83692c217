// SPDX-License-Identifier: MIT
// Search timings: the plain search over the 305 koma, one koma's detail texts, a second main
// window in a warm process, and the window's whole search as the user triggers it (clearing and
// refilling both list boxes, showing the first hit with its face), and the talk dialog from the
// talk button to its first frame. Runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.

#include "Fonts.h"
#include "KomaLookup.h"
#include "Tables.h"
#include "UTalkComa.h"
#include "UZRSComaInfo.h"

#include <QAccessible>
#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void SearchAllByName(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKoma(SearchMode::ByName, u"   ", -1));
}
BENCHMARK(SearchAllByName);

void SearchByNamePiece(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKoma(SearchMode::ByName, u"쿄코", -1));
}
BENCHMARK(SearchByNamePiece);

// The same two-syllable query typed as initial consonants, which every name is scanned for
// position by position; beside SearchByNamePiece it shows what the initials cost.
void SearchByInitials(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKoma(SearchMode::ByName, u"ㅋㅋ", -1));
}
BENCHMARK(SearchByInitials);

void SearchBySyllableAndInitial(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKoma(SearchMode::ByName, u"쿄ㅋ", -1));
}
BENCHMARK(SearchBySyllableAndInitial);

void SearchBySeries(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKoma(SearchMode::BySeries, {}, 29));
}
BENCHMARK(SearchBySeries);

// A first character that many names share, so the scan stops and checks often.
void SearchByCommonSyllable(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKoma(SearchMode::ByName, u"이", -1));
}
BENCHMARK(SearchByCommonSyllable);

void SearchByAbility(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKoma(SearchMode::ByAbility, {}, 0));
}
BENCHMARK(SearchByAbility);

void DescribeOneKoma(benchmark::State &state)
{
    int komaNo = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DescribeKoma(komaNo));
        komaNo = (komaNo + 1) % 305;
    }
}
BENCHMARK(DescribeOneKoma);

// A second main window made and shown inside a process whose fonts, platform plug-in and glyph
// caches are already warm: what the window's own code costs. It says little about start-up,
// which bench/startup.sh measures as whole new processes.
void SecondWindowInWarmProcess(benchmark::State &state)
{
    for (auto _ : state) {
        TFZRSComaInfo window;
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(SecondWindowInWarmProcess)->Unit(benchmark::kMillisecond);

// The window's search with every koma listed, the heaviest one a user can start.
void WindowSearchAll(benchmark::State &state)
{
    TFZRSComaInfo window;
    window.show();
    for (auto _ : state) {
        window.b_SearchClick(nullptr);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(WindowSearchAll)->Unit(benchmark::kMicrosecond);

// The same with a screen reader connected, for which every entry is given its description.
void WindowSearchAllForReader(benchmark::State &state)
{
    TFZRSComaInfo window;
    window.show();
    QAccessible::setActive(true); // what the platform tells when a reader connects
    for (auto _ : state) {
        window.b_SearchClick(nullptr);
        QCoreApplication::processEvents();
    }
    QAccessible::setActive(false);
}
BENCHMARK(WindowSearchAllForReader)->Unit(benchmark::kMicrosecond);

void WindowSearchByName(benchmark::State &state)
{
    TFZRSComaInfo window;
    window.show();
    window.e_Name->setText(u"쿄코"_s);
    for (auto _ : state) {
        window.b_SearchClick(nullptr);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(WindowSearchByName)->Unit(benchmark::kMicrosecond);

// A mebibyte and more (2^20 syllables) pasted into the name box and searched: the whole user
// action (paste, search, redraw), then its parts: the paste into the box, the window's search
// answering it, one redraw of the box, and the plain search with that query.
void WindowSearchPastedMiB(benchmark::State &state)
{
    TFZRSComaInfo window;
    window.show();
    const QString pasted = QString(1 << 20, u'가');
    for (auto _ : state) {
        window.e_Name->clear();
        window.e_Name->insert(pasted);
        window.b_SearchClick(nullptr);
        QCoreApplication::processEvents();
    }
    state.counters["query_chars"] = double(window.e_Name->text().size());
}
BENCHMARK(WindowSearchPastedMiB)->Unit(benchmark::kMillisecond);

void WindowPasteOnlyMiB(benchmark::State &state)
{
    TFZRSComaInfo window;
    window.show();
    const QString pasted = QString(1 << 20, u'가');
    for (auto _ : state) {
        window.e_Name->clear();
        window.e_Name->insert(pasted);
    }
}
BENCHMARK(WindowPasteOnlyMiB)->Unit(benchmark::kMillisecond);

void WindowSearchOnlyMiB(benchmark::State &state)
{
    TFZRSComaInfo window;
    window.show();
    window.e_Name->insert(QString(1 << 20, u'가'));
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.b_SearchClick(nullptr);
}
BENCHMARK(WindowSearchOnlyMiB)->Unit(benchmark::kMillisecond);

void WindowRepaintMiB(benchmark::State &state)
{
    TFZRSComaInfo window;
    window.show();
    window.e_Name->insert(QString(1 << 20, u'가'));
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.e_Name->repaint();
}
BENCHMARK(WindowRepaintMiB)->Unit(benchmark::kMillisecond);

void SearchMiBQuery(benchmark::State &state)
{
    const QString query = QString(1 << 20, u'가');
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchKoma(SearchMode::ByName, query, -1));
}
BENCHMARK(SearchMiBQuery)->Unit(benchmark::kMicrosecond);

// The talk button's work: the dialog made for koma 170 (손오공), filled
// with its first size and painted once, then closed.
void TalkDialogOpened(benchmark::State &state)
{
    TFZRSComaInfo window;
    window.show();
    const int komaNo = 170;
    const int talkNo = KomaTable[komaNo][TalkNo].toInt();
    for (auto _ : state) {
        TFTalkComa dialog(window.ImgL_Face, &window);
        dialog.SetBattleKoma(komaNo, talkNo);
        dialog.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(TalkDialogOpened)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
