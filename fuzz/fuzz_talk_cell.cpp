// SPDX-License-Identifier: MIT
// The talk-cell reader over any cell, against a reading of the rule written here with plain
// string searches: a cell is three entries at "^" or nothing; an entry is a koma number and a
// line at one "|"; a number outside 0 to 304 skips its entry; a text that is no number stops
// the cell with the conversion error, after the slots before it were filled.
#include "FuzzCommon.h"

#include "Convert.h"
#include "Errors.h"
#include "Tables.h"
#include "TalkCell.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

struct Expected
{
    QList<TalkEntry> entries; // in slot order
    QString error;            // the conversion error that ends the cell, if any
};

QList<QString> Cut(const QString &text, QChar at)
{
    QList<QString> parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text.at(i) == at) {
            parts.append(text.mid(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

Expected Reference(const QString &cell)
{
    Expected expected;
    const QList<QString> entries = Cut(cell, u'^');
    if (entries.size() != TalkSlotCount)
        return expected;
    for (const QString &entry : entries) {
        const QList<QString> parts = Cut(entry, u'|');
        if (parts.size() != 2)
            continue;
        const std::optional<int> number = ReadInteger(parts.at(0));
        if (!number) {
            expected.error = u'\'' + parts.at(0) + u"' is not a valid integer value"_s;
            return expected;
        }
        if (*number >= 0 && *number < KomaCount)
            expected.entries.append({*number, parts.at(1)});
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString cell = FuzzText(data, size);
    const Expected expected = Reference(cell);

    QList<TalkEntry> got;
    QString error;
    int nextSlot = 1;
    int filled = -1;
    try {
        filled = ReadTalkCell(cell, [&](int slot, const TalkEntry &entry) {
            FUZZ_CHECK(slot == nextSlot, QString::number(slot));
            FUZZ_CHECK(entry.komaNo >= 0 && entry.komaNo < KomaCount,
                       QString::number(entry.komaNo));
            // What a slot shows of its partner must be readable for every koma it may name.
            FUZZ_CHECK(!BattleKomaTitle(entry.komaNo).isEmpty(), QString::number(entry.komaNo));
            PartnerSeriesLine(entry.komaNo);
            ++nextSlot;
            got.append(entry);
        });
    } catch (const EConvertError &e) {
        error = e.message();
    }

    FUZZ_CHECK(error == expected.error, error + u" / expected: "_s + expected.error);
    FUZZ_CHECK(got.size() == expected.entries.size(), cell);
    FUZZ_CHECK(got.size() <= TalkSlotCount, cell);
    if (error.isEmpty())
        FUZZ_CHECK(filled == got.size(), QString::number(filled));
    for (qsizetype i = 0; i < got.size(); ++i) {
        FUZZ_CHECK(got.at(i).komaNo == expected.entries.at(i).komaNo, cell);
        FUZZ_CHECK(got.at(i).line == expected.entries.at(i).line, got.at(i).line);
    }

    TStringArray pieces;
    FUZZ_CHECK(SplitTalkCell(cell, pieces) == (Cut(cell, u'^').size() == TalkSlotCount), cell);
    return 0;
}
