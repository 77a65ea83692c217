// SPDX-License-Identifier: MIT
#include "LooksTable.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <initializer_list>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace Looks {
namespace {

// Reads the tab-separated table of looks, checks it strictly and answers questions about the rows.
// ReadLooks hands a file's bytes to ParseLooks, which checks the header and the row order and has
// ParseRow turn each row into a TLook through a TRowReader. The word tables tie the spelling in a
// cell to an enum value; ParseRow and Vocabulary both use them, so the words accepted and the
// words listed stay the same. The first error ends the reading with an ELooksError. SharedOutlines
// and HeadsByKoma then work on the parsed rows and count on the order that ParseLooks enforces.
const QStringList Header = {u"no"_s,
                            u"name"_s,
                            u"head"_s,
                            u"kind"_s,
                            u"skin"_s,
                            u"hair"_s,
                            u"hair_style"_s,
                            u"eyes"_s,
                            u"eye_colour"_s,
                            u"brows"_s,
                            u"facial_hair"_s,
                            u"headwear"_s,
                            u"headwear_colour"_s,
                            u"eyewear"_s,
                            u"marks"_s,
                            u"item"_s,
                            u"item_colour"_s,
                            u"expression"_s,
                            u"build"_s,
                            u"fringe"_s,
                            u"note"_s};

// An initializer_list does not own its words: they live as long as the object first set up from
// the braces. The tables are therefore constants at namespace scope, passed on by reference.
template <typename E> using TWords = std::initializer_list<std::pair<const char *, E>>;

// Spelled without the prefix; in the kind column these appear as "animal:dog". ParseRow cuts the
// prefix off and WordsOf puts it back on.
const TWords<Animal> AnimalWords = {
    {"dog", Animal::Dog},         {"cat", Animal::Cat},       {"reindeer", Animal::Reindeer},
    {"bird", Animal::Bird},       {"bear", Animal::Bear},     {"horse", Animal::Horse},
    {"fish", Animal::Fish},       {"frog", Animal::Frog},     {"rabbit", Animal::Rabbit},
    {"penguin", Animal::Penguin}, {"pig", Animal::Pig},       {"lion", Animal::Lion},
    {"mouse", Animal::Mouse},     {"monkey", Animal::Monkey}, {"chameleon", Animal::Chameleon},
    {"hippo", Animal::Hippo},     {"bat", Animal::Bat},
};
const TWords<Thing> ThingWords = {
    {"sunflower", Thing::Sunflower}, {"sun", Thing::Sun},   {"poop", Thing::Poop},
    {"torpedo", Thing::Torpedo},     {"tofu", Thing::Tofu}, {"braid", Thing::Braid},
    {"star", Thing::Star},
};
// Animals and objects are missing here on purpose of the format: they need their prefix and a
// second word, so a bare "animal" in the kind column is refused as unknown.
const TWords<Kind> KindWords = {
    {"human", Kind::Human},     {"robot", Kind::Robot}, {"monster", Kind::Monster},
    {"spirit", Kind::Spirit},   {"alien", Kind::Alien}, {"jelly", Kind::Jelly},
    {"mask", Kind::Mask},       {"ghost", Kind::Ghost}, {"cyborg", Kind::Cyborg},
    {"crystal", Kind::Crystal},
};
// "none" and "bald" are the two styles that may go without a hair colour. A new style needs one
// unless ParseRow's hasHair is told otherwise.
const TWords<HairStyle> HairStyleWords = {
    {"none", HairStyle::None},
    {"bald", HairStyle::Bald},
    {"buzz", HairStyle::Buzz},
    {"short", HairStyle::Short},
    {"spiky", HairStyle::Spiky},
    {"long_spiky", HairStyle::LongSpiky},
    {"messy", HairStyle::Messy},
    {"slicked", HairStyle::Slicked},
    {"side_part", HairStyle::SidePart},
    {"bob", HairStyle::Bob},
    {"long", HairStyle::Long},
    {"ponytail", HairStyle::Ponytail},
    {"twintails", HairStyle::TwinTails},
    {"bun", HairStyle::Bun},
    {"braid", HairStyle::Braid},
    {"afro", HairStyle::Afro},
    {"pompadour", HairStyle::Pompadour},
    {"mohawk", HairStyle::Mohawk},
    {"curly", HairStyle::Curly},
    {"topknot", HairStyle::Topknot},
    {"dreadlocks", HairStyle::Dreadlocks},
    {"hime", HairStyle::Hime},
    {"twin_buns", HairStyle::TwinBuns},
    {"star_spikes", HairStyle::StarSpikes},
    {"flame", HairStyle::Flame},
    {"swept_spikes", HairStyle::SweptSpikes},
    {"fringe_spikes", HairStyle::FringeSpikes},
    {"shaggy", HairStyle::Shaggy},
    {"wavy", HairStyle::Wavy},
    {"flat_top", HairStyle::FlatTop},
    {"side_swept", HairStyle::SideSwept},
    {"low_ponytail", HairStyle::LowPonytail},
};
const TWords<Eyes> EyesWords = {
    {"normal", Eyes::Normal},   {"big", Eyes::Big},       {"narrow", Eyes::Narrow},
    {"closed", Eyes::Closed},   {"fierce", Eyes::Fierce}, {"sleepy", Eyes::Sleepy},
    {"round", Eyes::Round},     {"dot", Eyes::Dot},       {"glowing", Eyes::Glowing},
    {"cyclops", Eyes::Cyclops}, {"hidden", Eyes::Hidden}, {"lashes", Eyes::Lashes},
    {"doe", Eyes::Doe},         {"cat", Eyes::Cat},
};
const TWords<Brows> BrowsWords = {
    {"normal", Brows::Normal}, {"thick", Brows::Thick},     {"thin", Brows::Thin},
    {"angry", Brows::Angry},   {"worried", Brows::Worried}, {"curly", Brows::Curly},
    {"none", Brows::None},     {"joined", Brows::Joined},
};
const TWords<FacialHair> FacialHairWords = {
    {"none", FacialHair::None},
    {"moustache", FacialHair::Moustache},
    {"beard", FacialHair::Beard},
    {"stubble", FacialHair::Stubble},
    {"goatee", FacialHair::Goatee},
    {"sideburns", FacialHair::Sideburns},
    {"long_beard", FacialHair::LongBeard},
};
const TWords<Headwear> HeadwearWords = {
    {"none", Headwear::None},
    {"straw_hat", Headwear::StrawHat},
    {"cap", Headwear::Cap},
    {"helmet", Headwear::Helmet},
    {"football_helmet", Headwear::FootballHelmet},
    {"headband", Headwear::Headband},
    {"ninja_headband", Headwear::NinjaHeadband},
    {"bandana", Headwear::Bandana},
    {"turban", Headwear::Turban},
    {"hood", Headwear::Hood},
    {"crown", Headwear::Crown},
    {"hat", Headwear::Hat},
    {"top_hat", Headwear::TopHat},
    {"beret", Headwear::Beret},
    {"ribbon", Headwear::Ribbon},
    {"bow", Headwear::Bow},
    {"bandage", Headwear::Bandage},
    {"horns", Headwear::Horns},
    {"antennae", Headwear::Antennae},
    {"ears", Headwear::Ears},
    {"visor", Headwear::Visor},
    {"halo", Headwear::Halo},
    {"flower", Headwear::Flower},
    {"teacup", Headwear::Teacup},
    {"striped_hat", Headwear::StripedHat},
    {"tentacle", Headwear::Tentacle},
};
const TWords<Eyewear> EyewearWords = {
    {"none", Eyewear::None},
    {"glasses", Eyewear::Glasses},
    {"round_glasses", Eyewear::RoundGlasses},
    {"sunglasses", Eyewear::Sunglasses},
    {"goggles", Eyewear::Goggles},
    {"eyepatch_left", Eyewear::EyepatchLeft},
    {"eyepatch_right", Eyewear::EyepatchRight},
    {"monocle", Eyewear::Monocle},
    {"mask_eyes", Eyewear::MaskEyes},
};
// The values are flags that ParseRow combines into one field. "none" is no entry, since it stands
// for the whole cell; ParseRow tests for it and Vocabulary adds it by hand.
const TWords<Mark> MarkWords = {
    {"scar_cheek", ScarCheek},
    {"scar_eye", ScarEye},
    {"scar_x", ScarX},
    {"scar_chest", ScarChest},
    {"forehead_dots", ForeheadDots},
    {"forehead_mark", ForeheadMark},
    {"whiskers", Whiskers},
    {"blush", Blush},
    {"tattoo", Tattoo},
    {"third_eye", ThirdEye},
    {"stitches", Stitches},
    {"freckles", Freckles},
    {"face_paint", FacePaint},
    {"nose_big", NoseBig},
    {"fangs", Fangs},
    {"tears", Tears},
    {"plaster", Plaster},
    {"mole", Mole},
    {"dark_circles", DarkCircles},
    {"nose_long", NoseLong},
    {"meat_mark", MeatMark},
    {"big_lips", BigLips},
    {"side_faces", SideFaces},
    {"white_streak", WhiteStreak},
    {"dark_fringe", DarkFringe},
    {"lipstick", Lipstick},
    {"rice_mark", RiceMark},
};
const TWords<Expression> ExpressionWords = {
    {"calm", Expression::Calm},     {"cheerful", Expression::Cheerful},
    {"grin", Expression::Grin},     {"smirk", Expression::Smirk},
    {"stoic", Expression::Stoic},   {"scowl", Expression::Scowl},
    {"fierce", Expression::Fierce}, {"worried", Expression::Worried},
    {"sleepy", Expression::Sleepy}, {"coy", Expression::Coy},
    {"shout", Expression::Shout},
};
const TWords<Build> BuildWords = {
    {"normal", Build::Normal}, {"child", Build::Child}, {"old", Build::Old},
    {"big", Build::Big},       {"bulky", Build::Bulky}, {"square", Build::Square},
    {"slim", Build::Slim},
};
// The default look is spelled "natural"; "none" is not a word of this column and is refused.
const TWords<Fringe> FringeWords = {
    {"natural", Fringe::Natural},  {"straight", Fringe::Straight},
    {"parted", Fringe::Parted},    {"v_bangs", Fringe::VBangs},
    {"strand", Fringe::Strand},    {"two_strands", Fringe::TwoStrands},
    {"over_eye", Fringe::OverEye}, {"forelock", Fringe::Forelock},
    {"ahoge", Fringe::Ahoge},      {"swept", Fringe::Swept},
    {"curtain", Fringe::Curtain},
};
const TWords<Item> ItemWords = {
    {"none", Item::None},
    {"scarf", Item::Scarf},
    {"pacifier", Item::Pacifier},
    {"cigarette", Item::Cigarette},
    {"pipe", Item::Pipe},
    {"sword", Item::Sword},
    {"flower", Item::Flower},
    {"necklace", Item::Necklace},
    {"collar_bell", Item::CollarBell},
    {"tie", Item::Tie},
    {"bow_tie", Item::BowTie},
    {"headphones", Item::Headphones},
    {"earrings", Item::Earrings},
    {"mouth_mask", Item::MouthMask},
    {"lollipop", Item::Lollipop},
    {"leaf", Item::Leaf},
    {"feather", Item::Feather},
    {"scroll", Item::Scroll},
    {"ball", Item::Ball},
    {"gloves", Item::Gloves},
    {"cape", Item::Cape},
    {"lightning", Item::Lightning},
    {"star", Item::Star},
    {"gi", Item::Gi},
};

// One row's cells together with the place they came from, so that a failed check can name source,
// line and koma without the caller passing them along.
class TRowReader
{
public:
    TRowReader(const QString &source, int line, const QStringList &cells)
        : m_source(source), m_line(line), m_cells(cells)
    {
    }

