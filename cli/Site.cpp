// SPDX-License-Identifier: MIT
#include "Site.h"

#include "FaceImageList.h"
#include "KomaColumns.h"
#include "Places.h"
#include "Tables.h"
#include "ZrsVersion.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Faces to a row of the sprite; the page finds face k at column k % 16, row k / 16.
constexpr int SpriteColumns = 16;

// All 305 faces in one picture, transparent where the masks are: one image for the page to
// decode instead of 305.
QImage faceSprite()
{
    const TFaceImageList &faces = TFaceImageList::builtIn();
    constexpr int w = TFaceImageList::FaceWidth, h = TFaceImageList::FaceHeight;
    const int rows = (faces.count() + SpriteColumns - 1) / SpriteColumns;
    QImage sprite(SpriteColumns * w, rows * h, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    // The same bytes from every run: the default resolution depends on the process's screens.
    sprite.setDotsPerMeterX(3780); // 96 dpi
    sprite.setDotsPerMeterY(3780);
    for (int k = 0; k < faces.count(); ++k) {
        const QImage face = faces.face(k).convertToFormat(QImage::Format_ARGB32);
        const int x = (k % SpriteColumns) * w, y = (k / SpriteColumns) * h;
        for (int line = 0; line < h; ++line)
            std::copy_n(reinterpret_cast<const QRgb *>(face.constScanLine(line)), w,
                        reinterpret_cast<QRgb *>(sprite.scanLine(y + line)) + x);
    }
    return sprite;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0); // quality 0: the strongest compression
    return png;
}

// The compatibility letter that types each initial consonant, by the initial's number.
std::array<char16_t, 19> initialLetters()
{
    std::array<char16_t, 19> letters{};
    for (char16_t c = Hangul::FirstLetter; c <= Hangul::LastLetter; ++c) {
        if (const int initial = Hangul::InitialOfLetter(c); initial >= 0)
            letters[initial] = c;
    }
    return letters;
}

// A text's initial consonants, character by character: the letter that types the initial (ㅋ
// for 쿄), or a blank where the character begins with none. A query letter is compared with
// these, any other query character with the text itself, exactly as the viewer's search does.
QString initialsOf(QStringView text)
{
    static const std::array<char16_t, 19> letters = initialLetters();
    QString initials(text.size(), u' ');
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (const int initial = Hangul::InitialOf(text[at].unicode()); initial >= 0)
            initials[at] = QChar(letters[initial]);
    }
    return initials;
}

// What the companion answers to `args` in JSON: the page shows exactly what `show` and `talk`
// give, by the same keys.
QJsonObject companionJson(const QStringList &args)
{
    const CliResult answer = RunCli(args, false);
    if (answer.status != 0)
        throw EZrsError(QString::fromUtf8(answer.err).trimmed());
    return QJsonDocument::fromJson(answer.out).object();
}

// Objects with the same keys, written as the keys once and a row of values for each object.
struct TRows
{
    QStringList keys;
    QJsonArray rows;

    void append(const QJsonObject &object)
    {
        if (keys.isEmpty())
            keys = object.keys();
        QJsonArray row;
        for (const QString &key : std::as_const(keys))
            row.append(object.value(key));
        rows.append(row);
    }
};

// Every koma's detail as `show --format json` gives it.
TRows details()
{
    TRows all;
    for (int k = 0; k < KomaCount; ++k)
        all.append(companionJson({u"show"_s, QString::number(k), u"--format"_s, u"json"_s}));
    return all;
}

// The talk of every koma that has one, by koma number: its sizes, and for each size the slots
// as `talk --format json` gives them.
QJsonObject talks(TRows &slotRows)
{
    QJsonObject all;
    for (int k = 0; k < KomaCount; ++k) {
        if (KomaTable[k][TalkNo].isEmpty())
            continue;
        const QString koma = QString::number(k);
        const QJsonArray sizes =
            companionJson({u"talk"_s, koma, u"--format"_s, u"json"_s}).value(u"sizes"_s).toArray();
        QJsonObject slots;
        for (const QJsonValue size : sizes) {
            TRows rows{slotRows.keys, {}};
            for (const QJsonValue slot :
                 companionJson({u"talk"_s, koma, u"--size"_s, size.toString(), u"--format"_s, u"json"_s})
                     .value(u"slots"_s)
                     .toArray())
                rows.append(slot.toObject());
            slotRows.keys = rows.keys;
            slots.insert(size.toString(), rows.rows);
        }
        all.insert(koma, QJsonObject{{u"sizes"_s, sizes}, {u"slots"_s, slots}});
    }
    return all;
}

// Every place in the order of the tree, each with the place it lies in, its title, the koma
// obtained there in the tree's order, and for a place that a place search can find its Korean
// and Japanese names with their initials.
QJsonArray places()
{
    QJsonArray all;
    const std::span<const PlaceNode> nodes = WorldPlaces();
    for (int p = 0; p < int(nodes.size()); ++p) {
        const PlaceNode &node = nodes[p];
        QJsonArray koma;
        for (std::int16_t k : KomaAtPlace(p))
            koma.append(k);
        QJsonObject place{{u"parent"_s, node.parent}, {u"title"_s, PlaceTitle(p)}, {u"koma"_s, koma}};
        if (node.kind == PlaceKind::Stage) {
            place.insert(u"stage"_s, true);
        } else {
            place.insert(u"names"_s, QJsonArray{node.name.toString(), node.japanese.toString()});
            place.insert(u"initials"_s, QJsonArray{initialsOf(node.name), initialsOf(node.japanese)});
        }
        all.append(place);
    }
    return all;
}

