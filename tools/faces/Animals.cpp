// SPDX-License-Identifier: MIT
#include "Animals.h"

#include "Ink.h"
#include "Parts.h"

#include <cmath>

using namespace Looks;

namespace {

// Most animals are a round head with ears of one shape and a snout of one shape.
enum class Ears { None, Pointed, Round, Floppy, Long, Antlers, Big, Side, Bat, Upright };
enum class Snout { None, Muzzle, Small, Beak, Pig, Wide, Long };

struct TAnimal
{
    Ears ears;
    Snout snout;
    bool whiskers = false;
};

TAnimal Shape(Animal a)
{
    switch (a) {
    case Animal::Dog:
        return {Ears::Floppy, Snout::Muzzle};
    case Animal::Cat:
        return {Ears::Pointed, Snout::Small, true};
    case Animal::Reindeer:
        return {Ears::Antlers, Snout::Muzzle};
    case Animal::Bird:
        return {Ears::None, Snout::Beak};
    case Animal::Bear:
        return {Ears::Round, Snout::Muzzle};
    case Animal::Horse:
        return {Ears::Upright, Snout::Long};
    case Animal::Fish:
        return {Ears::None, Snout::None};
    case Animal::Frog:
        return {Ears::None, Snout::Wide};
    case Animal::Rabbit:
        return {Ears::Long, Snout::Small, true};
    case Animal::Penguin:
        return {Ears::None, Snout::Beak};
    case Animal::Pig:
        return {Ears::Pointed, Snout::Pig};
    case Animal::Lion:
        return {Ears::Round, Snout::Muzzle, true};
    case Animal::Mouse:
        return {Ears::Big, Snout::Small, true};
    case Animal::Monkey:
        return {Ears::Side, Snout::Muzzle};
    case Animal::Chameleon:
        return {Ears::None, Snout::Wide};
    case Animal::Hippo:
        return {Ears::Round, Snout::Wide};
    case Animal::Bat:
        return {Ears::Bat, Snout::Small};
    }
    return {Ears::None, Snout::None};
}

QColor Fur(const TLook &look)
{
    return *look.skin;
}

// A lighter tone for muzzles and bellies; white fur gets a cream one so the shape still shows.
QColor Pale(const QColor &c)
{
    return c.lightness() > 225
               ? QColor(240, 226, 205)
               : QColor::fromHslF(c.hslHueF() < 0 ? 0 : c.hslHueF(), c.hslSaturationF() * 0.6,
                                  qMin(0.92, c.lightnessF() + 0.3));
}

void DrawEars(QPainter &g, Ears ears, const QColor &fur)
{
    const QColor inner = Pale(fur);
    Ink::Outlined(g, fur);
    switch (ears) {
    case Ears::None:
        break;
    case Ears::Pointed:
        g.drawPolygon(Ink::Poly({QPointF(12, 15), QPointF(11, 3), QPointF(20, 10)}));
        g.drawPolygon(Ink::Poly({QPointF(34, 15), QPointF(35, 3), QPointF(26, 10)}));
        break;
    case Ears::Round:
        g.drawEllipse(QPointF(13.5, 11), 4, 4);
        g.drawEllipse(QPointF(32.5, 11), 4, 4);
        Ink::Filled(g, inner);
        g.drawEllipse(QPointF(13.5, 11), 2, 2);
        g.drawEllipse(QPointF(32.5, 11), 2, 2);
        break;
    case Ears::Floppy:
        // Hanging from the top of the head, a shade darker than the fur so they stand apart.
        Ink::Outlined(g, fur.lightness() > 200 ? fur.darker(115) : fur.darker(130));
        for (double s : {-1.0, 1.0}) {
            g.save();
            g.translate(23 + 10.5 * s, 16);
            g.rotate(-18 * s);
            g.drawEllipse(QPointF(0, 3), 3.4, 7.5);
            g.restore();
        }
        break;
    case Ears::Long:
        g.drawEllipse(QPointF(18, 3), 2.8, 8.5);
        g.drawEllipse(QPointF(28, 3), 2.8, 8.5);
        Ink::Filled(g, inner);
        g.drawEllipse(QPointF(18, 4), 1.2, 6);
        g.drawEllipse(QPointF(28, 4), 1.2, 6);
        break;
    case Ears::Antlers:
        Ink::Outlined(g, QColor(176, 120, 70));
        for (double s : {-1.0, 1.0}) {
            const double x = 23 + 7 * s;
            g.drawPolygon(Ink::Poly({QPointF(x, 11), QPointF(x + 6 * s, 2), QPointF(x + 7.5 * s, 3),
                                     QPointF(x + 4 * s, 7), QPointF(x + 9 * s, 6),
                                     QPointF(x + 9 * s, 8), QPointF(x + 2 * s, 12)}));
        }
        Ink::Outlined(g, fur);
        g.drawEllipse(QPointF(11, 16), 3, 1.8);
        g.drawEllipse(QPointF(35, 16), 3, 1.8);
        break;
    case Ears::Big:
        g.drawEllipse(QPointF(11.5, 10), 6, 6);
        g.drawEllipse(QPointF(34.5, 10), 6, 6);
        Ink::Filled(g, inner);
        g.drawEllipse(QPointF(11.5, 10), 3.5, 3.5);
        g.drawEllipse(QPointF(34.5, 10), 3.5, 3.5);
        break;
    case Ears::Side:
        g.drawEllipse(QPointF(10, 21), 3.5, 3.5);
        g.drawEllipse(QPointF(36, 21), 3.5, 3.5);
        break;
    case Ears::Upright:
        g.drawPolygon(Ink::Poly({QPointF(15.5, 10), QPointF(15, 0.5), QPointF(20.5, 7)}));
        g.drawPolygon(Ink::Poly({QPointF(30.5, 10), QPointF(31, 0.5), QPointF(25.5, 7)}));
        break;
    case Ears::Bat:
        g.drawPolygon(Ink::Poly({QPointF(13, 16), QPointF(7, 0.5), QPointF(21, 10)}));
        g.drawPolygon(Ink::Poly({QPointF(33, 16), QPointF(39, 0.5), QPointF(25, 10)}));
        break;
    }
}

void DrawSnout(QPainter &g, Animal a, Snout snout, const QColor &fur, bool bigNose)
{
    const double k = bigNose ? 1.5 : 1.0;
    const QColor pale = Pale(fur);
    const QColor nose = a == Animal::Reindeer ? QColor(60, 100, 210) : Ink::Line;
    switch (snout) {
    case Snout::None:
        break;
    case Snout::Muzzle:
        Ink::Outlined(g, pale);
        g.drawEllipse(QPointF(23, 27.5), 5.5, 4.2);
        Ink::Filled(g, nose);
        g.drawEllipse(QPointF(23, 25.6), 2.0 * k, 1.4 * k);
        Ink::Stroke(g, Ink::Line, 0.9);
        g.drawLine(QPointF(23, 26.5), QPointF(23, 28.5));
        g.drawArc(QRectF(20, 27, 3, 2.6), 180 * 16, 180 * 16);
        g.drawArc(QRectF(23, 27, 3, 2.6), 180 * 16, 180 * 16);
        break;
    case Snout::Small:
        Ink::Filled(g, QColor(220, 110, 130));
        g.drawPolygon(Ink::Poly(
            {QPointF(23 - 1.2 * k, 25), QPointF(23 + 1.2 * k, 25), QPointF(23, 25 + 1.5 * k)}));
        Ink::Stroke(g, Ink::Line, 0.9);
        g.drawArc(QRectF(20, 25.8, 3, 2.6), 180 * 16, 180 * 16);
        g.drawArc(QRectF(23, 25.8, 3, 2.6), 180 * 16, 180 * 16);
        break;
    case Snout::Beak:
        Ink::Outlined(g, QColor(240, 170, 40));
        g.drawPolygon(Ink::Poly({QPointF(19.5, 25), QPointF(26.5, 25), QPointF(23, 30.5)}));
        break;
    case Snout::Pig:
        Ink::Outlined(g, pale);
        g.drawEllipse(QPointF(23, 26.5), 3.8 * k, 2.8 * k);
        Ink::Filled(g, Ink::Line);
        g.drawEllipse(QPointF(21.8, 26.5), 0.7 * k, 1.0 * k);
        g.drawEllipse(QPointF(24.2, 26.5), 0.7 * k, 1.0 * k);
        break;
    case Snout::Long:
        // The broad end of a long face, with its nostrils.
        Ink::Outlined(g, pale);
        g.drawEllipse(QPointF(23, 29.5), 8, 5.5);
        Ink::Filled(g, Ink::Line);
        g.drawEllipse(QPointF(20, 29), 0.9 * k, 1.3 * k);
        g.drawEllipse(QPointF(26, 29), 0.9 * k, 1.3 * k);
        Ink::Stroke(g, Ink::Line, 0.9);
        g.drawLine(QPointF(20.5, 32.5), QPointF(25.5, 32.5));
        break;
    case Snout::Wide:
        Ink::Outlined(g, pale);
        g.drawEllipse(QPointF(23, 28), 8.5, 4.2);
        Ink::Filled(g, Ink::Line);
        g.drawEllipse(QPointF(20, 26.5), 0.8 * k, 0.8 * k);
        g.drawEllipse(QPointF(26, 26.5), 0.8 * k, 0.8 * k);
        Ink::Stroke(g, Ink::Line, 0.9);
        g.drawLine(QPointF(17, 29.5), QPointF(29, 29.5));
        break;
    }
}

void DrawWhiskers(QPainter &g)
{
    Ink::Stroke(g, Ink::Line, 0.7);
    for (double dy : {-1.0, 1.0}) {
        g.drawLine(QPointF(18, 27 + dy * 0.3), QPointF(12, 26 + dy * 1.6));
        g.drawLine(QPointF(28, 27 + dy * 0.3), QPointF(34, 26 + dy * 1.6));
    }
}

void FishHead(QPainter &g, const TLook &look)
{
    const QColor c = Fur(look);
    Ink::Outlined(g, c);
    g.drawPolygon(Ink::Poly({QPointF(36, 22), QPointF(43, 14), QPointF(43, 30)}));
    g.drawEllipse(QPointF(22, 22), 15, 10.5);
    g.drawPolygon(Ink::Poly({QPointF(18, 12.5), QPointF(25, 7), QPointF(28, 13)}));
    Ink::Stroke(g, Ink::Shade(c), 1.0);
    g.drawArc(QRectF(26, 15, 6, 14), 100 * 16, 160 * 16);
}

} // namespace

