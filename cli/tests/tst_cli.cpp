// SPDX-License-Identifier: MIT
#include "Cli.h"
#include "FaceImageList.h"
#include "KomaLookup.h"
#include "Tables.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Tells RunCli that standard output is no terminal, so `face` and `export faces` hand over their
// bytes here; faces() calls RunCli itself where it wants the refusal.
CliResult run(const QStringList &args)
{
    return RunCli(args, false);
}

// Reverses the TSV escapes, so a round trip can be compared with the stored cells.
QString unescapeTsv(const QString &cell)
{
    // One pass from left to right takes a backslash together with the character after it. Two
    // backslashes and a t therefore give one backslash and a t; replacing each escape in turn over
    // the whole cell could make a tab of them.
    QString text;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // A backslash that ends the cell has nothing to pair with and is kept as it stands, which
        // also keeps the read of the next character inside the string.
        if (cell[i] != u'\\' || i + 1 == cell.size()) {
            text += cell[i];
            continue;
        }
        const QChar next = cell[++i];
        // A character other than t, r or n stands for itself, and that is how a doubled backslash
        // becomes a single one.
        text += next == u't'   ? QChar(u'\t')
                : next == u'r' ? QChar(u'\r')
                : next == u'n' ? QChar(u'\n')
                               : next;
    }
    return text;
}

// Rows and Cols are deduced from the table, so the expected counts follow the data. A failing
// QCOMPARE returns from this function alone: the failure is recorded, and exportTables goes on
// with its next check.
template <std::size_t Rows, std::size_t Cols>
void compareJson(const QByteArray &json, const TextTable<Rows, Cols> &table)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // A document that is not an array gives an empty one here, which the row count then refuses.
    const QJsonArray rows = doc.array();
    QCOMPARE(rows.size(), qsizetype(Rows));
    for (std::size_t r = 0; r < Rows; ++r) {
        const QJsonArray cells = rows.at(r).toArray();
        // Counted before the cells are read: QJsonArray::at beyond the end gives an undefined
        // value whose string is empty, so a missing cell would pass for one stored empty.
        QCOMPARE(cells.size(), qsizetype(Cols));
        for (std::size_t c = 0; c < Cols; ++c)
            QCOMPARE(cells.at(c).toString(), table[r][c].toString());
    }
}

// Holds the TSV form to the same table as compareJson, after undoing the escapes that keep each
// koma table row on a line of its own.
template <std::size_t Rows, std::size_t Cols>
void compareTsv(const QByteArray &tsv, const TextTable<Rows, Cols> &table)
{
    // Taking off exactly one newline below keeps split from adding an empty last line, and would
    // cut into the data if the output did not end in one. This check also stops empty output.
    QVERIFY(tsv.endsWith('\n'));
    const QStringList lines = QString::fromUtf8(tsv.chopped(1)).split(u'\n');
    QCOMPARE(lines.size(), qsizetype(Rows));
    for (std::size_t r = 0; r < Rows; ++r) {
        // Split first, unescape after: a tab inside a cell is still spelled as an escape at this
        // point and cannot be taken for a separator. A tab written raw would show up as a wrong
        // cell count.
        const QStringList cells = lines.at(r).split(u'\t');
        QCOMPARE(cells.size(), qsizetype(Cols));
        for (std::size_t c = 0; c < Cols; ++c)
            QCOMPARE(unescapeTsv(cells.at(c)), table[r][c].toString());
    }
}

} // namespace

// Most tests call RunCli in this process and look at the status, `out` and `err` it returns. The
// last three start the built program, because exit codes, closed descriptors and signals can be
// seen only there. A slot ending in _data fills the rows for the slot of the same name, which Qt
// Test runs once per row; the two are paired by name, so they must be renamed together. The tests
// share no state.
class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportTables();
    void search_data();
    void search();
    void searchSuggestsOnStandardError_data();
    void searchSuggestsOnStandardError();
    void searchFormats_data();
    void searchFormats();
    void helpTellsSearchFormats();
    void showText();
    void showJson();
    void showJsonEveryKoma();
    void faces();
    void talk();
    void badArguments_data();
    void badArguments();
    void numberMessagesGiveTheRange_data();
    void numberMessagesGiveTheRange();
    void longArgumentIsCutInMessages();
    void processWritesStreamsAndStatus();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void closedPipeEndsQuietly();
};

