// SPDX-License-Identifier: MIT
// What lies on the face: marks and scars, eyes, brows, nose and mouth, facial hair, eyewear.
#include "Ink.h"
#include "Parts.h"

using namespace Looks;

namespace {

// Eye and brow shapes are offset from this height, so changing it moves them together. The eyewear
// further down uses plain numbers around 22 instead and has to be moved by hand to stay over the
// eyes.
constexpr double Y = Head::EyeY;

// The character's right eye is on the viewer's left.
constexpr double RightEye = Head::EyeL, LeftEye = Head::EyeR;

// The hair colour is optional in a look, so the caller names what to use when there is none.
QColor HairOr(const TLook &look, const QColor &otherwise)
{
    return look.hair ? *look.hair : otherwise;
}

// Brows and facial hair in the hair colour, kept dark enough to read on the skin.
QColor HairInk(const TLook &look)
{
    // A look without a hair colour can still have brows or a beard; they then take the ink of the
    // facial features.
    QColor c = HairOr(look, Ink::Face);
    // Lightness runs from 0 to 255. Grey hair of 170 on skin of 200 is only 30 apart, so it is
    // darkened by a factor of 1.7 to 100, which leaves a gap of 100. The test is skipped when no
    // skin colour is set.
    if (look.skin && qAbs(c.lightness() - look.skin->lightness()) < 50)
        c = c.darker(170);
    return c;
}

// The dark brown default serves the ordinary eyes. Glowing eyes and the third eye choose their own
// default, so a change here does not reach them.
QColor Iris(const TLook &look)
{
    return look.eyeColour ? *look.eyeColour : QColor(45, 35, 35);
}

// Clear lenses, or, over hidden eyes, lenses that catch the light.
QColor Lens(const TLook &look)
{
    // An alpha of 60 out of 255 lets about three quarters of the eye beneath show. Hidden eyes are
    // not drawn at all, so their lenses are opaque and leave no empty skin behind the glass.
    return look.eyes == Eyes::Hidden ? QColor(225, 238, 250) : QColor(255, 255, 255, 60);
}

void Scar(QPainter &g, QPointF a, QPointF b)
{
    Ink::Stroke(g, QColor(120, 40, 40), 1.0);
    g.drawLine(a, b);
}

// The character for meat written large across the forehead: a frame open at the foot, with two
// strokes like a small "person" stacked twice inside it.
void MeatMarkGlyph(QPainter &g)
{
    Ink::Stroke(g, QColor(200, 30, 40), 1.3);
    // The last point turns back up and inwards from the right foot, which gives the frame its
    // small hook.
    g.drawPolyline(Ink::Poly({QPointF(18.3, 17.8), QPointF(18.3, 10.2), QPointF(27.7, 10.2),
                              QPointF(27.7, 17.8), QPointF(26.6, 17.2)}));
    // The upper pair of strokes ends at 13.4, just above the start of the lower pair at 13.6. The
    // lower pair ends at 16.8, one unit above the foot of the frame, so both must shift if the
    // frame changes.
    for (double y : {10.2, 13.6}) {
        g.drawLine(QPointF(23, y), QPointF(20.4, y + 3.2));
        g.drawLine(QPointF(23, y + 1.2), QPointF(25.6, y + 3.2));
    }
}

// The character for rice, centred at (x, y) and r from its centre to the ends of the cross: a
// cross with a short stroke slanting in above each arm and a longer one sweeping out below.
void RiceMarkGlyph(QPainter &g, double x, double y, double r)
{
    // Every length scales with r but the pen has only two widths: the large mark (r 4.2) gets 1.2
    // and the small one (r 2.3) gets 0.9, so that its strokes do not run together.
    Ink::Stroke(g, QColor(200, 30, 40), r > 3 ? 1.2 : 0.9);
    g.drawLine(QPointF(x - r, y), QPointF(x + r, y));
    g.drawLine(QPointF(x, y - r), QPointF(x, y + r));
    // s mirrors the slanting strokes about the upright. With the centre at (23, 13.8) and r 4.2,
    // the upper right stroke runs from (26.15, 10.44) in to (24.26, 12.54).
    for (double s : {-1.0, 1.0}) {
        g.drawLine(QPointF(x + 0.75 * r * s, y - 0.8 * r), QPointF(x + 0.3 * r * s, y - 0.3 * r));
        g.drawLine(QPointF(x + 0.15 * r * s, y + 0.15 * r), QPointF(x + 0.8 * r * s, y + 0.8 * r));
    }
}

// A second face on one side of the head (side -1 is the viewer's left), in profile looking
// outwards: a bulge of the head with its own eye, brow, nose and mouth. The one on the viewer's
// left laughs, the other is cold and set.
void SideFace(QPainter &g, const QColor &skin, double side)
{
    // The centres fall at 10 and 36, and with a half width of 4.4 the bulges span 5.6 to 14.4 and
    // 31.6 to 40.4. Each offset multiplied by side points outwards, so one set of numbers serves
    // both faces.
    const double x = 23 + 13.0 * side;
    Ink::Outlined(g, skin.darker(106));
    g.drawEllipse(QPointF(x, 21.5), 4.4, 7.8);
    const double out = x + 1.4 * side;
    Ink::Filled(g, Qt::white);
    g.drawEllipse(QPointF(out, 20.4), 1.5, 1.3);
    Ink::Filled(g, Ink::Face);
    g.drawEllipse(QPointF(out + 0.5 * side, 20.5), 0.8, 0.9);
    Ink::Stroke(g, Ink::Face, 1.0);
    // The outer end lies at 19.0 on the viewer's left and 17.4 on the right, against 17.6 at the
    // inner end: the laughing face gets a brow that falls away, the cold one a nearly level brow.
    g.drawLine(QPointF(out - 1.8 * side, 17.6), QPointF(out + 1.6 * side, 18.2 - 0.8 * side));
    g.drawLine(QPointF(x + 3.0 * side, 22.0), QPointF(x + 4.6 * side, 23.8));
    QPainterPath mouth;
    mouth.moveTo(out - 1.6 * side, 25.6);
    // Only the control point tells the two mouths apart: 27.4 pulls the curve down into a smile,
    // 25.6 keeps it almost straight.
    mouth.quadTo(out, side < 0 ? 27.4 : 25.6, out + 1.8 * side, 25.2);
    g.drawPath(mouth);
}

} // namespace