void DrawAnimalBody(QPainter &g, const TLook &look)
{
    const QColor fur = Fur(look);
    switch (look.animal) {
    case Animal::Fish:
        return;
    case Animal::Bat:
        // Wings spread behind the body.
        Ink::Outlined(g, fur);
        for (double s : {-1.0, 1.0})
            g.drawPolygon(Ink::Poly({QPointF(23 + 6 * s, 32), QPointF(23 + 22 * s, 24),
                                     QPointF(23 + 19 * s, 33), QPointF(23 + 21 * s, 40),
                                     QPointF(23 + 13 * s, 37), QPointF(23 + 9 * s, 42)}));
        break;
    case Animal::Chameleon: {
        // The curled tail.
        Ink::Stroke(g, Ink::Line, 4.2);
        g.drawArc(QRectF(31, 31, 10, 10), 90 * 16, 300 * 16);
        Ink::Stroke(g, fur, 2.6);
        g.drawArc(QRectF(31, 31, 10, 10), 90 * 16, 300 * 16);
        break;
    }
    default:
        break;
    }
    Ink::Outlined(g, fur);
    g.drawEllipse(QPointF(23, 45), 14, 12);
    if (look.animal == Animal::Penguin) {
        Ink::Filled(g, Qt::white);
        g.drawEllipse(QPointF(23, 46), 8, 10);
    }
}

