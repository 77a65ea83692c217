// SPDX-License-Identifier: MIT
// The face-stream reader either accepts a stream and then gives 305 faces of 46 x 44, or
// rejects it with a message that says what is damaged; never anything in between.
//
// Input: a first byte of 0 means the rest is a stream of its own. Anything else is a list of
// edits to the built-in stream (a new length, then byte values at offsets), so that the fuzzer
// works on a stream that is valid but for its edits. For those the answer is known exactly:
// every header byte, colour table and closing byte is fixed, so the stream is valid exactly
// when its length is unchanged and those bytes are as they were; pixels may be anything.
#include "FuzzCommon.h"

#include "FaceImageList.h"

#include <QByteArray>
#include <QImage>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Where the fixed bytes of the stored form lie: the 28-byte list header with the colour
// bitmap's 54 header bytes after it, the mask bitmap's 62 (with its two colours), and the 22
// closing zero bytes. Everything else is pixels.
constexpr qsizetype StreamSize = 2'608'486;
constexpr qsizetype ColourPixels = 28 + 54;
constexpr qsizetype MaskHeaders = ColourPixels + 736 * 3432;
constexpr qsizetype MaskPixels = MaskHeaders + 62;
constexpr qsizetype Trailer = MaskPixels + 24 * 3432;
static_assert(Trailer + 22 == StreamSize);

bool FixedBytesKept(const QByteArray &stream, const QByteArray &original)
{
    if (stream.size() != original.size())
        return false;
    const auto same = [&](qsizetype from, qsizetype to) {
        return std::memcmp(stream.constData() + from, original.constData() + from,
                           size_t(to - from)) == 0;
    };
    return same(0, ColourPixels) && same(MaskHeaders, MaskPixels) && same(Trailer, StreamSize);
}

quint32 Read32(const uint8_t *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

void CheckAccepted(const TFaceImageList &list, uint8_t pick)
{
    FUZZ_CHECK(list.count() == 305, QString::number(list.count()));
    for (const int slot : {0, 304, int(pick) % 305}) {
        const QImage face = list.face(slot);
        FUZZ_CHECK(face.width() == 46 && face.height() == 44, QString::number(slot));
        QImage target;
        FUZZ_CHECK(list.CopyFace(slot, &target), QString::number(slot));
        FUZZ_CHECK(target.size() == QSize(46, 44), QString::number(slot));
    }
    QImage untouched(3, 3, QImage::Format_RGB32);
    FUZZ_CHECK(!list.CopyFace(305, &untouched) && untouched.width() == 3, {});
    FUZZ_CHECK(!list.CopyFace(-1, &untouched) && list.face(-1).isNull(), {});
}

// Some damage, described: the reader's own wording, and never an empty field.
void CheckRejected(const EFaceSetError &e)
{
    const QString &m = e.message();
    const QString lead = u"The face image set is damaged: "_s;
    FUZZ_CHECK(m.startsWith(lead) && m.endsWith(u'.') && m.size() > lead.size() + 1, m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;

    if (data[0] == 0) {
        const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
        try {
            const TFaceImageList list(stream);
            CheckAccepted(list, 0);
        } catch (const EFaceSetError &e) {
            CheckRejected(e);
        }
        return 0;
    }

    static const QByteArray builtIn = BuiltInFaceStream();
    FUZZ_CHECK(builtIn.size() == StreamSize, QString::number(builtIn.size()));
    QByteArray stream = builtIn;
    size_t at = 1;
    if (size >= 5) {
        // A length near the real one (within 64 bytes either way), or anywhere below it.
        const quint32 word = Read32(data + 1);
        const qsizetype length = word & 1 ? StreamSize - 64 + qsizetype((word >> 1) % 129)
                                          : qsizetype((word >> 1) % StreamSize);
        stream.resize(length, '\0');
        at = 5;
    }
    // Each edit: a 4-byte offset (pulled towards the fixed bytes, where the checks are) and a
    // value.
    for (; at + 5 <= size; at += 5) {
        const quint32 word = Read32(data + at);
        const qsizetype region[] = {0, MaskHeaders, Trailer - 8, 0};
        const qsizetype offset = word & 3 ? region[word & 3] + qsizetype((word >> 2) % 128)
                                          : qsizetype((word >> 2) % StreamSize);
        if (offset >= stream.size())
            continue;
        stream[offset] = char(data[at + 4]);
    }
    const bool valid = FixedBytesKept(stream, builtIn);

    try {
        const TFaceImageList list(stream);
        FUZZ_CHECK(valid, u"a damaged stream was accepted"_s);
        CheckAccepted(list, data[size - 1]);
    } catch (const EFaceSetError &e) {
        FUZZ_CHECK(!valid, u"a valid stream was rejected: "_s + e.message());
        CheckRejected(e);
    }
    return 0;
}