// The marks are independent tests, not alternatives, so a look may carry several and a later one
// paints over an earlier one. DrawFaceFeatures calls this before the eyes, brows and mouth, which
// therefore cover whatever marks lie beneath them.
void DrawMarks(QPainter &g, const TLook &look, const QColor &skin)
{
    if (look.build == Build::Old) {
        // Lines of age: across the forehead, from the nose to the corners of the mouth, and
        // bags under the eyes.
        Ink::Stroke(g, skin.darker(150), 0.8);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 30 and sweeping 120 gives the top of the ellipse, a raised wrinkle.
        g.drawArc(QRectF(17, 13.2, 12, 4), 30 * 16, 120 * 16);
        g.drawArc(QRectF(18, 15.0, 10, 3.5), 30 * 16, 120 * 16);
        g.drawLine(QPointF(20.2, 25.2), QPointF(19.0, 29.6));
        g.drawLine(QPointF(25.8, 25.2), QPointF(27.0, 29.6));
        // Starting at 200 degrees and sweeping 140 gives the bottom of the ellipse instead, so the
        // bags sag under the eyes.
        for (double x : {Head::EyeL, Head::EyeR})
            g.drawArc(QRectF(x - 2, Y + 1.2, 4, 2.2), 200 * 16, 140 * 16);
    }
    if (look.has(FacePaint)) {
        Ink::Filled(g, QColor(200, 40, 60));
        for (double x : {15.5, 30.5})
            g.drawRect(QRectF(x - 0.8, 24.5, 1.6, 4));
    }
    if (look.has(Tattoo)) {
        Ink::Stroke(g, QColor(40, 30, 40), 1.0);
        // s mirrors the zigzag: it starts at x 16.5 or 29.5 and its points turn outwards, to 14.5
        // or 31.5.
        for (double s : {-1.0, 1.0}) {
            const double x = 23 + 6.5 * s;
            g.drawPolyline(Ink::Poly({QPointF(x, 15.5), QPointF(x + 2 * s, 16.8), QPointF(x, 18),
                                      QPointF(x + 2 * s, 19.2)}));
        }
    }
    if (look.has(Blush)) {
        Ink::Filled(g, QColor(240, 110, 130, 170));
        g.drawEllipse(QPointF(15.5, 26), 2.4, 1.4);
        g.drawEllipse(QPointF(30.5, 26), 2.4, 1.4);
    }
    if (look.has(Freckles)) {
        Ink::Filled(g, skin.darker(150));
        for (QPointF p : {QPointF(15, 25), QPointF(17, 26), QPointF(16, 27), QPointF(31, 25),
                          QPointF(29, 26), QPointF(30, 27)})
            g.drawEllipse(p, 0.55, 0.55);
    }
    if (look.has(Whiskers)) {
        Ink::Stroke(g, QColor(60, 40, 35), 1.0);
        // The outer ends are spread twice as far as the inner ones, so the whiskers fan out: 25.2,
        // 27 and 28.8 at the tips against 26.1, 27 and 27.9 at the cheek.
        for (double dy : {-1.5, 0.0, 1.5}) {
            g.drawLine(QPointF(12.5, 27 + dy * 1.2), QPointF(16.5, 27 + dy * 0.6));
            g.drawLine(QPointF(33.5, 27 + dy * 1.2), QPointF(29.5, 27 + dy * 0.6));
        }
    }
    if (look.has(DarkCircles)) {
        // Shadows all round the eyes, wide enough to show around big eyes too.
        Ink::Filled(g, QColor(80, 50, 80, 120));
        // The eyes are painted over the middle of these, so only a rim is left. Around a big eye,
        // 2.8 by 3.3, it is 0.8 wide at the sides and 1.3 below, because the shadow is set 0.6
        // lower than the eye.
        for (double x : {Head::EyeL, Head::EyeR})
            g.drawEllipse(QPointF(x, Y + 0.6), 3.6, 4.0);
    }
    if (look.has(Mole)) {
        Ink::Filled(g, QColor(60, 40, 40));
        g.drawEllipse(QPointF(RightEye - 1.5, 25.4), 0.7, 0.7);
    }
    if (look.has(ScarCheek))
        Scar(g, QPointF(LeftEye - 2, 25.5), QPointF(LeftEye + 2.5, 27));
    // This runs right through the eye, but the eye is drawn afterwards, so for an open eye the
    // scar shows mainly above and below it.
    if (look.has(ScarEye))
        Scar(g, QPointF(LeftEye + 0.5, 17.5), QPointF(LeftEye - 0.5, 27));
    if (look.has(ScarX)) {
        Scar(g, QPointF(LeftEye - 1, 24.5), QPointF(LeftEye + 3.5, 28.5));
        Scar(g, QPointF(LeftEye + 3.2, 24), QPointF(LeftEye - 0.5, 28.8));
    }
    if (look.has(Stitches)) {
        Ink::Stroke(g, QColor(60, 50, 60), 0.8);
        g.drawLine(QPointF(14, 26), QPointF(20, 28));
        // The seam drops one unit for every three across, and the term (x - 14) / 3 keeps the
        // stitches on it. At x 17 the seam is at 27 and the stitch runs from 26.5 to 29.
        for (double x : {15.0, 17.0, 19.0})
            g.drawLine(QPointF(x, 25.5 + (x - 14) / 3), QPointF(x - 0.3, 28 + (x - 14) / 3));
    }
    // A forehead that no hair covers: the marks on it can be drawn large and high.
    const bool bare = look.hairStyle == HairStyle::None || look.hairStyle == HairStyle::Bald ||
                      look.hairStyle == HairStyle::Buzz;
    if (look.has(ForeheadDots)) {
        // Six on a bare head; under a fringe, the two that stand where the brows would be.
        if (bare) {
            Ink::Filled(g, QColor(70, 50, 50));
            // The remainder picks the column and the whole-number division the row, giving two
            // rows of three. The last dot, i = 5, lands at (26, 14.7).
            for (int i = 0; i < 6; ++i)
                g.drawEllipse(QPointF(20 + (i % 3) * 3, 12.5 + (i / 3) * 2.2), 0.6, 0.6);
        } else {
            Ink::Filled(g, QColor(200, 60, 90));
            // The dots sit half a unit nearer the nose than the eye centres and at almost the
            // height of the brows. DrawBrows runs later, so a look that also has brows gets them
            // painted on top; such a look normally wants Brows::None.
            for (double x : {Head::EyeL + 0.5, Head::EyeR - 0.5})
                g.drawEllipse(QPointF(x, Y - 4.4), 1.1, 1.0);
        }
    }
    if (look.has(ForeheadMark)) {
        Ink::Stroke(g, QColor(200, 30, 40), 1.1);
        g.drawRect(QRectF(21, 13, 4, 3.5));
        g.drawLine(QPointF(23, 13), QPointF(23, 16.5));
    }
    if (look.has(MeatMark))
        MeatMarkGlyph(g);
    // Large on a bare forehead; under a fringe, small in the gap above the brows.
    if (look.has(RiceMark))
        bare ? RiceMarkGlyph(g, 23, 13.8, 4.2) : RiceMarkGlyph(g, 23, 17.1, 2.3);
    if (look.has(SideFaces)) {
        SideFace(g, skin, -1.0);
        SideFace(g, skin, 1.0);
    }
    if (look.has(ThirdEye)) {
        Ink::Outlined(g, Qt::white);
        g.drawEllipse(QPointF(23, 15.5), 1.6, 2.1);
        // This eye follows the eye colour of the look, but turns red rather than brown when none
        // is given.
        Ink::Filled(g, look.eyeColour ? *look.eyeColour : QColor(200, 40, 40));
        g.drawEllipse(QPointF(23, 15.6), 0.9, 1.2);
    }
    if (look.has(Plaster)) {
        // The plaster is drawn around the origin so that it turns about its own middle. The
        // restore is needed because the shift and tilt would otherwise carry over to everything
        // drawn afterwards.
        g.save();
        g.translate(RightEye - 2, 26.2);
        g.rotate(-25);
        Ink::Outlined(g, QColor(240, 212, 170));
        g.drawRect(QRectF(-3, -1.2, 6, 2.4));
        g.restore();
    }
    // Unlike the other marks this one lies below the face, near the foot of the frame, so the body
    // has to be painted before this method runs or it would cover the scar.
    if (look.has(ScarChest)) {
        Ink::Stroke(g, QColor(150, 60, 60), 1.0);
        g.drawLine(QPointF(17, 37.5), QPointF(29, 42.5));
        g.drawLine(QPointF(29, 37.5), QPointF(17, 42.5));
    }
}

