// SPDX-License-Identifier: MIT
// Face set timings: one CopyFace as the callers do it (into an emptied picture, so the picture is
// grown white first, then into one already 46 x 44), opening the set from the compiled-in stream,
// and as the floor a plain QPainter::drawImage of the same 46 x 44 pixels from a decoded face.

#include "FaceImageList.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void CopyFaceIntoEmptied(benchmark::State &state)
{
    const TFaceImageList &faces = TFaceImageList::builtIn();
    int slot = 0;
    for (auto _ : state) {
        QImage picture;
        faces.CopyFace(slot, &picture);
        benchmark::DoNotOptimize(picture.constBits());
        slot = (slot + 1) % faces.count();
    }
}
BENCHMARK(CopyFaceIntoEmptied);

void CopyFaceInto46x44(benchmark::State &state)
{
    const TFaceImageList &faces = TFaceImageList::builtIn();
    QImage picture(TFaceImageList::FaceWidth, TFaceImageList::FaceHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    int slot = 0;
    for (auto _ : state) {
        faces.CopyFace(slot, &picture);
        benchmark::DoNotOptimize(picture.constBits());
        slot = (slot + 1) % faces.count();
    }
}
BENCHMARK(CopyFaceInto46x44);

// The floor: the same pixels from an already decoded ARGB face, drawn by QPainter.
void DrawImageFloor(benchmark::State &state)
{
    const TFaceImageList &faces = TFaceImageList::builtIn();
    QList<QImage> decoded;
    for (int n = 0; n < faces.count(); ++n)
        decoded << faces.face(n).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage picture(TFaceImageList::FaceWidth, TFaceImageList::FaceHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    int slot = 0;
    for (auto _ : state) {
        QPainter p(&picture);
        p.drawImage(0, 0, decoded[slot]);
        p.end();
        benchmark::DoNotOptimize(picture.constBits());
        slot = (slot + 1) % faces.count();
    }
}
BENCHMARK(DrawImageFloor);

// Opening the set: finding the resource and validating the stream, what builtIn() does once.
void OpenSet(benchmark::State &state)
{
    for (auto _ : state) {
        const QResource resource(u":/faces/faces.il"_s);
        TFaceImageList list(QByteArrayView(resource.data(), resource.size()));
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(OpenSet);

} // namespace

BENCHMARK_MAIN();
