// SPDX-License-Identifier: MIT
// What a wiki editor or a script meets first: series and abilities by name, the lists that give
// their numbers, and column names over the TSV.
#include "Cli.h"
#include "KomaLookup.h"
#include "Tables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each call here passes RunCli the same second argument, so two results compared with each other
// can differ only through their command line arguments.
CliResult run(const QStringList &args)
{
    return RunCli(args, false);
}

// Status and error text are dropped here, so a caller has to notice a failed command by what the
// text holds, as lists() does by counting rows.
QString out(const QStringList &args)
{
    return QString::fromUtf8(run(args).out);
}

// Gives the text before the first newline, or all of it if there is none. Lines after the first
// are left unchecked by the tests.
QString firstErrorLine(const QStringList &args)
{
    return QString::fromUtf8(run(args).err).section(u'\n', 0, 0);
}

} // namespace

// Qt Test calls each slot once per row of the _data slot that bears its name, and the slots here
// keep no members, so a row can be run alone. A failed check ends only the current row.
class TestCliWiki : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void byName_data();
    void byName();
    void byNameRefused_data();
    void byNameRefused();
    void lists_data();
    void lists();
    void listTalkSizesAreTheOnesTalkTakes();
    void headers_data();
    void headers();
};

// The numbers are positions in the series and ability tables. If an entry is put in or moved, the
// numbers after it have to be changed here as well.
void TestCliWiki::byName_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("number"); // the same search by number

    // Value and number are the same, so the two outputs agree by themselves. What this row checks
    // is that the lowest number is accepted and finds something.
    QTest::newRow("series number") << u"--series"_s << u"0"_s << u"0"_s;
    QTest::newRow("Korean title") << u"--series"_s << u"아이실드21"_s << u"0"_s;
    QTest::newRow("Japanese title") << u"--series"_s << u"キン肉マン"_s << u"6"_s;
    QTest::newRow("Korean piece") << u"--series"_s << u"히트맨"_s << u"3"_s;
    QTest::newRow("blanks around") << u"--series"_s << u" 은혼\t"_s << u"5"_s;
    QTest::newRow("Latin piece, other case") << u"--series"_s << u"one piece"_s << u"40"_s;
    // 아이즈 is also a piece of nothing else, but 근육맨 is a piece of no other title either:
    // an exact title wins over the pieces it is a piece of.
    QTest::newRow("exact before pieces") << u"--series"_s << u"아이즈"_s << u"1"_s;
    QTest::newRow("ability title") << u"--ability"_s << u"투쟁심"_s << u"0"_s;
    QTest::newRow("ability Japanese") << u"--ability"_s << u"空中ダッシュ"_s << u"41"_s;
    QTest::newRow("ability exact inside others") << u"--ability"_s << u"간파"_s << u"34"_s;
    QTest::newRow("ability piece") << u"--ability"_s << u"결빙"_s << u"35"_s;
}

void TestCliWiki::byName()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(QString, number);
    for (const QString &format : {u"text"_s, u"json"_s}) {
        const CliResult named = run({u"search"_s, option, value, u"--format"_s, format});
        QCOMPARE(named.status, 0);
        // Without this, two empty outputs would compare equal, and a name that finds nothing could
        // pass.
        QVERIFY(!named.out.isEmpty());
        // The status of the search by number needs no check of its own: the output it has to equal
        // is known by now to come from a successful search and not to be empty.
        QCOMPARE(named.out, run({u"search"_s, option, number, u"--format"_s, format}).out);
    }
}

// The args leave out the word search, which byNameRefused() puts in front. The messages quote
// titles and numbers from the tables, so a renamed title has to be changed here too.
void TestCliWiki::byNameRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("ambiguous piece lists the candidates")
        << QStringList{u"--series"_s, u"왕자"_s}
        << u"zrs-koma: '왕자'에 맞는 출연작이 3개입니다: 12 정글의 왕자 타잔, 16 비호감 왕자 "
           u"타이조, 17 테니스의 왕자"_s;
    // Ten abilities match but eight are written out, and the … stands for the other two. The step
    // from 33 to 35 is right: 34 is 간파, which does not hold the piece.
    QTest::newRow("many candidates are cut, the list named")
        << QStringList{u"--ability"_s, u"무효"_s}
        << u"zrs-koma: '무효'에 맞는 능력이 10개입니다: 27 독 무효, 28 화상 무효, 29 혼란 무효, "
           u"30 감전 무효, 31 스피드다운 무효, 32 체인지 봉인 무효, 33 화면방해 무효, 35 결빙 "
           u"무효 … (모두: zrs-koma list abilities)"_s;
    QTest::newRow("no title holds it")
        << QStringList{u"--ability"_s, u"나루토"_s}
        << u"zrs-koma: '나루토'에 맞는 능력이 없습니다 (번호 0~41이나 제목으로 줍니다; 목록은 "
           u"zrs-koma list abilities)"_s;
    // With its blanks cut the value is empty, and an empty text is a piece of every title. It
    // therefore gets a message of its own instead of a list of candidates.
    QTest::newRow("blank title")
        << QStringList{u"--series"_s, u" "_s}
        << u"zrs-koma: 출연작 이름이 비었습니다 (번호 0~40이나 제목으로 줍니다; 목록은 zrs-koma "
           u"list series)"_s;
    // 41 is one past the end of 0~40. The message speaks of the range and not of a missing title,
    // so digits are not tried as a piece of a title.
    QTest::newRow("number out of range is still a number")
        << QStringList{u"--series"_s, u"41"_s}
        << u"zrs-koma: 출연작 번호 41은 범위 밖입니다 (0~40)"_s;
}

