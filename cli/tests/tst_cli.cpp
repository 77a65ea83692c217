#include "Cli.h"
#include "FaceImageList.h"
#include "Tables.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CliResult run(const QStringList &args)
{
    return RunCli(args, false);
}

// Reverses the TSV escapes, so a round trip can be compared with the stored cells.
QString unescapeTsv(const QString &cell)
{
    QString text;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] != u'\\' || i + 1 == cell.size()) {
            text += cell[i];
            continue;
        }
        const QChar next = cell[++i];
        text += next == u't'   ? QChar(u'\t')
                : next == u'r' ? QChar(u'\r')
                : next == u'n' ? QChar(u'\n')
                               : next;
    }
    return text;
}

template <std::size_t Rows, std::size_t Cols>
void compareJson(const QByteArray &json, const TextTable<Rows, Cols> &table)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray rows = doc.array();
    QCOMPARE(rows.size(), qsizetype(Rows));
    for (std::size_t r = 0; r < Rows; ++r) {
        const QJsonArray cells = rows.at(r).toArray();
        QCOMPARE(cells.size(), qsizetype(Cols));
        for (std::size_t c = 0; c < Cols; ++c)
            QCOMPARE(cells.at(c).toString(), table[r][c].toString());
    }
}

template <std::size_t Rows, std::size_t Cols>
void compareTsv(const QByteArray &tsv, const TextTable<Rows, Cols> &table)
{
    QVERIFY(tsv.endsWith('\n'));
    const QStringList lines = QString::fromUtf8(tsv.chopped(1)).split(u'\n');
    QCOMPARE(lines.size(), qsizetype(Rows));
    for (std::size_t r = 0; r < Rows; ++r) {
        const QStringList cells = lines.at(r).split(u'\t');
        QCOMPARE(cells.size(), qsizetype(Cols));
        for (std::size_t c = 0; c < Cols; ++c)
            QCOMPARE(unescapeTsv(cells.at(c)), table[r][c].toString());
    }
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportTables();
    void search_data();
    void search();
    void showText();
    void showJson();
    void faces();
    void talk();
    void badArguments_data();
    void badArguments();
    void processWritesStreamsAndStatus();
};

void TestCli::exportTables()
{
    const auto check = [](const char *name, auto &table) {
        const CliResult json = run({u"export"_s, QString::fromLatin1(name)});
        QCOMPARE(json.status, 0);
        QVERIFY(json.err.isEmpty());
        compareJson(json.out, table);
        const CliResult tsv =
            run({u"export"_s, QString::fromLatin1(name), u"--format"_s, u"tsv"_s});
        QCOMPARE(tsv.status, 0);
        compareTsv(tsv.out, table);
    };
    check("koma", KomaTable);
    check("series", SeriesTable);
    check("ability", AbilityTable);
    check("acquire", AcquireTable);
    check("hidden", HiddenPlanetTable);
    check("talk-size", TalkSizeTable);
    check("talk-line", TalkLineTable);

    // The two-language cells keep their bare carriage return in both forms.
    const CliResult acquire = run({u"export"_s, u"acquire"_s, u"--format"_s, u"tsv"_s});
    QVERIFY(acquire.out.contains("모험의 성계\\r(冒險の星系)"));
    QVERIFY(!acquire.out.contains('\r'));
    QVERIFY(run({u"export"_s, u"acquire"_s}).out.contains("모험의 성계\\r(冒險の星系)"));
}

void TestCli::search_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");

    QTest::newRow("name with blanks")
        << QStringList{u"--name"_s, u" \t쿄코 "_s} << u"35\t쿄코\n97\t쿄코\n217\t쿄코\n"_s;
    QTest::newRow("case-sensitive J")
        << QStringList{u"--name"_s, u"J"_s} << u"61\t브로켄Jr.\n89\tJ\n"_s;
    QTest::newRow("lower-case j") << QStringList{u"--name"_s, u"j"_s} << QString();
    QTest::newRow("initial consonants")
        << QStringList{u"--name"_s, u"ㅋㅋ"_s}
        << u"35\t쿄코\n97\t쿄코\n140\t오이시/키쿠마루\n186\t카카시\n212\t토키코\n217\t쿄코\n"_s;
    QTest::newRow("series 8") << QStringList{u"--series"_s, u"8"_s}
                              << u"81\t코브라\n82\t크리스탈보이\n83\t레이디\n"_s;
}

void TestCli::search()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const CliResult result = run(QStringList{u"search"_s} + args);
    QCOMPARE(result.status, 0);
    QCOMPARE(QString::fromUtf8(result.out), expected);
}

void TestCli::showText()
{
    const CliResult result = run({u"show"_s, u"91"_s});
    QCOMPARE(result.status, 0);
    const QStringList lines = QString::fromUtf8(result.out).split(u'\n');
    QCOMPARE(lines.value(0), u"이름 : 토라마루"_s);
    QVERIFY(lines.contains(u"숨겨진행성 : 힘의 성계(力の星系)"_s));
    QVERIFY(lines.contains(u"대화 : 없음"_s));
    QVERIFY(!result.out.contains('\r'));

    const QString gin = QString::fromUtf8(run({u"show"_s, u"43"_s}).out);
    QVERIFY(gin.contains(u"\n은하 : 기본코마\n성계 : \n행성 : \n스테이지 : \n"_s));
    QVERIFY(gin.contains(u"대화 : 있음"_s));
}

