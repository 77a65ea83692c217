// SPDX-License-Identifier: MIT
#include "Kinds.h"

#include "Animals.h"
#include "Ink.h"
#include "Parts.h"

using namespace Looks;

namespace {

QColor Skin(const TLook &look)
{
    return *look.skin;
}

void Shoulders(QPainter &g, const QColor &cloth, const QColor &neck, Build build)
{
    // Broad for the big and bulky, narrow for a child; a bulky neck is as wide as the jaw.
    const double half = build == Build::Bulky   ? 23
                        : build == Build::Big   ? 21
                        : build == Build::Child ? 14
                                                : 18;
    const double neckHalf = build == Build::Bulky ? 5.5 : 3;
    Ink::Outlined(g, cloth);
    g.drawEllipse(QPointF(23, 47), half, 12.5);
    Ink::Outlined(g, neck);
    g.drawRect(QRectF(23 - neckHalf, 29, 2 * neckHalf, 6));
    Ink::Filled(g, neck);
    g.drawPolygon(Ink::Poly({QPointF(19.5, 34.5), QPointF(26.5, 34.5), QPointF(23, 39)}));
}

void HumanEars(QPainter &g, const QColor &skin)
{
    Ink::Outlined(g, skin);
    g.drawEllipse(QPointF(12.3, 22.5), 2.0, 2.9);
    g.drawEllipse(QPointF(33.7, 22.5), 2.0, 2.9);
}

void PointedEars(QPainter &g, const QColor &skin)
{
    Ink::Outlined(g, skin);
    g.drawPolygon(Ink::Poly({QPointF(13, 19), QPointF(6, 15), QPointF(12.5, 26)}));
    g.drawPolygon(Ink::Poly({QPointF(33, 19), QPointF(40, 15), QPointF(33.5, 26)}));
}

void HeadShape(QPainter &g, const QColor &skin, Build build)
{
    Ink::Outlined(g, skin);
    switch (build) {
    case Build::Square: {
        // A broad square jaw under the round skull.
        QPainterPath p;
        p.setFillRule(Qt::WindingFill);
        p.addEllipse(QPointF(Head::CX, Head::CY - 1), Head::RX, Head::RY - 1);
        p.addRoundedRect(QRectF(12.6, 19, 20.8, 14.2), 4, 4);
        g.drawPath(p.simplified());
        break;
    }
    case Build::Slim: {
        // A long face narrowing to a pointed chin.
        QPainterPath p;
        p.moveTo(12.2, 20);
        p.cubicTo(12.2, 5, 33.8, 5, 33.8, 20);
        p.cubicTo(33.8, 27, 27, 33.6, 23, 34);
        p.cubicTo(19, 33.6, 12.2, 27, 12.2, 20);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case Build::Normal:
    case Build::Child:
    case Build::Old:
    case Build::Big:
    case Build::Bulky:
        g.drawEllipse(QPointF(Head::CX, Head::CY), Head::RX, Head::RY);
        break;
    }
}

// How the build sizes the whole head, hair and headwear with it, about the chin: a big man's
// head is larger, a bulky one's wider, a child's smaller and rounder on narrow shoulders.
QTransform BuildPlace(Build build)
{
    double sx = 1, sy = 1;
    switch (build) {
    case Build::Big:
        sx = sy = 1.16;
        break;
    case Build::Bulky:
        sx = 1.34, sy = 1.06;
        break;
    case Build::Child:
        sx = 0.92, sy = 0.86;
        break;
    case Build::Normal:
    case Build::Old:
    case Build::Square:
    case Build::Slim:
        break;
    }
    QTransform t;
    t.translate(23, 33);
    t.scale(sx, sy);
    t.translate(-23, -33);
    return t;
}

// People and the kinds drawn like them: a bust, ears, a round head.
void HumanHead(QPainter &g, const TLook &look)
{
    const QColor skin = Skin(look);
    DrawHeadwearBehind(g, look);
    DrawBackHair(g, look.hairStyle, look.hair.value_or(Ink::Line));
    switch (look.kind) {
    case Kind::Alien:
    case Kind::Monster:
        PointedEars(g, skin);
        break;
    default:
        HumanEars(g, skin);
        break;
    }
    if (look.kind == Kind::Monster) {
        // A broader jaw.
        Ink::Outlined(g, skin);
        g.drawRoundedRect(QRectF(11.5, 12, 23, 21.5), 8, 8);
    } else {
        HeadShape(g, skin, look.build);
    }
    if (look.kind == Kind::Cyborg) {
        // A metal plate over one side of the face, with its rivets.
        Ink::Outlined(g, QColor(176, 184, 196));
        g.drawChord(QRectF(12.2, 8.5, 21.6, 24), 250 * 16, 100 * 16);
        Ink::Filled(g, QColor(90, 96, 110));
        for (QPointF p : {QPointF(14, 27), QPointF(16.5, 30), QPointF(13.5, 23.5)})
            g.drawEllipse(p, 0.6, 0.6);
    }
    DrawFaceFeatures(g, look);
    DrawDressing(g, look);
}

// A mask covers the head: its eye holes show the eyes, a seam runs down its middle, and its
// hem is tucked in round the neck.
void MaskHead(QPainter &g, const TLook &look)
{
    const QColor mask = Skin(look);
    DrawHeadwearBehind(g, look);
    DrawBackHair(g, look.hairStyle, look.hair.value_or(Ink::Line));
    HumanEars(g, mask);
    Ink::Outlined(g, mask.darker(112));
    g.drawRoundedRect(QRectF(17.5, 30.5, 11, 4.2), 1.5, 1.5);
    Ink::Outlined(g, mask);
    g.drawRoundedRect(QRectF(12, 8.5, 22, 24.5), 9, 10);
    Ink::Stroke(g, Ink::Shade(mask), 1.0);
    g.drawLine(QPointF(23, 9.5), QPointF(23, 16));
    Ink::Filled(g, Ink::Line);
    g.drawEllipse(QPointF(Head::EyeL, Head::EyeY), 3.2, 2.8);
    g.drawEllipse(QPointF(Head::EyeR, Head::EyeY), 3.2, 2.8);
    DrawFaceFeatures(g, look);
    DrawDressing(g, look);
}

void RobotHead(QPainter &g, const TLook &look)
{
    const QColor metal = Skin(look);
    DrawHeadwearBehind(g, look);
    DrawBackHair(g, look.hairStyle, look.hair.value_or(Ink::Line));
    Ink::Outlined(g, Ink::Shade(metal));
    g.drawRect(QRectF(9.5, 18, 3.5, 8));
    g.drawRect(QRectF(33, 18, 3.5, 8));
    Ink::Outlined(g, metal);
    g.drawRoundedRect(QRectF(12, 8.5, 22, 24), 4, 4);
    DrawMarks(g, look, metal);
    DrawEyes(g, look);
    DrawBrows(g, look);
    // A grille for a mouth.
    Ink::Outlined(g, Ink::Shade(metal));
    g.drawRect(QRectF(18, 27, 10, 3.5));
    Ink::Stroke(g, Ink::Line, 0.8);
    for (double x : {20.5, 23.0, 25.5})
        g.drawLine(QPointF(x, 27), QPointF(x, 30.5));
    DrawMouthMarks(g, look);
    DrawFacialHair(g, look);
    DrawDressing(g, look);
}

// A sheet with a rounded top and a wavy hem; it has no body apart from itself.
void GhostHead(QPainter &g, const TLook &look)
{
    DrawHeadwearBehind(g, look);
    Ink::Outlined(g, Skin(look));
    QPainterPath p;
    p.moveTo(10, 40);
    p.cubicTo(8, 2, 38, 2, 36, 40);
    for (int i = 0; i < 4; ++i) {
        const double x = 36 - i * 6.5;
        p.quadTo(x - 1.6, 36, x - 3.25, 39);
        p.quadTo(x - 4.9, 42, x - 6.5, 40);
    }
    p.closeSubpath();
    g.drawPath(p);
    DrawFaceFeatures(g, look);
    DrawDressing(g, look);
}

// A cube of jelly seen from a little above, with a shine on its top.
void JellyHead(QPainter &g, const TLook &look)
{
    const QColor jelly = Skin(look);
    Ink::Outlined(g, jelly.lighter(115));
    g.drawPolygon(Ink::Poly({QPointF(11, 12), QPointF(17, 6), QPointF(40, 6), QPointF(35, 12)}));
    Ink::Outlined(g, jelly.darker(115));
    g.drawPolygon(Ink::Poly({QPointF(35, 12), QPointF(40, 6), QPointF(40, 36), QPointF(35, 42)}));
    Ink::Outlined(g, jelly);
    g.drawRect(QRectF(11, 12, 24, 30));
    Ink::Filled(g, QColor(255, 255, 255, 170));
    g.drawRect(QRectF(13, 14, 2, 9));
    DrawFaceFeatures(g, look);
    DrawDressing(g, look);
}

// Glass lets the backdrop through, so a crystal body is drawn in its colour at part opacity.
QColor Glass(const TLook &look)
{
    QColor c = Skin(look);
    c.setAlpha(175);
    return c;
}

// A faceted glass head with a skull inside it; the eyes burn in the skull's sockets.
void CrystalHead(QPainter &g, const TLook &look)
{
    DrawHeadwearBehind(g, look);
    Ink::Outlined(g, Glass(look));
    const QPolygonF facets =
        Ink::Poly({QPointF(23, 6.5), QPointF(32.5, 10), QPointF(35, 20), QPointF(32, 31),
                   QPointF(23, 35), QPointF(14, 31), QPointF(11, 20), QPointF(13.5, 10)});
    g.drawPolygon(facets);
    const QColor bone(238, 234, 220);
    Ink::Stroke(g, Ink::Shade(Skin(look)), 1.0);
    g.drawLine(QPointF(13.5, 10), QPointF(32.5, 10));
    g.setPen(Ink::Pen(QColor(120, 110, 100)));
    g.setBrush(bone);
    g.drawEllipse(QPointF(23, 19.8), 6.8, 7.2);
    g.drawRoundedRect(QRectF(19.0, 24.5, 8.0, 5.8), 2, 2);
    Ink::Filled(g, QColor(40, 30, 40));
    for (double x : {Head::EyeL + 0.6, Head::EyeR - 0.6})
        g.drawEllipse(QPointF(x, Head::EyeY - 0.6), 2.3, 2.2);
    g.drawPolygon(Ink::Poly({QPointF(23, 24.2), QPointF(21.8, 26.4), QPointF(24.2, 26.4)}));
    Ink::Stroke(g, QColor(120, 110, 100), 0.8);
    g.drawLine(QPointF(19.4, 28.6), QPointF(26.6, 28.6));
    for (double x : {21.2, 23.0, 24.8})
        g.drawLine(QPointF(x, 27.4), QPointF(x, 29.8));
    DrawMarks(g, look, Skin(look));
    DrawEyes(g, look);
    DrawMouthMarks(g, look);
    DrawFacialHair(g, look);
    // The shine of the glass, over everything inside it.
    Ink::Stroke(g, QColor(255, 255, 255, 210), 1.0);
    g.drawLine(QPointF(14.2, 12), QPointF(12.6, 20));
    g.drawLine(QPointF(15.8, 9.6), QPointF(19.5, 8.2));
    g.drawLine(QPointF(31.5, 12.5), QPointF(33.2, 18));
    g.drawLine(QPointF(30.0, 29.5), QPointF(26.5, 32.5));
    DrawDressing(g, look);
}

// A glass chest with the collarbones, spine and ribs showing through.
void CrystalBody(QPainter &g, const TLook &look)
{
    Ink::Outlined(g, Glass(look));
    g.drawEllipse(QPointF(23, 47), 18, 12.5);
    Ink::Stroke(g, QColor(238, 234, 220), 1.2);
    g.drawLine(QPointF(23, 35), QPointF(23, 46));
    g.drawLine(QPointF(22, 36.5), QPointF(12, 38.5));
    g.drawLine(QPointF(24, 36.5), QPointF(34, 38.5));
    for (double y : {40.0, 43.0}) {
        g.drawArc(QRectF(15, y, 8, 6), 90 * 16, 90 * 16);
        g.drawArc(QRectF(23, y, 8, 6), 0, 90 * 16);
    }
}

} // namespace

void DrawBody(QPainter &g, const TLook &look, const QColor &seriesCloth)
{
    DrawItemBehind(g, look);
    // A gi is the clothing itself, so it replaces the series' colour.
    const QColor cloth = look.item == Item::Gi ? *look.itemColour : seriesCloth;
    switch (look.kind) {
    case Kind::Human:
    case Kind::Alien:
    case Kind::Monster:
    case Kind::Cyborg:
    case Kind::Mask:
        Shoulders(g, cloth, Skin(look).darker(112), look.build);
        break;
    case Kind::Robot:
        if (Android(look)) {
            Shoulders(g, cloth, Skin(look).darker(112), look.build);
            break;
        }
        Ink::Outlined(g, Ink::Shade(Skin(look)));
        g.drawRoundedRect(QRectF(6, 34, 34, 16), 4, 4);
        Ink::Outlined(g, Skin(look));
        g.drawRect(QRectF(19.5, 30, 7, 5));
        break;
    case Kind::Spirit: {
        // No legs, no shoulders: the body trails off in a wisp.
        Ink::Outlined(g, cloth.lighter(130));
        QPainterPath wisp;
        wisp.moveTo(12, 34);
        wisp.cubicTo(14, 31, 32, 31, 34, 34);
        wisp.cubicTo(36, 40, 30, 43, 38, 46);
        wisp.cubicTo(24, 47, 14, 42, 12, 34);
        wisp.closeSubpath();
        g.drawPath(wisp);
        break;
    }
    case Kind::Animal:
        DrawAnimalBody(g, look);
        break;
    case Kind::Crystal:
        CrystalBody(g, look);
        break;
    case Kind::Object:
    case Kind::Jelly:
    case Kind::Ghost:
        break;
    }
}

void DrawHead(QPainter &g, const TLook &look)
{
    g.save();
    g.setTransform(BuildPlace(look.build), true);
    switch (look.kind) {
    case Kind::Human:
    case Kind::Alien:
    case Kind::Monster:
    case Kind::Cyborg:
    case Kind::Spirit:
        HumanHead(g, look);
        break;
    case Kind::Mask:
        MaskHead(g, look);
        break;
    case Kind::Robot:
        // A robot with hair is one built to pass for a person.
        if (Android(look))
            HumanHead(g, look);
        else
            RobotHead(g, look);
        break;
    case Kind::Ghost:
        GhostHead(g, look);
        break;
    case Kind::Jelly:
        JellyHead(g, look);
        break;
    case Kind::Crystal:
        CrystalHead(g, look);
        break;
    case Kind::Animal:
        DrawAnimalHead(g, look);
        break;
    case Kind::Object:
        DrawThing(g, look);
        break;
    }
    g.restore();
}