    // Throws, and says so with noreturn: Word relies on that, as it has no value to return after
    // an unknown word.
    [[noreturn]] void Fail(const QString &what) const
    {
        QString where = u"%1:%2"_s.arg(m_source).arg(m_line);
        // Fail also runs before the column count has been checked, so a row may have a single
        // cell; the koma is named when both of its cells exist.
        if (m_cells.size() > 1)
            where += u" (koma %1 %2)"_s.arg(m_cells[0], m_cells[1]);
        // The two-argument form fills both places in one pass, so a "%1" that happens to stand in
        // a cell is printed as it is.
        throw ELooksError(u"%1: %2"_s.arg(where, what));
    }

    // Does no bounds check. ParseLooks compares the column count before any cell is read through
    // here.
    QString Cell(int column) const { return m_cells[column].trimmed(); }

    // The column serves the error message alone. The word comes separately because it can be a
    // part of the cell, such as "dog" from "animal:dog" or one mark out of several.
    template <typename E> E Word(int column, const TWords<E> &words, const QString &word) const
    {
        // An exact, case-sensitive search in table order: "Dog" is unknown, and if a word were
        // listed twice the first entry would win.
        for (const auto &[text, value] : words)
            if (word == QLatin1StringView(text))
                return value;
        Fail(u"unknown %1 word \"%2\""_s.arg(Header[column], word));
    }
    template <typename E> E Word(int column, const TWords<E> &words) const
    {
        return Word(column, words, Cell(column));
    }

