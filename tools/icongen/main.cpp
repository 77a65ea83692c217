// SPDX-License-Identifier: MIT
// Draws the program icon: a framed character panel (a koma) with a gold star on its corner.
//
// The design is one list of filled shapes on a 32 × 32 grid, in a palette of 16 colours (entry 0
// is transparent). From that one list the tool writes
//   - the 32 × 32 program icon as a 16-colour palette PNG, drawn without antialiasing so that
//     every pixel is a palette colour (the shapes sit on whole or half pixels for that reason),
//   - smooth PNGs at the sizes a Linux desktop asks for,
//   - a scalable SVG of the same shapes.
// Outlines are darker shapes laid under lighter ones rather than strokes, which keeps the
// 32-pixel drawing crisp.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

const QRgb Palette[16] = {
    0x00000000, // 0 transparent
    0xFF141C3C, // 1 navy: outlines, eyes
    0xFF2F4F9F, // 2 blue: speed lines
    0xFF7DB4EC, // 3 sky
    0xFFCFE6FF, // 4 pale sky
    0xFFFFFFFF, // 5 white: highlights
    0xFFF6C83A, // 6 gold: frame, star
    0xFFB7791A, // 7 dark gold: frame shade
    0xFFFAD7B8, // 8 skin
    0xFFDDA07E, // 9 skin shade
    0xFF4A2A1C, // 10 dark hair
    0xFF86502E, // 11 hair light
    0xFFD8342E, // 12 red: scarf
    0xFF8C1C1C, // 13 dark red: mouth, scarf shade
    0xFFFFF1A0, // 14 pale yellow: star light
    0xFF5A6A8A, // 15 slate: panel shadow
};

enum class Kind { Rect, Ellipse, Polygon };
// A few details are drawn twice: as smooth shapes for the large sizes and the SVG, and pixel by
// pixel for the 32-pixel icon, where a five-pointed star of that size only reads when its
// pixels are placed by hand.
enum class Only { All, Grid, Smooth };

struct Shape
{
    Kind kind;
    int colour;
    QRectF box;        // Rect, Ellipse
    QPolygonF polygon; // Polygon
    bool clipped;      // kept inside the panel's picture area
    Only only = Only::All;
};

// The picture area inside the frame; the character is cut off at its edges like a drawn panel.
const QRectF PictureArea(4, 8, 20, 20);

QPolygonF Star(double cx, double cy, double outer, double inner)
{
    QPolygonF p;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        p << QPointF(std::round((cx + r * std::cos(a)) * 2) / 2,
                     std::round((cy + r * std::sin(a)) * 2) / 2);
    }
    return p;
}

QPolygonF Poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

std::vector<Shape> Design()
{
    std::vector<Shape> s;
    auto rect = [&](int c, double x, double y, double w, double h, bool clip = false) {
        s.push_back({Kind::Rect, c, QRectF(x, y, w, h), {}, clip});
    };
    auto ellipse = [&](int c, double x, double y, double w, double h, bool clip = true) {
        s.push_back({Kind::Ellipse, c, QRectF(x, y, w, h), {}, clip});
    };
    auto polygon = [&](int c, QPolygonF p, bool clip = true) {
        s.push_back({Kind::Polygon, c, {}, std::move(p), clip});
    };

    // The panel: a drop shadow, a navy rim, a gold frame with a darker lower-right edge and a
    // navy line around the picture.
    rect(15, 2, 30, 26, 2);
    rect(15, 27, 6, 1, 26);
    rect(1, 0, 4, 27, 27);
    rect(7, 1, 5, 25, 25);
    rect(6, 1, 5, 24, 24);
    rect(1, 3, 7, 22, 22);

    // The picture: a pale sky crossed by speed lines.
    rect(4, 4, 8, 20, 20);
    polygon(3, Poly({{4, 19}, {24, 9}, {24, 13}, {4, 23}}));
    polygon(2, Poly({{4, 25}, {24, 15}, {24, 17}, {4, 27}}));
    polygon(3, Poly({{4, 11}, {12, 8}, {15, 8}, {4, 13}}));

    // The character: shoulders with a red scarf, neck, head, spiky hair, eyes and mouth.
    ellipse(1, 4, 22, 20, 14);
    ellipse(12, 5, 23, 18, 12);
    polygon(13, Poly({{9, 24}, {14, 27}, {19, 24}, {19, 26}, {14, 29}, {9, 26}}));
    rect(1, 11, 19, 6, 5, true);
    rect(9, 12, 19, 4, 5, true);
    ellipse(1, 7, 9, 14, 14);
    ellipse(8, 8, 10, 12, 12);
    polygon(1, Poly({{6.5, 17},
                     {6.5, 11},
                     {8, 8.5},
                     {7, 5},
                     {11, 7.5},
                     {13.5, 4},
                     {16, 7.5},
                     {19.5, 5},
                     {19.5, 8.5},
                     {22.5, 8},
                     {21.5, 11.5},
                     {21.5, 17},
                     {19.5, 15},
                     {18.5, 13},
                     {14, 14},
                     {9.5, 13},
                     {8.5, 15}}));
    polygon(10, Poly({{7.5, 15.5},
                      {7.5, 11},
                      {9, 9},
                      {8.5, 6.5},
                      {11.5, 8.5},
                      {13.5, 5.5},
                      {15.5, 8.5},
                      {18.5, 6.5},
                      {18.5, 9.5},
                      {21, 9.5},
                      {20.5, 12},
                      {20.5, 15.5},
                      {19.5, 13.5},
                      {18.5, 12},
                      {14, 13},
                      {9.5, 12}}));
    polygon(11, Poly({{10, 10}, {13.5, 7}, {15, 9.5}, {12, 10.5}}));
    rect(1, 10, 15, 2, 3, true);
    rect(1, 16, 15, 2, 3, true);
    rect(5, 10, 15, 1, 1, true);
    rect(5, 16, 15, 1, 1, true);
    rect(9, 9, 18, 1, 1, true);
    rect(9, 18, 18, 1, 1, true);
    rect(13, 13, 19, 2, 1, true);

    // The star on the frame's corner, with a light on its upper-left.
    polygon(1, Star(25.5, 6.5, 6.5, 3.2), false);
    polygon(6, Star(25.5, 6.5, 5, 2.2), false);
    polygon(14, Poly({{25.5, 2}, {25.5, 6.5}, {22, 5.5}, {24.5, 5}}), false);
    for (qsizetype i = s.size() - 3; i < qsizetype(s.size()); ++i)
        s[size_t(i)].only = Only::Smooth;
    // N navy, G gold, Y pale yellow.
    const char *const gridStar[] = {
        ".....N.....", "....NYN....", "...NYYGN...", "NNNNYGGNNNN", "NYYYGGGGGGN", ".NYGGGGGGN.",
        "..NGGGGGN..", "..NGGGGGN..", ".NGGGNGGGN.", ".NGGN.NGGN.", "NNN.....NNN",
    };
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 11; ++x) {
            const char c = gridStar[y][x];
            if (c == '.')
                continue;
            rect(c == 'N' ? 1 : c == 'G' ? 6 : 14, 20 + x, y, 1, 1);
            s.back().only = Only::Grid;
        }
    }
    return s;
}

