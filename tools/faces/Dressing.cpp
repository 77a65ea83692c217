// SPDX-License-Identifier: MIT
// What every kind of face has on it and over it, whichever file draws the head itself: the
// people and creatures of Kinds.cpp and the animals of Animals.cpp both end with these two, so
// they live apart from both and the kinds can hand animals over without a way back.
#include "Ink.h"
#include "Parts.h"

using namespace Looks;

void DrawFaceFeatures(QPainter &g, const TLook &look, bool humanNose)
{
    DrawMarks(g, look, *look.skin);
    DrawEyes(g, look);
    DrawBrows(g, look);
    if (humanNose)
        DrawNoseAndMouth(g, look, *look.skin);
    else
        DrawMouthMarks(g, look);
    DrawFacialHair(g, look);
}

namespace {

// Headwear that covers the whole top of the head: only a fringe of the hair shows under it
// (what falls behind, a ponytail or long locks, is drawn before the head).
bool CoversHair(Headwear h)
{
    return h == Headwear::Helmet || h == Headwear::FootballHelmet || h == Headwear::Turban ||
           h == Headwear::Hood;
}

} // namespace

void DrawDressing(QPainter &g, const TLook &look)
{
    const bool covered = CoversHair(look.headwear) && look.hairStyle != HairStyle::None &&
                         look.hairStyle != HairStyle::Bald;
    DrawFrontHair(g, covered ? HairStyle::Short : look.hairStyle, look.hair.value_or(Ink::Line));
    DrawFringe(g, look);
    DrawHairMarks(g, look);
    const bool hasHair = look.hairStyle != HairStyle::None && look.hairStyle != HairStyle::Bald &&
                         look.hairStyle != HairStyle::Buzz;
    const bool person = look.kind == Kind::Human || look.kind == Kind::Alien ||
                        look.kind == Kind::Monster || look.kind == Kind::Cyborg ||
                        look.kind == Kind::Spirit || (look.kind == Kind::Robot && Android(look));
    if (person && look.eyes == Eyes::Hidden && look.eyewear == Eyewear::None &&
        look.headwear != Headwear::Visor) {
        if (hasHair) {
            DrawFringeOverEyes(g, *look.hair);
        } else {
            // The shadow of a hat brim, or of a brow, over the eyes.
            Ink::Filled(g, QColor(30, 20, 30, 190));
            g.drawRoundedRect(QRectF(13, 18.5, 20, 6), 3, 3);
        }
    }
    DrawEyewear(g, look);
    DrawLongNose(g, look);
    DrawHeadwear(g, look);
    DrawItem(g, look);
}
