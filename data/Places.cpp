// SPDX-License-Identifier: MIT
#include "Places.h"

#include "Convert.h"
#include "KomaColumns.h"
#include "KomaLookup.h"
#include "NameRun.h"
#include "Tables.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The titles of the groups that no table names.
constexpr QStringView HiddenPlanetsTitle = u"숨겨진행성";
constexpr QStringView NoPlaceTitle = u"획득 장소 없음";

// A negative number from TextIndexToInt and one past the last row both come back as -1, so callers
// test for a missing row in one way and can index the table with anything else.
int rowIndex(QStringView cell, int rows)
{
    const int index = TextIndexToInt(cell);
    return index >= 0 && index < rows ? index : -1;
}

// The two halves of a star system or planet cell: Korean, a carriage return, "(Japanese)".
std::pair<QStringView, QStringView> splitTwoLanguages(QStringView cell)
{
    // With br the place of the carriage return, "원피스\r(ONE PIECE)" splits into 원피스 and ONE PIECE.
    // Both halves are views into the cell, so they live only as long as its text does.
    const qsizetype br = cell.indexOf(u'\r');
    if (br < 0)
        return {cell, {}};
    QStringView japanese = cell.sliced(br + 1);
    // The parentheses go only as a pair; a half that lacks either one is kept as it stands.
    if (japanese.startsWith(u'(') && japanese.endsWith(u')'))
        japanese = japanese.sliced(1, japanese.size() - 2);
    return {cell.first(br), japanese};
}

// Parts "1" to "5" in their order, "SP" after them (and anything else after that).
int partRank(QStringView part)
{
    const int number = TextIndexToInt(part);
    // Numbers sort by value, "SP" as 1000 and other text as 1001, so parts "SP", "2", "1" come out
    // as "1", "2", "SP".
    return number >= 0 ? number : part == u"SP" ? 1000 : 1001;
}

// A place while the tree is put together, before it is laid out in place order.
struct TDraft
{
    PlaceKind kind;
    QStringView shown;
    std::vector<int> children;
    std::vector<std::int16_t> koma;
    int world = -1; // a draft number while drafting
};

// Built in one go and only read afterwards. Places exist first as drafts, numbered in the order
// they are met, then as nodes, numbered in tree order; the public arrays hold node numbers only.
// nameRun points into this object's own members, so a copy's nameRun would still look at the
// original's text.
class TWorld
{
public:
    TWorld()
    {
        // Each step needs the one before it finished: numbers can be given only once the drafts
        // are complete and sorted, and the name index reads the names that layOut gives the hidden
        // planets.
        draftTree();
        layOut();
        indexNames();
    }

    std::vector<PlaceNode> nodes;
    std::vector<int> childList;                    // the children of each place, together
    // Ranges here and in komaRanges are half open, (first, one past the last), so a place with no
    // children has two equal ends.
    std::vector<std::pair<int, int>> childRanges;  // place → its range in childList
    std::vector<int> topLevel;                     // the places at the top
    std::vector<std::int16_t> komaList;            // the koma in place order
    std::vector<std::pair<int, int>> komaRanges;   // place → its range in komaList
    // Each koma gets an entry, since draftTree puts it either under its acquisition row or in the
    // group without a place. KomaPlace therefore indexes nodes with it unchecked.
    std::array<int, KomaCount> leafOfKoma{};       // stage, Start or NoPlace
    std::array<int, KomaCount> hiddenOfKoma{};     // hidden planet or -1
    std::array<int, KomaCount> acquireRowOfKoma{}; // AcquireTable row or -1
    // The names that PlacesHolding scans, and the place each belongs to.
    QString names;
    // One entry more than there are names, the last being the end of the text. The offsets have 16
    // bits, so all names together must stay within 65535 characters.
    std::vector<std::uint16_t> nameStarts;
    QByteArray nameInitials;
    std::vector<int> nameOwners;
    TNameRun nameRun;

private:
    std::vector<TDraft> m_drafts;
    std::vector<int> m_topDrafts;

    int add(PlaceKind kind, QStringView shown)
    {
        // This may move every draft in memory, so a reference into m_drafts must not be used after
        // a call to add or child.
        m_drafts.push_back({kind, shown, {}, {}});
        return int(m_drafts.size()) - 1;
    }

    // The child of `parent` (-1: the top) with this text, made on first sight.
    int child(int parent, PlaceKind kind, QStringView shown)
    {
        std::vector<int> &siblings = parent < 0 ? m_topDrafts : m_drafts[parent].children;
        // Only siblings are compared, so the same text under two parents makes two places, while
        // table rows that repeat a parent's text share one draft.
        for (int d : siblings) {
            if (m_drafts[d].kind == kind && m_drafts[d].shown == shown)
                return d;
        }
        // The list is looked up afresh below because add can move the drafts and leave `siblings`
        // dangling.
        const int d = add(kind, shown);
        (parent < 0 ? m_topDrafts : m_drafts[parent].children).push_back(d);
        return d;
    }

