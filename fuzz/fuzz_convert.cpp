// SPDX-License-Identifier: MIT
// The three conversions against a plain reading of the rule, written here without the
// library's code: spaces (code 32 only), one optional sign, then decimal digits to the end, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X"; a value outside the signed 32-bit range
// is no number. TextIndexToInt gives -1 for no number; StrictToInt throws its message.
#include "FuzzCommon.h"

#include "Convert.h"
#include "Errors.h"

#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

std::optional<int> Reference(const QString &text)
{
    // Anything outside ASCII is no digit, no sign and no prefix, so it can only end the reading.
    std::string s;
    for (QChar c : text)
        s += c.unicode() < 128 ? char(c.unicode()) : '\x01';

    const size_t start = s.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    std::string rest = s.substr(start);
    int sign = 1;
    if (rest[0] == '+' || rest[0] == '-') {
        sign = rest[0] == '-' ? -1 : 1;
        rest.erase(0, 1);
    }
    std::string digits = "0123456789";
    for (const char *prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.rfind(prefix, 0) == 0) {
            rest.erase(0, std::string(prefix).size());
            digits = "0123456789abcdefABCDEF";
            break;
        }
    }
    if (rest.empty() || rest.find_first_not_of(digits) != std::string::npos)
        return std::nullopt;
    const int base = digits.size() == 10 ? 10 : 16;
    long double magnitude = 0; // leading zeros are fine; only the value counts
    for (char c : rest) {
        const auto at = digits.find(c);
        magnitude = magnitude * base + static_cast<long double>(at < 16 ? at : at - 6);
        if (magnitude > 4294967296.0L)
            break; // far out of range already; stop before the value loses its meaning
    }
    const long double value = sign * magnitude;
    if (value < -2147483648.0L || value > 2147483647.0L)
        return std::nullopt;
    return int(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzText(data, size);
    const std::optional<int> expected = Reference(text);
    const QString shown = u'"' + text + u'"';

    const std::optional<int> read = ReadInteger(text);
    FUZZ_CHECK(read == expected, shown + u" read " + (read ? QString::number(*read) : u"none"_s) +
                                     u", expected " +
                                     (expected ? QString::number(*expected) : u"none"_s));
    FUZZ_CHECK(TextIndexToInt(text) == expected.value_or(-1), shown);
    try {
        const int strict = StrictToInt(text);
        FUZZ_CHECK(expected && strict == *expected, shown);
    } catch (const EConvertError &e) {
        FUZZ_CHECK(!expected, shown);
        FUZZ_CHECK(e.message() == u'\'' + text + u"' is not a valid integer value", e.message());
    }
    return 0;
}
