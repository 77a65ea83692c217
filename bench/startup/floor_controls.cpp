// SPDX-License-Identifier: MIT
// The start-up floor of a window with the viewer's controls: the same kinds of control, as many,
// at the same places and sizes, with texts of the same kinds, written straight with the toolkit
// (Fusion, no style of ours, no accessibility layer, no data of ours). What the viewer costs on
// top of this is its own; what this costs on top of the text floor is the toolkit's price for
// the controls themselves. Every control lays out its text in the window font only, and the group
// boxes' picture is read as the PNG it is, as the viewer does both; a floor that paid for a font or image plug-ins the viewer never loads would not be
// a floor.
// Built a second time with ZRS_FIRST_FRAME_ONLY=1: only what the first frame shows, without the
// hidden list of numbers, the two drop-down lists and the talk button (hidden for the first
// koma), with the ability description as a label, not a memo box, and with the font configuration
// read on a second thread, as the viewer reads it.
// And a third time with ZRS_WITH_CONTENT=1 as well: that first frame from a program file that
// carries the viewer's built-in content (the face set, 2.6 MB, and the tables), showing the first
// koma's face, the names and the first koma's values read from there, as the viewer's first
// frame does. A cold start has to read that content from disk whatever the program does with
// it, and this floor shows that price.

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

#include "FontSetUp.h"
#include "NumberedTexts.h"
#include "StylePicture.h"

#ifndef ZRS_WITH_CONTENT
#define ZRS_WITH_CONTENT 0
#endif
#if ZRS_WITH_CONTENT
#include "FaceImageList.h"
#include "KomaLookup.h"
#include "Tables.h"
#endif

#include <cstddef>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

#ifndef ZRS_FIRST_FRAME_ONLY
#define ZRS_FIRST_FRAME_ONLY 0
#endif

namespace {

constexpr bool FirstFrameOnly = ZRS_FIRST_FRAME_ONLY;
#if !ZRS_WITH_CONTENT
constexpr auto EntryNames = NumberedTexts<305>(u"코마이름");
#endif
constexpr auto EntryNumbers = NumberedTexts<305>(u"");

template <typename Control, typename... Args>
Control *place(QWidget *parent, int x, int y, int w, int h, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setGeometry(x, y, w, h);
    return control;
}

QLabel *label(QWidget *parent, int x, int y, const QString &text)
{
    auto *shown = new QLabel(text, parent);
    shown->move(x, y);
    shown->adjustSize();
    return shown;
}

} // namespace