void TestCliWiki::byNameRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CliResult result = run(QStringList{u"search"_s} + args);
    // Status 2 stands for refused arguments, apart from the 1 that tst_site.cpp expects when a
    // page cannot be written.
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(firstErrorLine(QStringList{u"search"_s} + args), message);
}

// The order of the columns matters twice: it is the order of the TSV cells, and lists() takes the
// second column as the title to search for.
void TestCliWiki::lists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("firstText");

    QTest::newRow("series") << u"series"_s << SeriesCount
                            << QStringList{u"no"_s, u"series"_s, u"series_ja"_s}
                            << u"0\t아이실드21\tアイシ-ルド21"_s;
    // The text form has fewer cells than the TSV: its first line ends with the Japanese name and
    // leaves the description out.
    QTest::newRow("abilities") << u"abilities"_s << AbilityCount
                               << QStringList{u"no"_s, u"ability"_s, u"ability_ja"_s,
                                              u"description"_s}
                               << u"0\t투쟁심\t鬪爭心"_s;
    // The numbers are those of the koma, not a count of rows, so the list can start at 28 and have
    // gaps. The text form leaves the series out.
    QTest::newRow("talk") << u"talk"_s << TalkCount
                          << QStringList{u"no"_s, u"name"_s, u"series"_s, u"sizes"_s}
                          << u"28\t츠나/리본\tALL"_s;
}

// The three formats of a list hold the same rows; the numbers are the ones search and talk take.
void TestCliWiki::lists()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    QFETCH(QStringList, columns);
    QFETCH(QString, firstText);

    // The output ends with a newline, and skipping empty parts keeps the piece after it from being
    // counted as a row.
    const QStringList text = out({u"list"_s, list}).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(text.size(), qsizetype(rows));
    QCOMPARE(text.first(), firstText);

    const QStringList tsv = out({u"list"_s, list, u"--format"_s, u"tsv"_s, u"--header"_s})
                                .split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(tsv.size(), qsizetype(rows + 1));
    QCOMPARE(tsv.first(), columns.join(u'\t'));

    QJsonParseError error;
    const QJsonArray json =
        QJsonDocument::fromJson(run({u"list"_s, list, u"--format"_s, u"json"_s}).out, &error)
            .array();
    // After a parse error the array is empty. Checking the error before the size makes the test
    // report the broken JSON and not just a wrong count.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json.size(), qsizetype(rows));
    for (qsizetype r = 0; r < rows; ++r) {
        const QJsonObject o = json.at(r).toObject();
        QStringList keys = columns;
        // QJsonObject gives its keys sorted, so the expected names are sorted too: no, series,
        // series_ja stays as it is, while no, name, series, sizes becomes name, no, series, sizes.
        keys.sort();
        QCOMPARE(o.keys(), keys);
        const QStringList cells = tsv.at(r + 1).split(u'\t');
        // The number has to be a JSON number: toInt() gives 0 for a string, which would fail on
        // every row but number 0.
        QCOMPARE(QString::number(o.value(u"no"_s).toInt()), cells.first());
        QCOMPARE(text.at(r).section(u'\t', 0, 0), cells.first());
        for (qsizetype c = 1; c < columns.size(); ++c) {
            const QJsonValue v = o.value(columns.at(c));
            // A JSON array is one TSV cell with commas between its items, so the items 4 and 5
            // become 4,5.
            const QString cell =
                v.isArray() ? v.toVariant().toStringList().join(u',') : v.toString();
            QCOMPARE(cell, cells.at(c));
        }
    }
    if (list != u"talk") {
        // Each title found by itself leads to the row's number.
        const QString option = list == u"series" ? u"--series"_s : u"--ability"_s;
        for (const QJsonValue &v : json) {
            const QJsonObject o = v.toObject();
            const QString title = o.value(columns.at(1)).toString();
            // For a title that is also a piece of others, such as 간파, this holds only because an
            // exact title wins.
            QCOMPARE(out({u"search"_s, option, title}),
                     out({u"search"_s, option, QString::number(o.value(u"no"_s).toInt())}));
        }
    }
}

