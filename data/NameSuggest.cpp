// SPDX-License-Identifier: MIT
#include "NameSuggest.h"

#include "KomaColumns.h"
#include "KomaLookup.h"
#include "Tables.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Ours: how a Korean reader says each name that has Latin letters.
constexpr std::array<TLatinReading, 6> Readings{{
    {61, u"브로켄주니어"},
    {89, u"제이"},
    {111, u"디오"},
    {156, u"엘"},
    {168, u"에스스타맨"},
    {261, u"엑스"},
}};

bool isBlank(QChar c)
{
    return c.unicode() <= 32 || c.isSpace();
}

// Latin case and full-width forms set aside; with `keepBlanks` false, the blanks left out too.
QString folded(QStringView text, bool keepBlanks)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (isBlank(c)) {
            if (keepBlanks)
                out += u' ';
            continue;
        }
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) // full-width ASCII
            c = QChar(char16_t(c.unicode() - 0xFEE0));
        out += c.toCaseFolded();
    }
    return out;
}

// The letters compared by the near-spelling cost, one byte each: a syllable's initial (1–19),
// medial (20–40) and final (41–67, none when it has none); a lone Korean letter as the part it
// types; a Latin letter or digit as itself (68–103); anything else by a code of its own.
using Letters = QVarLengthArray<std::uint8_t, 48>;
constexpr int Medials = 20, Finals = 40, Latin = 68, Digits = 94, Others = 104;

void appendLetters(QStringView text, Letters &letters)
{
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= Hangul::FirstSyllable && c <= Hangul::LastSyllable) {
            const int s = c - Hangul::FirstSyllable;
            letters.append(std::uint8_t(1 + s / Hangul::SyllablesPerInitial));
            letters.append(std::uint8_t(Medials + s % Hangul::SyllablesPerInitial / 28));
            if (s % 28 != 0)
                letters.append(std::uint8_t(Finals + s % 28));
        } else if (const int initial = Hangul::InitialOfLetter(c); initial >= 0) {
            letters.append(std::uint8_t(1 + initial));
        } else if (c >= 0x314F && c <= 0x3163) { // ㅏ … ㅣ
            letters.append(std::uint8_t(Medials + (c - 0x314F)));
        } else if (c >= u'a' && c <= u'z') {
            letters.append(std::uint8_t(Latin + (c - u'a')));
        } else if (c >= u'0' && c <= u'9') {
            letters.append(std::uint8_t(Digits + (c - u'0')));
        } else {
            letters.append(std::uint8_t(Others + c % (256 - Others)));
        }
    }
}

// Letters that sound alike share a class (0: a class of its own): the plain, tense and
// aspirated consonants of one place (ㄱ ㄲ ㅋ, ㄷ ㄸ ㅌ, ㅂ ㅃ ㅍ, ㅅ ㅆ, ㅈ ㅉ ㅊ), the vowels
// with and without the y-glide (ㅏ ㅑ, ㅓ ㅕ, ㅗ ㅛ, ㅜ ㅠ ㅡ), ㅐ ㅔ ㅒ ㅖ, ㅙ ㅚ ㅞ, ㅢ ㅣ, and
// the finals that end on the same sound.
constexpr std::array<std::uint8_t, 256> SoundClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    std::uint8_t next = 1;
    const auto group = [&](int base, std::initializer_list<int> members) {
        for (int m : members)
            classes[std::size_t(base + m)] = next;
        ++next;
    };
    group(1, {0, 1, 15});
    group(1, {3, 4, 16});
    group(1, {7, 8, 17});
    group(1, {9, 10});
    group(1, {12, 13, 14});
    group(Medials, {0, 2});
    group(Medials, {4, 6});
    group(Medials, {8, 12});
    group(Medials, {13, 17, 18});
    group(Medials, {1, 3, 5, 7});
    group(Medials, {10, 11, 15});
    group(Medials, {19, 20});
    group(Finals, {1, 2, 3, 9, 24});
    group(Finals, {4, 5, 6});
    group(Finals, {7, 19, 20, 22, 23, 25, 27});
    group(Finals, {8, 12, 13, 15});
    group(Finals, {10, 16});
    group(Finals, {11, 14, 17, 18, 26});
    return classes;
}();

