// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// NanumGothicCoding draws Hangul exactly twice as wide as Latin at even pixel sizes, as the
// fixed-pitch Korean face the layouts were drawn for does, so they line up the same way.
const QString WindowFace = u"NanumGothicCoding"_s;
const QString WindowFacePackage = u"fonts-nanum"_s;
// No other face Debian ships has those metrics. The nearest is this one: the same fixed Latin
// advance, so captions padded with spaces still line up, but its Hangul is a pixel narrower and
// its lines are 17 pixels high at 12 pixels, so it is drawn smaller (StandInPixelSize).
const QString WindowFaceFallback = u"Noto Sans Mono CJK KR"_s;

// Latin only; Hangul in the about box falls back to the system's Korean face.
const QString AboutFace = u"Comic Neue"_s;
const QString AboutFacePackage = u"fonts-comic-neue"_s;

constexpr int LayoutPixels = 12;
// The window font's size, once the stand-ins are registered.
int WindowPixels = LayoutPixels;

} // namespace

FontStandIns ChooseFontStandIns(const QStringList &families,
                                const std::function<bool(const QString &)> &fitsLayout)
{
    FontStandIns standIns;
    if (families.contains(WindowFace)) {
        standIns.windowFace = WindowFace;
    } else {
        standIns.missingPackages << WindowFacePackage;
        for (const QString &family : families) {
            if (fitsLayout(family)) {
                standIns.windowFace = family;
                break;
            }
        }
        if (standIns.windowFace.isEmpty() && families.contains(WindowFaceFallback))
            standIns.windowFace = WindowFaceFallback;
    }
    if (families.contains(AboutFace))
        standIns.aboutFace = AboutFace;
    else
        standIns.missingPackages << AboutFacePackage;
    if (!standIns.windowFace.isEmpty() && DrawsHangul(standIns.windowFace)) {
        standIns.hangulFace = standIns.windowFace;
    } else if (!standIns.missingPackages.isEmpty()) {
        // With the layout's face there the database is asked no more.
        const auto found = std::find_if(families.cbegin(), families.cend(), DrawsHangul);
        if (found != families.cend())
            standIns.hangulFace = *found;
        // A face that has Hangul and can be measured, rather than the font matcher's pick.
        if (standIns.windowFace.isEmpty())
            standIns.windowFace = standIns.hangulFace;
    }
    return standIns;
}

int StandInPixelSize(const QString &family)
{
    // The face the layouts were measured in: its 12-pixel lines are 12 pixels high.
    if (family == WindowFace)
        return LayoutPixels;
    QFont font(family);
    int pixels = LayoutPixels;
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= LayoutPixels)
            break;
    }
    return pixels;
}

void InstallFontSubstitutes(const FontStandIns &standIns)
{
    WindowPixels = LayoutPixels;
    if (!standIns.windowFace.isEmpty()) {
        QFont::insertSubstitution(u"굴림체"_s, standIns.windowFace);
        WindowPixels = StandInPixelSize(standIns.windowFace);
    }
    if (!standIns.aboutFace.isEmpty())
        QFont::insertSubstitution(u"Kristen ITC"_s, standIns.aboutFace);
}

bool DrawsHangul(const QString &family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Korean);
}

bool FitsWindowLayout(const QString &family)
{
    if (!DrawsHangul(family))
        return false;
    const int pixels = LayoutPixels;
    QFont font(family);
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const auto width = [&metrics](char16_t c) { return metrics.horizontalAdvance(QChar(c)); };
    const int half = pixels / 2;
    return width(u'i') == half && width(u'W') == half && width(u'0') == half &&
           width(u'가') == pixels && width(u'힣') == pixels && metrics.height() <= pixels;
}

void InstallFontSubstitutes()
{
    InstallFontSubstitutes(ChooseFontStandIns(QFontDatabase::families(), FitsWindowLayout));
}

QString MissingFontsNotice(const FontStandIns &standIns)
{
    if (standIns.missingPackages.isEmpty())
        return {};
    const QString packages = standIns.missingPackages.join(u' ');
    // Korean letters would come out as empty boxes, all but the command line.
    if (standIns.hangulFace.isEmpty())
        return u"No installed font has Korean letters, so the windows of this program show empty "
               u"boxes in place of their text.\n"
               u"Install these packages, then start the program again:\n\n"
               u"    sudo apt install %1"_s.arg(packages);
    return u"화면 배치에 쓰는 글꼴이 설치되어 있지 않아 글자가 잘리거나 겹쳐 보일 수 있습니다.\n"
           u"다음 패키지를 설치한 뒤 프로그램을 다시 시작하십시오:\n\n"
           u"    sudo apt install %1"_s.arg(packages);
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
    font.setPixelSize(WindowPixels);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}
