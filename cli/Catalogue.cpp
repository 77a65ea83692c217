// SPDX-License-Identifier: MIT
#include "Catalogue.h"

#include "CliText.h"

#include "BaseLib.h"
#include "Convert.h"
#include "KomaLookup.h"
#include "Particle.h"
#include "Tables.h"
#include "TalkCell.h"

using namespace Qt::StringLiterals;

namespace {

// A table of titles as a look-up sees it: row r's Korean and Japanese title.
struct Titles
{
    int count;
    QStringView (*korean)(int row);
    QStringView (*japanese)(int row);
    QString what; // how a message names one row: 출연작, 능력
    QString listName;
};

const Titles SeriesTitles{SeriesCount, [](int r) { return SeriesTable[r][KoreanTitle]; },
                          [](int r) { return SeriesTable[r][JapaneseTitle]; }, u"출연작"_s,
                          u"series"_s};
const Titles AbilityTitles{AbilityCount, [](int r) { return AbilityTable[r][KoreanName]; },
                           [](int r) { return AbilityTable[r][JapaneseName]; }, u"능력"_s,
                           u"abilities"_s};

// A number is read as strictly as a koma number; blanks around a title are dropped, as the name
// search drops them.
int rowNamed(const Titles &titles, const QString &argument)
{
    if (looksLikeNumber(argument))
        return parseNumber(argument, 0, titles.count - 1, titles.what + u" 번호"_s);
    const QString text = argument.trimmed();
    const QString hint =
        u"번호 0~%1이나 제목으로 줍니다; 목록은 zrs-koma list %2"_s.arg(titles.count - 1)
            .arg(titles.listName);
    if (text.isEmpty())
        fail(u"%1 이름이 비었습니다 (%2)"_s.arg(titles.what, hint));
    for (int r = 0; r < titles.count; ++r) {
        if (titles.korean(r) == text || titles.japanese(r) == text)
            return r;
    }
    QList<int> rows;
    for (int r = 0; r < titles.count; ++r) {
        if (titles.korean(r).contains(text, Qt::CaseInsensitive) ||
            titles.japanese(r).contains(text, Qt::CaseInsensitive))
            rows.append(r);
    }
    if (rows.size() == 1)
        return rows.first();
    if (rows.isEmpty())
        fail(u"'%1'에 맞는 %2 없습니다 (%3)"_s.arg(
            echo(text), WithParticle(titles.what, Particle::Subject), hint));
    // As many candidates as keep the message on one readable line; the list has them all.
    constexpr qsizetype MaxMessage = 140;
    QString message = u"'%1'에 맞는 %2 %3개입니다: "_s
                          .arg(echo(text), WithParticle(titles.what, Particle::Subject))
                          .arg(rows.size());
    const QString rest = u" … (모두: zrs-koma list %1)"_s.arg(titles.listName);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString candidate = (i > 0 ? u", "_s : QString()) +
                                  u"%1 %2"_s.arg(rows.at(i)).arg(titles.korean(rows.at(i)));
        if (message.size() + candidate.size() + (i + 1 < rows.size() ? rest.size() : 0) >
            MaxMessage) {
            message += rest;
            break;
        }
        message += candidate;
    }
    fail(message);
}

// One list as every format writes it: the column names (the JSON keys and the TSV header),
// which of them the text form shows, and the rows. The column "no" is a number in JSON and
// "sizes" an array of strings; every other one a string.
struct Listing
{
    QStringList columns;
    QList<int> textColumns;
    QList<QStringList> rows;
};

Listing seriesListing()
{
    Listing l{{u"no"_s, u"series"_s, u"series_ja"_s}, {0, 1, 2}, {}};
    for (int r = 0; r < SeriesCount; ++r)
        l.rows.append({QString::number(r), SeriesTable[r][KoreanTitle].toString(),
                       SeriesTable[r][JapaneseTitle].toString()});
    return l;
}

Listing abilityListing()
{
    Listing l{{u"no"_s, u"ability"_s, u"ability_ja"_s, u"description"_s}, {0, 1, 2}, {}};
    for (int r = 0; r < AbilityCount; ++r)
        l.rows.append({QString::number(r), AbilityTable[r][KoreanName].toString(),
                       AbilityTable[r][JapaneseName].toString(),
                       AbilityTable[r][Description].toString()});
    return l;
}

// The koma with talk lines, in koma order, with the sizes `talk --size` takes for each.
Listing talkListing()
{
    Listing l{{u"no"_s, u"name"_s, u"series"_s, u"sizes"_s}, {0, 1, 3}, {}};
    for (int k = 0; k < KomaCount; ++k) {
        if (KomaTable[k][TalkNo].isEmpty())
            continue;
        TStringArray sizes;
        TalkSizeList(StrictToInt(KomaTable[k][TalkNo]), sizes);
        l.rows.append({QString::number(k), KomaTable[k][Name].toString(),
                       KomaSeriesTitle(k).toString(), sizes.join(u',')});
    }
    return l;
}

QString jsonValue(const QString &column, const QString &cell)
{
    if (column == u"no")
        return cell;
    if (column == u"sizes")
        return jsonStrings(cell.split(u','));
    return jsonString(cell);
}

QString write(const Listing &l, const QString &format, bool header)
{
    QString out;
    if (format == u"json") {
        QStringList objects;
        for (const QStringList &row : l.rows) {
            QList<JsonMember> members;
            for (qsizetype c = 0; c < l.columns.size(); ++c)
                members.append({l.columns.at(c), jsonValue(l.columns.at(c), row.at(c))});
            objects << u"  "_s + jsonLine(members);
        }
        return u"[\n"_s + objects.join(u",\n"_s) + u"\n]\n"_s;
    }
    if (format == u"text") {
        for (const QStringList &row : l.rows) {
            QStringList cells;
            for (int c : l.textColumns)
                cells << row.at(c);
            out += cells.join(u'\t') + u'\n';
        }
        return out;
    }
    if (header)
        out += l.columns.join(u'\t') + u'\n';
    for (const QStringList &row : l.rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells << tsvCell(cell);
        out += cells.join(u'\t') + u'\n';
    }
    return out;
}

} // namespace

int SeriesArgument(const QString &text)
{
    return rowNamed(SeriesTitles, text);
}

int AbilityArgument(const QString &text)
{
    return rowNamed(AbilityTitles, text);
}

QString ListCommand(const QStringList &args)
{
    const QString lists = u"series, abilities, talk"_s;
    const QString name = args.value(1);
    if (args.size() < 2)
        fail(u"list에 목록 이름이 없습니다 (%1)"_s.arg(lists));
    Listing (*listing)() = name == u"series"      ? seriesListing
                           : name == u"abilities" ? abilityListing
                           : name == u"talk"      ? talkListing
                                                  : nullptr;
    if (!listing)
        fail(u"알 수 없는 목록: '%1' (%2 중 하나)"_s.arg(echo(name), lists));
    const QMap<QString, QString> options =
        parseOptions(args.mid(1), {u"--format"_s}, {u"--header"_s});
    const QString format = formatOption(options, {u"text"_s, u"tsv"_s, u"json"_s});
    return write(listing(), format, headerOption(options, format));
}
