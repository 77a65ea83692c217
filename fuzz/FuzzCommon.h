// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Helpers shared by the fuzz targets. A broken property is a finding: it is printed and the
// process aborts, which libFuzzer records as a crash with the input that caused it.

[[noreturn]] inline void FuzzFail(const char *property, const QString &detail = {})
{
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzFail(#condition, detail);                                                          \
    } while (false)

// The input as text. The first byte chooses how the rest is read: as Latin-1, so that the
// fuzzer reaches every ASCII form quickly, or as raw UTF-16 code units (lone surrogates
// included), so that no character is out of reach.
inline QString FuzzText(const uint8_t *data, size_t size)
{
    if (size == 0)
        return {};
    const auto *rest = reinterpret_cast<const char *>(data + 1);
    if (data[0] & 1) {
        // Copied, not cast: the bytes after the first are not aligned for 16-bit reads.
        QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
        std::memcpy(text.data(), rest, size_t(text.size()) * 2);
        return text;
    }
    return QString::fromLatin1(rest, qsizetype(size - 1));
}
