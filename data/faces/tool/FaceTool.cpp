// zrs-face-tool: draws the 305 koma faces into PNG sources and makes a contact sheet of them.
//
//   zrs-face-tool draw  <png-dir>            writes <png-dir>/000.png ... 304.png
//   zrs-face-tool sheet <png-dir> <out.png>   one row per series, every face at twice its size
//
// The drawing is deterministic: the same build of this tool always writes the same pixels. Each
// series has its own backdrop (shape, colour and pattern) and clothing colour, so the koma of one
// series read as a group; hair, skin, eyes, mouth and accessory vary from koma to koma, and no
// two koma get the same set of traits. A face that is later redrawn by hand simply replaces its
// PNG; running `draw` again would overwrite it, so redraw into another folder and copy back the
// faces you want.

#include "../SeriesBlocks.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSet>
#include <QtMath>

#include <array>
#include <cstdint>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Must stay equal to FaceW and FaceH in FaceStreamWriter.cpp, since PackFaceStream refuses any
// other size. The drawing code below uses plain coordinates for this canvas, with the middle at
// (23, 22).
constexpr int W = 46, H = 44;

// A small fixed generator, so the faces do not depend on the standard library's distributions.
class TRandom
{
public:
    explicit TRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        // The splitmix64 step. It relies on unsigned 64-bit wraparound, and changing any constant
        // or shift changes every face.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must be above zero. Each call advances the state, so adding, removing or
    // reordering calls changes all later draws from the same generator.
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t m_state;
};

// SeriesLook casts numbers to these two enums, so their order and counts decide the look of each
// series. Six shapes times seven patterns give 42 pairs, just enough for 41 series.
enum Shape { Circle, RoundSquare, Hexagon, Diamond, Shield, Burst, ShapeCount };
enum Pattern { Plain, Stripes, Dots, Rays, Checks, Ring, Band, PatternCount };

struct TSeriesLook
{
    QColor back, backLine, pattern, cloth, clothDark;
    Shape shape;
    Pattern pat;
};

TSeriesLook SeriesLook(int series)
{
    // Golden-angle hues keep neighbouring series far apart on the colour wheel; shape and
    // pattern together are different for every one of the 41 series.
    const double hue = std::fmod(series * 137.508 + 12.0, 360.0);
    TSeriesLook look;
    // Saturation runs through 0.30, 0.35 and 0.40 as the series number goes up, which adds a small
    // difference besides the hue.
    look.back = QColor::fromHsvF(hue / 360.0, 0.30 + 0.05 * (series % 3), 0.97);
    look.backLine = QColor::fromHsvF(hue / 360.0, 0.55, 0.62);
    look.pattern = QColor::fromHsvF(hue / 360.0, 0.45, 0.88);
    // Clothing takes the opposite side of the colour wheel, 25 degrees further for odd series.
    // Series 1 has hue 149.508 and clothing hue 354.508. The fmod keeps the value below 360, so
    // the fraction given to fromHsvF stays below 1.
    const double clothHue = std::fmod(hue + 180.0 + 25.0 * (series % 2), 360.0);
    look.cloth = QColor::fromHsvF(clothHue / 360.0, 0.55, 0.55 + 0.1 * (series % 3));
    look.clothDark = look.cloth.darker(150);
    look.shape = Shape(series % ShapeCount);
    // Integer division moves to the next pattern after six series: series 13 gets shape 1,
    // RoundSquare, and pattern 2, Dots.
    look.pat = Pattern(series / ShapeCount);
    return look;
}