// Each style is built up from back to front: white, iris, then the lid or lash line on top. Closed
// and dot eyes are drawn in ink alone, so an eye colour in the table has no effect on them.
void DrawEyes(QPainter &g, const TLook &look)
{
    const QColor iris = Iris(look), ink = Ink::Face;
    // A single eye stands in the middle of the face, so it is drawn here and the loop over the two
    // eye positions must not run.
    if (look.eyes == Eyes::Cyclops) {
        Ink::Outlined(g, Qt::white);
        g.drawEllipse(QPointF(23, Y - 0.5), 4.2, 3.8);
        Ink::Filled(g, iris);
        g.drawEllipse(QPointF(23, Y - 0.3), 2.2, 2.4);
        return;
    }
    for (double x : {Head::EyeL, Head::EyeR}) {
        // Multiplying a horizontal offset by side mirrors it: x - 2.6 * side is the end by the
        // nose for both eyes. Offsets without side fall the same way on both.
        const double side = x < Head::CX ? -1.0 : 1.0; // outwards
        switch (look.eyes) {
        case Eyes::Normal:
            Ink::Filled(g, Qt::white);
            g.drawEllipse(QPointF(x, Y), 2.2, 2.3);
            Ink::Filled(g, iris);
            g.drawEllipse(QPointF(x - 0.3 * side, Y + 0.3), 1.4, 1.8);
            Ink::Stroke(g, ink, 1.0);
            g.drawLine(QPointF(x - 2.3, Y - 2.0), QPointF(x + 2.3, Y - 2.0));
            break;
        case Eyes::Big:
            // The iris fills the eye down to the lower lid under a heavy upper line: a thin ring
            // with white all round the iris would read as a lens at this size.
            Ink::Filled(g, Qt::white);
            g.drawEllipse(QPointF(x, Y), 2.8, 3.3);
            Ink::Filled(g, iris);
            g.drawEllipse(QPointF(x, Y + 0.6), 2.3, 2.7);
            Ink::Filled(g, Qt::white);
            // This offset is deliberately unmirrored in effect: the highlight is left of centre in
            // both eyes, as if one light shone on the face.
            g.drawEllipse(QPointF(x - 0.8, Y - 0.3), 0.8, 0.8);
            Ink::Stroke(g, ink, 1.2);
            // The box has the same centre and radii as the white, so the line follows its edge
            // exactly, over the top from 20 to 160 degrees.
            g.drawArc(QRectF(x - 2.8, Y - 3.3, 5.6, 6.6), 20 * 16, 140 * 16);
            break;
        case Eyes::Narrow:
            Ink::Stroke(g, ink, 1.2);
            // The side factor makes both lines climb outwards by 0.3: the eye on the viewer's left
            // goes from Y at its outer end to Y + 0.3 by the nose, the other from Y to Y - 0.3.
            g.drawLine(QPointF(x - 2.4, Y), QPointF(x + 2.4, Y - 0.3 * side));
            Ink::Filled(g, iris);
            g.drawEllipse(QPointF(x, Y + 0.4), 0.9, 0.6);
            break;
        case Eyes::Closed: {
            Ink::Stroke(g, ink, 1.1);
            QPainterPath arc;
            arc.moveTo(x - 2.3, Y - 0.5);
            arc.quadTo(x, Y + 2.0, x + 2.3, Y - 0.5);
            g.drawPath(arc);
            break;
        }
        case Eyes::Fierce:
            Ink::Filled(g, Qt::white);
            g.drawPolygon(Ink::Poly({QPointF(x - 2.6 * side, Y - 1.6), QPointF(x + 2.6 * side, Y),
                                     QPointF(x - 2.0 * side, Y + 1.8)}));
            Ink::Filled(g, iris.darker(120));
            g.drawEllipse(QPointF(x - 0.2 * side, Y + 0.2), 1.1, 1.3);
            Ink::Stroke(g, ink, 1.1);
            g.drawLine(QPointF(x - 2.8 * side, Y - 1.8), QPointF(x + 2.8 * side, Y));
            break;
        case Eyes::Sleepy:
            Ink::Filled(g, Qt::white);
            // Half a turn from 180 degrees keeps the lower half of the ellipse. Its flat edge
            // falls at Y + 0.2, the height of the lid line drawn below, so the lid closes the eye
            // without a gap.
            g.drawChord(QRectF(x - 2.3, Y - 2.0, 4.6, 4.4), 180 * 16, 180 * 16);
            Ink::Filled(g, iris);
            g.drawChord(QRectF(x - 1.4, Y - 1.2, 2.8, 3.2), 180 * 16, 180 * 16);
            Ink::Stroke(g, ink, 1.2);
            g.drawLine(QPointF(x - 2.5, Y + 0.2), QPointF(x + 2.5, Y + 0.2));
            break;
        case Eyes::Round:
            g.setPen(Ink::Pen(ink, 0.8));
            g.setBrush(Qt::white);
            g.drawEllipse(QPointF(x, Y), 2.6, 2.6);
            Ink::Filled(g, iris);
            g.drawEllipse(QPointF(x, Y), 1.1, 1.1);
            break;
        case Eyes::Dot:
            Ink::Filled(g, ink);
            g.drawEllipse(QPointF(x, Y), 1.2, 1.6);
            break;
        case Eyes::Glowing:
            // The dark ellipse is 0.8 larger all round than the bright one, and that rim is what
            // makes the colour seem to glow on any skin.
            Ink::Filled(g, Ink::Line);
            g.drawEllipse(QPointF(x, Y), 2.6, 2.0);
            Ink::Filled(g, look.eyeColour ? *look.eyeColour : QColor(255, 230, 80));
            g.drawEllipse(QPointF(x, Y), 1.8, 1.2);
            break;
        case Eyes::Lashes: {
            // An almond eye under a heavy upper lash that flicks out at the corner.
            Ink::Filled(g, Qt::white);
            g.drawEllipse(QPointF(x, Y + 0.2), 2.3, 1.9);
            Ink::Filled(g, iris);
            g.drawEllipse(QPointF(x - 0.2 * side, Y + 0.3), 1.3, 1.7);
            Ink::Stroke(g, ink, 1.3);
            QPainterPath lash;
            lash.moveTo(x - 2.4 * side, Y - 0.2);
            lash.quadTo(x, Y - 2.6, x + 2.6 * side, Y - 1.0);
            lash.lineTo(x + 3.3 * side, Y - 2.0);
            g.drawPath(lash);
            break;
        }
        case Eyes::Doe: {
            // Large soft eyes with no ring: a thick lash line over a tall iris and two catches
            // of light.
            Ink::Filled(g, Qt::white);
            g.drawEllipse(QPointF(x, Y + 0.3), 2.5, 2.8);
            Ink::Filled(g, iris);
            g.drawEllipse(QPointF(x, Y + 0.6), 1.8, 2.5);
            // The pupil is a much darker shade of the iris colour, so it follows whatever colour
            // the table gives.
            Ink::Filled(g, iris.darker(220));
            g.drawEllipse(QPointF(x, Y + 0.9), 0.8, 1.1);
            Ink::Filled(g, Qt::white);
            g.drawEllipse(QPointF(x - 0.7, Y - 0.3), 0.6, 0.6);
            Ink::Stroke(g, ink, 1.5);
            g.drawArc(QRectF(x - 2.7, Y - 2.7, 5.4, 5.0), 15 * 16, 150 * 16);
            break;
        }
        case Eyes::Cat: {
            // Tilted up at the outer corner, with a sharp lash wing: a knowing look.
            Ink::Filled(g, Qt::white);
            g.drawPolygon(
                Ink::Poly({QPointF(x - 2.2 * side, Y + 0.6), QPointF(x, Y - 1.4),
                           QPointF(x + 2.6 * side, Y - 1.6), QPointF(x + 0.4 * side, Y + 1.6)}));
            Ink::Filled(g, iris);
            g.drawEllipse(QPointF(x + 0.2 * side, Y), 1.0, 1.4);
            Ink::Stroke(g, ink, 1.2);
            g.drawPolyline(Ink::Poly({QPointF(x - 2.4 * side, Y + 0.4), QPointF(x, Y - 1.6),
                                      QPointF(x + 3.4 * side, Y - 2.4)}));
            break;
        }
        // Nothing is drawn for hidden eyes; DrawDressing later lays a fringe or a shadow there for
        // people without eyewear or a visor. Cyclops has returned above. With no default label,
        // compilers that check enum switches can point out a style that was left out.
        case Eyes::Hidden:
        case Eyes::Cyclops:
            break;
        }
    }
}

