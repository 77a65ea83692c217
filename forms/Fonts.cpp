#include "Fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

void InstallFontSubstitutes()
{
    // NanumGothicCoding draws Hangul exactly twice as wide as Latin at even pixel sizes, as the
    // fixed-pitch Korean face the layouts were drawn for does, so they line up the same way.
    QFont::insertSubstitution(u"굴림체"_s, u"NanumGothicCoding"_s);
    // Latin only; Hangul in the about box falls back to the system's Korean face.
    QFont::insertSubstitution(u"Kristen ITC"_s, u"Comic Neue"_s);
}

QFont WindowFont()
{
    // Asked for by its stand-in, not by the name of the layout: a family the machine lacks sends
    // the font matcher through its whole fallback search, for every script and style, before it
    // tries the substitute.
    QFont font;
    const QString family = u"굴림체"_s;
    const QStringList standIns = QFont::substitutes(family);
    font.setFamilies(standIns.isEmpty() ? QStringList{family} : standIns);
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}
