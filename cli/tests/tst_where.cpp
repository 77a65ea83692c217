// SPDX-License-Identifier: MIT
#include "Cli.h"
#include "Convert.h"
#include "Tables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A failed command comes back as an empty string, with its error text as a warning in the test
// log. Error text also gives a warning when the status is 0.
QString runOk(const QStringList &args)
{
    const CliResult result = RunCli(args, false);
    if (result.status != 0 || !result.err.isEmpty())
        qWarning("%s", result.err.constData());
    return result.status == 0 ? QString::fromUtf8(result.out) : QString();
}

// Joins two TSV cells into the form of one acquisition table cell: A and B become A, a carriage
// return, then (B).
QString twoLanguages(const QString &korean, const QString &japanese)
{
    return korean + u"\r(" + japanese + u')';
}

// The koma numbers of the leaves of a `where --format json` answer, from the top down.
void collectKoma(const QJsonArray &places, QList<int> &koma, int &counted)
{
    // A place's own koma are added before those of the places inside it, so the list comes out in
    // the order of the output, which formatsListTheSameKoma() relies on.
    for (const QJsonValue &value : places) {
        const QJsonObject place = value.toObject();
        // The six keys have to be there at every level, even when a list is empty. They are
        // written sorted, as keys() returns them.
        QCOMPARE(place.keys(), (QStringList{u"count"_s, u"japanese"_s, u"kind"_s, u"koma"_s,
                                            u"name"_s, u"places"_s}));
        const qsizetype before = koma.size();
        for (const QJsonValue &k : place.value(u"koma"_s).toArray())
            koma.append(k.toObject().value(u"no"_s).toInt());
        // The inner counts go into a variable that is then dropped, because the outer count
        // already holds them. A place of 3 with inner places of 1 and 2 adds 3, not 6.
        int inside = 0;
        collectKoma(place.value(u"places"_s).toArray(), koma, inside);
        QCOMPARE(place.value(u"count"_s).toInt(), int(koma.size() - before));
        counted += place.value(u"count"_s).toInt();
    }
}

} // namespace

// The TSV form is checked against the tables, and the text and JSON forms are then checked against
// the TSV, so only the first test has to know how the tables are laid out.
class TestWhere : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tsvAgreesWithTheTables();
    void formatsListTheSameKoma();
    void searchByPlace_data();
    void searchByPlace();
    void badArguments_data();
    void badArguments();
    void helpTellsPlaces();
};

// Every koma once at the place its acquisition entry names, the holders of the hidden planets
// once more at theirs, and 64 and 161 in the group without a place.
void TestWhere::tsvAgreesWithTheTables()
{
    const QStringList lines = runOk({u"where"_s, u"--format"_s, u"tsv"_s}).split(u'\n');
    // The last piece of the split is empty because the output ends with a newline. The loop below
    // stops one short of it.
    QCOMPARE(lines.back(), QString());
    QMap<int, int> seen;
    int hiddenLines = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QStringList cells = lines.at(i).split(u'\t');
        // The cells are galaxy or group, star system in two languages, planet in two languages,
        // stage, part, koma number and name. This check has to come before the cells are read by
        // position.
        QCOMPARE(cells.size(), 9);
        const int k = cells.at(7).toInt();
        QCOMPARE(cells.at(8), KomaTable[k][Name].toString());
        const int row = TextIndexToInt(KomaTable[k][AcquireNo]);
        // These lines are counted apart and skip seen, because their koma also have a line at the
        // place where they are obtained.
        if (cells.at(0) == u"숨겨진행성") {
            ++hiddenLines;
            // The hidden place is in the star system cells, or in the planet cells if those are
            // empty. Its table text has no carriage return between the names, so twoLanguages()
            // does not fit.
            const QString place = cells.at(1).isEmpty() ? cells.at(3) + u'(' + cells.at(4) + u')'
                                                        : cells.at(1) + u'(' + cells.at(2) + u')';
            QCOMPARE(place, HiddenPlanetTable[TextIndexToInt(KomaTable[k][HiddenNo])][Place]);
            continue;
        }
        ++seen[k];
        // A negative row means no acquisition entry. It has to be handled before the row is used
        // as an index into AcquireTable.
        if (row < 0) {
            QCOMPARE(cells.at(0), u"획득 장소 없음"_s);
            continue;
        }
        const TableRow<5> entry = AcquireTable[row];
        QCOMPARE(cells.at(0), entry[Galaxy].toString());
        // Entry 0 has a galaxy only, so the six cells after it must be empty. It cannot go on to
        // the checks below, where twoLanguages() would turn two empty cells into a carriage return
        // and ().
        if (row == 0) {
            QCOMPARE(cells.mid(1, 6).join(QString()), QString());
            continue;
        }
        QCOMPARE(twoLanguages(cells.at(1), cells.at(2)), entry[StarSystem].toString());
        QCOMPARE(twoLanguages(cells.at(3), cells.at(4)), entry[Planet].toString());
        QCOMPARE(cells.at(5), entry[Stage].toString());
        QCOMPARE(cells.at(6), entry[StagePart].toString());
    }
    QCOMPARE(seen.size(), KomaCount);
    // The size shows that no koma is missing, and this shows that none is listed twice outside the
    // hidden planets.
    QCOMPARE(std::count(seen.begin(), seen.end(), 1), qsizetype(KomaCount));
    QCOMPARE(hiddenLines, HiddenPlanetCount);

    // With --header, the same lines under one line of column names.
    const QString headed = runOk({u"where"_s, u"--format"_s, u"tsv"_s, u"--header"_s});
    QCOMPARE(headed.section(u'\n', 0, 0).split(u'\t').size(), 9);
    // The split kept the empty last piece, so joining the lines gives back the whole plain output,
    // its last newline included.
    QCOMPARE(headed.section(u'\n', 1), lines.join(u'\n'));
}