// Exports each listed table in both formats and compares every cell with the stored one, so a
// change in either writer or its escapes shows up at the row and column where it happens.
void TestCli::exportTables()
{
    // The table comes in by reference so that its type, with both extents, reaches the compare
    // helpers, which deduce their loop bounds from it.
    const auto check = [](const char *name, auto &table) {
        // No --format is given, which also pins JSON as the default of `export`.
        const CliResult json = run({u"export"_s, QString::fromLatin1(name)});
        QCOMPARE(json.status, 0);
        QVERIFY(json.err.isEmpty());
        compareJson(json.out, table);
        const CliResult tsv =
            run({u"export"_s, QString::fromLatin1(name), u"--format"_s, u"tsv"_s});
        QCOMPARE(tsv.status, 0);
        compareTsv(tsv.out, table);
    };
    // Each word is the name a user types after `export`, paired with the table it must give. A new
    // table is covered only once it has a line here.
    check("koma", KomaTable);
    check("series", SeriesTable);
    check("ability", AbilityTable);
    check("acquire", AcquireTable);
    check("hidden", HiddenPlanetTable);
    check("talk-size", TalkSizeTable);
    check("talk-line", TalkLineTable);

    // The two-language cells keep their bare carriage return in both forms.
    const CliResult acquire = run({u"export"_s, u"acquire"_s, u"--format"_s, u"tsv"_s});
    // The literal holds a backslash and the letter r, the spelling that TSV and JSON share for
    // this escape. The check after it makes sure that no real carriage return byte reaches the
    // TSV.
    QVERIFY(acquire.out.contains("모험의 성계\\r(冒險の星系)"));
    QVERIFY(!acquire.out.contains('\r'));
    QVERIFY(run({u"export"_s, u"acquire"_s}).out.contains("모험의 성계\\r(冒險の星系)"));
}

void TestCli::search_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");

    // The query is wrapped in a space and a tab, so the three hits appear only if blanks at both
    // ends are dropped before matching.
    QTest::newRow("name with blanks")
        << QStringList{u"--name"_s, u" \t쿄코 "_s} << u"35\t쿄코\n97\t쿄코\n217\t쿄코\n"_s;
    // A name matches anywhere inside, so J finds 브로켄Jr. as well as J itself. The next row asks for
    // the same letter in lower case and must find nothing.
    QTest::newRow("case-sensitive J")
        << QStringList{u"--name"_s, u"J"_s} << u"61\t브로켄Jr.\n89\tJ\n"_s;
    QTest::newRow("lower-case j") << QStringList{u"--name"_s, u"j"_s} << QString();
    // Initial consonants match as a run anywhere in the name: 쿄코 is ㅋㅋ, 카카시 is ㅋㅋㅅ and matches at
    // its start, 토키코 is ㅌㅋㅋ and matches at its end, and 오이시/키쿠마루 matches after the slash.
    QTest::newRow("initial consonants")
        << QStringList{u"--name"_s, u"ㅋㅋ"_s}
        << u"35\t쿄코\n97\t쿄코\n140\t오이시/키쿠마루\n186\t카카시\n212\t토키코\n217\t쿄코\n"_s;
    QTest::newRow("series 8") << QStringList{u"--series"_s, u"8"_s}
                              << u"81\t코브라\n82\t크리스탈보이\n83\t레이디\n"_s;
}

// Compares the whole output, so the order of the hits, the tab and the closing newline are pinned
// along with the names. A search that finds nothing still ends with status 0.
void TestCli::search()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const CliResult result = run(QStringList{u"search"_s} + args);
    QCOMPARE(result.status, 0);
    QCOMPARE(QString::fromUtf8(result.out), expected);
}

// Together the rows pin when standard error speaks: a search by name found nothing, and either
// --suggest was given or standard error is a terminal.
void TestCli::searchSuggestsOnStandardError_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("stderrIsTerminal");
    QTest::addColumn<QString>("err");
    // The search tells upper case from lower case, so `dio` finds nothing although DIO exists; the
    // suggestion is what bridges the two.
    const QString dio = u"찾은 코마 없음. 비슷한 이름: DIO\n"_s;
    QTest::newRow("asked for") << QStringList{u"--name"_s, u"dio"_s, u"--suggest"_s} << false
                               << dio;
    QTest::newRow("asked first") << QStringList{u"--suggest"_s, u"--name"_s, u"dio"_s} << false
                                 << dio;
    // This row and the next have the same arguments and differ only in the terminal flag, so the
    // flag alone must decide whether the line appears.
    QTest::newRow("a person reads") << QStringList{u"--name"_s, u"dio"_s} << true << dio;
    QTest::newRow("a script reads") << QStringList{u"--name"_s, u"dio"_s} << false << QString();
    // The format applies to standard output only: the suggestion stays a plain Korean line on
    // standard error even when the result is JSON.
    QTest::newRow("script format")
        << QStringList{u"--name"_s, u"나루또"_s, u"--format"_s, u"json"_s, u"--suggest"_s} << false
        << u"찾은 코마 없음. 비슷한 이름: 나루토\n"_s;
    // With no name near enough, the line still reports that nothing was found and leaves out the
    // part about similar names.
    QTest::newRow("nothing close")
        << QStringList{u"--name"_s, u"zzz"_s} << true << u"찾은 코마 없음\n"_s;
    // Here and in the next row both --suggest and the terminal ask for a line, yet none may come:
    // the first search has hits, the second is not by name.
    QTest::newRow("found") << QStringList{u"--name"_s, u"쿄코"_s, u"--suggest"_s} << true
                           << QString();
    QTest::newRow("not a name") << QStringList{u"--ability"_s, u"0"_s, u"--suggest"_s} << true
                                << QString();
}

