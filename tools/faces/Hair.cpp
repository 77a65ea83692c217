// SPDX-License-Identifier: MIT
// Hair styles: what falls behind the head, then what lies over the top of it.
#include "Ink.h"
#include "Parts.h"

#include <QtMath>

#include <cmath>

using Looks::HairStyle;

namespace {

// The top of the head down to a hairline at `line` (the forehead), the sides down to `side`.
QPainterPath Crown(double line = 15.5, double side = 19.0, double top = 6.0)
{
    QPainterPath p;
    p.moveTo(12.0, side);
    p.cubicTo(11.0, top, 35.0, top, 34.0, side);
    p.cubicTo(31.0, line - 1.5, 27.0, line, 23.0, line);
    p.cubicTo(19.0, line, 15.0, line - 1.5, 12.0, side);
    p.closeSubpath();
    return p;
}

// A zigzag fringe: the crown with its lower edge cut into `teeth` points.
QPainterPath Fringe(double top, double low, double high, int teeth, double side = 19.0)
{
    QPainterPath p;
    p.moveTo(12.0, side);
    p.cubicTo(11.0, top, 35.0, top, 34.0, side);
    const double step = 22.0 / teeth;
    for (int i = 1; i <= teeth; ++i) {
        const double x = 34.0 - i * step;
        p.lineTo(x + step / 2, high);
        p.lineTo(x, i == teeth ? side : low);
    }
    p.closeSubpath();
    return p;
}

QPolygonF Spikes(const std::initializer_list<QPointF> &tips, double base)
{
    // Tips from left to right; between two tips the outline dips to `base`.
    QPolygonF poly;
    poly << QPointF(12, 20);
    const QList<QPointF> t(tips);
    for (int i = 0; i < t.size(); ++i) {
        poly << t[i];
        if (i + 1 < t.size())
            poly << QPointF((t[i].x() + t[i + 1].x()) / 2, base + (i % 2));
    }
    // Bangs that fall to points over the forehead.
    poly << QPointF(34, 20) << QPointF(31.5, 14.5) << QPointF(29.5, 19) << QPointF(26.5, 14.5)
         << QPointF(23.5, 18.5) << QPointF(20, 14.5) << QPointF(17, 19) << QPointF(15, 14.5);
    return poly;
}

// Long hair behind the head: a lock down each side over the shoulders, the neck free between
// them, so it reads as hair and not as a hood. Cut straight (hime) or in points.
void DrawLocks(QPainter &g, const QColor &hair, bool blunt)
{
    QPainterPath p;
    p.moveTo(23, 9);
    p.cubicTo(13, 9, 9.5, 13, 9.5, 22);
    p.lineTo(8.5, 39);
    if (blunt) {
        p.lineTo(16, 39);
    } else {
        p.lineTo(10.5, 42);
        p.lineTo(12.5, 39);
        p.lineTo(14.5, 42);
        p.lineTo(16, 38);
    }
    p.lineTo(16, 30);
    p.lineTo(30, 30);
    if (blunt) {
        p.lineTo(30, 39);
    } else {
        p.lineTo(30, 38);
        p.lineTo(31.5, 42);
        p.lineTo(33.5, 39);
        p.lineTo(35.5, 42);
    }
    p.lineTo(37.5, 39);
    p.lineTo(36.5, 22);
    p.cubicTo(36.5, 13, 33, 9, 23, 9);
    p.closeSubpath();
    g.drawPath(p);
    Ink::Stroke(g, Ink::Shade(hair), 1.0);
    g.drawLine(QPointF(11.5, 27), QPointF(11.5, 36));
    g.drawLine(QPointF(34.5, 27), QPointF(34.5, 36));
    Ink::Outlined(g, hair);
}

void Shine(QPainter &g, const QColor &hair)
{
    Ink::Stroke(g, hair.lightness() > 150 ? hair.darker(125) : hair.lighter(170), 1.0);
    g.drawLine(QPointF(17, 10.5), QPointF(20.5, 9.2));
}

} // namespace