    void draftTree()
    {
        std::array<std::vector<std::int16_t>, AcquireCount> komaOfRow;
        std::array<std::vector<std::int16_t>, HiddenPlanetCount> komaOfHidden;
        std::vector<std::int16_t> withoutPlace;
        for (int k = 0; k < KomaCount; ++k) {
            const int row = rowIndex(KomaTable[k][AcquireNo], AcquireCount);
            acquireRowOfKoma[k] = row;
            if (row >= 0)
                komaOfRow[row].push_back(std::int16_t(k));
            else
                withoutPlace.push_back(std::int16_t(k));
            // Independent of the acquisition row: a koma with both numbers is listed under its
            // stage and under its hidden planet.
            if (const int h = rowIndex(KomaTable[k][HiddenNo], HiddenPlanetCount); h >= 0)
                komaOfHidden[h].push_back(std::int16_t(k));
        }

        const int start = child(-1, PlaceKind::Start, AcquireTable[0][Galaxy]);
        m_drafts[start].koma = komaOfRow[0];
        // Row 0 has already become the Start group, so the galaxies begin with row 1.
        for (int row = 1; row < AcquireCount; ++row) {
            const TableRow<5> entry = AcquireTable[row];
            const int galaxy = child(-1, PlaceKind::Galaxy, entry[Galaxy]);
            const int system = child(galaxy, PlaceKind::StarSystem, entry[StarSystem]);
            const int planet = child(system, PlaceKind::Planet, entry[Planet]);
            const int stage = child(planet, PlaceKind::Stage, entry[Stage]);
            std::vector<std::int16_t> &koma = m_drafts[stage].koma;
            // Rows that differ only in StagePart lead to the same stage draft, so koma are added
            // to those of earlier rows, not put in their place.
            koma.insert(koma.end(), komaOfRow[row].begin(), komaOfRow[row].end());
        }
        // The game's order within a planet, which two late rows of the table leave.
        for (TDraft &draft : m_drafts) {
            if (draft.kind == PlaceKind::Planet)
                std::stable_sort(draft.children.begin(), draft.children.end(), [&](int a, int b) {
                    // Compared as numbers, since as text "10" would come before "2".
                    return TextIndexToInt(m_drafts[a].shown) < TextIndexToInt(m_drafts[b].shown);
                });
            if (draft.kind == PlaceKind::Stage)
                std::stable_sort(draft.koma.begin(), draft.koma.end(), [this](int a, int b) {
                    // Koma in a stage draft came from a valid row, so the row number can index the
                    // table here. The stable sort leaves koma of equal part in the order they were
                    // added.
                    return partRank(AcquireTable[acquireRowOfKoma[a]][StagePart]) <
                           partRank(AcquireTable[acquireRowOfKoma[b]][StagePart]);
                });
        }

        const int hidden = add(PlaceKind::HiddenPlanets, HiddenPlanetsTitle);
        m_topDrafts.push_back(hidden);
        for (int h = 0; h < HiddenPlanetCount; ++h) {
            const int planet = add(PlaceKind::HiddenPlanet, HiddenPlanetTable[h][Place]);
            m_drafts[planet].koma = komaOfHidden[h];
            // The search runs over the star systems and planets drafted above, so the hidden
            // planets have to come after the table's rows.
            m_drafts[planet].world = worldDraftOf(HiddenPlanetTable[h][Place]);
            m_drafts[hidden].children.push_back(planet);
        }
        const int none = add(PlaceKind::NoPlace, NoPlaceTitle);
        m_drafts[none].koma = withoutPlace;
        m_topDrafts.push_back(none);
    }

    // The star system or planet whose cell, its carriage return taken out, is `place`.
    int worldDraftOf(QStringView place) const
    {
        for (int d = 0; d < int(m_drafts.size()); ++d) {
            const TDraft &draft = m_drafts[d];
            if (draft.kind != PlaceKind::StarSystem && draft.kind != PlaceKind::Planet)
                continue;
            const auto [korean, japanese] = splitTwoLanguages(draft.shown);
            // The cell is put together again without its carriage return: "원피스\r(ONE PIECE)"
            // matches the Place "원피스(ONE PIECE)". The first draft that matches wins.
            if (place == QString(korean + u'(' + japanese + u')'))
                return d;
        }
        return -1;
    }

