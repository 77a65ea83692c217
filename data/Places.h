// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

// Where koma are obtained, seen from the places: the world as the acquisition entries lay it out
// (galaxy, star system, planet, stage), each place with the koma obtained there, and beside it
// three groups a player looks for as well: the koma every player starts with, the nine hidden
// planets, and the koma the tables give no place. All of it is worked out from AcquireTable,
// HiddenPlanetTable and the AcquireNo and HiddenNo of KomaTable the first time it is asked for;
// nothing here holds a place name of its own, only views into the tables.

enum class PlaceKind : std::uint8_t {
    Start,         // the koma every player starts with (AcquireTable row 0, "기본코마")
    Galaxy,        //
    StarSystem,    //
    Planet,        //
    Stage,         // one stage of a planet; its name is the stage number as stored ("1" to "10")
    HiddenPlanets, // the group of the nine hidden planets
    HiddenPlanet,  // one hidden planet and the koma it holds
    NoPlace,       // the koma that have no acquisition entry
};

// One place. The places are numbered in the order a tree of them reads from top to bottom
// (every place before the places inside it, and those before its next sibling), so place 0 is
// the starting koma, then come the four galaxies with everything in them, then the hidden
// planets and last the koma without a place.
struct PlaceNode
{
    PlaceKind kind;
    int parent; // the place this one lies in, -1 at the top
    int depth;  // 0 at the top
    // The Korean name: the galaxy text, the Korean half of a star system or planet cell, the
    // stage number, the title of a group.
    QStringView name;
    // The Japanese name without its parentheses; empty where there is none.
    QStringView japanese;
    // The text as the detail panel shows this place: the cell as stored (a star system or
    // planet on two lines, Korean, a carriage return, the Japanese in parentheses), a hidden
    // planet's Place, a stage's number.
    QStringView shown;
    // For a hidden planet: the star system or planet of the world that it is; -1 otherwise.
    int world;
};

// Every place, in the order described above.
std::span<const PlaceNode> WorldPlaces();

// A place's name on one line, as a list of places shows it: the Korean name with the Japanese
// one in parentheses directly after it ("원피스(ONE PIECE)", the form of a hidden planet's
// Place), "스테이지 2" for a stage, the bare name where there is no Japanese one.
QString PlaceTitle(int place);

// The places directly inside `place` in the order the game gives them: galaxies, star systems
// and planets as the acquisition table first names them, stages by number. -1 gives the places
// at the top.
std::span<const int> PlaceChildren(int place);

// The koma obtained at `place` and at every place inside it, in the order of the tree: stage by
// stage, within a stage by part ("1" to "5", then "SP"); a group holds its koma in koma order,
// and the hidden planets each hold their one koma. A koma of a hidden planet is found at its
// acquisition place as well as under its hidden planet.
std::span<const std::int16_t> KomaAtPlace(int place);

// The places whose Korean or Japanese name holds `text` (stripped of blanks at both ends) by the
// rule of the name search (NameHoldsQuery: case-sensitive, consonant letters stand for the
// syllables they begin), in place order. Stages have numbers, not names, and are never found;
// an empty text finds every other place.
QList<int> PlacesHolding(QStringView text);

// The place of `kind` where koma `komaNo` is obtained (its stage, planet, star system or
// galaxy), its hidden planet for HiddenPlanet, or -1 where it has none. For a starting koma the
// galaxy is the Start group, as "기본코마" stands in the galaxy column of its entry; a koma
// without an entry is in the NoPlace group.
int KomaPlace(int komaNo, PlaceKind kind);

// The koma, in koma order, obtained at a place whose name holds `placeText` (PlacesHolding,
// hidden planets included) and whose acquisition stage is `stage`: a stage number ("2") or a
// stage with its part ("2-SP", blanks around either allowed). An empty `placeText` or `stage`
// leaves that condition out; a stage text that names no stage finds nothing.
QList<int> SearchKomaByPlace(QStringView placeText, QStringView stage);