// Standard output is what the search gives without suggestions, byte for byte, and the status
// stays 0; only standard error tells what a name that found nothing likely meant.
void TestCli::searchSuggestsOnStandardError()
{
    QFETCH(QStringList, args);
    QFETCH(bool, stderrIsTerminal);
    QFETCH(QString, err);
    // Calls RunCli directly, since run() has no way to pass the third argument, which says whether
    // standard error is a terminal.
    const CliResult result = RunCli(QStringList{u"search"_s} + args, false, stderrIsTerminal);
    QStringList plainArgs = QStringList{u"search"_s} + args;
    // --suggest takes no value, so dropping the one word leaves a valid command, the same query
    // without suggestions, to compare standard output with.
    plainArgs.removeAll(u"--suggest"_s);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, run(plainArgs).out);
    QCOMPARE(QString::fromUtf8(result.err), err);
}

void TestCli::searchFormats_data()
{
    QTest::addColumn<QStringList>("query");
    QTest::newRow("every koma") << QStringList{u"--name"_s, QString()};
    // Three hits share one name, so their order can be told only by number and series.
    QTest::newRow("same name three times") << QStringList{u"--name"_s, u"쿄코"_s};
    QTest::newRow("an ability") << QStringList{u"--ability"_s, u"0"_s};
    // With no hit the TSV may be empty, but the JSON must still parse, and an empty text would
    // not: an empty array is needed.
    QTest::newRow("no hit") << QStringList{u"--name"_s, u"zzz"_s};
}

// Both script formats carry number, name, series and ability of every hit of the text form, in
// its order, as the detail panel words them.
void TestCli::searchFormats()
{
    QFETCH(QStringList, query);
    // The expected hits are read from the text form, the number before the first tab of each line,
    // so the script formats are measured against the output that search() pins.
    const QList<int> hits = [&] {
        QList<int> numbers;
        const QString text = QString::fromUtf8(run(QStringList{u"search"_s} + query).out);
        for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
            numbers.append(line.section(u'\t', 0, 0).toInt());
        return numbers;
    }();

    const CliResult tsv =
        run(QStringList{u"search"_s} + query + QStringList{u"--format"_s, u"tsv"_s});
    QCOMPARE(tsv.status, 0);
    const QStringList lines = QString::fromUtf8(tsv.out).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), hits.size());
    // Skipping empty parts above would hide a missing last newline, so it is checked apart. Empty
    // output is allowed for the query without hits.
    QVERIFY(tsv.out.isEmpty() || tsv.out.endsWith('\n'));

    const CliResult json =
        run(QStringList{u"search"_s} + query + QStringList{u"--format"_s, u"json"_s});
    QCOMPARE(json.status, 0);
    QJsonParseError error;
    const QJsonArray objects = QJsonDocument::fromJson(json.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(objects.size(), hits.size());

    for (qsizetype i = 0; i < hits.size(); ++i) {
        const int k = hits.at(i);
        // Series and ability are expected in the words DescribeKoma gives, so the script formats
        // cannot drift from the detail panel.
        const KomaDetail detail = DescribeKoma(k);
        const QStringList expected{QString::number(k), KomaTable[k][Name].toString(),
                                   detail.l_Appearance, detail.l_Ability};
        QStringList cells = lines.at(i).split(u'\t');
        for (QString &cell : cells)
            cell = unescapeTsv(cell);
        // Comparing whole lists pins the number of columns and their order too: number, name,
        // series, ability.
        QCOMPARE(cells, expected);

        const QJsonObject o = objects.at(i).toObject();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical and says
        // nothing about the order in which they are written.
        QCOMPARE(o.keys(), (QStringList{u"ability"_s, u"name"_s, u"no"_s, u"series"_s}));
        // toInt() gives 0 for a value that is not a number, so a quoted number would pass
        // unnoticed for koma 0 without this check.
        QVERIFY(o.value(u"no"_s).isDouble());
        QCOMPARE(
            QStringList({QString::number(o.value(u"no"_s).toInt()), o.value(u"name"_s).toString(),
                         o.value(u"series"_s).toString(), o.value(u"ability"_s).toString()}),
            expected);
    }
}

// Keeps the help in step with searchFormats(): the options as one exact usage line, and each field
// name with the bracket that opens its explanation, so that a chance use of the word elsewhere is
// not enough.
void TestCli::helpTellsSearchFormats()
{
    const QString help = QString::fromUtf8(run({u"--help"_s}).out);
    QVERIFY(help.contains(u"--ability 능력 [--format text|tsv|json] [--header] [--suggest]\n"_s));
    for (const QString &key : {u"no("_s, u"name("_s, u"series("_s, u"ability("_s})
        QVERIFY2(help.contains(key), qPrintable(key));
}