void DrawBrows(QPainter &g, const TLook &look)
{
    // Hidden eyes take their brows with them, and a single eye in the middle has no place for a
    // pair.
    if (look.brows == Brows::None || look.eyes == Eyes::Hidden || look.eyes == Eyes::Cyclops)
        return;
    const QColor c = HairInk(look);
    if (look.brows == Brows::Joined) {
        // One thick brow straight across, dipping a little over the nose.
        Ink::Stroke(g, c, 2.0);
        g.drawPolyline(
            Ink::Poly({QPointF(15.2, Y - 4.6), QPointF(23, Y - 3.6), QPointF(30.8, Y - 4.6)}));
        return;
    }
    // Plain brows take the set of the face: drawn together in a scowl, raised when worried.
    Brows brows = look.brows;
    // Only plain brows follow the expression; a shape chosen in the table wins. Normal with Scowl
    // becomes Angry, while Thick with Scowl stays Thick.
    if (brows == Brows::Normal) {
        if (look.expression == Expression::Scowl || look.expression == Expression::Fierce)
            brows = Brows::Angry;
        else if (look.expression == Expression::Worried)
            brows = Brows::Worried;
    }
    for (double x : {Head::EyeL, Head::EyeR}) {
        const double side = x < Head::CX ? -1.0 : 1.0; // outwards
        const double y = Y - 4.2;
        switch (brows) {
        case Brows::Normal:
            Ink::Stroke(g, c, 1.0);
            g.drawLine(QPointF(x - 2.2, y), QPointF(x + 2.2, y - 0.3));
            break;
        case Brows::Thick:
            Ink::Stroke(g, c, 1.9);
            g.drawLine(QPointF(x - 2.4, y), QPointF(x + 2.4, y));
            break;
        case Brows::Thin:
            Ink::Stroke(g, c, 0.7);
            g.drawLine(QPointF(x - 2.0, y - 0.4), QPointF(x + 2.0, y - 0.4));
            break;
        case Brows::Angry:
            Ink::Stroke(g, c, 1.4);
            // y grows downwards, so the end by the nose is 2.4 lower than the outer end. Worried
            // brows tilt the other way, by 1.6.
            g.drawLine(QPointF(x - 2.6 * side, y + 1.4), QPointF(x + 2.6 * side, y - 1.0));
            break;
        case Brows::Worried:
            Ink::Stroke(g, c, 1.1);
            g.drawLine(QPointF(x - 2.4 * side, y - 1.0), QPointF(x + 2.4 * side, y + 0.6));
            break;
        case Brows::Curly:
            // Sweeps outwards and ends in a curl by the nose.
            Ink::Stroke(g, c, 1.0);
            g.drawLine(QPointF(x + 2.4 * side, y - 0.6), QPointF(x - 1.6 * side, y));
            g.drawEllipse(QPointF(x - 2.2 * side, y + 0.6), 0.9, 0.9);
            break;
        // Both have returned before the loop and are listed only to complete the switch.
        case Brows::None:
        case Brows::Joined:
            break;
        }
    }
}

