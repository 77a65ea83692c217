// SPDX-License-Identifier: MIT
#include "Cli.h"
#include "Catalogue.h"
#include "CliText.h"
#include "Where.h"

#include "FaceImageList.h"
#include "KomaColumns.h"
#include "KomaLookup.h"
#include "NameSuggest.h"
#include "Site.h"
#include "Tables.h"
#include "TalkCell.h"

#include "Convert.h"
#include "Errors.h"
#include "Particle.h"
#include "ZrsVersion.h"

#include <QMap>
#include <QString>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString HelpText = uR"help(사용법: zrs-koma 명령 [옵션]
ZRS 코마정보의 내장 데이터를 창 없이 보여 줍니다.

명령:
  export 표 [--format json|tsv] [--header]
        표의 모든 행을 표 순서대로, 모든 칸을 저장된 그대로 출력합니다.
        표: koma, series, ability, acquire, hidden, talk-size, talk-line
        json(기본): 행마다 칸 문자열의 배열, 그 배열들의 배열 (UTF-8)
        tsv: 한 줄에 한 행, 칸은 탭으로 구분; 탭, CR, LF, 역슬래시는 \t \r \n \\ 로 씀
        --header: tsv의 첫 줄에 열 이름(Name, SeriesNo, … man zrs-koma 참고)을 씀
  export faces
        얼굴 그림 묶음을 저장된 형식(이미지 리스트 스트림) 그대로 바이트 단위로 출력합니다.
  search --name 글자 | --series 출연작 | --ability 능력 [--format text|tsv|json] [--header] [--suggest]
        본 창의 검색과 같은 결과를 코마 번호 순서로 출력합니다.
        --name은 앞뒤 공백을 떼고 이름 속 글자를 대소문자 구별하여 찾습니다(빈 글자는 전부, 초성 ㅋㅋ는 쿄코 등).
        --name으로 찾은 코마가 없으면 표준 출력은 비어 있고, 표준 오류가 터미널이거나 --suggest를
        주면 표준 오류에 비슷한 이름을 알립니다("찾은 코마 없음. 비슷한 이름: DIO").
        --series는 출연작 번호 0~40, --ability는 능력 번호 0~41, 또는 한국어나 일본어 제목:
        제목 그대로, 아니면 제목 하나에만 든 일부(아이실드, 나루토); 번호와 제목은 list로 봅니다.
        text(기본): 한 줄에 "코마번호<탭>이름"
        tsv: 한 줄에 코마번호, 이름, 출연작(한국어), 능력(한국어); 이스케이프는 export와 같음;
             --header는 첫 줄에 열 이름 no, name, series, ability를 씀
        json: 찾은 코마마다 객체 하나, 그 객체들의 배열; 키는 no(코마 번호, 수), name(이름),
              series(출연작 한국어 제목), ability(능력 한국어 이름); 없는 값은 빈 글자
  search --place 글자 [--stage 스테이지] [--format text|tsv|json] [--header]
        한국어나 일본어 이름에 그 글자가 든 모든 장소(은하, 성계, 행성, 숨겨진 행성, 기본코마)에서
        얻는 코마를 코마 번호 순서로 출력합니다. 글자는 --name과 같이 찾습니다(대소문자 구별, 초성).
        --stage 2는 스테이지 2 전부, --stage 2-SP는 스테이지 2의 SP; --stage만 주어도 됩니다.
        형식은 위의 search와 같습니다.
  where [--format text|tsv|json] [--header]
        은하 → 성계 → 행성 → 스테이지 순서로 세계 전체와 장소마다 얻는 코마를 출력합니다.
        기본코마, 숨겨진 행성 9곳, 획득 장소가 없는 코마도 함께 나옵니다.
        text(기본): 장소마다 들여쓴 한 줄 "이름(일본어) · 코마 N",
              그 아래 코마마다 "스테이지 - 파트<탭>코마번호<탭>이름" (스테이지 밖은 "코마번호<탭>이름")
        tsv: 코마마다 한 줄: 은하, 성계, 성계(일본어), 행성, 행성(일본어), 스테이지, 파트, 코마번호, 이름;
             은하 칸에는 기본코마, 숨겨진행성, 획득 장소 없음도 옵니다; --header는 첫 줄에 열 이름
             galaxy, star_system, star_system_ja, planet, planet_ja, stage, part, no, name을 씀
        json: 장소마다 객체 하나; 키는 kind(start, galaxy, starSystem, planet, stage, hiddenPlanets,
              hiddenPlanet, noPlace), name(한국어 이름, 스테이지는 번호), japanese(일본어 이름),
              count(안에서 얻는 코마 수), places(안의 장소들), koma(그곳의 코마: no, name, series, part)
  show 코마번호 [--format text|json]
        코마(0~304)의 상세 정보를 본 창의 상세 화면과 같은 내용으로 출력합니다.
        text(기본): 한 줄에 한 항목
        json: 객체 하나; 키는 no, name, series, series_ja, ability, ability_ja, description,
              galaxy, star_system, star_system_ja, planet, planet_ja, stage, hidden_planet,
              talk(참/거짓); 한국어와 일본어가 함께 든 칸은 두 키로 나눔
  talk 코마번호 [--size 크기] [--format text|json]
        대화 창과 같은 내용: 머리글 "이름(출연작)"과 세 칸(파트너 코마번호, 이름, 출연작, 대사).
        크기는 코마마다 다릅니다: ALL 하나이거나 4~8 중 몇 개; 코마마다의 크기는 list talk로 봅니다.
        --size가 없으면 창을 열 때처럼 그 코마의 첫 크기를 보여 줍니다.
        text(기본): 머리글, 크기, 그리고 칸마다 "칸<탭>코마번호<탭>이름<탭>출연작<탭>대사"
        json: 키 no, name, series, series_ja, sizes, size, slots(칸마다 slot, no, name,
              series, series_ja, line)
  list series|abilities|talk [--format text|tsv|json] [--header]
        출연작, 능력, 대화코마를 번호와 함께 출력합니다.
        text(기본): series와 abilities는 "번호<탭>한국어<탭>일본어", talk는 "코마번호<탭>이름<탭>크기"
        tsv와 json의 열(키): series는 no, series, series_ja; abilities는 no, ability,
              ability_ja, description; talk는 no, name, series, sizes
  face 코마번호
        코마의 얼굴 그림(46×44)을 PNG로 출력합니다. 투명한 곳은 마스크를 따릅니다.
  site 파일
        참고 자료 전체를 웹 페이지 하나(HTML, 얼굴 그림과 검색 포함)로 씁니다. 인터넷 없이
        어느 브라우저에서나 열립니다(휴대폰 포함). 파일은 다 쓴 뒤에 바꾸어 넣으므로 실패해도
        이전 파일이 그대로 남습니다. -는 표준 출력입니다.
  --help
        이 도움말을 출력합니다.
  --version
        버전을 출력합니다.

