// SPDX-License-Identifier: MIT
// zrs-face-tool: draws the 305 koma faces from the looks table into PNG sources and makes a
// contact sheet of them.
//
//   zrs-face-tool draw  <png-dir> [<looks.tsv>]  writes <png-dir>/000.png ... 304.png
//   zrs-face-tool sheet <png-dir> <out.png>      one row per series, every face at twice its size
//   zrs-face-tool shapes [<looks.tsv>]            lists the koma whose heads share an outline
//
// The drawing is deterministic: the same table and the same build of this tool always write the
// same pixels; nothing is left to chance, so two koma that the table describes alike would draw
// alike, and `draw` refuses that and names them. A face that is later redrawn by hand simply
// replaces its PNG; running `draw` again would overwrite it, so redraw into another folder and
// copy back the faces you want.

#include "Face.h"
#include "LooksTable.h"
#include "SeriesBlocks.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int W = FaceWidth, H = FaceHeight;

QString FaceFile(const QDir &dir, int koma)
{
    return dir.filePath(u"%1.png"_s.arg(koma, 3, 10, QLatin1Char('0')));
}

int Draw(const QString &dirName, const QString &looksPath)
{
    QList<QList<Looks::TLook>> koma;
    try {
        koma = Looks::HeadsByKoma(Looks::ReadLooks(looksPath), FaceSeries::KomaCount);
    } catch (const Looks::ELooksError &e) {
        std::fprintf(stderr, "zrs-face-tool: %s\n", qPrintable(e.message()));
        return 1;
    }
    QDir dir(dirName);
    if (!dir.mkpath(u"."_s)) {
        std::fprintf(stderr, "zrs-face-tool: cannot create %s\n", qPrintable(dirName));
        return 1;
    }
    QHash<QByteArray, int> seen;
    int repeats = 0;
    QList<QImage> faces;
    for (int k = 0; k < FaceSeries::KomaCount; ++k) {
        const QImage face = DrawKomaFace(FaceSeries::SeriesOf(k), koma[k]);
        const QByteArray pixels(reinterpret_cast<const char *>(face.constBits()),
                                face.sizeInBytes());
        if (const auto it = seen.constFind(pixels); it != seen.cend()) {
            std::fprintf(stderr,
                         "zrs-face-tool: koma %d %s draws like koma %d %s; give one of them a "
                         "difference in the looks table\n",
                         k, qPrintable(koma[k][0].name), *it, qPrintable(koma[*it][0].name));
            ++repeats;
        }
        seen.insert(pixels, k);
        faces << face;
    }
    if (repeats)
        return 1;
    for (int k = 0; k < FaceSeries::KomaCount; ++k)
        if (!faces[k].save(FaceFile(dir, k), "PNG")) {
            std::fprintf(stderr, "zrs-face-tool: cannot write %s\n", qPrintable(FaceFile(dir, k)));
            return 1;
        }
    return 0;
}

int Sheet(const QString &dirName, const QString &outName)
{
    const QDir dir(dirName);
    constexpr int Scale = 2, Gap = 6, Label = 14, Margin = 10;
    constexpr int CellW = W * Scale + Gap, CellH = H * Scale + Label + Gap;
    int widest = 0;
    for (int s = 0; s < FaceSeries::SeriesCount; ++s)
        widest = qMax(widest, FaceSeries::FirstKoma[s + 1] - FaceSeries::FirstKoma[s]);
    QImage sheet(2 * Margin + widest * CellW, 2 * Margin + FaceSeries::SeriesCount * CellH,
                 QImage::Format_RGB32);
    sheet.fill(QColor(226, 228, 232));
    QPainter g(&sheet);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    g.setFont(font);
    for (int s = 0; s < FaceSeries::SeriesCount; ++s) {
        for (int k = FaceSeries::FirstKoma[s]; k < FaceSeries::FirstKoma[s + 1]; ++k) {
            const QImage face(FaceFile(dir, k));
            if (face.isNull() || face.size() != QSize(W, H)) {
                std::fprintf(stderr, "zrs-face-tool: %s is not a %d x %d picture\n",
                             qPrintable(FaceFile(dir, k)), W, H);
                return 1;
            }
            const int x = Margin + (k - FaceSeries::FirstKoma[s]) * CellW;
            const int y = Margin + s * CellH;
            // White behind each face, as the program shows it.
            g.fillRect(x, y, W * Scale, H * Scale, Qt::white);
            g.drawImage(QRect(x, y, W * Scale, H * Scale), face);
            g.setPen(QColor(70, 70, 80));
            g.drawText(QRect(x, y + H * Scale, W * Scale, Label), Qt::AlignCenter,
                       QString::number(k));
        }
    }
    g.end();
    if (!sheet.save(outName, "PNG")) {
        std::fprintf(stderr, "zrs-face-tool: cannot write %s\n", qPrintable(outName));
        return 1;
    }
    return 0;
}

int Shapes(const QString &looksPath)
{
    QList<QList<Looks::TLook>> shared;
    try {
        shared = Looks::SharedOutlines(Looks::ReadLooks(looksPath));
    } catch (const Looks::ELooksError &e) {
        std::fprintf(stderr, "zrs-face-tool: %s\n", qPrintable(e.message()));
        return 1;
    }
    for (const QList<Looks::TLook> &same : shared) {
        QStringList names;
        for (const Looks::TLook &r : same)
            names << u"%1 %2"_s.arg(r.no).arg(r.name);
        std::printf("%s\n", qPrintable(names.join(u", "_s)));
    }
    std::printf("%d outlines shared\n", int(shared.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no screen; the offscreen platform also gives the sheet its fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if ((args.size() == 3 || args.size() == 4) && args[1] == u"draw")
        return Draw(args[2], args.size() == 4 ? args[3] : QStringLiteral(ZRS_LOOKS_TABLE));
    if (args.size() == 4 && args[1] == u"sheet")
        return Sheet(args[2], args[3]);
    if ((args.size() == 2 || args.size() == 3) && args[1] == u"shapes")
        return Shapes(args.size() == 3 ? args[2] : QStringLiteral(ZRS_LOOKS_TABLE));
    std::fprintf(stderr, "usage: zrs-face-tool draw <png-dir> [<looks.tsv>]\n"
                         "       zrs-face-tool sheet <png-dir> <out.png>\n"
                         "       zrs-face-tool shapes [<looks.tsv>]\n");
    return 2;
}