void DrawBackHair(QPainter &g, HairStyle style, const QColor &hair)
{
    Ink::Outlined(g, hair);
    switch (style) {
    case HairStyle::Long:
        DrawLocks(g, hair, false);
        break;
    case HairStyle::Hime:
        DrawLocks(g, hair, true);
        break;
    case HairStyle::TwinTails:
        g.drawEllipse(QPointF(8.0, 27), 4.3, 10.0);
        g.drawEllipse(QPointF(38.0, 27), 4.3, 10.0);
        break;
    case HairStyle::Ponytail: {
        QPainterPath tail;
        tail.moveTo(30, 9);
        tail.cubicTo(44, 8, 44, 26, 39, 35);
        tail.cubicTo(38.5, 25, 36, 17, 31, 15);
        tail.closeSubpath();
        g.drawPath(tail);
        break;
    }
    case HairStyle::Bob:
        g.drawRoundedRect(QRectF(9.5, 8, 27, 23), 9, 9);
        break;
    case HairStyle::LowPonytail: {
        // Tied at the nape, the tail falling forward over one shoulder.
        QPainterPath tail;
        tail.moveTo(31, 24);
        tail.cubicTo(38, 26, 38, 34, 34.5, 42);
        tail.cubicTo(32.5, 36, 31, 31, 28.5, 28);
        tail.closeSubpath();
        g.drawPath(tail);
        break;
    }
    case HairStyle::Shaggy:
        // Grown out over the ears and the nape, ragged at the ends.
        g.drawPolygon(Ink::Poly({QPointF(23, 7), QPointF(10.5, 10), QPointF(9.5, 18),
                                 QPointF(8, 24), QPointF(11, 23), QPointF(11, 27), QPointF(14, 25),
                                 QPointF(32, 25), QPointF(35, 27), QPointF(35, 23), QPointF(38, 24),
                                 QPointF(36.5, 18), QPointF(35.5, 10)}));
        break;
    case HairStyle::Wavy: {
        // Long hair falling in waves down both sides.
        for (double side : {-1.0, 1.0}) {
            QPainterPath p;
            p.moveTo(23, 9);
            p.cubicTo(23 + 12 * side, 9, 23 + 14 * side, 16, 23 + 12 * side, 22);
            p.cubicTo(23 + 15.5 * side, 27, 23 + 11 * side, 31, 23 + 14.5 * side, 37);
            p.cubicTo(23 + 12 * side, 41, 23 + 8 * side, 39, 23 + 7.5 * side, 36);
            p.cubicTo(23 + 10 * side, 32, 23 + 6.5 * side, 28, 23 + 7 * side, 24);
            p.lineTo(23, 24);
            p.closeSubpath();
            g.drawPath(p);
        }
        break;
    }
    case HairStyle::Curly:
        for (int i = 0; i < 9; ++i) {
            const double a = qDegreesToRadians(180.0 + 22.5 * i);
            g.drawEllipse(QPointF(23 + 12.5 * std::cos(a), 20 + 12.0 * std::sin(a)), 4.5, 4.5);
        }
        break;
    case HairStyle::Afro:
        g.drawEllipse(QPointF(23, 14), 16.5, 13.5);
        break;
    case HairStyle::LongSpiky:
        g.drawPolygon(Ink::Poly({QPointF(13, 12), QPointF(4, 22), QPointF(10, 24), QPointF(5, 33),
                                 QPointF(12, 32), QPointF(10, 40), QPointF(23, 34), QPointF(36, 40),
                                 QPointF(34, 32), QPointF(41, 33), QPointF(36, 24), QPointF(42, 22),
                                 QPointF(33, 12)}));
        break;
    case HairStyle::Dreadlocks:
        for (int i = 0; i < 4; ++i) {
            const double x = 10.5 + i * 1.6, y = 22 + i * 3.5;
            g.drawRoundedRect(QRectF(x - 2, 12, 3.6, y - 6), 1.8, 1.8);
            g.drawRoundedRect(QRectF(46 - x - 1.6, 12, 3.6, y - 6), 1.8, 1.8);
        }
        break;
    case HairStyle::StarSpikes: {
        // A star of big spikes fanning out behind the head, rimmed in crimson.
        const QPolygonF star =
            Ink::Poly({QPointF(12, 22), QPointF(2, 14), QPointF(11, 11), QPointF(6, 1),
                       QPointF(16, 6), QPointF(23, -2), QPointF(30, 6), QPointF(40, 1),
                       QPointF(35, 11), QPointF(44, 14), QPointF(34, 22)});
        Ink::Outlined(g, QColor(190, 30, 50));
        g.drawPolygon(star);
        QTransform inner;
        inner.translate(23, 14);
        inner.scale(0.78, 0.78);
        inner.translate(-23, -14);
        Ink::Filled(g, hair);
        g.drawPolygon(inner.map(star));
        break;
    }
    case HairStyle::Braid:
        for (int i = 0; i < 5; ++i)
            g.drawEllipse(QPointF(35.5 - i * 0.3, 22 + i * 4), 2.8, 2.6);
        break;
    case HairStyle::None:
    case HairStyle::Bald:
    case HairStyle::Buzz:
    case HairStyle::Short:
    case HairStyle::Spiky:
    case HairStyle::Messy:
    case HairStyle::Slicked:
    case HairStyle::SidePart:
    case HairStyle::Bun:
    case HairStyle::TwinBuns:
    case HairStyle::Pompadour:
    case HairStyle::Mohawk:
    case HairStyle::Topknot:
    case HairStyle::Flame:
    case HairStyle::SweptSpikes:
    case HairStyle::FringeSpikes:
    case HairStyle::FlatTop:
    case HairStyle::SideSwept:
        break;
    }
}