잘못된 명령이나 옵션, 범위 밖의 번호는 표준 오류에 한 줄로 알리고 상태 2로 끝납니다.
번호는 부호 없는 십진수로 줍니다. 명령 뒤에 남는 낱말도 잘못입니다.
출력을 다 쓰지 못하면(디스크가 가득 참, 닫힌 출력) 표준 오류에 한 줄로 알리고 상태 1로 끝납니다.
바이너리(export faces, face)는 터미널에 쓰지 않습니다: 파일이나 파이프로 돌리십시오.
얼굴 그림 묶음이 없거나 손상되었으면 그 내용을 알리고 상태 1로 끝납니다.
)help"_s;

using RowReader = std::function<QList<QStringView>(int)>;
struct TableView
{
    int rows;
    RowReader row;
    QStringList columns; // the header line of --header
};

template <std::size_t Rows, std::size_t Cols>
TableView viewOf(const TextTable<Rows, Cols> &table, const QStringList &columns)
{
    Q_ASSERT(columns.size() == qsizetype(Cols));
    return {int(Rows),
            [&table](int r) {
                const TableRow<Cols> row = table[r];
                return QList<QStringView>(row.begin(), row.end());
            },
            columns};
}

std::optional<TableView> tableNamed(const QString &name)
{
    if (name == u"koma")
        return viewOf(KomaTable, {u"Name"_s, u"SeriesNo"_s, u"AbilityNo"_s, u"TalkNo"_s,
                                     u"AcquireNo"_s, u"HiddenNo"_s});
    if (name == u"series")
        return viewOf(SeriesTable, {u"KoreanTitle"_s, u"JapaneseTitle"_s});
    if (name == u"ability")
        return viewOf(AbilityTable, {u"KoreanName"_s, u"JapaneseName"_s, u"Description"_s});
    if (name == u"acquire")
        return viewOf(AcquireTable,
                      {u"Galaxy"_s, u"StarSystem"_s, u"Planet"_s, u"Stage"_s, u"StagePart"_s});
    if (name == u"hidden")
        return viewOf(HiddenPlanetTable, {u"Place"_s});
    if (name == u"talk-size")
        return viewOf(TalkSizeTable, {u"Sizes"_s});
    if (name == u"talk-line")
        return viewOf(TalkLineTable,
                      {u"Size4"_s, u"Size5"_s, u"Size6"_s, u"Size7"_s, u"Size8"_s});
    return std::nullopt;
}

