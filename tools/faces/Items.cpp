// SPDX-License-Identifier: MIT
// The signature item: one small thing a fan looks for, drawn where it is worn or held.
#include "Ink.h"
#include "Parts.h"

#include <QtMath>

#include <cmath>

using Looks::Item;

namespace {

// Draws a character's signature item in two passes that share one item field. DrawBody calls
// DrawItemBehind before it paints the body, so the sword and the cape collar end up partly covered
// by it; DrawItem handles the other items and leaves those two alone. Both passes take their
// colour from the look and set pen and brush through the Ink helpers, then draw at fixed
// coordinates in the head frame, where y grows downwards. Star is a plain shape helper that paints
// with whatever pen and brush are already set.
void Star(QPainter &g, QPointF c, double r)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart make the full turn. Starting at -90 puts the first one
        // straight up, because y grows downwards.
        const double a = qDegreesToRadians(-90.0 + 36.0 * i);
        // Even corners are tips and odd ones are notches: with r = 4.5 the tips lie 4.5 from the
        // centre and the notches 2.025.
        const double d = (i % 2) ? r * 0.45 : r;
        star << QPointF(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
    }
    g.drawPolygon(star);
}

} // namespace

void DrawItemBehind(QPainter &g, const Looks::TLook &look)
{
    // This return also guards the colour below: the table may leave it out when the item is none.
    if (look.item != Item::Sword && look.item != Item::Cape)
        return;
    // ParseRow refuses a row that has an item but no item colour, so the optional holds a value
    // here.
    const QColor c = *look.itemColour;
    if (look.item == Item::Sword) {
        // The hilt over the shoulder, the blade behind the back.
        g.save();
        // The origin moves to the shoulder and the axis tilts 35 degrees clockwise, so negative y
        // runs up along the grip. Its end at (0, -13) lands near (43.5, 19.4), while the blade's
        // end at (0, 10) lands near (30.3, 38.2), behind the back. The restore below keeps the
        // tilt out of the body that DrawBody paints next.
        g.translate(36, 30);
        g.rotate(35);
        Ink::Outlined(g, QColor(200, 205, 215));
        g.drawRect(QRectF(-1.2, -4, 2.4, 14));
        Ink::Outlined(g, c);
        g.drawRect(QRectF(-3.5, -5.5, 7, 1.8));
        g.drawRect(QRectF(-1.2, -13, 2.4, 7.5));
        g.restore();
    } else {
        // A high cape collar standing behind the neck.
        Ink::Outlined(g, c);
        g.drawPolygon(Ink::Poly({QPointF(4, 44), QPointF(7, 27), QPointF(15, 31), QPointF(31, 31),
                                 QPointF(39, 27), QPointF(42, 44)}));
    }
}