// The text and JSON forms list the koma of the TSV form in its order, and every JSON place
// counts the koma inside it.
void TestWhere::formatsListTheSameKoma()
{
    QList<int> tsvKoma;
    for (const QString &line : runOk({u"where"_s, u"--format"_s, u"tsv"_s}).split(u'\n'))
        if (!line.isEmpty())
            tsvKoma.append(line.section(u'\t', 7, 7).toInt());

    QList<int> textKoma;
    // A koma line is indented and may have its stage and part before the number: the pattern takes
    // 118 from "  10 - SP", tab, "118", tab, and also from "  118", tab.
    static const QRegularExpression komaLine(u"^ +(?:[0-9]+ - [0-9SP]+\t)?([0-9]+)\t"_s);
    for (const QString &line : runOk({u"where"_s}).split(u'\n')) {
        if (const QRegularExpressionMatch m = komaLine.match(line); m.hasMatch())
            textKoma.append(m.captured(1).toInt());
    }
    // Comparing lists keeps order and repeats, so a koma that the TSV names twice has to be there
    // twice here too.
    QCOMPARE(textKoma, tsvKoma);

    QJsonParseError error;
    const QJsonDocument json =
        QJsonDocument::fromJson(runOk({u"where"_s, u"--format"_s, u"json"_s}).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QList<int> jsonKoma;
    int counted = 0;
    collectKoma(json.array(), jsonKoma, counted);
    QCOMPARE(jsonKoma, tsvKoma);
    // Only the top places are added up: one for each koma, and one more for each hidden planet.
    QCOMPARE(counted, KomaCount + HiddenPlanetCount);
}

void TestWhere::searchByPlace_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("planet and stage")
        << QStringList{u"--place"_s, u"드래곤볼"_s, u"--stage"_s, u"2"_s}
        << u"173\t오천크스\n181\t계왕님\n"_s;
    QTest::newRow("Japanese name, stage and part")
        << QStringList{u"--stage"_s, u"2-sp"_s, u"--place"_s, u"DRAGON BALL"_s} << QString();
    // The stage and part are one argument, with blanks around the dash as in the text output of
    // where.
    QTest::newRow("stage and part alone")
        << QStringList{u"--stage"_s, u"10 - SP"_s} << u"118\t로한\n"_s;
    // 쿄코 is obtained on the planet and is held by its hidden planet too: listed once.
    QTest::newRow("initials of a planet that is a hidden planet")
        << QStringList{u"--place"_s, u"ㅈㅇㅅㅅ"_s} << u"94\t누베\n95\t유키메\n97\t쿄코\n"_s;
    QTest::newRow("no such place") << QStringList{u"--place"_s, u"dragon"_s} << QString();
}

void TestWhere::searchByPlace()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    // The whole output is compared, so the order of the koma and the last newline count as well.
    QCOMPARE(runOk(QStringList{u"search"_s} + args), expected);
}

// Unlike in searchByPlace_data(), the args include the command, since both search and where are
// tried.
void TestWhere::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("stage without number") << QStringList{u"search"_s, u"--stage"_s, u"SP"_s};
    QTest::newRow("stage with a dash only") << QStringList{u"search"_s, u"--stage"_s, u"2-"_s};
    QTest::newRow("stage in words") << QStringList{u"search"_s, u"--stage"_s, u"둘"_s};
    QTest::newRow("place and name")
        << QStringList{u"search"_s, u"--place"_s, u"원피스"_s, u"--name"_s, u"조로"_s};
    QTest::newRow("place without text") << QStringList{u"search"_s, u"--place"_s};
    QTest::newRow("where with a word") << QStringList{u"where"_s, u"원피스"_s};
    QTest::newRow("where in csv") << QStringList{u"where"_s, u"--format"_s, u"csv"_s};
    // No format is given, and the default is not TSV, so --header alone is refused.
    QTest::newRow("where header without tsv") << QStringList{u"where"_s, u"--header"_s};
}

void TestWhere::badArguments()
{
    QFETCH(QStringList, args);
    // RunCli is called directly because runOk() would drop the status and the error text that are
    // checked here.
    const CliResult result = RunCli(args, false);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.startsWith("zrs-koma: "));
}

void TestWhere::helpTellsPlaces()
{
    const QString help = runOk({u"--help"_s});
    QVERIFY(help.contains(u"  where [--format text|tsv|json] [--header]\n"_s));
    QVERIFY(help.contains(
        u"  search --place 글자 [--stage 스테이지] [--format text|tsv|json] [--header]\n"_s));
    // The opening bracket ties a match to a key with its explanation, so the bare word count
    // elsewhere in the help is not enough.
    for (const QString &key : {u"kind("_s, u"japanese("_s, u"count("_s, u"places("_s, u"part"_s})
        QVERIFY2(help.contains(key), qPrintable(key));
}

// This test runs without any application object, unlike the other two.
QTEST_APPLESS_MAIN(TestWhere)
#include "tst_where.moc"