const QString TableNames = u"koma, series, ability, acquire, hidden, talk-size, talk-line"_s;

// Binary data is never written to a terminal, where it would only garble the screen.
void requireRedirected(bool stdoutIsTerminal)
{
    if (stdoutIsTerminal)
        fail(u"바이너리 데이터는 터미널에 쓰지 않습니다 (파일이나 파이프로 돌리십시오)"_s);
}

QByteArray exportFaces(const QStringList &args, bool stdoutIsTerminal)
{
    if (args.size() > 2)
        fail(u"알 수 없는 인자: '%1'"_s.arg(echo(args.at(2))));
    requireRedirected(stdoutIsTerminal);
    return BuiltInFaceStream();
}

QByteArray face(const QStringList &args, bool stdoutIsTerminal)
{
    if (args.size() < 2)
        fail(u"face에 코마 번호가 없습니다"_s);
    if (args.size() > 2)
        fail(u"알 수 없는 인자: '%1'"_s.arg(echo(args.at(2))));
    const int k = parseNumber(args.at(1), 0, KomaCount - 1, u"코마 번호"_s);
    requireRedirected(stdoutIsTerminal);
    return FacePng(k);
}

QString exportTable(const QStringList &args)
{
    if (args.size() < 2)
        fail(u"export에 표 이름이 없습니다 (%1)"_s.arg(TableNames));
    const std::optional<TableView> table = tableNamed(args.at(1));
    if (!table)
        fail(u"알 수 없는 표: '%1' (%2 중 하나)"_s.arg(echo(args.at(1)), TableNames));
    const QMap<QString, QString> options =
        parseOptions(args.mid(1), {u"--format"_s}, {u"--header"_s});
    const QString format = formatOption(options, {u"json"_s, u"tsv"_s});
    const bool header = headerOption(options, format);

    QString out;
    if (format == u"tsv") {
        if (header)
            out += table->columns.join(u'\t') + u'\n';
        for (int r = 0; r < table->rows; ++r) {
            QStringList cells;
            for (QStringView cell : table->row(r))
                cells << tsvCell(cell);
            out += cells.join(u'\t') + u'\n';
        }
        return out;
    }
    out += u"[\n"_s;
    for (int r = 0; r < table->rows; ++r) {
        QStringList cells;
        for (QStringView cell : table->row(r))
            cells << jsonString(cell);
        out += u"  ["_s + cells.join(u", "_s) + (r + 1 < table->rows ? u"],\n"_s : u"]\n"_s);
    }
    out += u"]\n"_s;
    return out;
}