// Draws an item that lies in front. Each case starts with the dark outline and the item colour as
// fill; a case that changes pen or brush has to set them again before its next shape in the item
// colour.
void DrawItem(QPainter &g, const Looks::TLook &look)
{
    if (look.item == Item::None)
        return;
    const QColor c = *look.itemColour;
    // Things held between the lips are placed relative to the mouth line, so they move with it if
    // the head frame changes.
    const double mouth = Head::MouthY;
    Ink::Outlined(g, c);
    switch (look.item) {
    case Item::None:
    // The sword and the cape were painted by DrawItemBehind; drawing them here would put them over
    // the body.
    case Item::Sword:
    case Item::Cape:
        break;
    case Item::Scarf:
        g.drawRoundedRect(QRectF(14.5, 31.5, 17, 5), 2, 2);
        g.drawRect(QRectF(26, 34.5, 4, 8.5));
        break;
    case Item::Pacifier:
        // Worn on a cord at the chest.
        Ink::Stroke(g, Ink::Line, 0.8);
        g.drawLine(QPointF(19, 33), QPointF(23, 37));
        g.drawLine(QPointF(27, 33), QPointF(23, 37));
        // Stroke for the cord switched the fill off, so the outlined style is set again. The
        // shield drawn last hides the point where both cords meet.
        Ink::Outlined(g, c);
        g.drawEllipse(QPointF(23, 39.5), 2.6, 2.6);
        g.drawRect(QRectF(21.6, 36, 2.8, 2));
        break;
    case Item::Cigarette:
        Ink::Outlined(g, Qt::white);
        g.drawRect(QRectF(25.5, mouth - 0.6, 6, 1.6));
        // The item colour goes to the glowing tip alone; the paper is plain white.
        Ink::Filled(g, c);
        g.drawRect(QRectF(30.5, mouth - 0.4, 1.2, 1.2));
        Ink::Stroke(g, QColor(170, 170, 180), 0.8);
        g.drawLine(QPointF(32, mouth - 1.5), QPointF(34, mouth - 5));
        break;
    case Item::Pipe:
        g.drawRect(QRectF(25, mouth - 0.3, 5, 1.5));
        g.drawRoundedRect(QRectF(29, mouth - 3, 3.5, 4.5), 1, 1);
        break;
    case Item::Flower:
        for (QPointF p : {QPointF(36, 36), QPointF(39, 34.5), QPointF(40, 37.5),
                          QPointF(37.5, 39.5), QPointF(35, 38.5)})
            g.drawEllipse(p, 2.0, 2.0);
        // The centre comes after the five petals, as it covers the place where they overlap.
        Ink::Filled(g, QColor(250, 215, 60));
        g.drawEllipse(QPointF(37.5, 37), 1.4, 1.4);
        break;
    case Item::Necklace:
        for (int i = 0; i < 7; ++i) {
            const double a = qDegreesToRadians(200.0 - 20.0 * i);
            g.drawEllipse(QPointF(23 + 8 * std::cos(a), 33.5 - 4.5 * std::sin(a) + 4), 1.2, 1.2);
        }
        break;
    case Item::CollarBell:
        Ink::Outlined(g, QColor(200, 40, 40));
        g.drawRect(QRectF(16.5, 32.5, 13, 2.4));
        Ink::Outlined(g, c);
        g.drawEllipse(QPointF(23, 36.5), 2.4, 2.4);
        break;
    case Item::Tie:
        Ink::Outlined(g, Qt::white);
        g.drawPolygon(Ink::Poly({QPointF(18, 34), QPointF(28, 34), QPointF(23, 39)}));
        Ink::Outlined(g, c);
        g.drawPolygon(Ink::Poly({QPointF(22, 35.5), QPointF(24, 35.5), QPointF(25.2, 43),
                                 QPointF(23, 44.5), QPointF(20.8, 43)}));
        break;
    case Item::BowTie:
        g.drawPolygon(Ink::Poly({QPointF(23, 35), QPointF(18, 32.5), QPointF(18, 37.5)}));
        g.drawPolygon(Ink::Poly({QPointF(23, 35), QPointF(28, 32.5), QPointF(28, 37.5)}));
        g.drawEllipse(QPointF(23, 35), 1.2, 1.2);
        break;
    case Item::Headphones:
        // The same arc is drawn twice: the 1.6 wide coloured line over the 3.0 wide dark one
        // leaves a dark rim of 0.7 on either side. Qt counts arc angles in sixteenths of a degree,
        // hence the factor 16.
        Ink::Stroke(g, Ink::Line, 3.0);
        g.drawArc(QRectF(10.5, 6, 25, 30), 10 * 16, 160 * 16);
        Ink::Stroke(g, c, 1.6);
        g.drawArc(QRectF(10.5, 6, 25, 30), 10 * 16, 160 * 16);
        Ink::Outlined(g, c);
        g.drawRoundedRect(QRectF(8.5, 18, 5, 8), 2, 2);
        g.drawRoundedRect(QRectF(32.5, 18, 5, 8), 2, 2);
        break;
    case Item::Earrings:
        g.drawEllipse(QPointF(12.2, 27), 1.5, 1.5);
        g.drawEllipse(QPointF(33.8, 27), 1.5, 1.5);
        break;
    case Item::MouthMask: {
        // Over the nose and mouth, up to the ears.
        QPainterPath p;
        // The top edge ends beside the ears, which HumanEars centres at x 12.3 and 33.7. The
        // curve's control points lie at y 34, but the cloth itself reaches down to about 31.3.
        p.moveTo(12.4, 23);
        p.lineTo(33.6, 23);
        p.cubicTo(33, 34, 13, 34, 12.4, 23);
        p.closeSubpath();
        g.drawPath(p);
        Ink::Stroke(g, Ink::Shade(c), 1.0);
        g.drawLine(QPointF(23, 24), QPointF(23, 26.5));
        break;
    }
    case Item::Lollipop:
        Ink::Outlined(g, Qt::white);
        g.drawRect(QRectF(25, mouth - 0.5, 6, 1.2));
        Ink::Outlined(g, c);
        g.drawEllipse(QPointF(33, mouth - 1), 3.0, 3.0);
        Ink::Stroke(g, Qt::white, 0.8);
        // Three quarters of a circle about the sweet's own centre; the open quarter makes it read
        // as a swirl.
        g.drawArc(QRectF(31.3, mouth - 2.7, 3.4, 3.4), 0, 270 * 16);
        break;
    case Item::Leaf:
        g.drawEllipse(QPointF(23, 4.5), 2.6, 4.0);
        Ink::Stroke(g, Ink::Shade(c), 0.8);
        // The vein runs to y 9, half a unit past the leaf's lower end at 8.5, and so forms a short
        // stalk.
        g.drawLine(QPointF(23, 1), QPointF(23, 9));
        break;
    case Item::Feather:
        g.save();
        g.translate(33, 9);
        g.rotate(30);
        g.drawEllipse(QPointF(0, -3), 1.8, 5.5);
        g.restore();
        break;
    case Item::Scroll:
        g.drawRect(QRectF(33, 33, 4, 10));
        g.drawEllipse(QPointF(35, 33), 2.8, 1.3);
        g.drawEllipse(QPointF(35, 43), 2.8, 1.3);
        break;
    case Item::Ball:
        g.drawEllipse(QPointF(37.5, 37), 5.0, 5.0);
        Ink::Stroke(g, Ink::Shade(c), 0.9);
        g.drawLine(QPointF(32.5, 37), QPointF(42.5, 37));
        // Starting at the top and turning 180 degrees anticlockwise gives the left half of the
        // ellipse, a curved seam.
        g.drawArc(QRectF(34.5, 32, 6, 10), 90 * 16, 180 * 16);
        break;
    case Item::Gloves:
        // A raised fist at the lower left.
        g.drawRoundedRect(QRectF(4.5, 32, 8.5, 7.5), 2.5, 2.5);
        g.drawRect(QRectF(6, 39, 6, 5));
        Ink::Stroke(g, Ink::Shade(c), 0.8);
        g.drawLine(QPointF(7, 32.5), QPointF(7, 35));
        g.drawLine(QPointF(9.5, 32.5), QPointF(9.5, 35));
        break;
    case Item::Lightning:
        g.drawPolygon(
            Ink::Poly({QPointF(40, 2), QPointF(35, 10), QPointF(38.5, 10), QPointF(35.5, 17),
                       QPointF(42.5, 7.5), QPointF(39, 7.5), QPointF(42, 2)}));
        break;
    case Item::Star:
        Star(g, QPointF(38.5, 7), 4.5);
        break;
    case Item::Gi:
        // The top itself is worn in the item colour (the body takes it); here its crossed
        // lapels and the dark undershirt in the V between them.
        Ink::Filled(g, QColor(40, 60, 140));
        g.drawPolygon(Ink::Poly({QPointF(19.4, 34.6), QPointF(26.6, 34.6), QPointF(23, 40.5)}));
        Ink::Stroke(g, Ink::Shade(c), 1.0);
        // This lapel runs on to y 42.5, past the crossing near y 40.8, while the other stops at
        // 41, so one seems to lie over the other.
        g.drawLine(QPointF(17.8, 35.0), QPointF(24.2, 42.5));
        g.drawLine(QPointF(28.2, 35.0), QPointF(22.6, 41.0));
        break;
    }
}
