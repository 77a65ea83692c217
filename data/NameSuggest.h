// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

// What a name search that finds nothing offers instead: the names the query most likely meant.
// The name search itself stays exact and case-sensitive; this only looks further when it found
// nothing, for the window's notice and for the companion's standard error.

// Said when a search finds nothing, on screen, to a screen reader and on the companion's
// standard error alike.
inline constexpr QStringView NoKomaFound = u"찾은 코마 없음";

// The most suggestions offered for one query.
inline constexpr int MaxSuggestions = 5;

// A Hangul reading of a koma name written with Latin letters, as a Korean reader says it.
struct TLatinReading
{
    int komaNo;
    QStringView reading;
};
// One reading for every koma whose name has a Latin letter, in koma order.
std::span<const TLatinReading> LatinReadings();

// The koma whose names the name query `query` most likely meant, best first, at most
// MaxSuggestions, one koma per name (the first koma of a name that several share). Empty when
// the name search finds something for `query` (SearchKoma), and when no name is close.
//
// Closest first: a name that holds the query once Latin case and full-width forms are set aside
// ("dio" finds DIO, "ｊ" J); the same with the blanks inside query and names left out ("긴 씨"
// finds 긴씨(긴토키)); a Latin name whose Hangul reading holds the query ("디오" finds DIO); a name
// that holds one word of a query of several ("죠르노 죠바나" finds 죠르노); then a near spelling,
// by the cost of the edits that turn the query into a piece of the name, counted on the letters
// (initial, medial, final) of the syllables, where a letter that sounds alike ("또" for "토",
// "류" for "루") costs half. Within each, a whole name before a piece of one,
// then koma order.
QList<int> SuggestNames(QStringView query);

// The line the companion writes to standard error for a name search that found nothing:
// NoKomaFound, then the suggestions' names ("찾은 코마 없음. 비슷한 이름: DIO"), and a line feed.
QString NoKomaFoundLine(QStringView query);
