// SPDX-License-Identifier: MIT
// SplitText over any text and any delimiter: the count is the number of delimiters plus one,
// it is the array's length, no piece holds the delimiter, joining gives the text back, and what
// the array held before is gone.
#include "FuzzCommon.h"

#include "BaseLib.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the delimiter: one of the three the program splits at, or any
    // character of the text itself.
    const QString text = FuzzText(data + 1, size - 1);
    const QChar delimiters[] = {u',', u'^', u'|'};
    const QChar delimiter =
        data[0] < 192 || text.isEmpty() ? delimiters[data[0] % 3] : text.at(data[0] % text.size());

    TStringArray pieces(qsizetype(data[0] % 25), u"old piece"_s);
    const int count = SplitText(text, delimiter, pieces);

    FUZZ_CHECK(count >= 1, QString::number(count));
    FUZZ_CHECK(count == pieces.size(), QString::number(pieces.size()));
    FUZZ_CHECK(count == text.count(delimiter) + 1, QString::number(count));
    for (const QString &piece : std::as_const(pieces))
        FUZZ_CHECK(!piece.contains(delimiter), piece);
    FUZZ_CHECK(pieces.join(delimiter) == text, pieces.join(delimiter));
    return 0;
}