// Returns a closed outline around (23, 22) that fits the canvas. DrawFace uses the same path three
// times, as fill, as clip and as border, so a new shape must enclose an area.
QPainterPath BackdropPath(Shape shape)
{
    QPainterPath p;
    const QPointF c(23.0, 22.0);
    switch (shape) {
    case Circle:
        p.addEllipse(c, 21.5, 21.5);
        break;
    case RoundSquare:
        p.addRoundedRect(QRectF(2.5, 1.5, 41, 41), 9, 9);
        break;
    // The first corner lies at angle 0, so the hexagon points left and right, from x 0.5 to 45.5.
    case Hexagon: {
        QPolygonF poly;
        for (int i = 0; i < 6; ++i) {
            const double a = qDegreesToRadians(60.0 * i);
            poly << QPointF(c.x() + 22.5 * std::cos(a), c.y() + 21.5 * std::sin(a));
        }
        p.addPolygon(poly);
        p.closeSubpath();
        break;
    }
    case Diamond: {
        QPainterPath sq;
        sq.addRoundedRect(QRectF(-15.5, -15.5, 31, 31), 6, 6);
        QTransform t;
        // Qt applies the last call first: the square turns about its own middle at the origin and
        // is then moved to the centre. Swapping the two calls would swing it away from the centre.
        // Its rounded corners end about 19.4 from the middle.
        t.translate(c.x(), c.y());
        t.rotate(45);
        p = t.map(sq);
        break;
    }
    case Shield:
        p.moveTo(3.5, 2.5);
        p.lineTo(42.5, 2.5);
        p.lineTo(42.5, 22.0);
        p.cubicTo(42.5, 33.0, 32.0, 40.0, 23.0, 43.5);
        p.cubicTo(14.0, 40.0, 3.5, 33.0, 3.5, 22.0);
        p.closeSubpath();
        break;
    case Burst: {
        QPolygonF poly;
        // Even steps are tips and odd steps are notches, giving twelve points. The -90 puts the
        // first tip at the top, since y grows downwards.
        for (int i = 0; i < 24; ++i) {
            const double a = qDegreesToRadians(15.0 * i - 90.0);
            const double r = (i % 2) ? 18.5 : 21.8;
            poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
        p.addPolygon(poly);
        p.closeSubpath();
        break;
    }
    // Not a shape; the path stays empty.
    case ShapeCount:
        break;
    }
    return p;
}

// Paints over the whole canvas without regard to the backdrop, so the caller must set the clip
// first. It leaves its own pen and brush in the painter.
void DrawPattern(QPainter &g, Pattern pat, const QColor &colour)
{
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    switch (pat) {
    case Plain:
        break;
    case Stripes:
        // Each band leans 44 to the right over the full height. The first starts at x -44 so that
        // its top end reaches x 0 and the upper left corner is covered too.
        for (int x = -44; x < 46; x += 7) {
            QPolygonF band;
            band << QPointF(x, 44) << QPointF(x + 3, 44) << QPointF(x + 47, 0)
                 << QPointF(x + 44, 0);
            g.drawPolygon(band);
        }
        break;
    case Dots:
        // Every second row moves right by half a step: the row at y 3 starts at x 3, the row at y
        // 9 at x 6.
        for (int y = 3; y < 44; y += 6)
            for (int x = 3 + (y / 6 % 2) * 3; x < 46; x += 6)
                g.drawEllipse(QPointF(x, y), 1.2, 1.2);
        break;
    case Rays:
        // Stepping i by 2 draws six wedges of 30 degrees with equal gaps. The ellipse is centred
        // on (23, 22) and reaches past the canvas corners, so its curved edge never shows.
        for (int i = 0; i < 12; i += 2) {
            QPainterPath wedge;
            wedge.moveTo(23, 22);
            wedge.arcTo(QRectF(-20, -22, 86, 88), 30.0 * i, 30.0);
            wedge.closeSubpath();
            g.drawPath(wedge);
        }
        break;
    case Checks:
        // Rows alternate their start: y 0 begins at x 0, y 5 at x 5.
        for (int y = 0; y < 44; y += 5)
            for (int x = ((y / 5) % 2) * 5; x < 46; x += 10)
                g.drawRect(QRectF(x, y, 5, 5));
        break;
    case Ring:
        // The ring is a stroke, so the pen and brush set above are swapped for a coloured pen and
        // no fill.
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(colour, 2.5));
        g.drawEllipse(QPointF(23, 22), 16.5, 16.5);
        break;
    case Band:
        g.drawRect(QRectF(0, 4, 46, 6));
        g.drawRect(QRectF(0, 12, 46, 2));
        break;
    case PatternCount:
        break;
    }
}

// The koma's own traits.
struct TTraits
{
    // All but brows are indexes into the tables or enums below and must stay in their range. Brows
    // has four values: 0 draws none, 1 a plain line, 2 a tilted one and 3 a thick one.
    int skin, hairStyle, hairColour, eyes, eyeColour, brows, mouth, accessory, accent, collar;
    // Compares every field, so a field added to the struct takes part in the duplicate test of
    // AllTraits by itself.
    bool operator==(const TTraits &) const = default;
};

// The order matters: AllTraits treats the first six as the common tones and the last two as the
// rare ones. A tone added in the middle would shift that split.
constexpr std::array<QRgb, 8> SkinTones = {0xFFFFE3CC, 0xFFF8D2B0, 0xFFEDBE98, 0xFFD9A479,
                                           0xFFB97E55, 0xFF8A5A3C, 0xFFD8E4EC, 0xFFCFE3C4};
// AllTraits deals these in steps of 5, which reaches every entry only while the count is not a
// multiple of 5.
constexpr std::array<QRgb, 12> HairColours = {0xFF23201F, 0xFF4A2E1E, 0xFF7A4A26, 0xFFE8C35A,
                                              0xFFC0392B, 0xFFE67E22, 0xFFC9CDD3, 0xFF2E5FB8,
                                              0xFF2E8B57, 0xFFE88AB8, 0xFF7D4BB0, 0xFFF4F1E8};
constexpr std::array<QRgb, 6> EyeColours = {0xFF2B2B2B, 0xFF3F6FD0, 0xFF3C8D4A,
                                            0xFF8A4B22, 0xFFB03A48, 0xFF7A52C2};
constexpr std::array<QRgb, 8> Accents = {0xFFE23B3B, 0xFFF2C230, 0xFF2F9BDB, 0xFF35B56A,
                                         0xFFF0F0F0, 0xFF222222, 0xFFE86FB4, 0xFF9A5BD6};