void TestCli::showText()
{
    const CliResult result = run({u"show"_s, u"91"_s});
    QCOMPARE(result.status, 0);
    const QStringList lines = QString::fromUtf8(result.out).split(u'\n');
    QCOMPARE(lines.value(0), u"이름 : 토라마루"_s);
    QVERIFY(lines.contains(u"숨겨진행성 : 힘의 성계(力の星系)"_s));
    QVERIFY(lines.contains(u"대화 : 없음"_s));
    // Two-language cells are stored with a carriage return between the languages. In the text form
    // they must come out joined, as 힘의 성계(力の星系) above, since a terminal would jump back to the
    // start of the line.
    QVERIFY(!result.out.contains('\r'));

    // Koma 43 has a galaxy and no star system, planet or stage. The labels must still be printed
    // with nothing after them, so the lines keep their places for every koma.
    const QString gin = QString::fromUtf8(run({u"show"_s, u"43"_s}).out);
    QVERIFY(gin.contains(u"\n은하 : 기본코마\n성계 : \n행성 : \n스테이지 : \n"_s));
    QVERIFY(gin.contains(u"대화 : 있음"_s));
}

void TestCli::showJson()
{
    const CliResult result = run({u"show"_s, u"0"_s, u"--format"_s, u"json"_s});
    QCOMPARE(result.status, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(result.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The objects are compared whole, so a key too many, a key missing or a value of another type
    // fails as surely as a wrong word.
    const QJsonObject expected{
        {u"no"_s, 0},
        {u"name"_s, u"세나"_s},
        {u"series"_s, u"아이실드21"_s},
        {u"series_ja"_s, u"アイシ-ルド21"_s},
        {u"ability"_s, u"공중대쉬"_s},
        {u"ability_ja"_s, u"空中ダッシュ"_s},
        {u"description"_s, u"공중에서 대쉬가 가능"_s},
        {u"galaxy"_s, u"J-GALAXY"_s},
        {u"star_system"_s, u"기술의 성계"_s},
        {u"star_system_ja"_s, u"技の星系"_s},
        {u"planet"_s, u"아이실드21"_s},
        {u"planet_ja"_s, u"アイシ-ルド21"_s},
        {u"stage"_s, u"1 - 1"_s},
        {u"hidden_planet"_s, QString()},
        {u"talk"_s, false},
    };
    QCOMPARE(o, expected);

    // Koma 0 has an empty hidden planet, so koma 91 shows a filled one. Here both languages stay
    // in one string, unlike the star system and planet with their separate _ja keys.
    const QJsonObject tora = QJsonDocument::fromJson(
        run({u"show"_s, u"91"_s, u"--format"_s, u"json"_s}).out).object();
    QCOMPARE(tora.value(u"hidden_planet"_s).toString(), u"힘의 성계(力の星系)"_s);
}

// Every koma through Qt's parser: the same keys each time, each value of its type, no carriage
// return anywhere, and the names the same as the detail panel's (joined again, they give it).
void TestCli::showJsonEveryKoma()
{
    // Kept in alphabetical order because QJsonObject::keys() sorts; a new key must be inserted at
    // its sorted place or every koma fails.
    const QStringList keys{u"ability"_s,     u"ability_ja"_s,     u"description"_s,
                           u"galaxy"_s,      u"hidden_planet"_s,  u"name"_s,
                           u"no"_s,          u"planet"_s,         u"planet_ja"_s,
                           u"series"_s,      u"series_ja"_s,      u"stage"_s,
                           u"star_system"_s, u"star_system_ja"_s, u"talk"_s};
    // Builds the panel's cell again from the two keys: 기술의 성계 and 技の星系 give the first, a carriage
    // return, then the second in brackets. Without a Japanese part the cell is the first key
    // alone.
    const auto rejoin = [](const QJsonObject &o, const QString &key) -> QString {
        const QString japanese = o.value(key + u"_ja"_s).toString();
        return o.value(key).toString() +
               (japanese.isEmpty() ? QString() : u"\r("_s + japanese + u')');
    };
    for (int k = 0; k < KomaCount; ++k) {
        const CliResult result = run({u"show"_s, QString::number(k), u"--format"_s, u"json"_s});
        QCOMPARE(result.status, 0);
        // Looks for the escape as JSON spells it, a backslash and an r; the languages are split
        // into two keys, so no separator should be left.
        QVERIFY(!result.out.contains("\\r"));
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(result.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(o.keys(), keys);
        QCOMPARE(o.value(u"no"_s), QJsonValue(k));
        for (const QString &key : keys) {
            // `no` and `talk` are compared with a QJsonValue of their own type instead, which
            // fails if either is written as a string.
            if (key != u"no" && key != u"talk")
                QVERIFY2(o.value(key).isString(), qPrintable(key));
        }

        const KomaDetail d = DescribeKoma(k);
        QCOMPARE(o.value(u"talk"_s), QJsonValue(d.b_TalkComa));
        QCOMPARE(o.value(u"name"_s).toString(), d.l_Name);
        QCOMPARE(o.value(u"series"_s).toString(), d.l_Appearance);
        // Emptiness is compared first and apart, because the next check adds brackets, and an
        // empty title would become `()` and not match the panel's empty text.
        QCOMPARE(o.value(u"series_ja"_s).toString().isEmpty(), d.l_AppearanceJ.isEmpty());
        if (!d.l_AppearanceJ.isEmpty())
            QCOMPARE(u'(' + o.value(u"series_ja"_s).toString() + u')', d.l_AppearanceJ);
        QCOMPARE(o.value(u"ability"_s).toString(), d.l_Ability);
        QCOMPARE(o.value(u"description"_s).toString(), d.mm_Ability);
        QCOMPARE(o.value(u"galaxy"_s).toString(), d.l_Area1);
        QCOMPARE(rejoin(o, u"star_system"_s), d.l_Area2);
        QCOMPARE(rejoin(o, u"planet"_s), d.l_Area3);
        QCOMPARE(o.value(u"stage"_s).toString(), d.l_Stage);
        // The panel puts 숨겨진행성- before the place and the JSON does not, so the prefix is added
        // here before comparing, and only when there is a place.
        const QString hidden = o.value(u"hidden_planet"_s).toString();
        QCOMPARE(hidden.isEmpty() ? QString() : u"숨겨진행성-"_s + hidden, d.l_HiddenArea);
    }
}

void TestCli::faces()
{
    const CliResult png = run({u"face"_s, u"217"_s});
    QCOMPARE(png.status, 0);
    QImage image;
    QVERIFY(image.loadFromData(png.out, "PNG"));
    // QImage counts images of different pixel formats as unequal, and the PNG reader picks its own
    // format, so the decoded face is converted before the pixels are compared.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), TFaceImageList::builtIn().face(217));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // the corner lies outside every face's mask

    const CliResult stream = run({u"export"_s, u"faces"_s});
    QCOMPARE(stream.status, 0);
    // The length is pinned to the byte, so a stream cut short or written with something added
    // fails here.
    QCOMPARE(stream.out.size(), qsizetype(2608486));
    QVERIFY(stream.out.startsWith("IL"));

    // A terminal gets a message, never binary data.
    for (const QStringList &args :
         {QStringList{u"face"_s, u"0"_s}, QStringList{u"export"_s, u"faces"_s}}) {
        // Passes true for a terminal on standard output, which run() cannot do. The refusal has
        // the same status 2 and the same message prefix as a bad argument.
        const CliResult toTerminal = RunCli(args, true);
        QCOMPARE(toTerminal.status, 2);
        QVERIFY(toTerminal.out.isEmpty());
        QVERIFY(toTerminal.err.startsWith("zrs-koma: "));
    }
}

void TestCli::talk()
{
    // With no size the first listed one is shown, as the dialog opens.
    const QStringList first = QString::fromUtf8(run({u"talk"_s, u"170"_s}).out).split(u'\n');
    // The text form has two heading lines, the koma with its series and then the chosen size with
    // the listed ones in brackets, and the partners follow from the third line on.
    QCOMPARE(first.value(0), u"손오공(드래곤볼)"_s);
    QCOMPARE(first.value(1), u"배틀코마 : 4 (4,5,6,7,8)"_s);
    QVERIFY(first.value(2).startsWith(u"1\t172\t오반\t드래곤볼(DRAGON BALL)\t"_s));

    const CliResult big = run({u"talk"_s, u"170"_s, u"--size"_s, u"8"_s});
    // mid(2) skips the two headings. The empty string at the end is what split leaves after the
    // last newline, so the list also proves that there are exactly three rows. Each row ends in a
    // tab because its last column is empty at this size.
    QCOMPARE(QString::fromUtf8(big.out).split(u'\n').mid(2),
             (QStringList{u"1\t179\t거북선인\t드래곤볼(DRAGON BALL)\t"_s,
                          u"2\t182\t미스터사탄\t드래곤볼(DRAGON BALL)\t"_s,
                          u"3\t173\t오천크스\t드래곤볼(DRAGON BALL)\t"_s, QString()}));

    // Koma 219 has no list of sizes but the single entry ALL, so `sizes` must be an array of one
    // and `size` the same word.
    const QJsonObject o =
        QJsonDocument::fromJson(run({u"talk"_s, u"219"_s, u"--format"_s, u"json"_s}).out).object();
    QCOMPARE(o.keys(), (QStringList{u"name"_s, u"no"_s, u"series"_s, u"series_ja"_s, u"size"_s,
                                    u"sizes"_s, u"slots"_s}));
    QCOMPARE(o.value(u"no"_s), QJsonValue(219));
    QCOMPARE(o.value(u"name"_s).toString(), u"루키아"_s);
    QCOMPARE(o.value(u"series"_s).toString(), u"블리치"_s);
    QCOMPARE(o.value(u"series_ja"_s).toString(), u"BLEACH"_s);
    QCOMPARE(o.value(u"sizes"_s).toArray(), QJsonArray{u"ALL"_s});
    QCOMPARE(o.value(u"size"_s).toString(), u"ALL"_s);
    const QJsonArray slots = o.value(u"slots"_s).toArray();
    QCOMPARE(slots.size(), qsizetype(3));
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const QJsonObject slot = slots.at(i).toObject();
        QCOMPARE(slot.keys(), (QStringList{u"line"_s, u"name"_s, u"no"_s, u"series"_s,
                                           u"series_ja"_s, u"slot"_s}));
        // Slots are numbered from 1 in the output and from 0 in the array. The matching text row
        // lies two lines further down, behind the headings.
        QCOMPARE(slot.value(u"slot"_s), QJsonValue(int(i + 1)));
        // The same partner, name and line as the text form's row.
        const QStringList row = QString::fromUtf8(run({u"talk"_s, u"219"_s}).out)
                                    .split(u'\n')
                                    .at(2 + i)
                                    .split(u'\t');
        QCOMPARE(QString::number(slot.value(u"no"_s).toInt()), row.at(1));
        QCOMPARE(slot.value(u"name"_s).toString(), row.at(2));
        // The text form puts both languages in one column as 블리치(BLEACH) would be, while the JSON
        // splits them, so they are joined again for the comparison.
        QCOMPARE(slot.value(u"series"_s).toString() + u'(' +
                     slot.value(u"series_ja"_s).toString() + u')',
                 row.at(3));
        QCOMPARE(slot.value(u"line"_s).toString(), row.at(4));
    }
    // The loop only holds the two forms against each other, and both could be wrong alike; the
    // first partner's number ties them to a known value.
    QCOMPARE(slots.at(0).toObject().value(u"no"_s).toInt(), 227);
}

// Each row is a command line that must be refused as a whole. A new command or option needs its
// rows here for a missing value, an extra word and a value out of range.
void TestCli::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{u"list"_s};
    QTest::newRow("export without table") << QStringList{u"export"_s};
    QTest::newRow("unknown table") << QStringList{u"export"_s, u"komas"_s};
    QTest::newRow("unknown format") << QStringList{u"export"_s, u"koma"_s, u"--format"_s, u"xml"_s};
    QTest::newRow("format without value") << QStringList{u"export"_s, u"koma"_s, u"--format"_s};
    QTest::newRow("unknown option") << QStringList{u"export"_s, u"koma"_s, u"--pretty"_s, u"1"_s};
    QTest::newRow("search without query") << QStringList{u"search"_s};
    QTest::newRow("two queries") << QStringList{u"search"_s, u"--name"_s, u"a"_s, u"--series"_s,
                                                u"1"_s};
    QTest::newRow("repeated option")
        << QStringList{u"search"_s, u"--name"_s, u"a"_s, u"--name"_s, u"b"_s};
    // The first number past the end: series run from 0 to 40 and abilities from 0 to 41, as the
    // messages in the next data table say. Koma end at 304, hence 305 below.
    QTest::newRow("series out of range") << QStringList{u"search"_s, u"--series"_s, u"41"_s};
    QTest::newRow("ability out of range") << QStringList{u"search"_s, u"--ability"_s, u"42"_s};
    QTest::newRow("negative series") << QStringList{u"search"_s, u"--series"_s, u"-1"_s};
    QTest::newRow("show without number") << QStringList{u"show"_s};
    QTest::newRow("koma 305") << QStringList{u"show"_s, u"305"_s};
    QTest::newRow("koma -1") << QStringList{u"show"_s, u"-1"_s};
    // From here to the full-width digit, the rows hold a koma number to plain ASCII digits: a form
    // that a lenient conversion might read as a number must be refused, not guessed at.
    QTest::newRow("koma with blank") << QStringList{u"show"_s, u" 5"_s};
    QTest::newRow("koma in hex") << QStringList{u"show"_s, u"0x10"_s};
    QTest::newRow("koma overflow") << QStringList{u"show"_s, u"99999999999999999999"_s};
    QTest::newRow("full-width digits") << QStringList{u"show"_s, u"１"_s};
    QTest::newRow("face without number") << QStringList{u"face"_s};
    QTest::newRow("face 305") << QStringList{u"face"_s, u"305"_s};
    QTest::newRow("face extra argument") << QStringList{u"face"_s, u"1"_s, u"2"_s};
    // `tsv` is a valid format for the tables, but the faces are binary and take no format.
    QTest::newRow("faces with format")
        << QStringList{u"export"_s, u"faces"_s, u"--format"_s, u"tsv"_s};
    QTest::newRow("talk koma without lines") << QStringList{u"talk"_s, u"0"_s};
    // Koma 172 lists the sizes 4 and 5, so both 6 and ALL are refused. Koma 219 below lists only
    // ALL, so 4 is refused there, and so is `all`, since the case must match.
    QTest::newRow("talk size not listed") << QStringList{u"talk"_s, u"172"_s, u"--size"_s, u"6"_s};
    QTest::newRow("talk ALL for a size list")
        << QStringList{u"talk"_s, u"172"_s, u"--size"_s, u"ALL"_s};
    QTest::newRow("talk size for ALL") << QStringList{u"talk"_s, u"219"_s, u"--size"_s, u"4"_s};
    QTest::newRow("talk lower-case all") << QStringList{u"talk"_s, u"219"_s, u"--size"_s, u"all"_s};
    QTest::newRow("show bad format") << QStringList{u"show"_s, u"1"_s, u"--format"_s, u"tsv"_s};
    QTest::newRow("koma with plus sign") << QStringList{u"show"_s, u"+5"_s};
    QTest::newRow("show extra word") << QStringList{u"show"_s, u"5"_s, u"6"_s};
    QTest::newRow("help extra word") << QStringList{u"--help"_s, u"extra"_s};
    QTest::newRow("short help extra word") << QStringList{u"-h"_s, u"show"_s};
    QTest::newRow("version extra word") << QStringList{u"--version"_s, u"1.0"_s};
    // --format says how to print and not what to find, so alone it is no query.
    QTest::newRow("search format only") << QStringList{u"search"_s, u"--format"_s, u"tsv"_s};
    QTest::newRow("search bad format")
        << QStringList{u"search"_s, u"--name"_s, u"a"_s, u"--format"_s, u"csv"_s};
    QTest::newRow("export extra word") << QStringList{u"export"_s, u"koma"_s, u"json"_s};
    QTest::newRow("talk extra word") << QStringList{u"talk"_s, u"170"_s, u"8"_s};
    QTest::newRow("search extra word") << QStringList{u"search"_s, u"--name"_s, u"a"_s, u"b"_s};
}

void TestCli::badArguments()
{
    QFETCH(QStringList, args);
    const CliResult result = run(args);
    // Status 2 marks a command that was not understood, apart from the 1 of a failed write.
    // Standard output stays empty, so a script cannot take a part of an answer for the whole.
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.startsWith("zrs-koma: "));
}

