// SPDX-License-Identifier: MIT
#include "Convert.h"
#include "Places.h"
#include "Tables.h"

#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

// Checks the tree of places, a flat list from WorldPlaces() in which a place is known by its index
// and -1 means no place. The expected values come partly from the koma, acquisition and hidden
// planet tables and partly from literals, so changed table data can fail here as well as changed
// tree code. Helpers turn places into texts, so that a failed comparison shows names instead of
// indexes. Qt Test runs a slot once for each row that its _data slot adds, and the class keeps no
// state between slots. PlaceKind is a metatype because it is a column of such rows.
Q_DECLARE_METATYPE(PlaceKind)

namespace {

// std::span has no operator==, so QCOMPARE needs a list; widening to int lets the expected values
// be plain int lists.
QList<int> toList(std::span<const std::int16_t> koma)
{
    return QList<int>(koma.begin(), koma.end());
}

// The first place of `kind` whose Korean name is `name`, or -1.
int placeNamed(PlaceKind kind, QStringView name)
{
    // The kind matters as much as the name: 닌쿠 is both a Planet and a HiddenPlanet. A star system
    // found in several galaxies gives the one that comes first in place order.
    const std::span<const PlaceNode> places = WorldPlaces();
    for (int p = 0; p < int(places.size()); ++p) {
        if (places[p].kind == kind && places[p].name == name)
            return p;
    }
    return -1;
}

// The shown texts of `place` and the places around it, from the top down.
QStringList pathOf(int place)
{
    QStringList path;
    // The parent links end at -1 above a top place, and prepending turns the climb into top-down
    // order. Starting from -1 gives an empty list, which komaPlace() expects when a koma has no
    // place of the kind asked for.
    for (; place >= 0; place = WorldPlaces()[place].parent)
        path.prepend(WorldPlaces()[place].shown.toString());
    return path;
}

// One string holds the names, their order and any repeats. An empty list becomes an empty string,
// which compares equal to the QString() of the data rows.
QString describe(const QList<int> &places)
{
    QStringList names;
    for (int p : places)
        names << WorldPlaces()[p].name.toString();
    return names.join(u" / ");
}

} // namespace

class TestPlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKomaAtItsPlaceOnce();
    void treeShape();
    void orderWithinPlanets();
    void namesOfBothLanguages();
    void placesHolding_data();
    void placesHolding();
    void komaPlace_data();
    void komaPlace();
    void searchByPlace_data();
    void searchByPlace();
};

// Walks the whole tree: every koma with an acquisition entry stands once under the place its
// entry names, the holders of the hidden planets once more under their hidden planet, and the
// koma without an entry in the group that says so.
void TestPlaces::everyKomaAtItsPlaceOnce()
{
    const std::span<const PlaceNode> places = WorldPlaces();
    // Filled in place order. The hidden planets stand after the galaxies, so a koma's stage is the
    // front of its list and its hidden planet the back, as the checks below assume.
    std::map<int, QList<int>> leavesOfKoma;
    for (int p = 0; p < int(places.size()); ++p) {
        // An inner place repeats the koma of the places inside it, so counting it would list a
        // koma once for each level of its path.
        if (!PlaceChildren(p).empty())
            continue;
        for (std::int16_t k : KomaAtPlace(p))
            leavesOfKoma[k].append(p);
    }

    int hiddenHolders = 0;
    for (int k = 0; k < KomaCount; ++k) {
        const QList<int> leaves = leavesOfKoma[k];
        // A negative number means an empty cell. Row 0 is the one entry that all starting koma
        // share, and a higher row is a stage entry.
        const int row = TextIndexToInt(KomaTable[k][AcquireNo]);
        const int hidden = TextIndexToInt(KomaTable[k][HiddenNo]);
        // Koma 0 needs one leaf and koma 118, which has a hidden planet, needs two. A koma missing
        // from the tree has an empty list and fails here, before front() is called on it.
        QCOMPARE(leaves.size(), 1 + (hidden >= 0 ? 1 : 0));
        const PlaceNode &place = places[leaves.front()];
        if (row < 0) {
            QCOMPARE(place.kind, PlaceKind::NoPlace);
            QVERIFY(k == 64 || k == 161);
        } else if (row == 0) {
            QCOMPARE(place.kind, PlaceKind::Start);
            // The group of starting koma is a top place and a leaf at once, so its path is a
            // single text.
            QCOMPARE(pathOf(leaves.front()), QStringList{u"기본코마"_s});
        } else {
            QCOMPARE(place.kind, PlaceKind::Stage);
            // Four of the five cells are levels of the tree. The stage part is not a level; it
            // only orders the koma within a stage.
            const TableRow<5> entry = AcquireTable[row];
            QCOMPARE(pathOf(leaves.front()),
                     (QStringList{entry[Galaxy].toString(), entry[StarSystem].toString(),
                                  entry[Planet].toString(), entry[Stage].toString()}));
        }
        if (hidden >= 0) {
            ++hiddenHolders;
            const PlaceNode &hiddenPlace = places[leaves.back()];
            QCOMPARE(hiddenPlace.kind, PlaceKind::HiddenPlanet);
            QCOMPARE(hiddenPlace.shown, HiddenPlanetTable[hidden][Place]);
            QCOMPARE(places[hiddenPlace.parent].kind, PlaceKind::HiddenPlanets);
        }
    }
    QCOMPARE(hiddenHolders, HiddenPlanetCount);
    QCOMPARE(toList(KomaAtPlace(placeNamed(PlaceKind::NoPlace, u"획득 장소 없음"))),
             (QList<int>{64, 161}));
    // Place 0 is the group of starting koma, the first of the top places.
    QCOMPARE(toList(KomaAtPlace(0)), (QList<int>{43, 170, 183, 265, 295}));
}

