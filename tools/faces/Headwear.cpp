// SPDX-License-Identifier: MIT
// Headwear: hats, bands and what grows on the head (horns, antennae, animal ears, a halo).
#include "Ink.h"
#include "Parts.h"

using Looks::Headwear;

namespace {

QPainterPath Dome(double left, double right, double base, double top)
{
    QPainterPath p;
    p.moveTo(left, base);
    p.cubicTo(left, top, right, top, right, base);
    p.closeSubpath();
    return p;
}

// A knot at the side of the head with two loose ends, for bands tied at the back.
void Knot(QPainter &g, double x, double y)
{
    g.drawPolygon(Ink::Poly({QPointF(x, y), QPointF(x + 6, y - 3), QPointF(x + 5, y + 1)}));
    g.drawPolygon(Ink::Poly({QPointF(x, y), QPointF(x + 5, y + 5), QPointF(x + 2, y + 5.5)}));
}

void Band(QPainter &g, const QColor &c, double y, double h)
{
    Ink::Outlined(g, c);
    g.drawRect(QRectF(11.5, y, 23, h));
}

void Bow(QPainter &g, const QColor &c, QPointF at, double size)
{
    Ink::Outlined(g, c);
    const double s = size;
    g.drawPolygon(Ink::Poly(
        {at, QPointF(at.x() - s, at.y() - s * 0.7), QPointF(at.x() - s, at.y() + s * 0.7)}));
    g.drawPolygon(Ink::Poly(
        {at, QPointF(at.x() + s, at.y() - s * 0.7), QPointF(at.x() + s, at.y() + s * 0.7)}));
    g.drawEllipse(at, s * 0.3, s * 0.3);
}

} // namespace

void DrawHeadwearBehind(QPainter &g, const Looks::TLook &look)
{
    if (look.headwear != Headwear::Hood)
        return;
    Ink::Outlined(g, *look.headwearColour);
    QPainterPath p;
    p.moveTo(7, 36);
    p.cubicTo(5, 2, 41, 2, 39, 36);
    p.closeSubpath();
    g.drawPath(p);
}