void TestCli::numberMessagesGiveTheRange_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString koma = u"zrs-koma: 코마 번호 "_s;
    // The particle after each value follows how its last character is read: 1 (일) ends in a
    // consonant and takes 은, while 5 (오) takes 는. New rows must keep to this, since messages are
    // compared exactly.
    QTest::newRow("negative") << QStringList{u"show"_s, u"-1"_s}
                              << koma + u"-1은 범위 밖입니다 (0~304)"_s;
    QTest::newRow("plus sign") << QStringList{u"show"_s, u"+5"_s}
                               << koma + u"+5: 부호 없이 0~304 사이의 수로 줍니다"_s;
    // Too large for 32 bits, yet made of digits only, so it must be reported as out of range and
    // not as something that is no number.
    QTest::newRow("too long for any integer")
        << QStringList{u"show"_s, u"99999999999"_s}
        << koma + u"99999999999는 범위 밖입니다 (0~304)"_s;
    QTest::newRow("one past the end")
        << QStringList{u"face"_s, u"305"_s} << koma + u"305는 범위 밖입니다 (0~304)"_s;
    QTest::newRow("series") << QStringList{u"search"_s, u"--series"_s, u"-3"_s}
                            << u"zrs-koma: 출연작 번호 -3은 범위 밖입니다 (0~40)"_s;
    // 4294967338 is 2 to the 32nd plus 42. Cut to 32 bits it would turn into 42, so the message
    // must name the number as it was typed.
    QTest::newRow("ability") << QStringList{u"search"_s, u"--ability"_s, u"4294967338"_s}
                             << u"zrs-koma: 능력 번호 4294967338은 범위 밖입니다 (0~41)"_s;
    QTest::newRow("not a number") << QStringList{u"talk"_s, u"0x10"_s}
                                  << koma + u"'0x10'은 숫자가 아닙니다 (0~304)"_s;
    // A minus without digits is not a negative number: it is quoted as text, while real numbers
    // appear without quotes.
    QTest::newRow("sign alone") << QStringList{u"show"_s, u"-"_s}
                                << koma + u"'-'는 숫자가 아닙니다 (0~304)"_s;
    // The range of koma numbers would be no help here, so the message lists the sizes this koma
    // has.
    QTest::newRow("size not there")
        << QStringList{u"talk"_s, u"172"_s, u"--size"_s, u"all"_s}
        << u"zrs-koma: 코마 172의 대화 크기는 4,5입니다 ('all'은 없음)"_s;
    QTest::newRow("help extra word")
        << QStringList{u"--help"_s, u"extra"_s}
        << u"zrs-koma: --help 뒤에는 아무것도 주지 않습니다 ('extra')"_s;
}

