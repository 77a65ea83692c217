// SPDX-License-Identifier: MIT
#include "Particle.h"

namespace {

enum class Ending { Vowel, Consonant, Rieul };

constexpr char16_t FirstSyllable = 0xAC00;
constexpr char16_t LastSyllable = 0xD7A3;
constexpr int Finals = 28;
constexpr int FinalRieul = 8;

Ending syllableEnding(char16_t c)
{
    const int final = (c - FirstSyllable) % Finals;
    return final == 0 ? Ending::Vowel : final == FinalRieul ? Ending::Rieul : Ending::Consonant;
}

// The Korean names of the letters: 엘, 엠, 엔 and 알 end in a consonant, all others in a vowel.
Ending letterEnding(char16_t upper)
{
    switch (upper) {
    case u'L':
    case u'R':
        return Ending::Rieul;
    case u'M':
    case u'N':
        return Ending::Consonant;
    default:
        return Ending::Vowel;
    }
}

// Full-width letters and digits are read as their plain forms.
char16_t plain(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0xFF01 && u <= 0xFF5E ? char16_t(u - 0xFEE0) : u;
}

bool isDigit(QChar c)
{
    return plain(c) >= u'0' && plain(c) <= u'9';
}

// A number is read by its last digit (영 일 이 삼 사 오 육 칠 팔 구), or, when it ends in zeros,
// by the unit they make: 십, 백, 천, 만 … 억 … 조 … 경.
Ending numberEnding(QStringView digits)
{
    const qsizetype last = digits.size() - 1;
    qsizetype zeros = 0;
    while (zeros <= last && plain(digits[last - zeros]) == u'0')
        ++zeros;
    if (zeros == 0) {
        constexpr Ending byDigit[] = {
            Ending::Consonant, Ending::Rieul,     Ending::Vowel, Ending::Consonant, Ending::Vowel,
            Ending::Vowel,     Ending::Consonant, Ending::Rieul, Ending::Rieul,     Ending::Vowel};
        return byDigit[plain(digits[last]) - u'0'];
    }
    if (zeros == digits.size())
        return Ending::Consonant; // 영
    if (zeros >= 12 && zeros < 16)
        return Ending::Vowel; // 조, 십조, 백조, 천조
    return Ending::Consonant; // 십 백 천 만 억 경 and their multiples
}

Ending endingOf(QStringView word)
{
    for (qsizetype i = word.size() - 1; i >= 0; --i) {
        const char16_t c = plain(word[i]);
        if (c >= FirstSyllable && c <= LastSyllable)
            return syllableEnding(c);
        if (c >= u'0' && c <= u'9') {
            qsizetype start = i;
            while (start > 0 && isDigit(word[start - 1]))
                --start;
            return numberEnding(word.sliced(start, i - start + 1));
        }
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            return letterEnding(char16_t(c & ~0x20));
        // A letter alone is read by its name (키읔, 리을, 아): consonants end in one.
        if (c >= 0x3131 && c <= 0x314E)
            return c == 0x3139 ? Ending::Rieul : Ending::Consonant;
        if (c >= 0x314F && c <= 0x3163)
            return Ending::Vowel;
        if (c == u'%')
            return Ending::Vowel; // 퍼센트
        // Letters of other scripts have a reading we cannot tell; signs are passed over.
        if (QChar(c).isLetter() || QChar::isSurrogate(c))
            return Ending::Vowel;
    }
    return Ending::Vowel;
}

} // namespace

QStringView ParticleAfter(QStringView word, Particle particle)
{
    const Ending ending = endingOf(word);
    const bool consonant = ending != Ending::Vowel;
    switch (particle) {
    case Particle::Topic:
        return consonant ? u"은" : u"는";
    case Particle::Subject:
        return consonant ? u"이" : u"가";
    case Particle::Object:
        return consonant ? u"을" : u"를";
    case Particle::Direction:
        return ending == Ending::Consonant ? u"으로" : u"로";
    case Particle::Joint:
        return consonant ? u"과" : u"와";
    }
    return {};
}

QString WithParticle(QStringView word, Particle particle)
{
    return word.toString() + ParticleAfter(word, particle);
}
