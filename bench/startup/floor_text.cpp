// SPDX-License-Identifier: MIT
// The start-up floor of a window that shows the viewer's kinds of text: the viewer's size and
// window font (NanumGothicCoding, 12 pixels), one line of Hangul with Japanese kana, one of
// Hangul with hanja (both need the fallback faces) and one bold line. Written the cheapest way
// the toolkit allows: the font is set by its real family name before any child exists.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(u"floor-text"_s);
    window.setFixedSize(482, 340);
    QFont font(u"NanumGothicCoding"_s);
    font.setPixelSize(12);
    window.setFont(font);

    auto *kana =
        new QLabel(u"세나 · 아이실드21 (アイシ-ルド21) · 공중대쉬 (空中ダッシュ)"_s, &window);
    kana->move(8, 8);
    auto *hanja = new QLabel(u"투쟁심 (鬪爭心) · 은혼 (銀魂) · 봉신연의 (封神演義)"_s, &window);
    hanja->move(8, 28);
    auto *bold = new QLabel(u"검  색 · 초기화 · 종  료"_s, &window);
    QFont boldFont = font;
    boldFont.setBold(true);
    bold->setFont(boldFont);
    bold->move(8, 48);

    window.show();
    return application.exec();
}
