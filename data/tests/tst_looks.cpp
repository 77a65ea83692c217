// The looks table (data/faces/looks.tsv) is the source the face tool draws every koma from, and
// a reviewer reads it row by row. These checks keep each row on the koma it names, in table
// order with no koma left out, so that no face is ever drawn from a neighbour's look.

#include "Tables.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Header =
    u"no\tname\thead\tkind\tskin\thair\thair_style\teyes\teye_colour\tbrows\t"
    "facial_hair\theadwear\theadwear_colour\teyewear\tmarks\titem\titem_colour\tnote"_s;
constexpr int Columns = 18;
constexpr int ColourColumns[] = {4, 5, 8, 12, 16}; // skin, hair, eye, headwear and item colours

struct Looks
{
    QString header;
    QList<QStringList> rows;
};

// Comment lines start with '#'; the first other line is the header, every line after it a row.
const Looks &Table()
{
    static const Looks looks = [] {
        QFile file(QStringLiteral(ZRS_LOOKS_TABLE));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", ZRS_LOOKS_TABLE);
        Looks read;
        bool headerSeen = false;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            if (!headerSeen) {
                read.header = line;
                headerSeen = true;
            } else {
                read.rows.append(line.split(u'\t'));
            }
        }
        return read;
    }();
    return looks;
}

} // namespace

class TestLooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void header() { QCOMPARE(Table().header, Header); }

    void row_data()
    {
        QTest::addColumn<QStringList>("cells");
        const QList<QStringList> &rows = Table().rows;
        for (qsizetype i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(u"line %1: %2"_s.arg(i + 1).arg(rows[i].mid(0, 3).join(u' '))))
                << rows[i];
    }

    // Each row has every column, a koma number of the table with that koma's exact name, a head
    // of 1 or 2, and colours the tool can read.
    void row()
    {
        QFETCH(QStringList, cells);
        QCOMPARE(cells.size(), Columns);
        bool numeric = false;
        const int no = cells[0].toInt(&numeric);
        QVERIFY2(numeric && no >= 0 && no < KomaCount, qPrintable(cells[0]));
        QCOMPARE(cells[1], KomaTable[no][Name].toString());
        QVERIFY2(cells[2] == u"1" || cells[2] == u"2", qPrintable(cells[2]));
        static const QRegularExpression colour(u"^(-|#[0-9a-f]{6})$"_s);
        for (const int c : ColourColumns)
            QVERIFY2(colour.match(cells[c]).hasMatch(),
                     qPrintable(u"%1 = %2"_s.arg(Header.split(u'\t')[c], cells[c])));
    }

    // Koma 0 to 304 in order, each with its head 1 row, and a head 2 row only straight after the
    // head 1 row of the same koma.
    void rowsFollowTheKomaTable()
    {
        int next = 0;
        bool secondAllowed = false;
        for (const QStringList &cells : Table().rows) {
            if (cells.size() < 3)
                QFAIL(qPrintable(cells.join(u'\t')));
            const int no = cells[0].toInt();
            if (cells[2] == u"2") {
                QVERIFY2(secondAllowed && no == next - 1,
                         qPrintable(u"head 2 of koma %1"_s.arg(no)));
                secondAllowed = false;
            } else {
                QVERIFY2(no == next, qPrintable(u"koma %1 where %2 was due"_s.arg(no).arg(next)));
                ++next;
                secondAllowed = true;
            }
        }
        QCOMPARE(next, KomaCount);
    }
};

QTEST_APPLESS_MAIN(TestLooks)
#include "tst_looks.moc"
