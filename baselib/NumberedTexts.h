// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

// Texts made of a prefix and a running number, laid out end to end while compiling: a list that
// shows such texts holds strings over them in place (ConstantText) instead of formatting and
// allocating one per entry.

constexpr std::size_t DecimalDigits(std::size_t n)
{
    std::size_t digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

constexpr std::size_t NumberedChars(std::size_t count, std::size_t prefixLength)
{
    std::size_t chars = 0;
    for (std::size_t number = 0; number < count; ++number)
        chars += prefixLength + DecimalDigits(number);
    return chars;
}

template <std::size_t Count, std::size_t Chars> struct TNumberedTexts
{
    std::array<char16_t, Chars> text{};
    std::array<std::uint32_t, Count + 1> start{};

    // The text of `number`, 0 to Count - 1.
    constexpr QStringView operator[](std::size_t number) const
    {
        return QStringView(text.data() + start[number],
                           qsizetype(start[number + 1] - start[number]));
    }
};

// The texts prefix + "0" to prefix + (Count - 1), in decimal.
template <std::size_t Count, std::size_t N>
constexpr TNumberedTexts<Count, NumberedChars(Count, N - 1)> NumberedTexts(const char16_t (&prefix)[N])
{
    TNumberedTexts<Count, NumberedChars(Count, N - 1)> texts;
    std::size_t at = 0;
    for (std::size_t number = 0; number < Count; ++number) {
        texts.start[number] = std::uint32_t(at);
        for (std::size_t i = 0; i + 1 < N; ++i)
            texts.text[at++] = prefix[i];
        const std::size_t digits = DecimalDigits(number);
        std::size_t rest = number;
        for (std::size_t digit = digits; digit > 0; --digit, rest /= 10)
            texts.text[at + digit - 1] = char16_t(u'0' + rest % 10);
        at += digits;
    }
    texts.start[Count] = std::uint32_t(at);
    return texts;
}

// A string over text that lives as long as the program, not copied.
inline QString ConstantText(QStringView text)
{
    return QString::fromRawData(text.data(), text.size());
}