    // Gives the draft the next free place number, then does the same for its children, so a
    // parent's number is below those of everything inside it. Returns the number given.
    int layOutDraft(int d, int parent, int depth, std::vector<int> &numberOfDraft)
    {
        const TDraft &draft = m_drafts[d];
        const int n = int(nodes.size());
        numberOfDraft[d] = n;
        QStringView name = draft.shown;
        QStringView japanese;
        if (draft.kind == PlaceKind::StarSystem || draft.kind == PlaceKind::Planet)
            std::tie(name, japanese) = splitTwoLanguages(draft.shown);
        // `world` is still a draft number here; layOut translates it once every draft has its
        // place number.
        nodes.push_back({draft.kind, parent, depth, name, japanese, draft.shown, draft.world});
        komaRanges.emplace_back();
        // Opened before the children are laid out and closed after them, so the range spans the
        // whole subtree. If a planet starts at 10 and its two stages hold 3 and 4 koma, the stages
        // get (10, 13) and (13, 17) and the planet (10, 17).
        komaRanges[n].first = int(komaList.size());
        for (std::int16_t k : draft.koma) {
            komaList.push_back(k);
            // Kept apart because a koma can be in komaList twice; with one array the hidden
            // planet, laid out later, would overwrite the stage.
            if (draft.kind == PlaceKind::HiddenPlanet)
                hiddenOfKoma[k] = n;
            else
                leafOfKoma[k] = n;
        }
        for (int c : draft.children)
            layOutDraft(c, n, depth + 1, numberOfDraft);
        komaRanges[n].second = int(komaList.size());
        return n;
    }

    void layOut()
    {
        // Has to come before the layout fills in the hidden planets. Zero would not do for "none",
        // as it is the number of a real place.
        hiddenOfKoma.fill(-1);
        std::vector<int> numberOfDraft(m_drafts.size(), -1);
        for (int d : m_topDrafts)
            topLevel.push_back(layOutDraft(d, -1, 0, numberOfDraft));
        // Children in place order, each place's together; draft numbers become place numbers.
        std::vector<int> draftOfNumber(nodes.size());
        // The inverse of numberOfDraft. Each draft hangs in the tree exactly once, so there are as
        // many nodes as drafts and no number is left at -1.
        for (int d = 0; d < int(m_drafts.size()); ++d)
            draftOfNumber[numberOfDraft[d]] = d;
        for (int n = 0; n < int(nodes.size()); ++n) {
            const TDraft &draft = m_drafts[draftOfNumber[n]];
            childRanges.emplace_back(int(childList.size()),
                                     int(childList.size() + draft.children.size()));
            for (int c : draft.children)
                childList.push_back(numberOfDraft[c]);
            // A hidden planet goes by the names of the place of the world that it is.
            if (nodes[n].world >= 0) {
                // The number is translated first because the next two lines use it as a place
                // number. `shown` keeps the hidden planet's own text.
                nodes[n].world = numberOfDraft[nodes[n].world];
                nodes[n].name = nodes[nodes[n].world].name;
                nodes[n].japanese = nodes[nodes[n].world].japanese;
            }
        }
    }

    void addName(QStringView name, int owner)
    {
        // Taken before the text is appended, so it is where this name begins.
        nameStarts.push_back(std::uint16_t(names.size()));
        names += name;
        nameOwners.push_back(owner);
    }

    void indexNames()
    {
        for (int n = 0; n < int(nodes.size()); ++n) {
            if (nodes[n].kind == PlaceKind::Stage)
                continue;
            addName(nodes[n].name, n);
            if (!nodes[n].japanese.isEmpty())
                addName(nodes[n].japanese, n);
        }
        // Closes the last name: names of 3 and 5 characters give the starts 0, 3, 8, from which
        // the loop below finds a longest of 5.
        nameStarts.push_back(std::uint16_t(names.size()));
        qsizetype longest = 0;
        for (std::size_t i = 0; i + 1 < nameStarts.size(); ++i)
            longest = std::max<qsizetype>(longest, nameStarts[i + 1] - nameStarts[i]);
        nameInitials.reserve(names.size());
        for (QChar c : std::as_const(names))
            nameInitials.append(char(Hangul::InitialOf(c.unicode())));
        // Set last, as these are views: appending to any of the three afterwards could leave them
        // pointing at freed memory.
        nameRun = {names, nameStarts, nameInitials, longest};
    }
};

const TWorld &world()
{
    // Built at the first call and kept until the program ends, which is why the functions below
    // can hand out spans and views into it.
    static const TWorld built;
    return built;
}

bool isPlace(int place)
{
    return place >= 0 && place < int(world().nodes.size());
}

} // namespace

std::span<const PlaceNode> WorldPlaces()
{
    return world().nodes;
}

QString PlaceTitle(int place)
{
    if (!isPlace(place))
        return {};
    const PlaceNode &node = world().nodes[place];
    if (node.kind == PlaceKind::Stage)
        return u"스테이지 "_s + node.name;
    return node.japanese.isEmpty() ? node.name.toString() : node.name + u'(' + node.japanese + u')';
}