void Paint(QPainter &painter, const std::vector<Shape> &shapes, double scale, bool grid)
{
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    const Only skip = grid ? Only::Smooth : Only::Grid;
    for (const Shape &shape : shapes) {
        if (shape.only == skip)
            continue;
        // setClipRect with Qt::NoClip drops the next drawing when nothing was clipped yet, so
        // clipping is switched off explicitly.
        if (shape.clipped)
            painter.setClipRect(PictureArea);
        else
            painter.setClipping(false);
        painter.setBrush(QColor::fromRgba(Palette[shape.colour]));
        switch (shape.kind) {
        case Kind::Rect:
            painter.drawRect(shape.box);
            break;
        case Kind::Ellipse:
            painter.drawEllipse(shape.box);
            break;
        case Kind::Polygon:
            painter.drawPolygon(shape.polygon);
            break;
        }
    }
}

QImage Render(const std::vector<Shape> &shapes, int size, bool smooth)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    Paint(painter, shapes, size / 32.0, !smooth);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The 32-pixel picture in the palette itself; a pixel that is not a palette colour means a
// shape left the grid, which the tool refuses rather than rounding.
QImage Indexed(const QImage &image)
{
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(std::begin(Palette), std::end(Palette)));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            int index = -1;
            for (int i = 0; i < 16 && index < 0; ++i)
                if (px == Palette[i] || (i == 0 && qAlpha(px) == 0))
                    index = i;
            if (index < 0) {
                std::fprintf(stderr, "pixel %d,%d is not a palette colour\n", x, y);
                return {};
            }
            out.setPixel(x, y, uint(index));
        }
    }
    return out;
}

QString Num(double v)
{
    return QString::number(v, 'g', 6);
}

QString Svg(const std::vector<Shape> &shapes)
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- ZRS 코마정보 program icon; generated by tools/icongen from the same shapes as "
           "the PNGs. -->\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 32 32\">\n"
        << "  <defs><clipPath id=\"picture\"><rect x=\"" << Num(PictureArea.x()) << "\" y=\""
        << Num(PictureArea.y()) << "\" width=\"" << Num(PictureArea.width()) << "\" height=\""
        << Num(PictureArea.height()) << "\"/></clipPath></defs>\n";
    for (const Shape &shape : shapes) {
        if (shape.only == Only::Grid)
            continue;
        const QString fill = QColor::fromRgba(Palette[shape.colour]).name();
        const QString clip = shape.clipped ? u" clip-path=\"url(#picture)\""_s : QString();
        out << "  ";
        switch (shape.kind) {
        case Kind::Rect:
            out << "<rect x=\"" << Num(shape.box.x()) << "\" y=\"" << Num(shape.box.y())
                << "\" width=\"" << Num(shape.box.width()) << "\" height=\""
                << Num(shape.box.height()) << "\"";
            break;
        case Kind::Ellipse:
            out << "<ellipse cx=\"" << Num(shape.box.center().x()) << "\" cy=\""
                << Num(shape.box.center().y()) << "\" rx=\"" << Num(shape.box.width() / 2)
                << "\" ry=\"" << Num(shape.box.height() / 2) << "\"";
            break;
        case Kind::Polygon: {
            out << "<polygon points=\"";
            for (qsizetype i = 0; i < shape.polygon.size(); ++i)
                out << (i ? " " : "") << Num(shape.polygon[i].x()) << ","
                    << Num(shape.polygon[i].y());
            out << "\"";
            break;
        }
        }
        out << " fill=\"" << fill << "\"" << clip << "/>\n";
    }
    out << "</svg>\n";
    return svg;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zrs-icongen <app/icons folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = u"org.starlitpanel.ZrsKomaInfo"_s;
    const std::vector<Shape> shapes = Design();

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = root % u"/hicolor/"_s % QString::number(size) % u'x' %
                             QString::number(size) % u"/apps/"_s % name % u".png"_s;
        QImage image =
            size == 32 ? Indexed(Render(shapes, size, false)) : Render(shapes, size, true);
        if (image.isNull() || !image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QFile svg(root % u"/hicolor/scalable/apps/"_s % name % u".svg"_s);
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    svg.write(Svg(shapes).toUtf8());
    return 0;
}