// `suggestTo` receives, for a name that finds nothing, the names it likely meant: when
// `suggest` is set (standard error is a terminal, where a person reads it) or --suggest is given.
// Standard output stays as a script expects it, empty.
QString search(const QStringList &args, bool suggest, QByteArray &suggestTo)
{
    QMap<QString, QString> options =
        parseOptions(args,
                     {u"--name"_s, u"--series"_s, u"--ability"_s, u"--format"_s, u"--place"_s,
                      u"--stage"_s},
                     {u"--header"_s, u"--suggest"_s});
    const QString format = formatOption(options, {u"text"_s, u"tsv"_s, u"json"_s});
    const bool header = headerOption(options, format);
    options.remove(u"--format"_s);
    options.remove(u"--header"_s);
    suggest = options.remove(u"--suggest"_s) > 0 || suggest;
    const bool byPlace = IsPlaceSearch(options);
    if (options.size() != 1 && !byPlace)
        fail(u"search에는 --name, --series, --ability, --place(와 --stage) 중 하나만 줍니다"_s);

    QList<int> hits;
    if (byPlace) {
        hits = PlaceSearchHits(options);
    } else if (options.contains(u"--name"_s)) {
        hits = SearchKoma(SearchMode::ByName, options.value(u"--name"_s), -1);
        if (hits.isEmpty() && suggest)
            suggestTo = NoKomaFoundLine(options.value(u"--name"_s)).toUtf8();
    } else if (options.contains(u"--series"_s))
        hits = SearchKoma(SearchMode::BySeries, {}, SeriesArgument(options.value(u"--series"_s)));
    else
        hits =
            SearchKoma(SearchMode::ByAbility, {}, AbilityArgument(options.value(u"--ability"_s)));

    QString out;
    if (format == u"text") {
        for (int k : hits)
            out += QString::number(k) + u'\t' + KomaTable[k][Name] + u'\n';
        return out;
    }
    // Series and ability as the detail panel shows them, so a script sees what the window does;
    // a koma without one gets the empty text.
    if (format == u"tsv") {
        if (header)
            out += u"no\tname\tseries\tability\n"_s;
        for (int k : hits) {
            const KomaDetail d = DescribeKoma(k);
            out += QString::number(k) + u'\t' + tsvCell(KomaTable[k][Name]) + u'\t' +
                   tsvCell(d.l_Appearance) + u'\t' + tsvCell(d.l_Ability) + u'\n';
        }
        return out;
    }
    out += u"[\n"_s;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const int k = hits.at(i);
        const KomaDetail d = DescribeKoma(k);
        out += u"  {\"no\": "_s + QString::number(k) + u", \"name\": "_s +
               jsonString(KomaTable[k][Name]) + u", \"series\": "_s + jsonString(d.l_Appearance) +
               u", \"ability\": "_s + jsonString(d.l_Ability) +
               (i + 1 < hits.size() ? u"},\n"_s : u"}\n"_s);
    }
    out += u"]\n"_s;
    return out;
}

// A koma's series as its Korean and its Japanese title, both empty for a koma without one.
TwoNames komaSeries(int k)
{
    const int s = KomaSeriesNos[k];
    if (s < 0)
        return {};
    return {SeriesTable[s][KoreanTitle].toString(), SeriesTable[s][JapaneseTitle].toString()};
}

// The names of the keys say what the values are, and the two-language cells of the panel are
// split into their two names: a script or a wiki template reads them without knowing the
// window's control names or its line breaks.
QString showJson(int k, const KomaDetail &d)
{
    const TwoNames starSystem = splitTwoLanguages(d.l_Area2);
    const TwoNames planet = splitTwoLanguages(d.l_Area3);
    const TwoNames series = komaSeries(k);
    const int a = KomaAbilityNos[k];
    return jsonBlock({
               {u"no", QString::number(k)},
               {u"name", jsonString(d.l_Name)},
               {u"series", jsonString(series.korean)},
               {u"series_ja", jsonString(series.japanese)},
               {u"ability", jsonString(d.l_Ability)},
               {u"ability_ja", jsonString(a >= 0 ? AbilityTable[a][JapaneseName] : QStringView())},
               {u"description", jsonString(d.mm_Ability)},
               {u"galaxy", jsonString(d.l_Area1)},
               {u"star_system", jsonString(starSystem.korean)},
               {u"star_system_ja", jsonString(starSystem.japanese)},
               {u"planet", jsonString(planet.korean)},
               {u"planet_ja", jsonString(planet.japanese)},
               {u"stage", jsonString(d.l_Stage)},
               {u"hidden_planet", jsonString(HiddenPlanetPlace(d))},
               {u"talk", d.b_TalkComa ? u"true"_s : u"false"_s},
           }) +
           u'\n';
}