void DrawHeadwear(QPainter &g, const Looks::TLook &look)
{
    if (look.headwear == Headwear::None)
        return;
    const QColor c = *look.headwearColour;
    const QColor detail = Ink::Shade(c);
    Ink::Outlined(g, c);
    switch (look.headwear) {
    case Headwear::None:
        break;
    case Headwear::StrawHat:
        g.drawEllipse(QPointF(23, 12.5), 19.5, 4.2);
        g.drawPath(Dome(14, 32, 12.5, 0.0));
        // The red band of a straw hat.
        Ink::Filled(g, QColor(205, 40, 40));
        g.drawRect(QRectF(14.4, 9.0, 17.2, 2.6));
        break;
    case Headwear::Cap:
        g.drawPath(Dome(11.5, 34.5, 15.5, 3.0));
        g.drawRoundedRect(QRectF(8.0, 13.5, 20, 3.5), 1.6, 1.6);
        // Seams in a shade of the cap, so a black cap still shows on black hair; a black cap
        // also gets a rim of light along its crown and peak, since its outline is lost there.
        if (c.lightness() < 60) {
            Ink::Stroke(g, QColor(150, 150, 168), 1.0);
            QPainterPath rim;
            rim.moveTo(12.6, 14.4);
            rim.cubicTo(12.6, 4.4, 33.4, 4.4, 33.4, 14.4);
            g.drawPath(rim);
            g.drawLine(QPointF(9.0, 16.2), QPointF(27.0, 16.2));
        }
        Ink::Stroke(g, detail, 1.0);
        g.drawLine(QPointF(9.5, 14.6), QPointF(26.5, 14.6));
        g.drawArc(QRectF(17, 4.5, 12, 20), 60 * 16, 60 * 16);
        Ink::Filled(g, detail);
        g.drawEllipse(QPointF(23, 5.7), 1.0, 0.8);
        break;
    case Headwear::Helmet:
        g.drawPath(Dome(10.5, 35.5, 19.0, 0.0));
        Ink::Stroke(g, detail, 1.0);
        g.drawLine(QPointF(11.5, 16), QPointF(34.5, 16));
        break;
    case Headwear::FootballHelmet: {
        // Shell over the head and down the cheeks, and the face guard across the mouth.
        QPainterPath shell;
        shell.moveTo(10, 30);
        shell.cubicTo(7, -2, 39, -2, 36, 30);
        shell.lineTo(33, 30);
        shell.lineTo(33, 17);
        shell.cubicTo(28, 15, 18, 15, 13, 17);
        shell.lineTo(13, 30);
        shell.closeSubpath();
        g.drawPath(shell);
        Ink::Filled(g, detail);
        g.drawRect(QRectF(22, 2.5, 2, 12));
        Ink::Stroke(g, Ink::Line, 1.0);
        g.drawLine(QPointF(13, 26.5), QPointF(33, 26.5));
        g.drawLine(QPointF(14, 30.5), QPointF(32, 30.5));
        g.drawLine(QPointF(23, 26.5), QPointF(23, 31));
        break;
    }
    case Headwear::Headband:
        Band(g, c, 14.0, 3.2);
        Ink::Outlined(g, c);
        Knot(g, 34, 15.5);
        break;
    case Headwear::NinjaHeadband:
        Band(g, c, 13.5, 4.0);
        Ink::Outlined(g, c);
        Knot(g, 34, 15.5);
        // The metal plate with its engraved sign.
        Ink::Outlined(g, QColor(196, 202, 212));
        g.drawRoundedRect(QRectF(17.5, 13.0, 11, 5), 1, 1);
        Ink::Stroke(g, QColor(90, 96, 110), 1.0);
        g.drawArc(QRectF(21, 14.2, 4, 2.6), 0, 300 * 16);
        break;
    case Headwear::Bandana:
        g.drawPath(Dome(11.5, 34.5, 16.5, 4.5));
        Ink::Outlined(g, c);
        Knot(g, 33.5, 14);
        Ink::Filled(g, detail);
        for (double x : {17.0, 23.0, 29.0})
            g.drawEllipse(QPointF(x, 11), 0.9, 0.9);
        break;
    case Headwear::Turban: {
        QPainterPath p = Dome(10.5, 35.5, 16.0, -5.0);
        g.drawPath(p);
        Ink::Stroke(g, detail, 1.0);
        g.drawArc(QRectF(12, 4, 22, 14), 20 * 16, 140 * 16);
        g.drawArc(QRectF(14, 8, 18, 10), 20 * 16, 140 * 16);
        // The jewel or knot at the front.
        Ink::Outlined(g, detail);
        g.drawEllipse(QPointF(23, 12), 2.0, 2.0);
        break;
    }
    case Headwear::Hood: {
        // The rim of the hood around the face.
        QPainterPath rim;
        rim.moveTo(8, 34);
        rim.cubicTo(6, 1, 40, 1, 38, 34);
        rim.lineTo(34.5, 32);
        rim.cubicTo(36, 7, 10, 7, 11.5, 32);
        rim.closeSubpath();
        g.drawPath(rim);
        break;
    }
    case Headwear::Crown:
        g.drawPolygon(Ink::Poly({QPointF(15, 11), QPointF(15, 3), QPointF(19, 7), QPointF(23, 1.5),
                                 QPointF(27, 7), QPointF(31, 3), QPointF(31, 11)}));
        Ink::Filled(g, QColor(220, 40, 60));
        g.drawEllipse(QPointF(23, 8.5), 1.3, 1.3);
        break;
    case Headwear::Hat:
        g.drawEllipse(QPointF(23, 12.5), 15.5, 3.2);
        g.drawRoundedRect(QRectF(14.5, 2, 17, 10.5), 4, 4);
        Ink::Filled(g, detail);
        g.drawRect(QRectF(15, 9, 16, 2.2));
        break;
    case Headwear::StripedHat: {
        g.drawEllipse(QPointF(23, 12.5), 15.5, 3.2);
        g.drawRoundedRect(QRectF(14.5, 2, 17, 10.5), 4, 4);
        // Broad stripes down the crown and across the brim, pale on a dark hat and dark on a
        // pale one.
        const QColor stripe = c.lightness() > 200 ? detail : QColor(246, 246, 240);
        Ink::Filled(g, stripe);
        for (double x : {17.0, 21.6, 26.2})
            g.drawRect(QRectF(x, 3.0, 2.2, 9.0));
        for (double x : {10.0, 33.8})
            g.drawRect(QRectF(x, 11.2, 2.2, 2.6));
        break;
    }
    case Headwear::Teacup: {
        // A band across the forehead holds a teacup upright on the crown: a round-bottomed cup
        // seen a little from above, green tea in it and a tea stalk standing up in the tea.
        Band(g, c, 12.6, 1.6);
        Ink::Outlined(g, c);
        QPainterPath cup;
        cup.moveTo(16.4, 3.4);
        cup.lineTo(29.6, 3.4);
        cup.lineTo(28.2, 9.0);
        cup.quadTo(23, 12.6, 17.8, 9.0);
        cup.closeSubpath();
        g.drawPath(cup);
        Ink::Outlined(g, QColor(120, 150, 50));
        g.drawEllipse(QPointF(23, 3.4), 6.6, 2.0);
        Ink::Stroke(g, QColor(110, 70, 20), 1.2);
        g.drawLine(QPointF(24.0, 3.8), QPointF(24.4, -0.5));
        break;
    }
    case Headwear::TopHat:
        g.drawEllipse(QPointF(23, 12), 14, 2.8);
        g.drawRect(QRectF(15.5, -1, 15, 12.5));
        Ink::Filled(g, detail);
        g.drawRect(QRectF(16, 8, 14, 2.2));
        break;
    case Headwear::Beret:
        g.drawEllipse(QPointF(21, 10), 12.5, 4.8);
        g.drawRect(QRectF(20.5, 3.5, 1.5, 2.5));
        break;
    case Headwear::Ribbon:
        Ink::Stroke(g, c, 2.0);
        g.drawArc(QRectF(11.5, 7.5, 23, 16), 15 * 16, 150 * 16);
        Bow(g, c, QPointF(30.5, 9), 4.0);
        break;
    case Headwear::Bow:
        Bow(g, c, QPointF(23, 5.5), 7.0);
        break;
    case Headwear::Bandage:
        g.save();
        g.translate(23, 14);
        g.rotate(-12);
        g.drawRect(QRectF(-12, -2, 24, 4));
        Ink::Stroke(g, detail, 1.0);
        g.drawLine(QPointF(-4, -2), QPointF(-2, 2));
        g.drawLine(QPointF(4, -2), QPointF(6, 2));
        g.restore();
        break;
    case Headwear::Horns:
        g.drawPolygon(Ink::Poly({QPointF(14.5, 12), QPointF(8, 0.5), QPointF(18.5, 9)}));
        g.drawPolygon(Ink::Poly({QPointF(31.5, 12), QPointF(38, 0.5), QPointF(27.5, 9)}));
        break;
    case Headwear::Antennae:
        Ink::Stroke(g, Ink::Line, 1.0);
        g.drawLine(QPointF(19.5, 10), QPointF(16, 1.5));
        g.drawLine(QPointF(26.5, 10), QPointF(30, 1.5));
        Ink::Outlined(g, c);
        g.drawEllipse(QPointF(16, 1.8), 1.6, 1.6);
        g.drawEllipse(QPointF(30, 1.8), 1.6, 1.6);
        break;
    case Headwear::Tentacle: {
        // One thick lock of flesh growing from the crown and curling back, blunt at the end.
        QPainterPath t;
        t.moveTo(20, 10);
        t.cubicTo(19, 3, 24, -2, 31, 0.5);
        t.cubicTo(34.5, 2, 33.5, 5.5, 31, 4.8);
        t.cubicTo(27, 3.8, 25, 6, 26, 10);
        t.closeSubpath();
        g.drawPath(t);
        break;
    }
    case Headwear::Ears:
        g.drawPolygon(Ink::Poly({QPointF(12, 13), QPointF(11, 1.5), QPointF(19.5, 8.5)}));
        g.drawPolygon(Ink::Poly({QPointF(34, 13), QPointF(35, 1.5), QPointF(26.5, 8.5)}));
        Ink::Filled(g, detail);
        g.drawPolygon(Ink::Poly({QPointF(13, 10.5), QPointF(12.5, 4.5), QPointF(17, 8.5)}));
        g.drawPolygon(Ink::Poly({QPointF(33, 10.5), QPointF(33.5, 4.5), QPointF(29, 8.5)}));
        break;
    case Headwear::Visor: {
        // A tinted shield over the eyes: the eyes show through it.
        QColor tint = c;
        tint.setAlpha(150);
        g.setPen(Ink::Pen(Ink::Line));
        g.setBrush(tint);
        g.drawRoundedRect(QRectF(12, 18.5, 22, 7), 3, 3);
        Ink::Stroke(g, QColor(255, 255, 255, 200), 1.0);
        g.drawLine(QPointF(15, 20.5), QPointF(19, 20.5));
        break;
    }
    case Headwear::Halo:
        Ink::Stroke(g, Ink::Line, 2.6);
        g.drawEllipse(QPointF(23, 3.2), 9, 2.4);
        Ink::Stroke(g, c, 1.4);
        g.drawEllipse(QPointF(23, 3.2), 9, 2.4);
        break;
    case Headwear::Flower:
        Ink::Outlined(g, c);
        for (int i = 0; i < 5; ++i) {
            const QPointF at[] = {{14, 9}, {17, 10}, {16, 13}, {12, 13}, {11, 10}};
            g.drawEllipse(at[i], 2.0, 2.0);
        }
        Ink::Filled(g, QColor(250, 215, 60));
        g.drawEllipse(QPointF(14, 11), 1.5, 1.5);
        break;
    }
}
