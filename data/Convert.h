#pragma once

#include <QStringView>

#include <optional>

// The one reading of a number from text that both conversions share: leading spaces (code 32
// only), one optional sign, then decimal digits to the end of the text, or hexadecimal digits
// after "$", "x", "X", "0x" or "0X". Anything else, or a value outside the signed 32-bit range,
// is not a number.
std::optional<int> ReadInteger(QStringView text);

// The text-index conversion: the number, or -1 ("none") for a text that is not one.
int TextIndexToInt(QStringView text);

// The strict conversion: the number, or EConvertError "'<text>' is not a valid integer value".
int StrictToInt(QStringView text);