QString show(const QStringList &args)
{
    if (args.size() < 2)
        fail(u"show에 코마 번호가 없습니다"_s);
    const int k = parseNumber(args.at(1), 0, KomaCount - 1, u"코마 번호"_s);
    const QString format =
        formatOption(parseOptions(args.mid(1), {u"--format"_s}), {u"text"_s, u"json"_s});
    const KomaDetail d = DescribeKoma(k);

    if (format == u"json")
        return showJson(k, d);

    return KomaDetailText(d);
}

QString talk(const QStringList &args)
{
    if (args.size() < 2)
        fail(u"talk에 코마 번호가 없습니다"_s);
    const int k = parseNumber(args.at(1), 0, KomaCount - 1, u"코마 번호"_s);
    const QMap<QString, QString> options = parseOptions(args.mid(1), {u"--size"_s, u"--format"_s});
    const QString format = formatOption(options, {u"text"_s, u"json"_s});
    if (KomaTable[k][TalkNo].isEmpty())
        fail(u"코마 %1 '%2'에는 대화가 없습니다"_s.arg(k).arg(KomaTable[k][Name]));
    const int talkNo = StrictToInt(KomaTable[k][TalkNo]);

    TStringArray sizes;
    TalkSizeList(talkNo, sizes);
    const QString size = options.value(u"--size"_s, sizes.value(0));
    if (!sizes.contains(size))
        fail(u"코마 %1의 대화 크기는 %2입니다 (%3 없음)"_s.arg(k).arg(sizes.join(u','),
                                                                     quoted(size, Particle::Topic)));

    struct Slot
    {
        int komaNo;
        QString name, series, line;
    };
    QList<Slot> slots;
    ReadTalkCell(TalkCell(talkNo, size == u"ALL" ? TalkSizeAll : size.toInt()),
                 [&slots](int, const TalkEntry &entry) {
                     slots.append({entry.komaNo, KomaTable[entry.komaNo][Name].toString(),
                                   PartnerSeriesLine(entry.komaNo), entry.line});
                 });

    if (format == u"json") {
        QStringList slotTexts;
        for (qsizetype i = 0; i < slots.size(); ++i) {
            const Slot &slot = slots.at(i);
            const TwoNames series = komaSeries(slot.komaNo);
            slotTexts << u"    "_s + jsonLine({{u"slot", QString::number(i + 1)},
                                              {u"no", QString::number(slot.komaNo)},
                                              {u"name", jsonString(slot.name)},
                                              {u"series", jsonString(series.korean)},
                                              {u"series_ja", jsonString(series.japanese)},
                                              {u"line", jsonString(slot.line)}});
        }
        const TwoNames series = komaSeries(k);
        return jsonBlock({{u"no", QString::number(k)},
                          {u"name", jsonString(KomaTable[k][Name])},
                          {u"series", jsonString(series.korean)},
                          {u"series_ja", jsonString(series.japanese)},
                          {u"sizes", jsonStrings(sizes)},
                          {u"size", jsonString(size)},
                          {u"slots", u"[\n"_s + slotTexts.join(u",\n"_s) + u"\n  ]"_s}}) +
               u'\n';
    }
    QString out =
        BattleKomaTitle(k) + u"\n배틀코마 : "_s + size + u" ("_s + sizes.join(u',') + u")\n"_s;
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const Slot &slot = slots.at(i);
        out += QString::number(i + 1) + u'\t' + QString::number(slot.komaNo) + u'\t' + slot.name +
               u'\t' + slot.series + u'\t' + slot.line + u'\n';
    }
    return out;
}

CliResult site(const QStringList &args)
{
    if (args.size() < 2)
        fail(u"site에 파일 이름이 없습니다 (표준 출력은 -)"_s);
    if (args.size() > 2)
        fail(u"알 수 없는 인자: '%1'"_s.arg(echo(args.at(2))));
    return WriteSite(args.at(1));
}