    // Gives no colour for "-"; whether the row can do without one is decided at the end of
    // ParseRow, once the style, headwear and item are known.
    std::optional<QColor> Colour(int column) const
    {
        const QString text = Cell(column);
        if (text == u"-")
            return std::nullopt;
        // Stricter than QColor, which would also take names such as "red" or the short form
        // "#f00". The pattern is static, so it is compiled once and not for each cell.
        static const QRegularExpression rgb(u"^#[0-9A-Fa-f]{6}$"_s);
        if (!rgb.match(text).hasMatch())
            Fail(u"%1 is \"%2\", expected #rrggbb or -"_s.arg(Header[column], text));
        return QColor(text);
    }

    int Number(int column) const
    {
        bool ok = false;
        // An empty cell, trailing letters or a value too large for an int clear ok. A negative
        // number passes, and HeadsByKoma rejects it later as a koma.
        const int n = Cell(column).toInt(&ok);
        if (!ok)
            Fail(u"%1 is \"%2\", expected a number"_s.arg(Header[column], Cell(column)));
        return n;
    }

private:
    QString m_source;
    int m_line;
    QStringList m_cells;
};

// Expects exactly as many cells as Header has. The column numbers are positions in Header, and
// Vocabulary uses them too, so a column added or moved there has to be changed in all three
// places.
TLook ParseRow(const TRowReader &r, int line)
{
    TLook look;
    // Kept in the result because HeadsByKoma reports a bad koma after the reader is gone.
    look.line = line;
    look.no = r.Number(0);
    look.name = r.Cell(1);
    look.head = r.Number(2);
    if (look.head != 1 && look.head != 2)
        r.Fail(u"head is %1, expected 1 or 2"_s.arg(look.head));

    // A prefix selects the word table. Both prefixes are seven characters long, so mid(7) leaves
    // "dog" of "animal:dog" or "tofu" of "object:tofu"; a space after the colon would stay and
    // make the word unknown.
    const QString kind = r.Cell(3);
    if (kind.startsWith(u"animal:")) {
        look.kind = Kind::Animal;
        look.animal = r.Word(3, AnimalWords, kind.mid(7));
    } else if (kind.startsWith(u"object:")) {
        look.kind = Kind::Object;
        look.thing = r.Word(3, ThingWords, kind.mid(7));
    } else {
        look.kind = r.Word(3, KindWords);
    }
    look.skin = r.Colour(4);
    look.hair = r.Colour(5);
    look.hairStyle = r.Word(6, HairStyleWords);
    look.eyes = r.Word(7, EyesWords);
    look.eyeColour = r.Colour(8);
    look.brows = r.Word(9, BrowsWords);
    look.facialHair = r.Word(10, FacialHairWords);
    look.headwear = r.Word(11, HeadwearWords);
    look.headwearColour = r.Colour(12);
    look.eyewear = r.Word(13, EyewearWords);
    const QString marks = r.Cell(14);
    // "scar_eye+blush" sets two flags, and repeating a mark changes nothing. The parts are not
    // trimmed and may not be empty, so "blush+" fails on the empty word after the plus.
    if (marks != u"none")
        for (const QString &m : marks.split(u'+'))
            look.marks |= r.Word(14, MarkWords, m);
    look.item = r.Word(15, ItemWords);
    look.itemColour = r.Colour(16);
    look.expression = r.Word(17, ExpressionWords);
    look.build = r.Word(18, BuildWords);
    look.fringe = r.Word(19, FringeWords);
    look.note = r.Cell(20);

    // A colour the drawing needs must be there.
    if (!look.skin)
        r.Fail(u"skin is -, but every kind is drawn in its skin colour"_s);
    // The drawing code dereferences the skin and item colours without a test, so a missing one
    // must stop here. A shaven "buzz" head counts as hair and needs its colour. The reverse is
    // accepted: a colour beside a "none" is simply stored.
    const bool hasHair = look.hairStyle != HairStyle::None && look.hairStyle != HairStyle::Bald;
    if (hasHair && !look.hair)
        r.Fail(u"hair is -, but hair_style is \"%1\""_s.arg(r.Cell(6)));
    if (look.headwear != Headwear::None && !look.headwearColour)
        r.Fail(u"headwear_colour is -, but headwear is \"%1\""_s.arg(r.Cell(11)));
    // DrawItem, DrawItemBehind and the gi in DrawBody depend on this check.
    if (look.item != Item::None && !look.itemColour)
        r.Fail(u"item_colour is -, but item is \"%1\""_s.arg(r.Cell(15)));
    return look;
}

// Lists a table's words in table order. With the prefix "animal:" the entry "dog" becomes
// "animal:dog", the spelling ParseRow takes apart.
template <typename E> QStringList WordsOf(const TWords<E> &words, const char *prefix = "")
{
    QStringList list;
    for (const auto &w : words)
        list << QLatin1StringView(prefix) + QLatin1StringView(w.first);
    return list;
}

} // namespace