void DrawAnimalHead(QPainter &g, const TLook &look)
{
    const QColor fur = Fur(look);
    if (look.animal == Animal::Fish) {
        FishHead(g, look);
        DrawFaceFeatures(g, look, false);
        DrawDressing(g, look);
        return;
    }
    const TAnimal shape = Shape(look.animal);
    DrawHeadwearBehind(g, look);
    if (look.animal == Animal::Lion) {
        // The mane, in the hair colour when the table gives one.
        Ink::Outlined(g, look.hair.value_or(fur.darker(130)));
        QPolygonF mane;
        for (int i = 0; i < 16; ++i) {
            const double a = 3.14159265 * 2 * i / 16;
            const double r = (i % 2) ? 13.5 : 17.0;
            mane << QPointF(23 + r * std::cos(a), 21 + r * std::sin(a));
        }
        g.drawPolygon(mane);
    } else {
        DrawBackHair(g, look.hairStyle, look.hair.value_or(fur));
    }
    DrawEars(g, shape.ears, fur);
    Ink::Outlined(g, fur);
    switch (look.animal) {
    case Animal::Horse:
        g.drawRoundedRect(QRectF(14.5, 6, 17, 29), 8, 8);
        // The forelock, in the mane's colour.
        Ink::Outlined(g, look.hair.value_or(Ink::Shade(fur)));
        g.drawPolygon(Ink::Poly({QPointF(18.5, 8), QPointF(23, 3.5), QPointF(27.5, 8),
                                 QPointF(25.5, 14), QPointF(23, 11), QPointF(20.5, 14)}));
        break;
    case Animal::Frog:
    case Animal::Chameleon:
        g.drawEllipse(QPointF(23, 23), 13.5, 10);
        break;
    case Animal::Hippo:
        g.drawEllipse(QPointF(23, 22), 12.5, 11.5);
        break;
    default:
        g.drawEllipse(QPointF(23, 21), 12, 11.5);
        break;
    }
    if (look.animal == Animal::Frog || look.animal == Animal::Chameleon) {
        // Eyes that bulge out of the head.
        g.drawEllipse(QPointF(Head::EyeL - 1, Head::EyeY - 1), 4.2, 4.2);
        g.drawEllipse(QPointF(Head::EyeR + 1, Head::EyeY - 1), 4.2, 4.2);
    }
    if (look.animal == Animal::Chameleon) {
        // The casque on top of the head.
        g.drawPolygon(Ink::Poly({QPointF(17, 14), QPointF(23, 6), QPointF(29, 14)}));
    }
    if (look.animal == Animal::Penguin || look.animal == Animal::Monkey) {
        // The pale face patch.
        Ink::Filled(g, look.animal == Animal::Penguin ? QColor(Qt::white) : Pale(fur));
        g.drawEllipse(QPointF(19.5, 22), 4.5, 5.5);
        g.drawEllipse(QPointF(26.5, 22), 4.5, 5.5);
        g.drawEllipse(QPointF(23, 27), 6.5, 4.5);
    }
    // A big nose (a mark of the table) makes the snout's nose bigger.
    DrawSnout(g, look.animal, shape.snout, fur, look.has(NoseBig));
    if (shape.whiskers)
        DrawWhiskers(g);
    DrawFaceFeatures(g, look, false);
    DrawDressing(g, look);
}