// Options that are a whole command by themselves: they print one text, and any word after
// them is a mistake rather than something to ignore.
struct CompleteCommand
{
    QStringView name, shortName;
    QString (*output)();
};
const CompleteCommand CompleteCommands[] = {
    {u"--help", u"-h", [] { return HelpText; }},
    {u"--version", u"-V", []() -> QString { return u"zrs-koma Ver. "_s + ZrsVersionText + u'\n'; }},
};

} // namespace

QString ErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return u"저장 공간이 가득 찼습니다"_s;
    case EDQUOT:
        return u"디스크 할당량을 넘었습니다"_s;
    case EFBIG:
        return u"파일이 허용된 크기를 넘었습니다"_s;
    case EBADF:
        return u"표준 출력이 닫혀 있거나 쓸 수 없습니다"_s;
    case EIO:
        return u"입출력 오류가 났습니다"_s;
    case ENOENT:
        return u"그런 디렉터리가 없습니다"_s;
    case ENOTDIR:
        return u"경로 중간에 디렉터리가 아닌 것이 있습니다"_s;
    case EACCES:
    case EPERM:
        return u"쓸 권한이 없습니다"_s;
    case EROFS:
        return u"읽기 전용 파일 시스템입니다"_s;
    case EISDIR:
        return u"디렉터리입니다"_s;
    default:
        return u"오류 %1 (%2)"_s.arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

int WriteAll(int fd, QByteArrayView data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

CliResult RunCli(const QStringList &args, bool stdoutIsTerminal, bool stderrIsTerminal)
{
    CliResult result;
    const QString command = args.value(0);
    try {
        for (const CompleteCommand &complete : CompleteCommands) {
            if (command != complete.name && command != complete.shortName)
                continue;
            if (args.size() > 1)
                fail(u"%1 뒤에는 아무것도 주지 않습니다 ('%2')"_s.arg(command, echo(args.at(1))));
            result.out = complete.output().toUtf8();
            return result;
        }
        // As the viewer does at start-up: a damaged face set is reported before anything else.
        TFaceImageList::builtIn();

        if (command == u"export" && args.value(1) == u"faces")
            result.out = exportFaces(args, stdoutIsTerminal);
        else if (command == u"export")
            result.out = exportTable(args).toUtf8();
        else if (command == u"talk")
            result.out = talk(args).toUtf8();
        else if (command == u"face")
            result.out = face(args, stdoutIsTerminal);
        else if (command == u"search")
            result.out = search(args, stderrIsTerminal, result.err).toUtf8();
        else if (command == u"show")
            result.out = show(args).toUtf8();
        else if (command == u"where")
            result.out = WhereCommand(args).toUtf8();
        else if (command == u"list")
            result.out = ListCommand(args).toUtf8();
        else if (command == u"site")
            result = site(args);
        else if (command.isEmpty())
            fail(u"명령이 없습니다"_s);
        else
            fail(u"알 수 없는 명령: '%1'"_s.arg(echo(command)));
    } catch (const UsageError &e) {
        result = {2,
                  {},
                  (u"zrs-koma: "_s + e.message + u"\n자세한 사용법: zrs-koma --help\n"_s).toUtf8()};
    } catch (const EZrsError &e) {
        // A damaged face set, or a built-in cell that is not what it must be.
        result = {1, {}, (u"zrs-koma: "_s + e.message() + u'\n').toUtf8()};
    }
    return result;
}

int DeliverCli(const CliResult &result, int outFd, int errFd)
{
    int error = WriteAll(outFd, result.out);
    // Closing is the last point where a file system may still refuse what it accepted into
    // its cache; a descriptor that shares its file with another (2>&1) closes without a word.
    if (::close(outFd) != 0 && error == 0 && !result.out.isEmpty() && errno != EINTR)
        error = errno;

    int status = result.status;
    QByteArray err = result.err;
    if (error == EPIPE) {
        // The reader has gone (`| head`): it wanted no more, so there is nothing to tell it.
        status = 1;
    } else if (error != 0) {
        status = 1;
        err += (u"zrs-koma: 출력을 표준 출력에 다 쓰지 못했습니다: "_s + ErrorText(error) + u'\n')
                   .toUtf8();
    }
    // Nothing is left to report a failure of standard error on; the status still tells it.
    WriteAll(errFd, err);
    return status;
}