// Pairs each column that has a fixed vocabulary with its words; numbers, colours, the name and the
// note are left out. For marks it lists the single words, although a cell may join several with a
// plus.
QList<std::pair<QString, QStringList>> Vocabulary()
{
    return {{Header[3],
             WordsOf(KindWords) + WordsOf(AnimalWords, "animal:") + WordsOf(ThingWords, "object:")},
            {Header[6], WordsOf(HairStyleWords)},
            {Header[7], WordsOf(EyesWords)},
            {Header[9], WordsOf(BrowsWords)},
            {Header[10], WordsOf(FacialHairWords)},
            {Header[11], WordsOf(HeadwearWords)},
            {Header[13], WordsOf(EyewearWords)},
            {Header[14], QStringList{u"none"_s} + WordsOf(MarkWords)},
            {Header[15], WordsOf(ItemWords)},
            {Header[17], WordsOf(ExpressionWords)},
            {Header[18], WordsOf(BuildWords)},
            {Header[19], WordsOf(FringeWords)}};
}

// Returns the rows in file order. A caller can rely on rising koma numbers, on one or two rows per
// koma with head 1 first, and on both rows bearing the same name. Gaps between numbers are let
// through, as is a table with a header and no rows.
QList<TLook> ParseLooks(const QByteArray &text, const QString &source)
{
    QList<TLook> rows;
    bool headerSeen = false;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Counted from 1 over all lines, skipped ones included, so the number matches what an
        // editor shows.
        const int line = i + 1;
        QString s = QString::fromUtf8(lines[i]);
        // With Windows line ends the last header cell would otherwise be "note" plus a carriage
        // return and differ from Header.
        if (s.endsWith(u'\r'))
            s.chop(1);
        // Comments and blank lines may also stand before the header. The # must be the first
        // character of the line; further in, it is cell text such as a colour.
        if (s.trimmed().isEmpty() || s.startsWith(u'#'))
            continue;
        // Empty cells are kept, so two tabs in a row do not shift the columns after them.
        const QStringList cells = s.split(u'\t');
        const TRowReader r(source, line, cells);
        if (!headerSeen) {
            // Names, order and number of the columns must match exactly, without trimming, as
            // ParseRow finds its cells by position.
            if (cells != Header)
                r.Fail(u"the header is not \"%1\""_s.arg(Header.join(u"\\t")));
            headerSeen = true;
            continue;
        }
        // Must come before ParseRow, which would index past the end of a short row.
        if (cells.size() != Header.size())
            r.Fail(u"%1 columns, expected %2"_s.arg(cells.size()).arg(Header.size()));
        TLook look = ParseRow(r, line);
        if (!rows.isEmpty()) {
            // Refers into the list itself, so it may be used up to the append at the end of the
            // loop, which can move the elements.
            const TLook &last = rows.last();
            // After koma 3 head 1, either koma 3 head 2 or head 1 of a higher koma may follow.
            // After koma 3 head 2, any further row of koma 3 fails, which rules out duplicates.
            const bool secondHead = look.no == last.no && look.head == 2 && last.head == 1;
            const bool nextKoma = look.no > last.no && look.head == 1;
            if (!secondHead && !nextKoma)
                r.Fail(u"koma %1 head %2 follows koma %3 head %4; rows run in koma order, head 1 "
                       "then head 2"_s.arg(look.no)
                           .arg(look.head)
                           .arg(last.no)
                           .arg(last.head));
            if (secondHead && look.name != last.name)
                r.Fail(u"head 2 is named \"%1\", head 1 \"%2\""_s.arg(look.name, last.name));
        } else if (look.head != 1) {
            r.Fail(u"the first row of a koma is head 1"_s);
        }
        rows << look;
    }
    // Reached with an empty text or one made up of comments and blank lines. No row can be blamed,
    // so the error names just the source.
    if (!headerSeen)
        throw ELooksError(u"%1: no header line"_s.arg(source));
    return rows;
}