int main(int argc, char *argv[])
{
    // The first frame as cheaply as the viewer makes it: the font configuration is read on a
    // second thread while the application connects to the display.
    std::optional<TFontSetUp> fontSetUp;
    if (FirstFrameOnly)
        fontSetUp.emplace();
    QApplication application(argc, argv);
    PreloadGroupBoxPicture();
    fontSetUp.reset();
    // The window font as the application's: a line edit lays out its text while it is made,
    // before it takes its parent's font, and would load the default face for nothing.
    QFont font(u"NanumGothicCoding"_s);
    font.setPixelSize(12);
    QApplication::setFont(font);
    QWidget window;
    window.setWindowTitle(ZRS_WITH_CONTENT ? u"floor-content"_s
                          : FirstFrameOnly ? u"floor-first-frame"_s
                                           : u"floor-controls"_s);
    window.setFixedSize(482, 340);

    // The search bar: three modes, a stack of a line box and two drop-downs, five buttons.
    auto *top = place<QFrame>(&window, 0, 0, 482, 42);
    place<QFrame>(top, 0, 37, 1024, 2)->setFrameShape(QFrame::HLine);
    place<QRadioButton>(top, 4, 1, 45, 17, u"이름"_s)->setChecked(true);
    place<QRadioButton>(top, 52, 1, 57, 17, u"출연작"_s);
    place<QRadioButton>(top, 112, 1, 45, 17, u"능력"_s);
    auto *stack = place<QStackedWidget>(top, 2, 17, 154, 21);
    stack->addWidget(new QLineEdit(stack));
    if (!FirstFrameOnly) {
        stack->addWidget(new QComboBox(stack));
        stack->addWidget(new QComboBox(stack));
    }
    QFont bold = font;
    bold.setBold(true);
    const std::pair<int, QString> buttons[] = {
        {161, u"검  색"_s}, {230, u"장  소"_s}, {299, u"초기화"_s}, {359, u"제작자"_s},
        {419, u"종  료"_s}};
    for (const auto &[x, caption] : buttons)
        place<QPushButton>(top, x, 2, 60, 34, caption)->setFont(bold);

    // The result list and the hidden list of numbers beside it.
    // Texts laid out while compiling, held in place, as the viewer's entries are.
    QStringList names;
    for (std::size_t i = 0; i < 305; ++i)
#if ZRS_WITH_CONTENT
        names.append(ConstantText(KomaTable[i][Name]));
#else
        names.append(ConstantText(EntryNames[i]));
#endif
    // Rows of one height and no sideways scrolling, as the viewer's list has: the list measures
    // one entry, not all of them.
    auto *list = place<QListWidget>(&window, 0, 42, 155, 279);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItems(names);
    if (!FirstFrameOnly) {
        QStringList numbers;
        for (std::size_t i = 0; i < 305; ++i)
            numbers.append(ConstantText(EntryNumbers[i]));
        auto *hidden = place<QListWidget>(&window, 11, 258, 94, 55);
        hidden->addItems(numbers);
        hidden->hide();
    }

    // The detail: a face, captions and values, a talk button, two group boxes, a description.
    auto *info = place<QFrame>(&window, 155, 42, 327, 279);
    place<QFrame>(info, 6, 6, 52, 50)->setFrameShape(QFrame::Box);
    // The first koma's values: read from the built-in content, or texts of the same kinds.
    struct
    {
        QString name, series, seriesJ, hidden, ability, abilityJ, area1, area2, area3, stage, memo;
    } value;
#if ZRS_WITH_CONTENT
    const QImage face = TFaceImageList::builtIn().face(0);
    const KomaDetail detail = DescribeKoma(0);
    value = {detail.l_Name,  detail.l_Appearance, detail.l_AppearanceJ, detail.l_HiddenArea,
             detail.l_Ability, detail.l_AbilityJ, detail.l_Area1,      detail.l_Area2,
             detail.l_Area3, detail.l_Stage,      detail.mm_Ability};
#else
    QImage face(46, 44, QImage::Format_RGB32);
    face.fill(Qt::gray);
    value = {u"세나"_s,           u"아이실드21"_s,       u"アイシールド21"_s,  u"숨겨진 행성 없음"_s,
             u"공중대쉬"_s,       u"空中ダッシュ"_s,     u"투쟁심 (鬪爭心) 은하"_s, u"은혼 (銀魂) 성계"_s,
             u"봉신연의 (封神演義)"_s, u"스테이지 3-2"_s, u"공중에서 한 번 더 앞으로 돌진한다."_s};
#endif
    place<QLabel>(info, 9, 9, 47, 45)->setPixmap(QPixmap::fromImage(face));
    if (!FirstFrameOnly)
        place<QPushButton>(info, 59, 38, 49, 19, u"대화"_s)->hide();
    auto *ability = place<QGroupBox>(info, 6, 62, 315, 80, u"능력정보"_s);
    // The first frame shows the description as text only: the viewer makes its memo box when a
    // screen reader or the code asks for it, and draws the text meanwhile.
    if (FirstFrameOnly) {
        auto *memo = place<QLabel>(ability, 79, 50, 230, 24, value.memo);
        memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        memo->setWordWrap(true);
    } else {
        auto *memo = place<QPlainTextEdit>(ability, 79, 50, 230, 24);
        memo->setReadOnly(true);
        memo->setPlainText(value.memo);
    }
    auto *where = place<QGroupBox>(info, 6, 147, 315, 113, u"코마획득정보"_s);
    const struct
    {
        QWidget *parent;
        int x, y;
        QString text;
    } labels[] = {
        {info, 73, 10, u"이름 :"_s},
        {info, 61, 26, u"출연작 :"_s},
        {info, 112, 10, value.name},
        {info, 112, 26, value.series},
        {info, 112, 42, value.seriesJ},
        {info, 6, 263, value.hidden},
        {ability, 40, 18, u"능력 :"_s},
        {ability, 79, 18, value.ability},
        {ability, 79, 34, value.abilityJ},
        {where, 40, 18, u"은하 :"_s},
        {where, 40, 34, u"성계 :"_s},
        {where, 40, 63, u"행성 :"_s},
        {where, 16, 93, u"스테이지 :"_s},
        {where, 79, 18, value.area1},
        {where, 79, 34, value.area2},
        {where, 79, 63, value.area3},
        {where, 79, 93, value.stage},
    };
    for (const auto &shown : labels)
        label(shown.parent, shown.x, shown.y, shown.text);

    // The status line.
    auto *status = label(&window, 0, 321, u"검색할 코마의 이름을 입력하세요"_s);
    status->setFrameShape(QFrame::Panel);
    status->setFrameShadow(QFrame::Sunken);
    status->setFixedSize(482, 19);

    window.show();
    return application.exec();
}