// Costs count half letters: putting a letter in, leaving it out or changing it costs 2,
// changing it for one that sounds alike 1.
constexpr int Indel = 2;
// A limit that editCost never reaches.
constexpr int NoLimit = 1 << 20;

// Well beyond the longest name (eight characters): what is longer was pasted, not typed.
constexpr qsizetype MaxQueryLength = 48;

int changeCost(std::uint8_t a, std::uint8_t b)
{
    if (a == b)
        return 0;
    return SoundClasses[a] != 0 && SoundClasses[a] == SoundClasses[b] ? 1 : 2;
}

// Which letters a text has, as bits (a letter's code modulo 64; letters that share a bit only
// make the bound below weaker, never wrong).
std::uint64_t letterBits(const Letters &letters)
{
    std::uint64_t bits = 0;
    for (std::uint8_t l : letters)
        bits |= std::uint64_t(1) << (l % 64);
    return bits;
}

// The edit cost from `query` to the closest piece of `name` (`piece` true) or to the whole of
// it, or limit + 1 once it is sure to exceed `limit`.
int editCost(const Letters &query, const Letters &name, int limit, bool piece)
{
    QVarLengthArray<int, 64> row(name.size() + 1);
    for (qsizetype j = 0; j <= name.size(); ++j)
        row[j] = piece ? 0 : int(j) * Indel;
    for (qsizetype i = 1; i <= query.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i) * Indel;
        int least = row[0];
        for (qsizetype j = 1; j <= name.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({diagonal + changeCost(query[i - 1], name[j - 1]), above + Indel,
                               row[j - 1] + Indel});
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (least > limit)
            return limit + 1;
    }
    const int cost = piece ? *std::min_element(row.begin(), row.end()) : row[name.size()];
    return std::min(cost, limit + 1);
}

// One way of writing a koma's name as the suggestions compare it.
struct TForm
{
    QString withBlanks;
    QString withoutBlanks;
    Letters letters;
    std::uint64_t bits = 0;
};

TForm formOf(QStringView text)
{
    TForm form{folded(text, true), folded(text, false), {}, 0};
    appendLetters(form.withoutBlanks, form.letters);
    form.bits = letterBits(form.letters);
    return form;
}

struct TKomaForms
{
    TForm name;
    TForm reading; // empty for a name without Latin letters
};

// Worked out once, at the first search that finds nothing.
const std::array<TKomaForms, KomaCount> &komaForms()
{
    static const std::array<TKomaForms, KomaCount> forms = [] {
        std::array<TKomaForms, KomaCount> all;
        for (int k = 0; k < KomaCount; ++k)
            all[std::size_t(k)].name = formOf(KomaTable[k][Name]);
        for (const TLatinReading &r : Readings)
            all[std::size_t(r.komaNo)].reading = formOf(r.reading);
        return all;
    }();
    return forms;
}

// How far a near spelling may be, in half letters, for a query of `letters` letters: a quarter
// of them, at least half a letter and at most two and a half.
int nearLimit(qsizetype letters)
{
    return int(std::clamp<qsizetype>(letters / 2, 1, 5));
}

// Smaller is better, compared field by field.
struct TRank
{
    int kind;  // 0 case and width, 1 blanks too, 2 reading, 3 one word of several, 4 near
    int cost;  // the near spelling's cost to a piece of the name
    int whole; // 0 for the whole name; otherwise what separates the query from the whole name
    int komaNo;

    auto key() const { return std::tie(kind, cost, whole, komaNo); }
    bool operator<(const TRank &other) const { return key() < other.key(); }
};

} // namespace

std::span<const TLatinReading> LatinReadings()
{
    return Readings;
}