enum HairStyle {
    Short,
    Spiky,
    Long,
    TwinTails,
    Ponytail,
    Bald,
    Mohawk,
    Bob,
    Curly,
    Swept,
    Bun,
    Slick,
    HairStyleCount
};
enum EyeStyle { DotEyes, Big, Narrow, Happy, Fierce, Sleepy, Lashes, EyeStyleCount };
enum Mouth { Smile, Grin, Flat, Oh, Smirk, Frown, Cat, MouthCount };
// NoAccessory must stay first, because AllTraits adds 1 to its draw to skip it.
enum Accessory {
    NoAccessory,
    Headband,
    Glasses,
    Cap,
    Bow,
    EyePatch,
    Plaster,
    Blush,
    Earrings,
    Horns,
    Shades,
    Mark,
    Flower,
    AccessoryCount
};
enum Collar { VNeck, RoundNeck, HighCollar, Tie, Scarf, CollarCount };

// Every koma gets its traits from its own number; within a series the hair styles and colours
// are dealt from a shuffled deck so that members of one series look unlike one another, and a
// collision with any earlier koma is drawn again.
std::array<TTraits, FaceSeries::KomaCount> AllTraits()
{
    std::array<TTraits, FaceSeries::KomaCount> all{};
    for (int s = 0; s < FaceSeries::SeriesCount; ++s) {
        // The decks have their own generator, seeded from the series alone, so the draws for
        // single koma cannot disturb them.
        TRandom seriesRng(0x5EED0000u + std::uint64_t(s) * 7919u);
        std::array<int, HairStyleCount> styles{};
        std::array<int, HairColours.size()> colours{};
        for (int i = 0; i < HairStyleCount; ++i)
            styles[i] = i;
        for (int i = 0; i < int(colours.size()); ++i)
            colours[i] = i;
        // Fisher-Yates shuffle: each place from the last down to 1 swaps with a place at or below
        // it, so each style stays in the deck exactly once.
        for (int i = HairStyleCount - 1; i > 0; --i)
            std::swap(styles[i], styles[seriesRng.below(i + 1)]);
        for (int i = int(colours.size()) - 1; i > 0; --i)
            std::swap(colours[i], colours[seriesRng.below(i + 1)]);

        // The koma of series s run from FirstKoma[s] up to, but not including, FirstKoma[s + 1],
        // so the table needs an end entry after the last series.
        for (int k = FaceSeries::FirstKoma[s]; k < FaceSeries::FirstKoma[s + 1]; ++k) {
            const int member = k - FaceSeries::FirstKoma[s];
            TRandom rng(0xFACE0000ull + std::uint64_t(k) * 104729u);
            TTraits t{};
            // The generator is not seeded again between attempts, so each retry draws fresh
            // values. There is no limit on attempts; the loop ends at the first unused set.
            for (int attempt = 0;; ++attempt) {
                // Mostly human skin tones, now and then a fantastic one.
                t.skin = rng.below(100) < 88 ? rng.below(6) : 6 + rng.below(2);
                // The first twelve members start from twelve different styles. Member 12 wraps
                // round to the style of member 0, and a retry moves one card on.
                t.hairStyle = styles[(member + attempt) % HairStyleCount];
                // Steps of 5 through twelve colours visit 0, 5, 10, 3, 8, 1, 6, 11, 4, 9, 2, 7
                // before repeating. The colour thus moves differently from the style, though both
                // start over at member 12.
                t.hairColour = colours[(member * 5 + attempt) % int(colours.size())];
                t.eyes = rng.below(EyeStyleCount);
                t.eyeColour = rng.below(int(EyeColours.size()));
                t.brows = rng.below(4);
                t.mouth = rng.below(MouthCount);
                // A quarter of the draws give no accessory; the rest pick one of the twelve
                // evenly. The second draw happens only in that case, so the number of draws per
                // attempt varies.
                t.accessory = rng.below(100) < 25 ? NoAccessory : 1 + rng.below(AccessoryCount - 1);
                t.accent = rng.below(int(Accents.size()));
                t.collar = rng.below(CollarCount);
                bool taken = false;
                // Looks only at entries below k, which are final, and covers all earlier series
                // too. Entries from k on are still zero and must not count.
                for (int j = 0; j < k && !taken; ++j)
                    taken = all[j] == t;
                if (!taken)
                    break;
            }
            all[k] = t;
        }
    }
    return all;
}