// Every size `list talk` gives is one that `talk --size` shows; a koma it leaves out has no talk.
void TestCliWiki::listTalkSizesAreTheOnesTalkTakes()
{
    QSet<int> listed;
    for (const QString &line : out({u"list"_s, u"talk"_s}).split(u'\n', Qt::SkipEmptyParts)) {
        // The text form has three cells: the koma number, the name and the sizes.
        const QStringList cells = line.split(u'\t');
        listed.insert(cells.at(0).toInt());
        QCOMPARE(cells.at(1), KomaTable[cells.at(0).toInt()][Name].toString());
        for (const QString &size : cells.at(2).split(u',')) {
            const CliResult talk = run({u"talk"_s, cells.at(0), u"--size"_s, size});
            QCOMPARE(talk.status, 0);
            // The " (" after the size makes the match cover the whole size, so a longer one that
            // merely begins the same does not pass.
            QVERIFY(QString::fromUtf8(talk.out).contains(u"배틀코마 : "_s + size + u" ("_s));
        }
    }
    // Going through all koma checks both directions: one listed without a talk fails, and so does
    // one with a talk that the list leaves out.
    for (int k = 0; k < KomaCount; ++k)
        QCOMPARE(listed.contains(k), DescribeKoma(k).b_TalkComa);
}

void TestCliWiki::headers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("header");

    QTest::newRow("koma") << QStringList{u"export"_s, u"koma"_s}
                          << u"Name\tSeriesNo\tAbilityNo\tTalkNo\tAcquireNo\tHiddenNo"_s;
    QTest::newRow("series") << QStringList{u"export"_s, u"series"_s}
                            << u"KoreanTitle\tJapaneseTitle"_s;
    QTest::newRow("ability") << QStringList{u"export"_s, u"ability"_s}
                             << u"KoreanName\tJapaneseName\tDescription"_s;
    QTest::newRow("acquire") << QStringList{u"export"_s, u"acquire"_s}
                             << u"Galaxy\tStarSystem\tPlanet\tStage\tStagePart"_s;
    QTest::newRow("hidden") << QStringList{u"export"_s, u"hidden"_s} << u"Place"_s;
    QTest::newRow("talk-size") << QStringList{u"export"_s, u"talk-size"_s} << u"Sizes"_s;
    QTest::newRow("talk-line") << QStringList{u"export"_s, u"talk-line"_s}
                               << u"Size4\tSize5\tSize6\tSize7\tSize8"_s;
    QTest::newRow("search") << QStringList{u"search"_s, u"--series"_s, u"블리치"_s}
                            << u"no\tname\tseries\tability"_s;
    // With no rows found, the headed output has to be the header line alone, still with status 0.
    QTest::newRow("search finding none")
        << QStringList{u"search"_s, u"--name"_s, u"zzz"_s} << u"no\tname\tseries\tability"_s;
}

// --header puts one line of column names, as many as each row has cells, before the very output
// that the same command gives without it; anywhere but TSV it is refused.
void TestCliWiki::headers()
{
    QFETCH(QStringList, args);
    QFETCH(QString, header);
    const QStringList tsv = args + QStringList{u"--format"_s, u"tsv"_s};
    const CliResult plain = run(tsv);
    const CliResult headed = run(tsv + QStringList{u"--header"_s});
    QCOMPARE(headed.status, 0);
    QCOMPARE(QString::fromUtf8(headed.out), header + u'\n' + QString::fromUtf8(plain.out));
    // Tabs are one fewer than cells: the six koma columns make five. An empty first line means
    // there is no row to count.
    const QString firstRow = QString::fromUtf8(plain.out).section(u'\n', 0, 0);
    if (!firstRow.isEmpty())
        QCOMPARE(firstRow.count(u'\t'), header.count(u'\t'));

    // Here --header comes before --format, so the refusal must not depend on the order in which
    // the two options are given.
    const CliResult json = run(args + QStringList{u"--header"_s, u"--format"_s, u"json"_s});
    QCOMPARE(json.status, 2);
    QVERIFY(json.out.isEmpty());
    const CliResult twice = run(tsv + QStringList{u"--header"_s, u"--header"_s});
    QCOMPARE(twice.status, 2);
}

// The test gets a QCoreApplication but no GUI. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCliWiki)
#include "tst_cli_wiki.moc"