namespace {

// The mouth says the expression; lipstick paints it red and a little fuller.
void DrawMouth(QPainter &g, const TLook &look)
{
    const double y = Head::MouthY;
    const bool painted = look.has(Lipstick);
    const QColor ink = painted ? QColor(196, 30, 60) : QColor(110, 40, 40);
    const QColor inside(150, 36, 48);
    // This pen serves the expressions made of plain lines. Grin, Fierce, Coy and Shout set a
    // thinner one in the same ink, so lipstick changes their colour but not the weight of their
    // outline.
    Ink::Stroke(g, ink, painted ? 1.5 : 1.0);
    QPainterPath p;
    switch (look.expression) {
    case Expression::Calm:
        p.moveTo(20.6, y - 0.4);
        // A quadratic curve goes only halfway to its control point: with the ends at y - 0.4 and
        // the control at y + 1.6, the smile is lowest at y + 0.6. Scowl bends the same kind of
        // curve upwards.
        p.quadTo(23, y + 1.6, 25.4, y - 0.4);
        g.drawPath(p);
        break;
    case Expression::Cheerful:
        p.moveTo(20, y - 1);
        p.lineTo(26, y - 1);
        p.quadTo(23, y + 3.8, 20, y - 1);
        g.setBrush(inside);
        g.drawPath(p);
        break;
    case Expression::Grin:
        // Wide, every tooth showing.
        p.moveTo(18.8, y - 1.2);
        p.quadTo(23, y - 0.2, 27.2, y - 1.2);
        p.quadTo(23, y + 3.6, 18.8, y - 1.2);
        g.setPen(Ink::Pen(ink, 0.9));
        g.setBrush(Qt::white);
        g.drawPath(p);
        // At the middle the mouth spans from y - 0.7 to y + 1.2, so this line parts the upper
        // teeth from the lower.
        g.drawLine(QPointF(19.6, y + 0.2), QPointF(26.4, y + 0.2));
        break;
    case Expression::Smirk:
        // One corner drawn up, the other flat.
        p.moveTo(20.4, y + 0.4);
        p.quadTo(23.5, y + 0.8, 26.0, y - 1.4);
        g.drawPath(p);
        break;
    case Expression::Stoic:
        g.drawLine(QPointF(21, y + 0.2), QPointF(25, y + 0.2));
        break;
    case Expression::Scowl:
        p.moveTo(20.3, y + 0.9);
        p.quadTo(23, y - 0.9, 25.7, y + 0.9);
        g.drawPath(p);
        break;
    case Expression::Fierce:
        // Teeth clenched and bared, the corners pulled down.
        g.setPen(Ink::Pen(ink, 0.9));
        g.setBrush(Qt::white);
        g.drawPolygon(Ink::Poly({QPointF(19.2, y + 1.2), QPointF(20.6, y - 0.9),
                                 QPointF(25.4, y - 0.9), QPointF(26.8, y + 1.2)}));
        g.drawLine(QPointF(19.8, y + 0.2), QPointF(26.2, y + 0.2));
        g.drawLine(QPointF(23, y - 0.9), QPointF(23, y + 1.2));
        break;
    case Expression::Worried:
        // A small wavering line.
        p.moveTo(20.8, y + 0.4);
        p.quadTo(21.9, y - 0.8, 23, y + 0.2);
        p.quadTo(24.1, y + 1.0, 25.2, y - 0.2);
        g.drawPath(p);
        break;
    case Expression::Sleepy:
        // Slack, a little open.
        Ink::Filled(g, inside);
        g.drawEllipse(QPointF(23.4, y + 0.4), 1.3, 0.8);
        break;
    case Expression::Coy:
        // Small and closed, the upper lip in a bow.
        g.setPen(Ink::Pen(ink, 0.8));
        g.setBrush(painted ? ink : QColor(226, 120, 130));
        p.moveTo(21.4, y);
        p.quadTo(22.2, y - 1.0, 23, y - 0.4);
        p.quadTo(23.8, y - 1.0, 24.6, y);
        p.quadTo(23, y + 1.3, 21.4, y);
        g.drawPath(p);
        break;
    case Expression::Shout:
        // Wide open.
        g.setPen(Ink::Pen(ink, 0.9));
        g.setBrush(inside);
        g.drawEllipse(QPointF(23, y + 0.8), 2.6, 2.4);
        // The tongue is painted after the opening and ends at y + 2.9, inside the mouth's lower
        // edge at y + 3.2.
        Ink::Filled(g, QColor(230, 110, 120));
        g.drawEllipse(QPointF(23, y + 2.1), 1.5, 0.8);
        break;
    }
}

} // namespace