// Gives a rounded line in a darker shade of the fill, so each part keeps an edge against a similar
// colour.
QPen Outline(const QColor &c, double width = 1.0)
{
    QPen pen(c.darker(170), width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The hair that hangs behind the head. It has to be drawn before the ears and the head, which then
// cover its middle; styles without such a part draw nothing here.
void DrawBackHair(QPainter &g, const TTraits &t, const QColor &hair)
{
    g.setPen(Outline(hair));
    g.setBrush(hair);
    switch (t.hairStyle) {
    case Long:
        g.drawRoundedRect(QRectF(10.5, 8.5, 25, 30), 8, 8);
        break;
    case TwinTails:
        g.drawEllipse(QPointF(8.5, 27), 4.2, 9.5);
        g.drawEllipse(QPointF(37.5, 27), 4.2, 9.5);
        break;
    case Ponytail: {
        QPainterPath tail;
        tail.moveTo(31, 10);
        tail.cubicTo(43, 10, 43, 24, 38, 32);
        tail.cubicTo(38, 24, 36, 17, 30, 15);
        tail.closeSubpath();
        g.drawPath(tail);
        break;
    }
    case Bob:
        g.drawRoundedRect(QRectF(10.0, 8.0, 26, 23), 9, 9);
        break;
    case Curly:
        // Nine curls from 180 to 360 degrees in steps of 22.5. With y pointing down, that is the
        // arc over the top of the head.
        for (int i = 0; i < 9; ++i) {
            const double a = qDegreesToRadians(180.0 + 22.5 * i);
            g.drawEllipse(QPointF(23 + 12.5 * std::cos(a), 20 + 12.0 * std::sin(a)), 4.5, 4.5);
        }
        break;
    default:
        break;
    }
}

// The hair on top of the head. It goes over the finished head but under the eyes, so a low fringe
// cannot hide them.
void DrawFrontHair(QPainter &g, const TTraits &t, const QColor &hair)
{
    g.setPen(Outline(hair));
    g.setBrush(hair);
    // The crown that most styles share: the top of the head down to the hairline.
    QPainterPath crown;
    // Starts and ends at x 12.2 and 33.8, the sides of the head ellipse that DrawFace draws (23
    // plus and minus 10.8). A change to the head width needs the same change here.
    crown.moveTo(12.2, 19);
    crown.cubicTo(11.5, 6, 34.5, 6, 33.8, 19);
    crown.cubicTo(30, 14, 16, 14, 12.2, 19);
    crown.closeSubpath();

    switch (t.hairStyle) {
    case Short: {
        QPainterPath p;
        p.moveTo(12, 19);
        p.cubicTo(11, 5.5, 35, 5.5, 34, 19);
        p.lineTo(31, 15.5);
        p.lineTo(28, 17);
        p.lineTo(25, 14.5);
        p.lineTo(22, 17);
        p.lineTo(19, 14.5);
        p.lineTo(16, 17);
        p.lineTo(12, 19);
        g.drawPath(p);
        break;
    }
    case Spiky: {
        QPolygonF spikes;
        const double tips[][2] = {{8, 14},   {11, 5}, {16, 1.5}, {23, 0.5},
                                  {30, 1.5}, {35, 5}, {38, 14}};
        spikes << QPointF(12, 20);
        // Seven tips with six valleys between them. The valleys run from x 13 to 30 in steps of
        // 3.4, at y 10 and 11 in turn; the last tip has no valley after it.
        for (int i = 0; i < 7; ++i) {
            spikes << QPointF(tips[i][0], tips[i][1]);
            if (i < 6)
                spikes << QPointF(13 + i * 3.4, 10 + (i % 2));
        }
        spikes << QPointF(34, 20) << QPointF(30, 15) << QPointF(23, 17) << QPointF(16, 15);
        g.drawPolygon(spikes);
        break;
    }
    // Both styles share this parted fringe; only DrawBackHair tells them apart.
    case Long:
    case TwinTails: {
        QPainterPath p;
        p.moveTo(11.5, 24);
        p.cubicTo(10, 5, 36, 5, 34.5, 24);
        p.cubicTo(33, 18, 29, 15, 24, 14.5);
        p.lineTo(23, 17);
        p.lineTo(22, 14.5);
        p.cubicTo(17, 15, 13, 18, 11.5, 24);
        g.drawPath(p);
        break;
    }
    case Ponytail:
    case Slick:
        g.drawPath(crown);
        // Slick adds a light streak to the crown, while a ponytail gets its difference from
        // DrawBackHair.
        if (t.hairStyle == Slick) {
            g.setPen(QPen(hair.lighter(150), 1.0));
            g.drawLine(QPointF(17, 11), QPointF(27, 10));
        }
        break;
    // Only a half-clear shine on the bare head. The hair colour still shows in the brows.
    case Bald:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 255, 255, 120));
        g.drawEllipse(QPointF(18, 12), 2.5, 1.5);
        break;
    case Mohawk: {
        QPainterPath p;
        p.moveTo(19.5, 15);
        p.cubicTo(18, 4, 21, -1, 23, 0.5);
        p.cubicTo(25, -1, 28, 4, 26.5, 15);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case Bob: {
        QPainterPath p;
        // The outline runs up around the head and back along the inside, leaving the face open
        // between x 14 and 32 below y 16.5.
        p.moveTo(11, 28);
        p.cubicTo(8, 4, 38, 4, 35, 28);
        p.lineTo(32, 28);
        p.lineTo(32, 16.5);
        p.lineTo(14, 16.5);
        p.lineTo(14, 28);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case Curly:
        for (int i = 0; i < 5; ++i)
            g.drawEllipse(QPointF(15 + 4 * i, 11.5 + ((i % 2) ? 1.5 : 0)), 3.6, 3.6);
        break;
    case Swept: {
        QPainterPath p;
        p.moveTo(12, 21);
        p.cubicTo(10, 5, 36, 5, 34.5, 17);
        p.cubicTo(28, 15, 20, 17, 14, 24);
        p.closeSubpath();
        g.drawPath(p);
        break;
    }
    case Bun:
        // The bun comes first so that the crown covers its lower edge.
        g.drawEllipse(QPointF(23, 4.5), 5, 4.2);
        g.drawPath(crown);
        break;
    default:
        break;
    }
}

// Draws both eyes and their brows in one loop. Each style sets its own pen and brush, because the
// previous style or eye may have left others behind.
void DrawEyes(QPainter &g, const TTraits &t)
{
    const QColor iris = QColor::fromRgb(EyeColours[t.eyeColour]);
    const QColor ink(40, 30, 30);
    const double y = 22.0;
    for (double x : {18.0, 28.0}) {
        // Points away from the nose: -1 for the left eye at 18, 1 for the right eye at 28.
        // Multiplying an x offset by it mirrors the stroke.
        const double side = x < 23 ? -1.0 : 1.0;
        switch (t.eyes) {
        case DotEyes:
            g.setPen(Qt::NoPen);
            g.setBrush(ink);
            g.drawEllipse(QPointF(x, y), 1.4, 1.9);
            break;
        case Big:
            // White, iris and highlight must follow in this order. The highlight sits at the upper
            // left in both eyes, as if lit from one side.
            g.setPen(QPen(ink, 0.8));
            g.setBrush(Qt::white);
            g.drawEllipse(QPointF(x, y), 2.8, 3.2);
            g.setPen(Qt::NoPen);
            g.setBrush(iris);
            g.drawEllipse(QPointF(x, y + 0.5), 1.8, 2.3);
            g.setBrush(Qt::white);
            g.drawEllipse(QPointF(x - 0.8, y - 0.7), 0.7, 0.7);
            break;
        case Narrow:
            g.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(x - 2.2, y), QPointF(x + 2.2, y));
            break;
        case Happy: {
            g.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap));
            g.setBrush(Qt::NoBrush);
            QPainterPath arc;
            arc.moveTo(x - 2.3, y + 1);
            arc.quadTo(x, y - 2.5, x + 2.3, y + 1);
            g.drawPath(arc);
            break;
        }
        case Fierce:
            g.setPen(Qt::NoPen);
            g.setBrush(Qt::white);
            g.drawEllipse(QPointF(x, y + 0.5), 2.4, 1.6);
            g.setBrush(iris.darker(130));
            g.drawEllipse(QPointF(x, y + 0.5), 1.2, 1.4);
            g.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap));
            // The brow falls towards the nose. For the left eye it runs from (15.2, 18.6) to
            // (20.8, 20.4), for the right eye from (30.8, 18.6) to (25.2, 20.4).
            g.drawLine(QPointF(x - 2.8 * side * -1, y - 3.4),
                       QPointF(x + 2.8 * side * -1, y - 1.6));
            break;
        case Sleepy:
            g.setPen(Qt::NoPen);
            g.setBrush(iris);
            // Qt counts these angles in sixteenths of a degree, anticlockwise from the right.
            // Starting at 180 and sweeping 180 gives the lower half, under the lid line drawn
            // next.
            g.drawChord(QRectF(x - 2.3, y - 2.0, 4.6, 4.4), 180 * 16, 180 * 16);
            g.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(x - 2.5, y + 0.2), QPointF(x + 2.5, y + 0.2));
            break;
        case Lashes:
            g.setPen(QPen(ink, 0.7));
            g.setBrush(iris);
            g.drawEllipse(QPointF(x, y + 0.3), 1.9, 2.4);
            g.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::RoundCap));
            // Both lashes use side, so they point outwards on either eye.
            g.drawLine(QPointF(x + 1.6 * side, y - 1.8), QPointF(x + 3.0 * side, y - 3.0));
            g.drawLine(QPointF(x + 0.4 * side, y - 2.5), QPointF(x + 1.2 * side, y - 4.0));
            break;
        default:
            break;
        }
        // Brows; the fierce eyes bring their own.
        if (t.eyes != Fierce && t.brows > 0) {
            g.setPen(QPen(QColor::fromRgb(HairColours[t.hairColour]).darker(140),
                          t.brows == 3 ? 1.6 : 1.0, Qt::SolidLine, Qt::RoundCap));
            // Only style 2 tilts, and only the right-hand end of each line moves: down by 0.6 on
            // the left brow, up by 0.6 on the right one. Both therefore slope down towards the
            // nose.
            const double lift = t.brows == 2 ? -1.2 : 0.0;
            g.drawLine(QPointF(x - 2.2, y - 4.2 + (t.brows == 2 ? 0.0 : 0.0)),
                       QPointF(x + 2.2, y - 4.2 + lift * (x < 23 ? -1 : 1) * 0.5));
        }
    }
}