// Where each koma's place values lead in the tree: the place of its galaxy (the starting koma's
// group for them), star system, planet, stage and hidden planet, -1 where it has none.
QJsonArray komaPlaces()
{
    QJsonArray all;
    for (int k = 0; k < KomaCount; ++k) {
        QJsonArray at;
        for (PlaceKind kind : {PlaceKind::Galaxy, PlaceKind::StarSystem, PlaceKind::Planet,
                               PlaceKind::Stage, PlaceKind::HiddenPlanet})
            at.append(KomaPlace(k, kind));
        all.append(at);
    }
    return all;
}

QJsonObject pageData()
{
    QJsonArray names, initials, seriesTitles, abilityNames, abilityDescriptions, series, abilities;
    for (int k = 0; k < KomaCount; ++k) {
        names.append(KomaTable[k][Name].toString());
        initials.append(initialsOf(KomaTable[k][Name]));
        series.append(KomaSeriesNos[k]);
        abilities.append(KomaAbilityNos[k]);
    }
    for (const TableRow<2> &row : SeriesTable)
        seriesTitles.append(row[KoreanTitle].toString());
    for (const TableRow<3> &row : AbilityTable) {
        abilityNames.append(row[KoreanName].toString());
        abilityDescriptions.append(row[Description].toString());
    }
    QString letters;
    for (char16_t letter : initialLetters())
        letters += QChar(letter);
    const TRows detail = details();
    TRows slots;
    const QJsonObject talk = talks(slots);
    return {
        {u"version"_s, ZrsVersionText.toString()},
        {u"letters"_s, letters},
        {u"names"_s, names},
        {u"initials"_s, initials},
        {u"series"_s, series},
        {u"abilities"_s, abilities},
        {u"seriesTitles"_s, seriesTitles},
        {u"abilityNames"_s, abilityNames},
        {u"abilityDescriptions"_s, abilityDescriptions},
        {u"detailKeys"_s, QJsonArray::fromStringList(detail.keys)},
        {u"details"_s, detail.rows},
        {u"talks"_s, talk},
        {u"slotKeys"_s, QJsonArray::fromStringList(slots.keys)},
        {u"places"_s, places()},
        {u"komaPlaces"_s, komaPlaces()},
        {u"spriteColumns"_s, SpriteColumns},
    };
}

// Ctrl+C or a hang-up while the temporary file exists would leave it behind: while one of these
// is held, such signals wait until the file is renamed or removed (a matter of milliseconds).
class TSignalsHeld
{
public:
    TSignalsHeld()
    {
        sigset_t stops;
        sigemptyset(&stops);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&stops, signal);
        pthread_sigmask(SIG_BLOCK, &stops, &m_before);
    }
    ~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    TSignalsHeld(const TSignalsHeld &) = delete;
    TSignalsHeld &operator=(const TSignalsHeld &) = delete;

private:
    sigset_t m_before;
};

QByteArray resource(const QString &name)
{
    QFile file(u":/site/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        throw EZrsError(u"웹 페이지의 틀 %1이(가) 프로그램에 없습니다"_s.arg(name));
    return file.readAll();
}

} // namespace

QByteArray SitePage()
{
    QByteArray page = resource(u"page.html"_s);
    page.replace("@STYLE@", resource(u"page.css"_s));
    page.replace("@SCRIPT@", resource(u"page.js"_s));
    const QImage sprite = faceSprite();
    page.replace("@SPRITE_WIDTH@", QByteArray::number(sprite.width()));
    page.replace("@SPRITE_HEIGHT@", QByteArray::number(sprite.height()));
    page.replace("@SPRITE@", pngBytes(sprite).toBase64());
    page.replace("@VERSION@", ZrsVersionText.toUtf8());
    // Inside a script element "</" could end the element early; in JSON "<\/" reads the same.
    QByteArray data = QJsonDocument(pageData()).toJson(QJsonDocument::Compact);
    data.replace("</", "<\\/");
    page.replace("@DATA@", data);
    return page;
}

int WriteFileAtomically(const QString &path, QByteArrayView data)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat existing = {};
    const bool exists = ::stat(native.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        int error = WriteAll(fd, data);
        if (::close(fd) != 0 && error == 0)
            error = errno;
        return error;
    }

    // A link keeps pointing where it did; the file it names is what gets replaced.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && exists ? info.canonicalFilePath() : path;
    const QFileInfo targetInfo(target);
    QByteArray temporary =
        QFile::encodeName(targetInfo.absolutePath() + u"/."_s + targetInfo.fileName()) + ".XXXXXX";
    const TSignalsHeld held;
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;

    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int error = ::fchmod(fd, mode) == 0 ? WriteAll(fd, data) : errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    return error;
}

CliResult WriteSite(const QString &file)
{
    CliResult result;
    const QByteArray page = SitePage();
    if (file == u"-") {
        result.out = page;
        return result;
    }
    if (const int error = WriteFileAtomically(file, page); error != 0) {
        result.status = 1;
        result.err = (u"zrs-koma: 웹 페이지를 '%1'에 쓰지 못했습니다: %2\n"_s.arg(file, ErrorText(error)))
                         .toUtf8();
    }
    return result;
}