void TestCli::numberMessagesGiveTheRange()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CliResult result = run(args);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    // Takes the first line alone, because a second one pointing to --help follows it.
    QCOMPARE(QString::fromUtf8(result.err).section(u'\n', 0, 0), message);
}

void TestCli::longArgumentIsCutInMessages()
{
    // A pasted block of text, a line break in it, and a character of two code units at the cut.
    const QString pasted = u"가"_s.repeated(39) + u"😀"_s + u"x\n"_s.repeated(65000);
    // The same text goes through four messages: as a koma number, as a command, as a format and as
    // a size. The 39 syllables fill units 0 to 38 and the emoji units 39 and 40, so a cut after 40
    // units would split it.
    for (const QStringList &args : {QStringList{u"show"_s, pasted}, QStringList{pasted},
                                    QStringList{u"export"_s, u"koma"_s, u"--format"_s, pasted},
                                    QStringList{u"talk"_s, u"170"_s, u"--size"_s, pasted}}) {
        const CliResult result = run(args);
        QCOMPARE(result.status, 2);
        const QString message = QString::fromUtf8(result.err).section(u'\n', 0, 0);
        QVERIFY2(message.size() < 120, qPrintable(message));
        QVERIFY2(message.contains(u"가"_s.repeated(39) + u"…"_s), qPrintable(message));
        // Half of a two-unit character cannot be written as UTF-8 and would come back as the
        // replacement character.
        QVERIFY(!message.contains(QChar::ReplacementCharacter));
        // The argument holds 65000 line breaks, so a count of two also shows that none of them
        // reached the message.
        QCOMPARE(result.err.count('\n'), 2); // the message and the pointer to --help
    }
}