void DrawFrontHair(QPainter &g, HairStyle style, const QColor &hair)
{
    Ink::Outlined(g, hair);
    switch (style) {
    case HairStyle::None:
        break;
    case HairStyle::Bald:
        // Only a shine, so a bald head does not read as a skin-coloured cap.
        Ink::Filled(g, QColor(255, 255, 255, 150));
        g.drawEllipse(QPointF(18, 12), 2.6, 1.5);
        break;
    case HairStyle::Buzz:
        g.drawPath(Crown(12.5, 16.5, 7.0));
        Ink::Filled(g, Ink::Shade(hair));
        for (double x : {16.0, 20.0, 24.0, 28.0})
            g.drawEllipse(QPointF(x + 1, 10.5 + (int(x) % 8 == 0 ? 0.8 : 0)), 0.5, 0.5);
        break;
    case HairStyle::Short:
        g.drawPath(Fringe(5.5, 17.0, 14.5, 5));
        break;
    case HairStyle::Spiky:
        g.drawPolygon(
            Spikes({QPointF(6, 13), QPointF(9, 3.5), QPointF(15.5, 0.2), QPointF(23, -1.0),
                    QPointF(30.5, 0.2), QPointF(37, 3.5), QPointF(40, 13)},
                   9.5));
        break;
    case HairStyle::LongSpiky:
        g.drawPolygon(Spikes(
            {QPointF(9, 9), QPointF(15, 2), QPointF(23, 1.0), QPointF(31, 2), QPointF(37, 9)},
            9.0));
        break;
    case HairStyle::Messy:
        // Shaggy: short tufts all round the top and a ragged fringe, nothing thin that could
        // read as horns.
        g.drawPolygon(Ink::Poly(
            {QPointF(12, 20),     QPointF(9.5, 13),   QPointF(12, 11),    QPointF(11, 6.5),
             QPointF(16, 6.5),    QPointF(17.5, 2.5), QPointF(21, 5),     QPointF(24, 2),
             QPointF(27, 5),      QPointF(31, 3.5),   QPointF(31.5, 7.5), QPointF(36, 8),
             QPointF(34, 12),     QPointF(36.5, 15),  QPointF(34, 20),    QPointF(31, 15),
             QPointF(28.5, 17.5), QPointF(26, 14.5),  QPointF(23, 17.5),  QPointF(20, 14.5),
             QPointF(17.5, 17.5), QPointF(15, 15)}));
        break;
    case HairStyle::Slicked:
        g.drawPath(Crown(13.0, 17.5));
        Ink::Stroke(g, Ink::Shade(hair), 1.0);
        g.drawLine(QPointF(16, 12), QPointF(21, 9.5));
        g.drawLine(QPointF(25, 9.5), QPointF(30, 12));
        break;
    case HairStyle::SidePart: {
        QPainterPath p;
        p.moveTo(12, 21);
        p.cubicTo(10, 5, 36, 5, 34.5, 17);
        p.cubicTo(28, 14.5, 20, 16.5, 14, 23);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case HairStyle::Bob: {
        QPainterPath p;
        p.moveTo(10.5, 28);
        p.cubicTo(8, 4, 38, 4, 35.5, 28);
        p.lineTo(32.5, 28);
        p.lineTo(32.5, 16.5);
        p.lineTo(13.5, 16.5);
        p.lineTo(13.5, 28);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case HairStyle::Long:
    case HairStyle::TwinTails:
    case HairStyle::Braid: {
        QPainterPath p;
        p.moveTo(11.5, 24);
        p.cubicTo(10, 2.5, 36, 2.5, 34.5, 24);
        p.cubicTo(33, 18, 29, 15, 24, 14.5);
        p.lineTo(23, 17);
        p.lineTo(22, 14.5);
        p.cubicTo(17, 15, 13, 18, 11.5, 24);
        g.drawPath(p);
        break;
    }
    case HairStyle::Hime: {
        // A straight, blunt fringe and a lock at each cheek.
        QPainterPath p;
        p.moveTo(11, 29);
        p.cubicTo(9, 4, 37, 4, 35, 29);
        p.lineTo(32, 29);
        p.lineTo(32, 17);
        p.lineTo(14, 17);
        p.lineTo(14, 29);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case HairStyle::Ponytail:
    case HairStyle::LowPonytail:
        g.drawPath(Crown());
        break;
    case HairStyle::TwinBuns:
        // A bun high on each side of the head.
        g.drawEllipse(QPointF(12, 9), 4.6, 4.4);
        g.drawEllipse(QPointF(34, 9), 4.6, 4.4);
        g.drawPath(Crown());
        break;
    case HairStyle::Bun:
        g.drawEllipse(QPointF(23, 4.5), 5.2, 4.3);
        g.drawPath(Crown());
        break;
    case HairStyle::Topknot:
        g.drawPath(Crown(13.5, 18.0));
        g.drawRoundedRect(QRectF(20.5, 1.0, 5, 7.5), 2.2, 2.2);
        Ink::Stroke(g, Ink::Shade(hair), 1.0);
        g.drawLine(QPointF(21, 7), QPointF(25, 7));
        break;
    case HairStyle::Afro:
        g.drawPath(Crown(14.0, 19.0, 3.0));
        break;
    case HairStyle::Pompadour: {
        // One tall mass swept up and forward over the forehead, the sides cut short down to the
        // ears; a shaded curve marks the roll.
        QPainterPath p;
        p.moveTo(12.3, 22);
        p.cubicTo(10, 14, 9.5, 8, 12, 5);
        // Rising to a point at the front, like the prow of a boat.
        p.cubicTo(15, 1.5, 19, 0, 23, -3);
        p.cubicTo(27, 0, 31, 1, 34.5, 4.5);
        p.cubicTo(37, 7.5, 36, 14, 33.7, 22);
        p.lineTo(32.5, 17);
        p.cubicTo(29, 13.5, 17, 13.5, 13.5, 17);
        p.closeSubpath();
        g.drawPath(p);
        Ink::Stroke(g, Ink::Shade(hair), 1.0);
        g.drawArc(QRectF(13, 2.5, 20, 9), 200 * 16, 140 * 16);
        g.drawLine(QPointF(23, -1.5), QPointF(23, 5));
        break;
    }
    case HairStyle::Mohawk: {
        QPainterPath p;
        p.moveTo(19.5, 15);
        p.cubicTo(18, 4, 21, -1, 23, 0.5);
        p.cubicTo(25, -1, 28, 4, 26.5, 15);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case HairStyle::Curly:
        for (int i = 0; i < 5; ++i)
            g.drawEllipse(QPointF(15 + 4 * i, 11.5 + ((i % 2) ? 1.5 : 0)), 3.6, 3.6);
        break;
    case HairStyle::StarSpikes:
        // The crown, and sharp golden bangs over the forehead and down the sides of the face.
        g.drawPath(Crown(13.0, 18.0));
        Ink::Outlined(g, QColor(240, 205, 70));
        g.drawPolygon(
            Ink::Poly({QPointF(13, 13), QPointF(17, 12), QPointF(15.5, 26), QPointF(13.5, 19)}));
        g.drawPolygon(
            Ink::Poly({QPointF(33, 13), QPointF(29, 12), QPointF(30.5, 26), QPointF(32.5, 19)}));
        g.drawPolygon(Ink::Poly({QPointF(18.5, 10), QPointF(27.5, 10), QPointF(25, 15),
                                 QPointF(23, 19), QPointF(21, 15)}));
        break;
    case HairStyle::Flame:
        // Straight up like a flame, from a hairline that runs down to a point mid-forehead
        // and far back at the temples. The sides rise almost plumb and the spikes stand
        // upright, so the hair reads as tall rather than as a crown fanning out sideways.
        g.drawPolygon(Ink::Poly(
            {QPointF(12.3, 17),  QPointF(13.2, 11),  QPointF(17.8, 9.6), QPointF(23, 14.2),
             QPointF(28.2, 9.6), QPointF(32.8, 11),  QPointF(33.7, 17),  QPointF(34.6, 12),
             QPointF(35.6, 3),   QPointF(33.0, 8),   QPointF(33.6, -1),  QPointF(30.6, 5),
             QPointF(29.8, -4),  QPointF(27.0, 3.5), QPointF(25.6, -6),  QPointF(23, 3),
             QPointF(20.4, -6),  QPointF(19.0, 3.5), QPointF(16.2, -4),  QPointF(15.4, 5),
             QPointF(12.4, -1),  QPointF(13.0, 8),   QPointF(10.4, 3),   QPointF(11.4, 12)}));
        break;
    case HairStyle::SweptSpikes:
        // Spikes swept back and to one side, long over the right ear, with a parted fringe.
        g.drawPolygon(Ink::Poly(
            {QPointF(12, 21),   QPointF(9, 13),     QPointF(4, 9),     QPointF(11, 7),
             QPointF(9, 1.5),   QPointF(16, 3.5),   QPointF(19, -1.5), QPointF(23, 2.5),
             QPointF(28, 0),    QPointF(29.5, 3.5), QPointF(37, 3),    QPointF(35, 7),
             QPointF(42, 10),   QPointF(35.5, 13),  QPointF(34, 21),   QPointF(30.5, 13),
             QPointF(25, 16.5), QPointF(22, 12.5),  QPointF(16, 15),   QPointF(14.5, 13.5)}));
        break;
    case HairStyle::FringeSpikes:
        // A rounded crown with long pointed bangs hanging to the brows.
        g.drawPath(Crown(13.0, 19.5, 4.0));
        g.drawPolygon(
            Ink::Poly({QPointF(13, 12), QPointF(33, 12), QPointF(33.5, 20), QPointF(30.5, 15.5),
                       QPointF(28.5, 19.5), QPointF(26, 15), QPointF(23.5, 19.8), QPointF(21, 15),
                       QPointF(18, 19.5), QPointF(15.5, 15.5), QPointF(12.5, 20)}));
        break;
    case HairStyle::Shaggy:
        // Ragged locks all along the forehead.
        g.drawPath(Fringe(4.5, 18.5, 14.5, 6, 21.0));
        break;
    case HairStyle::Wavy: {
        // A wave of hair swept from the parting across the forehead.
        QPainterPath p;
        p.moveTo(11.5, 23);
        p.cubicTo(10, 3, 36, 3, 34.5, 23);
        p.cubicTo(33, 16, 30, 13.5, 26, 13.5);
        p.cubicTo(22, 13.5, 19, 17, 16, 16.5);
        p.cubicTo(13.5, 16.5, 12, 19, 11.5, 23);
        g.drawPath(p);
        break;
    }
    case HairStyle::FlatTop:
        // Cropped flat across the top, square at the corners.
        g.drawPolygon(
            Ink::Poly({QPointF(12, 18), QPointF(12, 8.5), QPointF(14, 6.5), QPointF(32, 6.5),
                       QPointF(34, 8.5), QPointF(34, 18), QPointF(32, 13.5), QPointF(14, 13.5)}));
        break;
    case HairStyle::SideSwept: {
        // Short, the fringe swept from a side parting across to the other brow.
        QPainterPath p;
        p.moveTo(12, 20);
        p.cubicTo(11, 5, 35, 5, 34, 20);
        p.cubicTo(33, 17, 31, 15.5, 29, 17.5);
        p.cubicTo(24, 13, 18, 12.5, 15, 11.5);
        p.cubicTo(14, 14, 12.5, 16, 12, 20);
        p.closeSubpath();
        g.drawPath(p);
        Ink::Stroke(g, Ink::Shade(hair), 1.0);
        g.drawLine(QPointF(16, 9.5), QPointF(24, 12.5));
        break;
    }
    case HairStyle::Dreadlocks:
        g.drawPath(Crown(14.5, 18.5));
        Ink::Stroke(g, Ink::Shade(hair), 1.0);
        for (double x : {16.0, 20.0, 24.0, 28.0})
            g.drawLine(QPointF(x, 9.5), QPointF(x + 1, 14));
        break;
    }
    if (style != HairStyle::None && style != HairStyle::Bald && style != HairStyle::Buzz &&
        style != HairStyle::Curly)
        Shine(g, hair);
}

void DrawFringeOverEyes(QPainter &g, const QColor &hair)
{
    Ink::Outlined(g, hair);
    g.drawPolygon(
        Ink::Poly({QPointF(12.5, 14), QPointF(33.5, 14), QPointF(34, 24), QPointF(31, 22),
                   QPointF(28.5, 25), QPointF(26, 22.5), QPointF(23, 25.5), QPointF(20, 22.5),
                   QPointF(17.5, 25), QPointF(15, 22), QPointF(12, 24)}));
    Ink::Stroke(g, Ink::Shade(hair), 1.0);
    g.drawLine(QPointF(18, 16), QPointF(17.5, 21.5));
    g.drawLine(QPointF(28, 16), QPointF(28.5, 21.5));
}

namespace {

// A thin lock: drawn as a stroke in the outline colour with the hair colour inside.
void Lock(QPainter &g, const QPainterPath &p, const QColor &hair, double width)
{
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Ink::Line, width + 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(p);
    g.setPen(QPen(hair, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(p);
}

} // namespace

void DrawFringe(QPainter &g, const Looks::TLook &look)
{
    using Looks::Fringe;
    if (look.fringe == Fringe::Natural || !look.hair)
        return;
    const QColor hair = *look.hair;
    Ink::Outlined(g, hair);
    switch (look.fringe) {
    case Fringe::Natural:
        break;
    case Fringe::Straight: {
        // Cut straight across just above the brows.
        QPainterPath p;
        p.moveTo(12.3, 19);
        p.cubicTo(11.5, 8, 34.5, 8, 33.7, 19);
        p.lineTo(32.5, 17.2);
        p.lineTo(13.5, 17.2);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case Fringe::Parted: {
        // Parted in the middle: the forehead shows in a narrow V and the hair falls to both
        // sides like curtains.
        for (double side : {-1.0, 1.0}) {
            QPainterPath p;
            p.moveTo(23, 9);
            p.cubicTo(23 + 7 * side, 9, 23 + 10.5 * side, 12, 23 + 11 * side, 21);
            p.cubicTo(23 + 8 * side, 16, 23 + 3.5 * side, 14, 23 + 0.8 * side, 15.5);
            p.closeSubpath();
            g.drawPath(p);
        }
        break;
    }
    case Fringe::VBangs:
        // Bangs that come to a point between the eyes.
        g.drawPolygon(
            Ink::Poly({QPointF(12.5, 19), QPointF(13, 10.5), QPointF(33, 10.5), QPointF(33.5, 19),
                       QPointF(28, 15.5), QPointF(23, 21.5), QPointF(18, 15.5)}));
        break;
    case Fringe::Strand: {
        // One loose lock falling from the hairline down between the eyes.
        QPainterPath p;
        p.moveTo(23.5, 12);
        p.cubicTo(21.5, 15, 24.5, 18.5, 22.5, 23);
        Lock(g, p, hair, 1.3);
        break;
    }
    case Fringe::TwoStrands:
        // Two short locks hanging over the brows like feelers.
        for (double x : {20.5, 25.5}) {
            QPainterPath p;
            p.moveTo(x, 12);
            p.cubicTo(x - 1.5, 14.5, x + 1.2, 16.5, x - 0.3, 19.5);
            Lock(g, p, hair, 1.1);
        }
        break;
    case Fringe::OverEye:
        // A long lock swept across, hiding the character's left eye.
        g.drawPolygon(Ink::Poly({QPointF(20, 10.5), QPointF(33.5, 11), QPointF(34.5, 26),
                                 QPointF(31.5, 27.5), QPointF(28, 25), QPointF(24.5, 16)}));
        break;
    case Fringe::Forelock:
        // The front brushed up into one tuft above the forehead.
        g.drawPolygon(
            Ink::Poly({QPointF(15.5, 12), QPointF(16, 6.5), QPointF(21, 3), QPointF(28.5, 3),
                       QPointF(32, 6), QPointF(28, 7.5), QPointF(30, 12)}));
        Ink::Stroke(g, Ink::Shade(hair), 1.0);
        g.drawLine(QPointF(19, 8), QPointF(27, 5.5));
        break;
    case Fringe::Swept:
        // Bangs swept across from the character's right to the left brow.
        g.drawPolygon(
            Ink::Poly({QPointF(12.5, 18), QPointF(13, 10.5), QPointF(33, 10.5), QPointF(33.6, 19.5),
                       QPointF(30, 16.5), QPointF(24, 15.5), QPointF(17, 12.8)}));
        break;
    case Fringe::Curtain:
        // Long bangs that part over the nose and frame the face down to the cheeks.
        for (double side : {-1.0, 1.0})
            g.drawPolygon(
                Ink::Poly({QPointF(23, 10), QPointF(23 + 10.5 * side, 11),
                           QPointF(23 + 11.3 * side, 27), QPointF(23 + 8.8 * side, 25),
                           QPointF(23 + 6.5 * side, 17), QPointF(23 + 1.2 * side, 17.5)}));
        break;
    case Fringe::Ahoge: {
        // One strand standing up from the crown and bending over.
        QPainterPath p;
        p.moveTo(22, 8);
        p.cubicTo(21, 3, 25, -1, 28.5, 1);
        Lock(g, p, hair, 1.2);
        break;
    }
    }
}

void DrawHairMarks(QPainter &g, const Looks::TLook &look)
{
    if (look.has(Looks::WhiteStreak)) {
        // One white lock from the crown down over the fringe.
        Ink::Outlined(g, QColor(246, 246, 246));
        QPainterPath lock;
        lock.moveTo(17.0, 7.2);
        lock.cubicTo(22.6, 6.4, 22.2, 12.6, 19.4, 17.2);
        lock.cubicTo(17.8, 13.2, 15.8, 10.4, 13.8, 9.8);
        lock.closeSubpath();
        g.drawPath(lock);
    }
    if (look.has(Looks::DarkFringe)) {
        // Black bangs in three points over the forehead, whatever colour the rest is.
        Ink::Outlined(g, QColor(30, 26, 32));
        g.drawPolygon(Ink::Poly({QPointF(14.5, 11.0), QPointF(31.5, 11.0), QPointF(29.0, 17.5),
                                 QPointF(26.6, 13.6), QPointF(23.0, 18.2), QPointF(19.4, 13.6),
                                 QPointF(17.0, 17.5)}));
    }
}