void DrawMouth(QPainter &g, const TTraits &t)
{
    const QColor ink(110, 40, 40);
    // Most mouths are open curves, and drawPath would fill them with a brush left over from the
    // eyes. Grin and Oh set a fill of their own.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap));
    const double y = 28.5;
    switch (t.mouth) {
    case Smile: {
        QPainterPath p;
        p.moveTo(20, y - 0.5);
        p.quadTo(23, y + 2.5, 26, y - 0.5);
        g.drawPath(p);
        break;
    }
    case Grin: {
        QPainterPath p;
        p.moveTo(19.5, y - 1);
        p.lineTo(26.5, y - 1);
        p.quadTo(23, y + 4.5, 19.5, y - 1);
        g.setBrush(QColor(150, 40, 50));
        g.drawPath(p);
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        // The teeth come after the dark opening and lie just below its straight upper edge.
        g.drawRect(QRectF(20.5, y - 0.8, 5, 1.1));
        break;
    }
    case Flat:
        g.drawLine(QPointF(20.5, y), QPointF(25.5, y));
        break;
    case Oh:
        g.setBrush(QColor(150, 40, 50));
        g.drawEllipse(QPointF(23, y + 0.3), 1.5, 1.8);
        break;
    case Smirk: {
        QPainterPath p;
        p.moveTo(20, y + 0.5);
        p.quadTo(24, y + 1.2, 26.5, y - 1.5);
        g.drawPath(p);
        break;
    }
    case Frown: {
        QPainterPath p;
        p.moveTo(20, y + 1.2);
        p.quadTo(23, y - 1.5, 26, y + 1.2);
        g.drawPath(p);
        break;
    }
    case Cat: {
        QPainterPath p;
        p.moveTo(19.5, y - 0.5);
        p.quadTo(21.25, y + 1.8, 23, y - 0.3);
        p.quadTo(24.75, y + 1.8, 26.5, y - 0.5);
        g.drawPath(p);
        break;
    }
    default:
        break;
    }
}