QList<int> SuggestNames(QStringView query)
{
    // Longer than anyone types a name, no suggestion would help.
    const QStringView stripped = StripBlanks(query);
    if (stripped.isEmpty() || stripped.size() > MaxQueryLength ||
        !SearchKoma(SearchMode::ByName, stripped, -1).isEmpty())
        return {};
    const QString withBlanks = folded(stripped, true);
    const QString withoutBlanks = folded(stripped, false);
    Letters letters;
    appendLetters(withoutBlanks, letters);
    const int limit = nearLimit(letters.size());
    // The words of a query of several ("죠르노 죠바나" for 죠르노), of two characters or more:
    // a single one would find nearly any name.
    QVarLengthArray<QStringView, 8> words;
    if (withBlanks.contains(u' ')) {
        for (QStringView w : QStringView(withBlanks).tokenize(u' ', Qt::SkipEmptyParts)) {
            if (w.size() >= 2)
                words.append(w);
        }
    }

    // A name the query cannot come within the limit of: more letters missing from the name
    // than the limit allows (each costs at least half a letter), or a query longer than the name
    // by more than the limit's worth of letters left out.
    const auto beyondReach = [&](const TForm &form) {
        qsizetype missing = 0;
        for (std::uint8_t l : letters)
            missing += (form.bits >> (l % 64) & 1) == 0;
        return missing > limit || (letters.size() - form.letters.size()) * Indel > limit;
    };

    QVarLengthArray<TRank, 64> ranks;
    const std::array<TKomaForms, KomaCount> &forms = komaForms();
    for (int k = 0; k < KomaCount; ++k) {
        const TKomaForms &koma = forms[std::size_t(k)];
        const bool hasReading = !koma.reading.withoutBlanks.isEmpty();
        if (koma.name.withBlanks.contains(withBlanks)) {
            ranks.append({0, 0, koma.name.withBlanks == withBlanks ? 0 : 1, k});
        } else if (koma.name.withoutBlanks.contains(withoutBlanks)) {
            ranks.append({1, 0, koma.name.withoutBlanks == withoutBlanks ? 0 : 1, k});
        } else if (hasReading && koma.reading.withoutBlanks.contains(withoutBlanks)) {
            ranks.append({2, 0, koma.reading.withoutBlanks == withoutBlanks ? 0 : 1, k});
        } else if (const auto word = std::find_if(
                       words.begin(), words.end(),
                       [&](QStringView w) { return koma.name.withoutBlanks.contains(w); });
                   word != words.end()) {
            ranks.append({3, 0, koma.name.withoutBlanks == *word ? 0 : 1, k});
        } else {
            TRank best{4, limit + 1, 0, k};
            for (const TForm *form : {&koma.name, hasReading ? &koma.reading : nullptr}) {
                if (!form || beyondReach(*form))
                    continue;
                const int cost = editCost(letters, form->letters, limit, true);
                if (cost > limit)
                    continue;
                // Between names the query comes equally near, the one it comes nearer as a whole.
                const int whole = editCost(letters, form->letters, NoLimit, false);
                best = std::min(best, TRank{4, cost, whole, k});
            }
            if (best.cost <= limit)
                ranks.append(best);
        }
    }
    std::sort(ranks.begin(), ranks.end());

    QList<int> suggestions;
    for (const TRank &rank : ranks) {
        const QStringView name = KomaTable[rank.komaNo][Name];
        const bool named = std::any_of(suggestions.begin(), suggestions.end(),
                                       [&](int k) { return KomaTable[k][Name] == name; });
        if (!named)
            suggestions.append(rank.komaNo);
        if (suggestions.size() == MaxSuggestions)
            break;
    }
    return suggestions;
}

QString NoKomaFoundLine(QStringView query)
{
    QString line = NoKomaFound.toString();
    const QList<int> suggestions = SuggestNames(query);
    for (qsizetype i = 0; i < suggestions.size(); ++i)
        line += (i == 0 ? u". 비슷한 이름: "_s : u", "_s) + KomaTable[suggestions[i]][Name];
    return line + u'\n';
}