std::span<const int> PlaceChildren(int place)
{
    const TWorld &w = world();
    // Tested before isPlace, which would turn -1 away as no place.
    if (place == -1)
        return w.topLevel;
    if (!isPlace(place))
        return {};
    const auto [begin, end] = w.childRanges[place];
    return std::span<const int>(w.childList).subspan(begin, end - begin);
}

std::span<const std::int16_t> KomaAtPlace(int place)
{
    if (!isPlace(place))
        return {};
    const TWorld &w = world();
    const auto [begin, end] = w.komaRanges[place];
    return std::span<const std::int16_t>(w.komaList).subspan(begin, end - begin);
}

QList<int> PlacesHolding(QStringView text)
{
    const TWorld &w = world();
    QList<int> places;
    const QStringView needle = StripBlanks(text);
    // AppendRunHits takes only a non-empty needle, so blank text is answered here.
    if (needle.isEmpty()) {
        for (int n = 0; n < int(w.nodes.size()); ++n) {
            if (w.nodes[n].kind != PlaceKind::Stage)
                places.append(n);
        }
        return places;
    }
    QList<int> names;
    AppendRunHits(w.nameRun, needle, names);
    // A place's two names are next to each other, so a place found by both comes twice in a row.
    for (int name : std::as_const(names)) {
        // Names were indexed in place order and the hits rise, so the owners never fall; comparing
        // with the last place found is enough to drop repeats.
        const int owner = w.nameOwners[name];
        if (places.isEmpty() || places.back() != owner)
            places.append(owner);
    }
    return places;
}

int KomaPlace(int komaNo, PlaceKind kind)
{
    if (komaNo < 0 || komaNo >= KomaCount)
        return -1;
    const TWorld &w = world();
    if (kind == PlaceKind::HiddenPlanet)
        return w.hiddenOfKoma[komaNo];
    int place = w.leafOfKoma[komaNo];
    const PlaceKind leaf = w.nodes[place].kind;
    // These two groups have no stage, planet or system above them, so they are answered without
    // the climb below.
    if (leaf == PlaceKind::Start || leaf == PlaceKind::NoPlace)
        return kind == leaf || (leaf == PlaceKind::Start && kind == PlaceKind::Galaxy) ? place : -1;
    // Climbs from the stage through planet and star system to the galaxy; a kind that is not on
    // that path ends at -1.
    for (; place >= 0; place = w.nodes[place].parent) {
        if (w.nodes[place].kind == kind)
            return place;
    }
    return -1;
}

QList<int> SearchKomaByPlace(QStringView placeText, QStringView stage)
{
    // One flag per koma, so a koma reached through both a galaxy and a planet inside it, or
    // through its hidden planet too, is listed once.
    std::array<bool, KomaCount> hit{};
    if (StripBlanks(placeText).isEmpty()) {
        hit.fill(true);
    } else {
        for (int place : PlacesHolding(placeText)) {
            for (std::int16_t k : KomaAtPlace(place))
                hit[k] = true;
        }
    }
    if (!StripBlanks(stage).isEmpty()) {
        // "2-SP" gives number "2" and part "SP"; "2" has no dash and takes every part of stage 2.
        // With a dash and nothing after it, the part is empty and only an empty StagePart equals
        // it.
        const qsizetype dash = stage.indexOf(u'-');
        const QStringView number = StripBlanks(dash < 0 ? stage : stage.first(dash));
        const QStringView part = dash < 0 ? QStringView() : StripBlanks(stage.sliced(dash + 1));
        const TWorld &w = world();
        std::array<bool, KomaCount> atStage{};
        for (int p = 0; p < int(w.nodes.size()); ++p) {
            // The number is compared as text, so "02" does not find stage "2". Stages of every
            // planet are taken; the place condition narrows them below.
            if (w.nodes[p].kind != PlaceKind::Stage || w.nodes[p].name != number)
                continue;
            // A koma lies in one stage only, so this assignment cannot undo a match made at
            // another stage.
            for (std::int16_t k : KomaAtPlace(p))
                atStage[k] = dash < 0 || AcquireTable[w.acquireRowOfKoma[k]][StagePart] == part;
        }
        // Koma of the Start and NoPlace groups are in no stage, so any stage condition drops them.
        // A koma hit through its hidden planet is judged by its acquisition stage.
        for (int k = 0; k < KomaCount; ++k)
            hit[k] = hit[k] && atStage[k];
    }
    QList<int> koma;
    for (int k = 0; k < KomaCount; ++k) {
        if (hit[k])
            koma.append(k);
    }
    return koma;
}