void TestCli::processWritesStreamsAndStatus()
{
    // One QProcess serves both runs, which is why each must be waited for before the next start.
    // Its standard output is a pipe, so the program sees no terminal.
    QProcess process;
    process.start(QStringLiteral(ZRS_KOMA_PATH), {u"search"_s, u"--name"_s, u"쿄코"_s});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), "35\t쿄코\n97\t쿄코\n217\t쿄코\n");

    process.start(QStringLiteral(ZRS_KOMA_PATH), {u"show"_s, u"305"_s});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().startsWith("zrs-koma: "));
}

void TestCli::failedWriteIsReported_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("closed"); // a closed descriptor rather than a full disk
    // The commands differ in kind and length: tables, text, an image, help and JSON. Short output
    // matters as well as long, since it can sit in a buffer and fail only when that is flushed.
    const QList<QStringList> commands{
        {u"export"_s, u"koma"_s},
        {u"show"_s, u"5"_s},
        {u"face"_s, u"0"_s},
        {u"--help"_s},
        {u"search"_s, u"--name"_s, u"쿄코"_s, u"--format"_s, u"json"_s}};
    // Each command gives two rows, so the five commands make ten runs of the program.
    for (const QStringList &args : commands) {
        QTest::addRow("%s to /dev/full", qPrintable(args.join(u' '))) << args << false;
        QTest::addRow("%s to a closed stdout", qPrintable(args.join(u' '))) << args << true;
    }
}

