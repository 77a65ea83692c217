// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <optional>

namespace ConvertDetail {

constexpr int digitValue(char16_t u, int base)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace ConvertDetail

// The one reading of a number from text that both conversions share: leading spaces (code 32
// only), one optional sign, then decimal digits to the end of the text, or hexadecimal digits
// after "$", "x", "X", "0x" or "0X". Anything else, or a value outside the signed 32-bit range,
// is not a number. A constant expression, so that columns of numbers can be read from the
// tables while compiling.
constexpr std::optional<int> ReadInteger(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    if (i == n)
        return std::nullopt;

    // The magnitude may reach 2^31 only when it is negated afterwards.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 value = 0;
    for (; i < n; ++i) {
        const int digit = ConvertDetail::digitValue(text[i].unicode(), base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return int(negative ? -value : value);
}

// The text-index conversion: the number, or -1 ("none") for a text that is not one.
constexpr int TextIndexToInt(QStringView text)
{
    return ReadInteger(text).value_or(-1);
}

// The strict conversion: the number, or EConvertError "'<text>' is not a valid integer value".
int StrictToInt(QStringView text);