// The path doubles as the source name in parse errors. The file is opened without text
// translation, so carriage returns reach ParseLooks, which removes them.
QList<TLook> ReadLooks(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ELooksError(u"cannot read %1"_s.arg(path));
    return ParseLooks(f.readAll(), path);
}

// Finds komas whose heads would be hard to tell apart by shape: people-like rows that agree in
// hair style, headwear, build and fringe. Colours, eyes, marks and items play no part. Expects the
// rows in koma order, as ParseLooks returns them.
QList<QList<TLook>> SharedOutlines(const QList<TLook> &rows)
{
    // A sorted map, so the groups come out by enum value and in the same order on every run.
    QMap<std::tuple<int, int, int, int>, QList<TLook>> byOutline;
    for (const TLook &r : rows) {
        const bool personLike = r.kind == Kind::Human || r.kind == Kind::Alien ||
                                r.kind == Kind::Monster || r.kind == Kind::Cyborg ||
                                r.kind == Kind::Spirit;
        // A bare or shaven head has no outline of its own beyond the build.
        if (!personLike || r.hairStyle == HairStyle::None || r.hairStyle == HairStyle::Bald ||
            r.hairStyle == HairStyle::Buzz)
            continue;
        // The first row with a given outline creates an empty list here, which the test below has
        // to allow for.
        QList<TLook> &same =
            byOutline[{int(r.hairStyle), int(r.headwear), int(r.build), int(r.fringe)}];
        // A koma enters a group once. If both heads of koma 5 and the head of koma 9 share an
        // outline, the group holds 5 and 9; without koma 9 it would hold one row and be dropped
        // below. Looking at the last entry is enough because rows of one koma are neighbours.
        if (same.isEmpty() || same.back().no != r.no)
            same << r;
    }
    QList<QList<TLook>> shared;
    for (const QList<TLook> &same : std::as_const(byOutline))
        if (same.size() > 1)
            shared << same;
    return shared;
}

// Turns the flat rows into a list in which index k holds the heads of koma k. It succeeds when
// every number from 0 to count - 1 has a row and no other number occurs.
QList<QList<TLook>> HeadsByKoma(const QList<TLook> &rows, int count)
{
    QList<QList<TLook>> koma(count);
    for (const TLook &look : rows) {
        // Checked before the number is used as an index. With a count of 100, koma 99 is the last
        // one accepted.
        if (look.no < 0 || look.no >= count)
            throw ELooksError(
                u"line %1: koma %2 is not between 0 and %3"_s.arg(look.line).arg(look.no).arg(
                    count - 1));
        koma[look.no] << look;
    }
    // Finds the gaps ParseLooks lets through: komas 0, 1 and 3 with a count of 4 fail with koma 2,
    // the lowest one missing.
    for (int k = 0; k < count; ++k)
        if (koma[k].isEmpty())
            throw ELooksError(u"koma %1 has no row"_s.arg(k));
    return koma;
}

} // namespace Looks