void DrawNoseAndMouth(QPainter &g, const TLook &look, const QColor &skin)
{
    // A big nose takes precedence over the small stroke. A long nose gets nothing here because
    // DrawLongNose adds it after the eyewear; a look with both flags is given both noses.
    if (look.has(NoseBig)) {
        // A big round nose.
        Ink::Outlined(g, skin);
        g.drawEllipse(QPointF(23, 25), 2.9, 2.3);
        Ink::Filled(g, skin.darker(150));
        g.drawEllipse(QPointF(21.9, 25.9), 0.55, 0.45);
        g.drawEllipse(QPointF(24.1, 25.9), 0.55, 0.45);
    } else if (!look.has(NoseLong)) {
        Ink::Stroke(g, skin.darker(140), 1.0);
        g.drawLine(QPointF(23.3, 24.5), QPointF(22.6, 25.8));
    }
    // Returning here also leaves out the fangs, big lips and tears, since DrawMouthMarks is not
    // reached.
    if (look.item == Item::MouthMask)
        return;
    DrawMouth(g, look);
    DrawMouthMarks(g, look);
}

// DrawFaceFeatures calls this directly for heads without a human nose, so nothing here may rely on
// DrawMouth having run. On that path a mouth mask does not suppress the marks.
void DrawMouthMarks(QPainter &g, const TLook &look)
{
    const double y = Head::MouthY;
    if (look.has(Fangs)) {
        Ink::Outlined(g, Qt::white);
        g.drawPolygon(Ink::Poly({QPointF(20.8, y), QPointF(22.2, y), QPointF(21.5, y + 2.2)}));
        g.drawPolygon(Ink::Poly({QPointF(23.8, y), QPointF(25.2, y), QPointF(24.5, y + 2.2)}));
    }
    // These go over the mouth of the expression. At the middle they reach from y - 2.25 to y +
    // 1.95, enough to bury a calm smile, and the dark cut drawn afterwards becomes the visible
    // mouth.
    if (look.has(BigLips)) {
        // A wide mouth with thick lips, the upper one swept out like a moustache.
        Ink::Outlined(g, QColor(226, 128, 118));
        QPainterPath lips;
        lips.moveTo(16.6, y - 0.6);
        lips.cubicTo(19.5, y - 2.8, 26.5, y - 2.8, 29.4, y - 0.6);
        lips.cubicTo(27.5, y + 2.8, 18.5, y + 2.8, 16.6, y - 0.6);
        lips.closeSubpath();
        g.drawPath(lips);
        Ink::Stroke(g, QColor(110, 30, 40), 1.0);
        QPainterPath cut;
        cut.moveTo(18.0, y - 0.4);
        cut.quadTo(23, y + 0.9, 28.0, y - 0.4);
        g.drawPath(cut);
    }
    if (look.has(Tears)) {
        Ink::Outlined(g, QColor(120, 190, 250));
        g.drawEllipse(QPointF(Head::EyeL - 1, 25.8), 0.9, 1.4);
        g.drawEllipse(QPointF(Head::EyeR + 1, 25.8), 0.9, 1.4);
    }
}

