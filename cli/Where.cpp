// SPDX-License-Identifier: MIT
#include "Where.h"

#include "CliText.h"
#include "Convert.h"
#include "KomaLookup.h"
#include "Places.h"
#include "Tables.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The JSON names of the kinds of place, in the order of PlaceKind.
constexpr QStringView KindNames[] = {u"start", u"galaxy",        u"starSystem",   u"planet",
                                     u"stage", u"hiddenPlanets", u"hiddenPlanet", u"noPlace"};
static_assert(std::size(KindNames) == std::size_t(PlaceKind::NoPlace) + 1);

// The part of the stage where koma `k` is obtained, as stored, when it is listed at `place`
// under that stage; empty elsewhere (a hidden planet's koma, a group's).
QStringView partOf(int place, int k)
{
    if (WorldPlaces()[place].kind != PlaceKind::Stage)
        return {};
    return AcquireTable[TextIndexToInt(KomaTable[k][AcquireNo])][StagePart];
}

// The koma listed at `place` itself: those of a place with nothing inside it.
std::span<const std::int16_t> komaListedAt(int place)
{
    return PlaceChildren(place).empty() ? KomaAtPlace(place) : std::span<const std::int16_t>();
}

void appendText(int place, QString &out)
{
    const PlaceNode &node = WorldPlaces()[place];
    const QString indent(node.depth * 2, u' ');
    out += indent + PlaceTitle(place) + u" · 코마 "_s + QString::number(KomaAtPlace(place).size()) +
           u'\n';
    for (int k : komaListedAt(place)) {
        out += indent + u"  "_s;
        if (node.kind == PlaceKind::Stage)
            out += node.name + u" - "_s + partOf(place, k) + u'\t';
        out += QString::number(k) + u'\t' + KomaTable[k][Name] + u'\n';
    }
    for (int child : PlaceChildren(place))
        appendText(child, out);
}

enum TsvColumn { TsvGalaxy, TsvSystem, TsvSystemJ, TsvPlanet, TsvPlanetJ, TsvStage, TsvCount };

// One line per koma listed at `place`: the places it lies in, column by column. A hidden planet
// stands in the columns of the kind of place of the world that it is.
void appendTsv(int place, QString &out)
{
    const std::span<const PlaceNode> places = WorldPlaces();
    std::array<QStringView, TsvCount> columns{};
    for (int p = place; p >= 0; p = places[p].parent) {
        const PlaceNode &node = places[p];
        const PlaceKind kind =
            node.kind == PlaceKind::HiddenPlanet ? places[node.world].kind : node.kind;
        switch (kind) {
        case PlaceKind::StarSystem:
            columns[TsvSystem] = node.name;
            columns[TsvSystemJ] = node.japanese;
            break;
        case PlaceKind::Planet:
            columns[TsvPlanet] = node.name;
            columns[TsvPlanetJ] = node.japanese;
            break;
        case PlaceKind::Stage:
            columns[TsvStage] = node.name;
            break;
        default:
            columns[TsvGalaxy] = node.name;
        }
    }
    for (int k : komaListedAt(place)) {
        for (QStringView cell : columns)
            out += tsvCell(cell) + u'\t';
        out += tsvCell(partOf(place, k)) + u'\t' + QString::number(k) + u'\t' +
               tsvCell(KomaTable[k][Name]) + u'\n';
    }
    for (int child : PlaceChildren(place))
        appendTsv(child, out);
}

QString jsonPlaces(std::span<const int> places, int depth);

QString jsonPlace(int place, int depth)
{
    const PlaceNode &node = WorldPlaces()[place];
    const QString in(depth * 2 + 2, u' ');
    QStringList koma;
    for (int k : komaListedAt(place))
        koma << u"{\"no\": "_s + QString::number(k) + u", \"name\": "_s +
                    jsonString(KomaTable[k][Name]) + u", \"series\": "_s +
                    jsonString(KomaSeriesTitle(k)) + u", \"part\": "_s +
                    jsonString(partOf(place, k)) + u'}';
    const QString komaArray =
        koma.isEmpty()
            ? u"[]"_s
            : u"[\n"_s + in + u"  "_s + koma.join(u",\n"_s + in + u"  "_s) + u'\n' + in + u']';
    return QString(depth * 2, u' ') + u"{\n"_s + in + u"\"kind\": "_s +
           jsonString(KindNames[int(node.kind)]) + u",\n"_s + in + u"\"name\": "_s +
           jsonString(node.name) + u",\n"_s + in + u"\"japanese\": "_s + jsonString(node.japanese) +
           u",\n"_s + in + u"\"count\": "_s + QString::number(KomaAtPlace(place).size()) +
           u",\n"_s + in + u"\"places\": "_s + jsonPlaces(PlaceChildren(place), depth + 2) +
           u",\n"_s + in + u"\"koma\": "_s + komaArray + u'\n' + QString(depth * 2, u' ') + u'}';
}

QString jsonPlaces(std::span<const int> places, int depth)
{
    if (places.empty())
        return u"[]"_s;
    QStringList objects;
    for (int place : places)
        objects << jsonPlace(place, depth);
    return u"[\n"_s + objects.join(u",\n"_s) + u'\n' + QString(depth * 2 - 2, u' ') + u']';
}

} // namespace

QString WhereCommand(const QStringList &args)
{
    const QMap<QString, QString> options = parseOptions(args, {u"--format"_s}, {u"--header"_s});
    const QString format = formatOption(options, {u"text"_s, u"tsv"_s, u"json"_s});
    QString out;
    if (headerOption(options, format))
        out += u"galaxy\tstar_system\tstar_system_ja\tplanet\tplanet_ja\tstage\tpart\tno\tname\n"_s;
    if (format == u"json")
        return jsonPlaces(PlaceChildren(-1), 1) + u'\n';
    for (int place : PlaceChildren(-1))
        format == u"tsv" ? appendTsv(place, out) : appendText(place, out);
    return out;
}

bool IsPlaceSearch(const QMap<QString, QString> &options)
{
    const qsizetype placeOptions = options.count(u"--place"_s) + options.count(u"--stage"_s);
    return placeOptions > 0 && placeOptions == options.size();
}

QList<int> PlaceSearchHits(const QMap<QString, QString> &options)
{
    // A stage number, and a part after a dash: 2, 2-SP, 10 - 1. The part's letters may come in
    // either case; the tables write "SP".
    const QString stage = options.value(u"--stage"_s).toUpper();
    static const QRegularExpression stageForm(u"^\\s*[0-9]+\\s*(-\\s*([0-9]+|SP)\\s*)?$"_s);
    if (options.contains(u"--stage"_s) && !stageForm.match(stage).hasMatch())
        fail(u"스테이지 '%1'은(는) 2나 2-SP처럼 줍니다"_s.arg(echo(options.value(u"--stage"_s))));
    return SearchKomaByPlace(options.value(u"--place"_s), stage);
}