// The counts the acquisition table is built from, and a place's koma being those of the places
// inside it.
void TestPlaces::treeShape()
{
    const std::span<const PlaceNode> places = WorldPlaces();
    std::map<PlaceKind, int> count;
    QSet<QString> starSystemNames;
    for (int p = 0; p < int(places.size()); ++p) {
        ++count[places[p].kind];
        if (places[p].kind == PlaceKind::StarSystem)
            starSystemNames.insert(places[p].name.toString());
        // Place order: a place comes right after its parent or after the places of a sibling.
        QVERIFY(places[p].parent < p);
        // The parent has the lower index, so its own depth was checked earlier in this loop. A
        // galaxy has depth 0, a star system 1, a planet 2 and a stage 3.
        QCOMPARE(places[p].depth, places[p].parent < 0 ? 0 : places[places[p].parent].depth + 1);

        const std::span<const int> children = PlaceChildren(p);
        if (children.empty())
            continue;
        QList<int> inside;
        for (int c : children) {
            QCOMPARE(places[c].parent, p);
            inside += toList(KomaAtPlace(c));
        }
        // Compared as lists, so the koma of a place must also follow the order of its children.
        QCOMPARE(toList(KomaAtPlace(p)), inside);
    }
    QCOMPARE(count[PlaceKind::Galaxy], 4);
    QCOMPARE(count[PlaceKind::StarSystem], 20); // 15 names; three of them in several galaxies
    // Five nodes more than names: one name stands in two galaxies and two names stand in three,
    // which adds 1 + 2 + 2.
    QCOMPARE(starSystemNames.size(), 15);
    QCOMPARE(count[PlaceKind::Planet], 48);
    QCOMPARE(count[PlaceKind::HiddenPlanet], 9);

    QStringList top;
    for (int p : PlaceChildren(-1))
        top << places[p].name.toString();
    QCOMPARE(top, (QStringList{u"기본코마"_s, u"J-SPACE"_s, u"J-GALAXY"_s, u"J-BLACKHOLE"_s,
                               u"J-WORLD"_s, u"숨겨진행성"_s, u"획득 장소 없음"_s}));
    const int galaxy = placeNamed(PlaceKind::Galaxy, u"J-GALAXY");
    // Rows 77 to 184 of the acquisition table, each used by one koma.
    QCOMPARE(KomaAtPlace(galaxy).size(), std::size_t(108));
    // An index just past the end gives an empty span. For -1 the two functions differ:
    // PlaceChildren gives the top places, KomaAtPlace gives nothing.
    QVERIFY(PlaceChildren(int(places.size())).empty());
    QVERIFY(KomaAtPlace(-1).empty());
}