void TestCli::showJson()
{
    const CliResult result = run({u"show"_s, u"0"_s, u"--format"_s, u"json"_s});
    QCOMPARE(result.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(o.value(u"l_Name"_s).toString(), u"세나"_s);
    QCOMPARE(o.value(u"l_AppearanceJ"_s).toString(), u"(アイシ-ルド21)"_s);
    QCOMPARE(o.value(u"l_AbilityJ"_s).toString(), u"(空中ダッシュ)"_s);
    QCOMPARE(o.value(u"mm_Ability"_s).toString(), u"공중에서 대쉬가 가능"_s);
    QCOMPARE(o.value(u"l_Area3"_s).toString(), u"아이실드21\r(アイシ-ルド21)"_s);
    QCOMPARE(o.value(u"l_Stage"_s).toString(), u"1 - 1"_s);
    QCOMPARE(o.value(u"l_HiddenArea"_s).toString(), QString());
    QCOMPARE(o.value(u"b_TalkComa"_s), QJsonValue(false));
    QCOMPARE(o.size(), qsizetype(12));
}

void TestCli::faces()
{
    const CliResult png = run({u"face"_s, u"217"_s});
    QCOMPARE(png.status, 0);
    QImage image;
    QVERIFY(image.loadFromData(png.out, "PNG"));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), TFaceImageList::builtIn().face(217));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // the corner lies outside every face's mask

    const CliResult stream = run({u"export"_s, u"faces"_s});
    QCOMPARE(stream.status, 0);
    QCOMPARE(stream.out.size(), qsizetype(2608486));
    QVERIFY(stream.out.startsWith("IL"));

    // A terminal gets a message, never binary data.
    for (const QStringList &args :
         {QStringList{u"face"_s, u"0"_s}, QStringList{u"export"_s, u"faces"_s}}) {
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
    QCOMPARE(first.value(0), u"손오공(드래곤볼)"_s);
    QCOMPARE(first.value(1), u"배틀코마 : 4 (4,5,6,7,8)"_s);
    QVERIFY(first.value(2).startsWith(u"1\t172\t오반\t드래곤볼(DRAGON BALL)\t"_s));

    const CliResult big = run({u"talk"_s, u"170"_s, u"--size"_s, u"8"_s});
    QCOMPARE(QString::fromUtf8(big.out).split(u'\n').mid(2),
             (QStringList{u"1\t179\t거북선인\t드래곤볼(DRAGON BALL)\t"_s,
                          u"2\t182\t미스터사탄\t드래곤볼(DRAGON BALL)\t"_s,
                          u"3\t173\t오천크스\t드래곤볼(DRAGON BALL)\t"_s, QString()}));

    const QJsonObject o =
        QJsonDocument::fromJson(run({u"talk"_s, u"219"_s, u"--format"_s, u"json"_s}).out).object();
    QCOMPARE(o.value(u"l_BCName"_s).toString(), u"루키아(블리치)"_s);
    QCOMPARE(o.value(u"size"_s).toString(), u"ALL"_s);
    const QJsonArray slots = o.value(u"slots"_s).toArray();
    QCOMPARE(slots.size(), qsizetype(3));
    QCOMPARE(slots.at(0).toObject().value(u"komaNo"_s).toInt(), 227);
    QCOMPARE(slots.at(2).toObject().value(u"l_Appearance"_s).toString(), u"블리치(BLEACH)"_s);
}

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
    QTest::newRow("series out of range") << QStringList{u"search"_s, u"--series"_s, u"41"_s};
    QTest::newRow("ability out of range") << QStringList{u"search"_s, u"--ability"_s, u"42"_s};
    QTest::newRow("negative series") << QStringList{u"search"_s, u"--series"_s, u"-1"_s};
    QTest::newRow("show without number") << QStringList{u"show"_s};
    QTest::newRow("koma 305") << QStringList{u"show"_s, u"305"_s};
    QTest::newRow("koma -1") << QStringList{u"show"_s, u"-1"_s};
    QTest::newRow("koma with blank") << QStringList{u"show"_s, u" 5"_s};
    QTest::newRow("koma in hex") << QStringList{u"show"_s, u"0x10"_s};
    QTest::newRow("koma overflow") << QStringList{u"show"_s, u"99999999999999999999"_s};
    QTest::newRow("full-width digits") << QStringList{u"show"_s, u"１"_s};
    QTest::newRow("face without number") << QStringList{u"face"_s};
    QTest::newRow("face 305") << QStringList{u"face"_s, u"305"_s};
    QTest::newRow("face extra argument") << QStringList{u"face"_s, u"1"_s, u"2"_s};
    QTest::newRow("faces with format")
        << QStringList{u"export"_s, u"faces"_s, u"--format"_s, u"tsv"_s};
    QTest::newRow("talk koma without lines") << QStringList{u"talk"_s, u"0"_s};
    QTest::newRow("talk size not listed") << QStringList{u"talk"_s, u"172"_s, u"--size"_s, u"6"_s};
    QTest::newRow("talk ALL for a size list")
        << QStringList{u"talk"_s, u"172"_s, u"--size"_s, u"ALL"_s};
    QTest::newRow("talk size for ALL") << QStringList{u"talk"_s, u"219"_s, u"--size"_s, u"4"_s};
    QTest::newRow("talk lower-case all") << QStringList{u"talk"_s, u"219"_s, u"--size"_s, u"all"_s};
    QTest::newRow("show bad format") << QStringList{u"show"_s, u"1"_s, u"--format"_s, u"tsv"_s};
}

void TestCli::badArguments()
{
    QFETCH(QStringList, args);
    const CliResult result = run(args);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.startsWith("zrs-koma: "));
}

void TestCli::processWritesStreamsAndStatus()
{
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

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
