// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// The Korean particles whose form depends on the word before them: the first form follows a
// final consonant, the second a vowel. (으)로 takes 로 after a final ㄹ as well.
enum class Particle {
    Topic,     // 은 / 는
    Subject,   // 이 / 가
    Object,    // 을 / 를
    Direction, // 으로 / 로
    Joint,     // 과 / 와
};

// The form of `particle` that follows `word`, judged by how its last letter is read aloud: a
// Hangul syllable by its final consonant, a Latin letter by its Korean name (L, M, N, R end in a
// consonant: "J는", "M은"), a Hangul letter alone by its name ("ㅋ은"), a number by its reading
// ("3은", "10은", "305는"), "%" as 퍼센트. Closing brackets, quotes, dots, an ellipsis and other
// signs after the word are passed over, so "'나루토'" and "브로켄Jr." are judged by 토 and r.
// A word whose reading cannot be told (an ideograph, kana, nothing readable at all) takes the
// form after a vowel.
QStringView ParticleAfter(QStringView word, Particle particle);

// `word` with the fitting form of `particle` attached.
QString WithParticle(QStringView word, Particle particle);