// Stages rise by number and, within one, the koma by part with "SP" last, also where the table's
// two late rows of 격투의 거리 stand apart from the others.
void TestPlaces::orderWithinPlanets()
{
    const int street = placeNamed(PlaceKind::Planet, u"격투의 거리");
    QStringList stages;
    for (int s : PlaceChildren(street))
        stages << WorldPlaces()[s].name.toString();
    QCOMPARE(stages, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    QStringList parts;
    // Part 4 of stage 2 is row 298, the last of the table, and must still come between parts 3 and
    // 5.
    for (std::int16_t k : KomaAtPlace(PlaceChildren(street)[1]))
        parts << AcquireTable[TextIndexToInt(KomaTable[k][AcquireNo])][StagePart].toString();
    QCOMPARE(parts, (QStringList{u"1"_s, u"3"_s, u"4"_s, u"5"_s}));

    const int tower = placeNamed(PlaceKind::Planet, u"파이널타워");
    // Stages are ordered as numbers; as text, "10" would come before "6".
    QCOMPARE(WorldPlaces()[PlaceChildren(tower).back()].name, u"10");
    QCOMPARE(toList(KomaAtPlace(PlaceChildren(tower).back())), (QList<int>{240, 228, 118}));

    const int dragonBall = placeNamed(PlaceKind::Planet, u"드래곤볼");
    // Part order, not koma number, puts 181 before 173. SearchKomaByPlace lists the same two in
    // rising order.
    QCOMPARE(toList(KomaAtPlace(PlaceChildren(dragonBall)[1])), (QList<int>{181, 173}));
}

void TestPlaces::namesOfBothLanguages()
{
    const std::span<const PlaceNode> places = WorldPlaces();
    const PlaceNode &system = places[placeNamed(PlaceKind::StarSystem, u"권의 성계")];
    QCOMPARE(system.japanese, u"拳の星系");
    QCOMPARE(system.shown, u"권의 성계\r(拳の星系)");
    QCOMPARE(places[placeNamed(PlaceKind::Planet, u"아이즈")].japanese, u"I＂s");
    // The group of starting koma has no second name, so its Japanese name is empty.
    QCOMPARE(places[0].japanese, QStringView());

    // A hidden planet is a star system or planet of the world, under its own names.
    for (int p = 0; p < int(places.size()); ++p) {
        if (places[p].kind != PlaceKind::HiddenPlanet)
            continue;
        // The index into the world must be checked before it is used on the next line.
        QVERIFY2(places[p].world >= 0, qPrintable(places[p].shown.toString()));
        const PlaceNode &world = places[places[p].world];
        QCOMPARE(places[p].name, world.name);
        QCOMPARE(places[p].japanese, world.japanese);
        // The one-line title of a place is the form the hidden planet table writes it in.
        QCOMPARE(PlaceTitle(p), places[p].shown.toString());
        QCOMPARE(PlaceTitle(places[p].world), places[p].shown.toString());
    }
    QCOMPARE(PlaceTitle(0), u"기본코마"_s);
    // The name of a stage is only its number; the title puts the word for stage before it.
    QCOMPARE(PlaceTitle(PlaceChildren(placeNamed(PlaceKind::Planet, u"원피스")).back()),
             u"스테이지 5"_s);
    QCOMPARE(PlaceTitle(-1), QString());
    QCOMPARE(places[places[placeNamed(PlaceKind::HiddenPlanet, u"힘의 성계")].world].kind,
             PlaceKind::StarSystem);
    QCOMPARE(places[places[placeNamed(PlaceKind::HiddenPlanet, u"닌쿠")].world].kind,
             PlaceKind::Planet);
}

void TestPlaces::placesHolding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::newRow("Korean") << u" 드래곤볼 "_s << u"드래곤볼"_s;
    QTest::newRow("Japanese") << u"BALL"_s << u"드래곤볼"_s;
    QTest::newRow("case-sensitive") << u"ball"_s << QString();
    // By initial consonants, a planet and the hidden planet of the same name alike.
    QTest::newRow("initials") << u"ㄷㄹ"_s << u"드래곤볼 / 달려라 왕바우 / 달려라 왕바우"_s;
    QTest::newRow("syllable and initial") << u"드ㄹ"_s << u"드래곤볼"_s;
    // A star system in two galaxies is two places.
    QTest::newRow("same name twice") << u"セントラル"_s << u"센트럴 플래닛 / 센트럴 플래닛"_s;
    // A place is listed once even when both of its names hold the text. The last one matches
    // through its Japanese name alone.
    QTest::newRow("both names of one place") << u"J"_s
                                             << u"J-SPACE / J-SPACE 보스 / J-GALAXY / "
                                                u"J-GALAXY 보스 / J-BLACKHOLE / J-WORLD / "
                                                u"점프 성계"_s;
    QTest::newRow("stage numbers are no names") << u"10"_s << u"딸기100%"_s;
    QTest::newRow("a group") << u"기본"_s << u"기본코마"_s;
    QTest::newRow("none") << u"없는 행성"_s << QString();
}

void TestPlaces::placesHolding()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QCOMPARE(describe(PlacesHolding(text)), found);
}