// Runs after the mouth, so hair that overlaps the lips covers them. Only the stubble and the
// goatee are placed from the mouth height; the other styles use fixed coordinates and stay put if
// that height changes.
void DrawFacialHair(QPainter &g, const TLook &look)
{
    const QColor c = HairInk(look);
    const double y = Head::MouthY;
    switch (look.facialHair) {
    case FacialHair::None:
        break;
    case FacialHair::Moustache:
        Ink::Outlined(g, c);
        g.drawPolygon(Ink::Poly({QPointF(23, 26), QPointF(27.5, 26.8), QPointF(28.5, 28.5),
                                 QPointF(23, 27.5), QPointF(17.5, 28.5), QPointF(18.5, 26.8)}));
        break;
    case FacialHair::Beard: {
        Ink::Outlined(g, c);
        QPainterPath p;
        p.moveTo(12.5, 21);
        p.cubicTo(13, 36, 33, 36, 33.5, 21);
        // The first curve is the lower edge, 32.25 at the middle; these two come back along the
        // upper edge, which dips to 30.5 there. The beard is thus thin under the mouth and fuller
        // at the jaws.
        p.cubicTo(31, 28, 28, 27, 23, 30.5);
        p.cubicTo(18, 27, 15, 28, 12.5, 21);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case FacialHair::Stubble:
        Ink::Filled(g, c);
        // Nine dots from x 17 to 29, with every second one 0.8 lower so that they do not form a
        // straight row.
        for (int i = 0; i < 9; ++i)
            g.drawEllipse(QPointF(17 + i * 1.5, y + 2.2 + (i % 2) * 0.8), 0.45, 0.45);
        break;
    case FacialHair::Goatee:
        Ink::Outlined(g, c);
        g.drawPolygon(Ink::Poly({QPointF(21, y + 1.5), QPointF(25, y + 1.5), QPointF(23, y + 5)}));
        break;
    case FacialHair::Sideburns:
        Ink::Outlined(g, c);
        g.drawRect(QRectF(12.2, 18, 2.2, 8));
        g.drawRect(QRectF(31.6, 18, 2.2, 8));
        break;
    case FacialHair::LongBeard: {
        Ink::Outlined(g, c);
        QPainterPath p;
        p.moveTo(14, 25);
        // The tip is at 44, the height of the picture, so a lone head's beard runs down to the
        // bottom edge.
        p.cubicTo(14, 40, 20, 43, 23, 44);
        p.cubicTo(26, 43, 32, 40, 32, 25);
        p.cubicTo(29, 29, 26, 27.5, 23, 29.5);
        p.cubicTo(20, 27.5, 17, 29, 14, 25);
        p.closeSubpath();
        g.drawPath(p);
        // The moustache is a separate shape laid over the top of the beard, so its outline stays
        // visible against the same colour.
        g.drawPolygon(Ink::Poly({QPointF(23, 26), QPointF(28, 26.8), QPointF(29.5, 29),
                                 QPointF(23, 27.8), QPointF(16.5, 29), QPointF(18, 26.8)}));
        break;
    }
    }
}

void DrawLongNose(QPainter &g, const TLook &look)
{
    // DrawDressing calls this after DrawEyewear, which is what keeps the nose in front of the
    // glasses. The look must have a skin colour by then, as it is read without a check.
    if (!look.has(NoseLong))
        return;
    // Sticks out over whatever the eyes wear, tapering to a round tip.
    Ink::Outlined(g, *look.skin);
    QPainterPath p;
    p.moveTo(22, 22.8);
    p.lineTo(32, 24.6);
    p.quadTo(33.6, 25.4, 32, 26.2);
    p.lineTo(22, 26.8);
    p.closeSubpath();
    g.drawPath(p);
}

// DrawDressing calls this after the hair and after the shadow over hidden eyes, so frames and
// lenses lie on top of both.
void DrawEyewear(QPainter &g, const TLook &look)
{
    switch (look.eyewear) {
    case Eyewear::None:
        break;
    case Eyewear::Glasses:
        g.setPen(Ink::Pen(Ink::Line));
        g.setBrush(Lens(look));
        g.drawRect(QRectF(14.3, 19.7, 7.2, 5));
        g.drawRect(QRectF(24.5, 19.7, 7.2, 5));
        g.drawLine(QPointF(21.5, 21.5), QPointF(24.5, 21.5));
        break;
    case Eyewear::RoundGlasses:
        g.setPen(Ink::Pen(Ink::Line));
        g.setBrush(Lens(look));
        g.drawEllipse(QPointF(18, 22), 3.7, 3.5);
        g.drawEllipse(QPointF(28, 22), 3.7, 3.5);
        g.drawLine(QPointF(21.7, 21.5), QPointF(24.3, 21.5));
        break;
    case Eyewear::Sunglasses:
        g.setPen(Ink::Pen(Ink::Line));
        g.setBrush(QColor(25, 25, 35));
        g.drawRoundedRect(QRectF(13.5, 19.5, 8, 5), 1.8, 1.8);
        g.drawRoundedRect(QRectF(24.5, 19.5, 8, 5), 1.8, 1.8);
        g.drawLine(QPointF(21.5, 21), QPointF(24.5, 21));
        // Each glint starts 1.5 in from the left edge of its lens, so both lenses reflect the same
        // light.
        Ink::Stroke(g, QColor(150, 160, 190), 1.0);
        g.drawLine(QPointF(15, 20.8), QPointF(17, 20.8));
        g.drawLine(QPointF(26, 20.8), QPointF(28, 20.8));
        break;
    case Eyewear::Goggles:
        // The strap goes first, so that the lenses cover it where they cross.
        Ink::Outlined(g, QColor(80, 70, 60));
        g.drawRect(QRectF(11, 20.5, 24, 2.5));
        Ink::Outlined(g, QColor(170, 210, 230));
        g.drawEllipse(QPointF(18, 22), 3.8, 3.4);
        g.drawEllipse(QPointF(28, 22), 3.8, 3.4);
        break;
    case Eyewear::EyepatchLeft:
    case Eyewear::EyepatchRight: {
        // Left and right are the character's own, so EyepatchLeft appears on the viewer's right.
        const double x = look.eyewear == Eyewear::EyepatchLeft ? LeftEye : RightEye;
        Ink::Stroke(g, Ink::Line, 1.0);
        g.drawLine(QPointF(12, 17), QPointF(34, 17));
        Ink::Outlined(g, QColor(30, 30, 34));
        g.drawEllipse(QPointF(x, 22), 3.3, 3.1);
        break;
    }
    case Eyewear::Monocle:
        g.setPen(Ink::Pen(QColor(200, 160, 40), 1.2));
        g.setBrush(QColor(255, 255, 255, 50));
        g.drawEllipse(QPointF(RightEye, 22), 3.3, 3.3);
        g.setPen(Ink::Pen(QColor(200, 160, 40), 0.8));
        g.drawLine(QPointF(RightEye - 2, 25), QPointF(14, 33));
        break;
    case Eyewear::MaskEyes: {
        // A half-mask across the eyes, with holes the eyes look through.
        QPainterPath p;
        p.addRoundedRect(QRectF(11.5, 18.5, 23, 7.5), 3.5, 3.5);
        // The eyes are already painted, so the holes must be cut out of the path; a plain filled
        // mask would cover them. The pen also outlines each hole.
        QPainterPath holes;
        holes.addEllipse(QPointF(18, 22), 2.4, 2.0);
        holes.addEllipse(QPointF(28, 22), 2.4, 2.0);
        g.setPen(Ink::Pen(Ink::Line));
        // The look has one headwear colour. It goes to the mask only when there is no headwear to
        // claim it; with a hat on, or with no colour given, the mask is purple.
        g.setBrush(look.headwearColour && look.headwear == Headwear::None ? *look.headwearColour
                                                                          : QColor(60, 40, 90));
        g.drawPath(p.subtracted(holes));
        break;
    }
    }
}