void DrawThing(QPainter &g, const TLook &look)
{
    const QColor c = *look.skin;
    DrawHeadwearBehind(g, look);
    Ink::Outlined(g, c);
    bool ownMouth = false;
    switch (look.thing) {
    case Thing::Sun: {
        // A ball ringed with spikes.
        QPolygonF sun;
        for (int i = 0; i < 20; ++i) {
            const double a = 3.14159265 * 2 * i / 20 - 3.14159265 / 2;
            const double r = (i % 2) ? 14.0 : 20.5;
            sun << QPointF(23 + r * std::cos(a), 23.5 + r * 0.95 * std::sin(a));
        }
        g.drawPolygon(sun);
        Ink::Filled(g, c.lighter(112));
        g.drawEllipse(QPointF(23, 23.5), 12, 11.5);
        break;
    }
    case Thing::Sunflower:
        Ink::Outlined(g, QColor(250, 205, 40));
        for (int i = 0; i < 12; ++i) {
            const double a = 3.14159265 * 2 * i / 12;
            g.drawEllipse(QPointF(23 + 14 * std::cos(a), 23 + 14 * std::sin(a)), 4.5, 4.5);
        }
        Ink::Outlined(g, c);
        g.drawEllipse(QPointF(23, 23), 12, 12);
        break;
    case Thing::Poop:
        // Three coils and a tip; the face sits on the middle one.
        g.drawEllipse(QPointF(23, 39), 17, 6.5);
        g.drawEllipse(QPointF(23, 30), 13.5, 6.5);
        g.drawEllipse(QPointF(23, 21.5), 9.5, 5.5);
        g.drawPolygon(Ink::Poly({QPointF(17, 18), QPointF(26, 8), QPointF(29, 18)}));
        g.save();
        g.translate(0, 7);
        DrawFaceFeatures(g, look);
        g.restore();
        ownMouth = true;
        break;
    case Thing::Torpedo:
        // Nose up, the fins and the screw at the bottom.
        g.drawPolygon(Ink::Poly({QPointF(13, 44), QPointF(6, 46), QPointF(13, 36)}));
        g.drawPolygon(Ink::Poly({QPointF(33, 44), QPointF(40, 46), QPointF(33, 36)}));
        g.drawRoundedRect(QRectF(12, 3, 22, 44), 11, 11);
        Ink::Stroke(g, Ink::Shade(c), 1.0);
        g.drawLine(QPointF(12.5, 36), QPointF(33.5, 36));
        break;
    case Thing::Tofu:
        // A block of tofu on its skewer, with a band of miso on top.
        Ink::Outlined(g, QColor(200, 160, 100));
        g.drawRect(QRectF(21.8, 0, 2.4, 46));
        Ink::Outlined(g, c);
        g.drawRoundedRect(QRectF(11, 8, 24, 30), 3, 3);
        Ink::Outlined(g, QColor(150, 90, 40));
        g.drawRoundedRect(QRectF(11, 8, 24, 6), 3, 3);
        break;
    case Thing::Star: {
        // A five-pointed star for a head, the face in its middle.
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = 3.14159265 * (i / 5.0 - 0.5);
            const double r = (i % 2) ? 10.5 : 21.5;
            star << QPointF(23 + r * std::cos(a), 24 + r * std::sin(a));
        }
        g.drawPolygon(star);
        break;
    }
    case Thing::Braid: {
        // A living braid: a plait of crossing strands, each with a sheen.
        for (int i = 0; i < 7; ++i) {
            g.save();
            g.translate(23 + (i % 2 ? 1.5 : -1.5), 8 + i * 5.6);
            g.rotate(i % 2 ? 28 : -28);
            Ink::Outlined(g, c);
            g.drawEllipse(QPointF(0, 0), 6.5 - i * 0.4, 3.6);
            Ink::Stroke(g, Ink::Shade(c), 1.0);
            g.drawLine(QPointF(-3, -0.8), QPointF(2, -1.6));
            g.restore();
        }
        break;
    }
    }
    if (!ownMouth)
        DrawFaceFeatures(g, look);
    DrawDressing(g, look);
}