// Runs last, so accessories lie over hair, eyes and mouth. The accent colour is set up front;
// cases with fixed colours replace it and do not show the accent.
void DrawAccessory(QPainter &g, const TTraits &t, const QColor &hair)
{
    const QColor accent = QColor::fromRgb(Accents[t.accent]);
    g.setPen(Outline(accent, 0.8));
    g.setBrush(accent);
    switch (t.accessory) {
    case Headband:
        g.drawRect(QRectF(11.5, 14.5, 23, 3));
        g.drawPolygon(QPolygonF({QPointF(34, 16), QPointF(39, 13), QPointF(39, 19)}));
        break;
    case Glasses:
        // The nearly clear lenses let the eyes show through. Their centres repeat the positions
        // from DrawEyes, as do the places of EyePatch and Shades, so these must move together.
        g.setBrush(QColor(255, 255, 255, 70));
        g.setPen(QPen(accent.darker(160), 1.0));
        g.drawEllipse(QPointF(18, 22), 3.6, 3.2);
        g.drawEllipse(QPointF(28, 22), 3.6, 3.2);
        g.drawLine(QPointF(21.6, 21.5), QPointF(24.4, 21.5));
        break;
    case Cap: {
        QPainterPath dome;
        dome.moveTo(11.5, 15);
        dome.cubicTo(11.5, 3, 34.5, 3, 34.5, 15);
        dome.closeSubpath();
        g.drawPath(dome);
        g.drawRoundedRect(QRectF(9, 13.5, 22, 3.2), 1.5, 1.5);
        break;
    }
    case Bow:
        g.drawPolygon(QPolygonF({QPointF(31, 10), QPointF(38, 6), QPointF(38, 14)}));
        g.drawPolygon(QPolygonF({QPointF(31, 10), QPointF(25, 5.5), QPointF(25.5, 13.5)}));
        g.drawEllipse(QPointF(31, 10), 1.6, 1.6);
        break;
    case EyePatch:
        g.setPen(QPen(QColor(30, 30, 30), 0.9));
        // The strap comes first, so the patch over the right eye covers the part that crosses it.
        g.drawLine(QPointF(12, 17), QPointF(33, 25));
        g.setBrush(QColor(30, 30, 30));
        g.drawEllipse(QPointF(28, 22.3), 3.3, 3.0);
        break;
    case Plaster:
        g.setPen(QPen(QColor(190, 150, 110), 0.6));
        g.setBrush(QColor(240, 215, 175));
        // The save and restore keep the shift and turn to this one rectangle. Moving before
        // turning makes it tilt about its own middle at (16, 26.5).
        g.save();
        g.translate(16, 26.5);
        g.rotate(-25);
        g.drawRect(QRectF(-3, -1.2, 6, 2.4));
        g.restore();
        break;
    case Blush:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(240, 110, 130, 140));
        g.drawEllipse(QPointF(15.5, 26), 2.4, 1.4);
        g.drawEllipse(QPointF(30.5, 26), 2.4, 1.4);
        break;
    case Earrings:
        g.drawEllipse(QPointF(12.2, 27), 1.5, 1.5);
        g.drawEllipse(QPointF(33.8, 27), 1.5, 1.5);
        break;
    case Horns:
        g.drawPolygon(QPolygonF({QPointF(14, 12), QPointF(10, 2), QPointF(18, 9)}));
        g.drawPolygon(QPolygonF({QPointF(32, 12), QPointF(36, 2), QPointF(28, 9)}));
        break;
    case Shades:
        g.setPen(QPen(QColor(20, 20, 20), 0.8));
        g.setBrush(QColor(25, 25, 35));
        g.drawRoundedRect(QRectF(14, 20, 7.5, 4.5), 1.5, 1.5);
        g.drawRoundedRect(QRectF(24.5, 20, 7.5, 4.5), 1.5, 1.5);
        g.drawLine(QPointF(21.5, 21.5), QPointF(24.5, 21.5));
        break;
    case Mark:
        g.drawPolygon(QPolygonF(
            {QPointF(23, 15), QPointF(24.6, 17.2), QPointF(23, 19.4), QPointF(21.4, 17.2)}));
        break;
    case Flower:
        g.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            const double a = qDegreesToRadians(72.0 * i);
            g.drawEllipse(QPointF(14 + 2.2 * std::cos(a), 12 + 2.2 * std::sin(a)), 1.6, 1.6);
        }
        // Picks a centre that stands out from the hair: the lightest hair colour, with lightness
        // 238, gets orange, and the darkest, with 33, gets yellow.
        g.setBrush(hair.lightness() > 160 ? QColor(200, 120, 0) : QColor(255, 230, 80));
        g.drawEllipse(QPointF(14, 12), 1.2, 1.2);
        break;
    default:
        break;
    }
}

