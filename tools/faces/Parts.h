// SPDX-License-Identifier: MIT
#pragma once

// The parts a head is drawn from, each in the head's own frame: the 46 x 44 face with the head
// an ellipse around (23, 20.5), 21.6 wide and 24 high, eyes at (18, 22) and (28, 22), mouth at
// y 28.5, shoulders below y 34. A pair koma draws its two heads in this frame, scaled down.
//
// "Left" and "right" of a mark, a scar or an eyepatch are the character's own, as a reader of the
// table would say them; the character's left is on the viewer's right.

#include "LooksTable.h"

#include <QPainter>

namespace Head {

inline constexpr double CX = 23.0, CY = 20.5, RX = 10.8, RY = 12.0;
inline constexpr double EyeY = 22.0, EyeL = 18.0, EyeR = 28.0, MouthY = 28.5;

} // namespace Head

// Hair.cpp
void DrawBackHair(QPainter &g, Looks::HairStyle style, const QColor &hair);
void DrawFrontHair(QPainter &g, Looks::HairStyle style, const QColor &hair);
// The fringe of the table over the front hair, when it is not the style's own.
void DrawFringe(QPainter &g, const Looks::TLook &look);
// Marks of the hair, over the front hair: a white streak, a fringe of another colour.
void DrawHairMarks(QPainter &g, const Looks::TLook &look);

// Headwear.cpp: the part behind the head (the back of a hood), then the part over the hair.
void DrawHeadwearBehind(QPainter &g, const Looks::TLook &look);
void DrawHeadwear(QPainter &g, const Looks::TLook &look);

// Features.cpp: what lies on the face.
void DrawMarks(QPainter &g, const Looks::TLook &look, const QColor &skin);
void DrawEyes(QPainter &g, const Looks::TLook &look);
void DrawBrows(QPainter &g, const Looks::TLook &look);
void DrawNoseAndMouth(QPainter &g, const Looks::TLook &look, const QColor &skin);
// Fangs and tears, which sit at the mouth and under the eyes of any kind of face.
void DrawMouthMarks(QPainter &g, const Looks::TLook &look);
void DrawFacialHair(QPainter &g, const Looks::TLook &look);
void DrawEyewear(QPainter &g, const Looks::TLook &look);
// A long nose stands out in front of eyewear.
void DrawLongNose(QPainter &g, const Looks::TLook &look);
// Hair: a fringe that hides the eyes (drawn when the table says the eyes are hidden and nothing
// else hides them).
void DrawFringeOverEyes(QPainter &g, const QColor &hair);

// A robot with hair is an android: drawn as the person it passes for.
inline bool Android(const Looks::TLook &look)
{
    return look.hairStyle != Looks::HairStyle::None && look.hairStyle != Looks::HairStyle::Bald;
}

// Dressing.cpp: all of the above that lies on a face (marks, eyes, brows, nose and mouth unless the
// kind draws its own, facial hair), then what is worn over it (front hair, eyewear, headwear,
// the item).
void DrawFaceFeatures(QPainter &g, const Looks::TLook &look, bool humanNose = true);
void DrawDressing(QPainter &g, const Looks::TLook &look);

// Items.cpp: the signature item, behind the head (a sword on the back, a cape) or in front.
void DrawItemBehind(QPainter &g, const Looks::TLook &look);
void DrawItem(QPainter &g, const Looks::TLook &look);
