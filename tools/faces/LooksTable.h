// SPDX-License-Identifier: MIT
#pragma once

// The looks table (tools/faces/looks.tsv): one row per drawn head, saying in words what the koma
// looks like. The reader turns every word into one of the enums below, so a word that the face
// tool cannot draw is refused here, with its line, koma and column, before anything is drawn; and
// since the drawing switches over these enums without a default, every word has its drawing.

#include <QColor>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

namespace Looks {

enum class Kind {
    Human,
    Robot,
    Animal,
    Monster,
    Spirit,
    Alien,
    Jelly,
    Mask,
    Object,
    Ghost,
    Cyborg,
    Crystal
};

// What an animal: or object: kind is.
enum class Animal {
    Dog,
    Cat,
    Reindeer,
    Bird,
    Bear,
    Horse,
    Fish,
    Frog,
    Rabbit,
    Penguin,
    Pig,
    Lion,
    Mouse,
    Monkey,
    Chameleon,
    Hippo,
    Bat,
};
enum class Thing { Sunflower, Sun, Poop, Torpedo, Tofu, Braid, Star };

enum class HairStyle {
    None,
    Bald,
    Buzz,
    Short,
    Spiky,
    LongSpiky,
    Messy,
    Slicked,
    SidePart,
    Bob,
    Long,
    Ponytail,
    TwinTails,
    Bun,
    Braid,
    Afro,
    Pompadour,
    Mohawk,
    Curly,
    Topknot,
    Dreadlocks,
    Hime,
    TwinBuns,
    StarSpikes,
    Flame,
    SweptSpikes,
    FringeSpikes,
    Shaggy,
    Wavy,
    FlatTop,
    SideSwept,
    LowPonytail,
};
enum class Eyes {
    Normal,
    Big,
    Narrow,
    Closed,
    Fierce,
    Sleepy,
    Round,
    Dot,
    Glowing,
    Cyclops,
    Hidden,
    Lashes,
    Doe,
    Cat,
};
enum class Brows { Normal, Thick, Thin, Angry, Worried, Curly, None, Joined };
enum class FacialHair { None, Moustache, Beard, Stubble, Goatee, Sideburns, LongBeard };
enum class Headwear {
    None,
    StrawHat,
    Cap,
    Helmet,
    FootballHelmet,
    Headband,
    NinjaHeadband,
    Bandana,
    Turban,
    Hood,
    Crown,
    Hat,
    TopHat,
    Beret,
    Ribbon,
    Bow,
    Bandage,
    Horns,
    Antennae,
    Ears,
    Visor,
    Halo,
    Flower,
    Teacup,
    StripedHat,
    Tentacle,
};
enum class Eyewear {
    None,
    Glasses,
    RoundGlasses,
    Sunglasses,
    Goggles,
    EyepatchLeft,
    EyepatchRight,
    Monocle,
    MaskEyes,
};
// Marks combine, so each is one bit.
enum Mark : unsigned {
    ScarCheek = 1u << 0,
    ScarEye = 1u << 1,
    ScarX = 1u << 2,
    ScarChest = 1u << 3,
    ForeheadDots = 1u << 4,
    ForeheadMark = 1u << 5,
    Whiskers = 1u << 6,
    Blush = 1u << 7,
    Tattoo = 1u << 8,
    ThirdEye = 1u << 9,
    Stitches = 1u << 10,
    Freckles = 1u << 11,
    FacePaint = 1u << 12,
    NoseBig = 1u << 13,
    Fangs = 1u << 14,
    Tears = 1u << 15,
    Plaster = 1u << 16,
    Mole = 1u << 17,
    DarkCircles = 1u << 18,
    NoseLong = 1u << 19,
    MeatMark = 1u << 20,
    BigLips = 1u << 21,
    SideFaces = 1u << 22,
    WhiteStreak = 1u << 23,
    DarkFringe = 1u << 24,
    Lipstick = 1u << 25,
    RiceMark = 1u << 26,
};
enum class Item {
    None,
    Scarf,
    Pacifier,
    Cigarette,
    Pipe,
    Sword,
    Flower,
    Necklace,
    CollarBell,
    Tie,
    BowTie,
    Headphones,
    Earrings,
    MouthMask,
    Lollipop,
    Leaf,
    Feather,
    Scroll,
    Ball,
    Gloves,
    Cape,
    Lightning,
    Star,
    Gi,
};

// What the face says: it shapes the mouth (and, on plain brows, their set).
enum class Expression {
    Calm,
    Cheerful,
    Grin,
    Smirk,
    Stoic,
    Scowl,
    Fierce,
    Worried,
    Sleepy,
    Coy,
    Shout,
};
// Age and build as they show on a bust: the size and outline of the head, the shoulders, the
// lines of age.
enum class Build { Normal, Child, Old, Big, Bulky, Square, Slim };
// The front of the hair over the forehead, when it is not what the hair style draws: many
// characters are known by their bangs more than by the rest of the hair.
enum class Fringe {
    Natural,
    Straight,
    Parted,
    VBangs,
    Strand,
    TwoStrands,
    OverEye,
    Forelock,
    Ahoge,
    Swept,
    Curtain,
};

struct TLook
{
    int line = 0; // in the file, for messages
    int no = 0;
    QString name;
    int head = 1;
    Kind kind = Kind::Human;
    Animal animal = Animal::Dog; // when kind is Animal
    Thing thing = Thing::Sun;    // when kind is Object
    std::optional<QColor> skin, hair, eyeColour, headwearColour, itemColour;
    HairStyle hairStyle = HairStyle::None;
    Eyes eyes = Eyes::Normal;
    Brows brows = Brows::Normal;
    FacialHair facialHair = FacialHair::None;
    Headwear headwear = Headwear::None;
    Eyewear eyewear = Eyewear::None;
    unsigned marks = 0;
    Item item = Item::None;
    Expression expression = Expression::Calm;
    Build build = Build::Normal;
    Fringe fringe = Fringe::Natural;
    QString note;

    bool has(Mark m) const { return (marks & m) != 0; }
};

class ELooksError : public std::runtime_error
{
public:
    explicit ELooksError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Reads the table's text; `source` names it in messages. Checks the header, the column count,
// every word and colour, and that the rows run in koma order with head 1 before head 2. Which
// koma the rows must cover is the caller's to check (the tool and the tests know the koma table
// in different ways).
QList<TLook> ParseLooks(const QByteArray &text, const QString &source);
QList<TLook> ReadLooks(const QString &path);

// Every word the reader knows, column by column (the kind column with its animal: and object:
// words spelled out), in the order of the header.
QList<std::pair<QString, QStringList>> Vocabulary();

// The heads of people (and of the kinds drawn like them) whose outline, that is hair style,
// headwear, build and fringe together, is the same as another koma's: one list of rows per
// outline that more than one koma has. Two heads of one koma may share theirs.
QList<QList<TLook>> SharedOutlines(const QList<TLook> &rows);

// The rows of each koma 0..count-1, one or two heads each; throws when a koma has none.
QList<QList<TLook>> HeadsByKoma(const QList<TLook> &rows, int count);

} // namespace Looks