// Works over the shoulders and neck and inside the clip that DrawFace has set, which trims
// whatever passes the backdrop. The skin passed in is the darker neck shade, so an open collar
// blends with the neck.
void DrawCollar(QPainter &g, const TTraits &t, const TSeriesLook &look, const QColor &skin)
{
    const QColor accent = QColor::fromRgb(Accents[t.accent]);
    switch (t.collar) {
    case VNeck:
        g.setPen(Qt::NoPen);
        g.setBrush(skin);
        g.drawPolygon(QPolygonF({QPointF(19, 35), QPointF(27, 35), QPointF(23, 41)}));
        break;
    case RoundNeck:
        g.setPen(QPen(look.clothDark, 1.2));
        g.setBrush(Qt::NoBrush);
        g.drawArc(QRectF(18, 31, 10, 7), 180 * 16, 180 * 16);
        break;
    case HighCollar:
        g.setPen(Outline(look.cloth, 0.8));
        g.setBrush(look.cloth.lighter(115));
        g.drawRect(QRectF(18.5, 31.5, 9, 5));
        break;
    case Tie:
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        g.drawPolygon(QPolygonF({QPointF(18, 35), QPointF(28, 35), QPointF(23, 40)}));
        g.setBrush(accent.alpha() && accent != QColor(Qt::white) ? accent : QColor(200, 40, 40));
        g.drawPolygon(QPolygonF(
            {QPointF(22, 36), QPointF(24, 36), QPointF(25, 43), QPointF(23, 44), QPointF(21, 43)}));
        break;
    case Scarf:
        g.setPen(Outline(accent, 0.8));
        g.setBrush(accent);
        g.drawRoundedRect(QRectF(15, 32.5, 16, 4.5), 2, 2);
        g.drawRect(QRectF(26, 35, 3.5, 7));
        break;
    default:
        break;
    }
}

// Paints one face from back to front, then reduces it to one-bit transparency. The layers hide
// parts of each other on purpose, so the order of the calls is part of the picture. The result
// depends only on the koma number and its traits.
QImage DrawFace(int koma, const TTraits &t)
{
    const TSeriesLook look = SeriesLook(FaceSeries::SeriesOf(koma));
    const QColor skin = QColor::fromRgb(SkinTones[t.skin]);
    const QColor hair = QColor::fromRgb(HairColours[t.hairColour]);

    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the canvas must be cleared before anything is
    // blended onto it.
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);

    // Series backdrop, and the shoulders kept inside it so the outline of the face is the
    // series' shape.
    const QPainterPath backdrop = BackdropPath(look.shape);
    g.setPen(Qt::NoPen);
    g.setBrush(look.back);
    g.drawPath(backdrop);
    // The clip holds for the pattern, shoulders, neck and collar only. After the restore, hair and
    // accessories may stick out beyond the backdrop.
    g.save();
    g.setClipPath(backdrop);
    DrawPattern(g, look.pat, look.pattern);
    g.setPen(Outline(look.cloth, 1.0));
    g.setBrush(look.cloth);
    // The centre lies below the canvas, so only the top of the ellipse shows, from y 34.5 down.
    g.drawEllipse(QPointF(23, 47), 18, 12.5);
    g.setPen(Qt::NoPen);
    g.setBrush(skin.darker(112));
    // Reaches from y 29 to 35.5, so the head, which ends at 32.5, and the shoulders overlap it and
    // no gap appears.
    g.drawRect(QRectF(20, 29, 6, 6.5));
    DrawCollar(g, t, look, skin.darker(112));
    g.restore();
    g.setBrush(Qt::NoBrush);
    // Drawn after the clip is lifted; inside it, the outer half of the line would be cut off.
    g.setPen(QPen(look.backLine, 1.3));
    g.drawPath(backdrop);

    DrawBackHair(g, t, hair);

    // Ears, then the head.
    g.setPen(Outline(skin, 0.8));
    g.setBrush(skin);
    // The ears sit almost on the sides of the head, which is drawn next and hides their inner
    // halves.
    g.drawEllipse(QPointF(12.3, 22.5), 2.0, 2.9);
    g.drawEllipse(QPointF(33.7, 22.5), 2.0, 2.9);
    g.drawEllipse(QPointF(23, 20.5), 10.8, 12.0);

    DrawFrontHair(g, t, hair);
    DrawEyes(g, t);
    // A small nose shadow gives the face a middle.
    g.setPen(QPen(skin.darker(135), 0.9, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(23.3, 24.5), QPointF(22.6, 25.8));
    DrawMouth(g, t);
    DrawAccessory(g, t, hair);
    // Painting must be over before the pixels are read.
    g.end();

    // One bit of transparency: a pixel that is at least half covered is opaque and keeps its
    // own colour; the rest is fully transparent and black, as the packed set stores it.
    QImage out(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const int a = qAlpha(src[x]);
            if (a < 128) {
                dst[x] = 0;
                continue;
            }
            // Undoes the premultiplied alpha with rounding: at alpha 128 a stored 64 becomes (64 *
            // 255 + 64) / 128 = 128. The test above keeps a at 128 or more, so the division is
            // never by zero. qRgb then sets alpha to 255.
            const auto un = [a](int c) { return qMin(255, (c * 255 + a / 2) / a); };
            dst[x] = qRgb(un(qRed(src[x])), un(qGreen(src[x])), un(qBlue(src[x])));
        }
    }
    return out;
}