// Through a real process: the output goes nowhere, so the run must not end in success, and the
// one line on standard error says what failed.
void TestCli::failedWriteIsReported()
{
    QFETCH(QStringList, args);
    QFETCH(bool, closed);
    QProcess process;
    // The modifier runs in the child after its streams are set up and before the program starts,
    // so the program finds descriptor 1 closed and main() passes on -1 for it. On /dev/full the
    // descriptor is open, but each write fails for want of space.
    if (closed)
        process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    else
        process.setStandardOutputFile(u"/dev/full"_s);
    process.start(QStringLiteral(ZRS_KOMA_PATH), args);
    QVERIFY(process.waitForFinished());
    // The exit code means something only when the program was not ended by a signal, so this is
    // checked first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The two cases share the opening and differ in the reason, so the message must tell a closed
    // output from a full one.
    QCOMPARE(err, u"zrs-koma: 출력을 표준 출력에 다 쓰지 못했습니다: "_s +
                      (closed ? u"표준 출력이 닫혀 있거나 쓸 수 없습니다\n"_s
                              : u"저장 공간이 가득 찼습니다\n"_s));
}

void TestCli::closedPipeEndsQuietly()
{
    // The reader takes two bytes and leaves; the rest of the 2.6 MB cannot be written. The run
    // ends without a word, and without claiming success (141 is the shell's code for a process
    // ended by SIGPIPE, 1 what it gives when that signal is ignored).
    for (const QString &sigpipe : {u"default"_s, u"ignored"_s}) {
        QProcess shell;
        // The program's path is given after the script and becomes $0, so it needs no quoting
        // inside the script text. A signal ignored by `trap '' PIPE` stays ignored in the programs
        // bash starts, where the write then fails with an error instead. PIPESTATUS[0] is the
        // program's own status; $? would be that of `head`.
        shell.start(u"/bin/bash"_s,
                    {u"-c"_s,
                     (sigpipe == u"ignored" ? u"trap '' PIPE; "_s : QString()) +
                         u"\"$0\" export faces | head -c 2 >/dev/null; echo ${PIPESTATUS[0]}"_s,
                     QStringLiteral(ZRS_KOMA_PATH)});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        // 141 is 128 plus 13, the number of SIGPIPE.
        QCOMPARE(shell.readAllStandardOutput(), sigpipe == u"ignored" ? "1\n" : "141\n");
    }
}

// Runs the tests with a QCoreApplication, so no display is needed; QImage works without one. The
// include that follows brings in the code moc generates, needed here because the class with
// Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
