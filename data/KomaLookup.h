// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The plain logic behind the main window's search and detail panel, shared with the
// command-line companion so that both always give the same answers.

// Removes every character whose code is 32 or below from both ends; inner blanks, and other
// white space such as the ideographic space, stay.
QStringView StripBlanks(QStringView text);

enum class SearchMode { ByName = 0, BySeries = 1, ByAbility = 2 };

// Whether `name` holds `query` as an unbroken run of characters. A query character that is one of
// the 19 initial consonants as a Korean keyboard types them (the compatibility letters ㄱ ㄲ ㄴ
// … ㅎ) stands for any syllable beginning with that consonant, so "ㅋㅋ" finds "쿄코"; a doubled
// consonant (ㄲ) stands only for its own syllables (and the letter for itself, should a name ever
// hold one). Every other character matches only itself, case-sensitively. An empty query is held
// by every name.
bool NameHoldsQuery(QStringView name, QStringView query);

// The koma numbers that a search finds, in koma order. ByName takes `query` (stripped here; an
// empty query finds every koma) and finds the names that hold it (NameHoldsQuery); BySeries and
// ByAbility take `itemIndex`, the row of the series or ability chosen.
QList<int> SearchKoma(SearchMode mode, QStringView query, int itemIndex);

// What the detail panel shows for one koma, control by control. Empty texts stay blank.
struct KomaDetail
{
    QString l_Name;
    QString l_Appearance;
    QString l_AppearanceJ;
    QString l_Ability;
    QString l_AbilityJ;
    QString mm_Ability;
    QString l_Area1;
    QString l_Area2;
    QString l_Area3;
    QString l_Stage;
    QString l_HiddenArea;
    bool b_TalkComa = false;
};

// The detail of koma `komaNo`, 0 to 304. Each group (series, hidden planet, ability,
// acquisition) is filled from its own index and left blank by itself when that index is empty.
KomaDetail DescribeKoma(int komaNo);

// The hidden planet's place without the panel's caption before it; empty for a koma without one.
QString HiddenPlanetPlace(const KomaDetail &detail);

// The detail as plain text, one "caption : value" line per fact, every line ending in a line
// feed: what the companion's `show` prints and what the window copies. A two-line cell reads as
// one line with a space in place of its break.
QString KomaDetailText(const KomaDetail &detail);

// The Korean title of koma `komaNo`'s series and the Korean name of its ability, each empty
// where the koma has none: the two facts that tell same-named koma apart at a glance.
QStringView KomaSeriesTitle(int komaNo);
QStringView KomaAbilityName(int komaNo);
