// SPDX-License-Identifier: MIT
#include "Face.h"

#include "Backdrop.h"
#include "Kinds.h"

#include <QPainter>

namespace {

// Where each head stands: a lone head fills the frame; a pair stands at two-thirds size, side
// by side, the first on the left.
QTransform HeadPlace(int index, int count)
{
    QTransform t;
    if (count == 1)
        return t;
    constexpr double Scale = 0.64;
    t.translate(index == 0 ? 12.5 : 33.5, 23.5);
    t.scale(Scale, Scale);
    t.translate(-23.0, -20.5);
    return t;
}

// One bit of transparency: a pixel that is at least half covered is opaque and keeps its own
// colour; the rest is fully transparent and black, as the packed set stores it.
QImage OneBitMask(const QImage &img)
{
    QImage out(FaceWidth, FaceHeight, QImage::Format_ARGB32);
    for (int y = 0; y < FaceHeight; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < FaceWidth; ++x) {
            const int a = qAlpha(src[x]);
            if (a < 128) {
                dst[x] = 0;
                continue;
            }
            const auto un = [a](int c) { return qMin(255, (c * 255 + a / 2) / a); };
            dst[x] = qRgb(un(qRed(src[x])), un(qGreen(src[x])), un(qBlue(src[x])));
        }
    }
    return out;
}

} // namespace

QImage DrawKomaFace(int series, const QList<Looks::TLook> &heads)
{
    const TSeriesLook look = SeriesLook(series);
    QImage img(FaceWidth, FaceHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    DrawBackdrop(g, look);

    // The bodies stay inside the backdrop, under its rim; the heads stand over it.
    const QPainterPath backdrop = BackdropPath(look);
    for (int i = 0; i < heads.size(); ++i) {
        g.save();
        g.setClipPath(backdrop);
        g.setTransform(HeadPlace(i, int(heads.size())));
        DrawBody(g, heads[i], look.cloth);
        g.restore();
    }
    DrawBackdropRim(g, look);
    // The second head first, so the first (the koma's main character) overlaps it.
    for (int i = int(heads.size()) - 1; i >= 0; --i) {
        g.save();
        g.setTransform(HeadPlace(i, int(heads.size())));
        DrawHead(g, heads[i]);
        g.restore();
    }
    g.end();
    return OneBitMask(img);
}