void TestPlaces::komaPlace_data()
{
    QTest::addColumn<int>("komaNo");
    QTest::addColumn<PlaceKind>("kind");
    QTest::addColumn<QStringList>("path");
    QTest::newRow("세나's stage") << 0 << PlaceKind::Stage
                                  << QStringList{u"J-GALAXY"_s, u"기술의 성계\r(技の星系)"_s,
                                                 u"아이실드21\r(アイシ-ルド21)"_s, u"1"_s};
    QTest::newRow("세나's star system")
        << 0 << PlaceKind::StarSystem << QStringList{u"J-GALAXY"_s, u"기술의 성계\r(技の星系)"_s};
    QTest::newRow("라오우, stage 10") << 240 << PlaceKind::Stage
                                      << QStringList{u"J-BLACKHOLE"_s, u"플래닛X\r(プラネットX)"_s,
                                                     u"파이널타워\r(ファイナルタワ-)"_s, u"10"_s};
    QTest::newRow("시시오마코토, the last row")
        << 286 << PlaceKind::Planet
        << QStringList{u"J-WORLD"_s, u"점프 성계\r(JUMP星系)"_s, u"격투의 거리\r(激鬪の街)"_s};
    // A starting koma answers a request for its galaxy with the group it stands in, while a koma
    // without an entry, such as 161 below, answers with no place.
    QTest::newRow("a starting koma's galaxy")
        << 43 << PlaceKind::Galaxy << QStringList{u"기본코마"_s};
    QTest::newRow("a starting koma has no planet") << 43 << PlaceKind::Planet << QStringList();
    QTest::newRow("no entry") << 64 << PlaceKind::NoPlace << QStringList{u"획득 장소 없음"_s};
    QTest::newRow("no entry, no galaxy") << 161 << PlaceKind::Galaxy << QStringList();
    QTest::newRow("hidden planet")
        << 118 << PlaceKind::HiddenPlanet
        << QStringList{u"숨겨진행성"_s, u"죠죠의 기묘한 모험(ジョジョの奇妙な冒險)"_s};
    QTest::newRow("no hidden planet") << 0 << PlaceKind::HiddenPlanet << QStringList();
    // The highest koma number is 304, so 305 is the first one out of range.
    QTest::newRow("out of range") << 305 << PlaceKind::Stage << QStringList();
}

void TestPlaces::komaPlace()
{
    QFETCH(int, komaNo);
    QFETCH(PlaceKind, kind);
    QFETCH(QStringList, path);
    const int place = KomaPlace(komaNo, kind);
    QCOMPARE(pathOf(place), path);
    // Checks the opposite direction too: the place found for a koma must list that koma.
    if (place >= 0)
        QVERIFY(KomaAtPlace(place).end() !=
                std::find(KomaAtPlace(place).begin(), KomaAtPlace(place).end(), komaNo));
}

void TestPlaces::searchByPlace_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("stage");
    // The expected koma rise by number. The star system row below has 12: the 11 of acquisition
    // rows 54 to 64, and 237, which is there through its hidden planet alone.
    QTest::addColumn<QList<int>>("koma");
    QTest::newRow("planet and stage") << u"드래곤볼"_s << u"2"_s << QList<int>{173, 181};
    QTest::newRow("stage and part") << QString() << u"10 - SP"_s << QList<int>{118};
    QTest::newRow("part of another stage") << u"드래곤볼"_s << u"2-3"_s << QList<int>{};
    QTest::newRow("no such stage") << QString() << u"11"_s << QList<int>{};
    // A stage text without a number finds nothing, whereas an empty one sets no condition.
    QTest::newRow("no stage number") << QString() << u"-"_s << QList<int>{};
    // The hidden planets are places too: 왕천군 is obtained on 원피스, and its hidden planet is
    // 지의 성계.
    QTest::newRow("star system and its hidden planet")
        << u"知の星系"_s << QString()
        << QList<int>{155, 156, 157, 158, 235, 236, 237, 238, 272, 274, 275, 276};
    QTest::newRow("group of hidden planets")
        << u"숨겨진"_s << QString() << QList<int>{91, 97, 118, 136, 169, 193, 210, 237, 264};
    QTest::newRow("starting koma")
        << u"기본코마"_s << QString() << QList<int>{43, 170, 183, 265, 295};
}

void TestPlaces::searchByPlace()
{
    QFETCH(QString, place);
    QFETCH(QString, stage);
    QFETCH(QList<int>, koma);
    QCOMPARE(SearchKomaByPlace(place, stage), koma);
}

QTEST_APPLESS_MAIN(TestPlaces)
#include "tst_places.moc"