// Pads to three digits, so koma 7 is 007.png. LoadFaceSources builds the same names, and the two
// must agree.
QString FaceFile(const QDir &dir, int koma)
{
    return dir.filePath(u"%1.png"_s.arg(koma, 3, 10, QLatin1Char('0')));
}

int Draw(const QString &dirName)
{
    QDir dir(dirName);
    // Also creates missing parent folders, and succeeds when the folder is already there.
    if (!dir.mkpath(u"."_s)) {
        std::fprintf(stderr, "zrs-face-tool: cannot create %s\n", qPrintable(dirName));
        return 1;
    }
    const auto traits = AllTraits();
    // Different traits can still give equal pictures, for instance when two koma of a series
    // differ only in an eye colour that DotEyes does not show. Comparing the final pixels catches
    // that.
    QSet<QByteArray> seen;
    for (int k = 0; k < FaceSeries::KomaCount; ++k) {
        const QImage face = DrawFace(k, traits[k]);
        // Copies the whole image as the set's key. A row is 46 * 4 = 184 bytes with no padding, so
        // only real pixels are compared.
        const QByteArray pixels(reinterpret_cast<const char *>(face.constBits()),
                                face.sizeInBytes());
        if (seen.contains(pixels)) {
            std::fprintf(stderr, "zrs-face-tool: face %d repeats an earlier one\n", k);
            // Faces written before the failure stay in the folder.
            return 1;
        }
        seen.insert(pixels);
        if (!face.save(FaceFile(dir, k), "PNG")) {
            std::fprintf(stderr, "zrs-face-tool: cannot write %s\n", qPrintable(FaceFile(dir, k)));
            return 1;
        }
    }
    return 0;
}

// Reads the PNG files back instead of drawing anew, so faces redrawn by hand appear as they are.
// One bad file ends the run before any sheet is written.
int Sheet(const QString &dirName, const QString &outName)
{
    const QDir dir(dirName);
    constexpr int Scale = 2, Gap = 6, Label = 14, Margin = 10;
    // A cell is 92 + 6 = 98 wide and 88 + 14 + 6 = 108 high.
    constexpr int CellW = W * Scale + Gap, CellH = H * Scale + Label + Gap;
    int widest = 0;
    for (int s = 0; s < FaceSeries::SeriesCount; ++s)
        widest = qMax(widest, FaceSeries::FirstKoma[s + 1] - FaceSeries::FirstKoma[s]);
    // Every row is as wide as the longest series needs; shorter series leave grey space at the
    // right. With 41 series the sheet is 20 + 41 * 108 = 4448 pixels high.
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
            // Without a smoothing hint Qt repeats pixels, so each one becomes a sharp 2 x 2 block.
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

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no screen; the offscreen platform also gives the sheet its fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is built, so the variable has to be set before it.
    // A value set by the user is left alone. Fonts and text also need the object to exist.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args[0] is the program name, so draw with its folder makes three.
    if (args.size() == 3 && args[1] == u"draw")
        return Draw(args[2]);
    if (args.size() == 4 && args[1] == u"sheet")
        return Sheet(args[2], args[3]);
    std::fprintf(stderr, "usage: zrs-face-tool draw <png-dir>\n"
                         "       zrs-face-tool sheet <png-dir> <out.png>\n");
    // 2 means wrong arguments; Draw and Sheet return 1 when the work itself fails.
    return 2;
}
