// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "Fonts.h"
#include "Tables.h"
#include "TalkCell.h"
#include "UTalkComa.h"
#include "UZRSComaInfo.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// What one talk slot shows: the partner koma whose face is drawn (-1: none), and the three texts.
struct SlotView
{
    int face = -1;
    QString name, appearance, talk;
    bool operator==(const SlotView &) const = default;
};

namespace QTest {
template <> char *toString(const SlotView &slot)
{
    return qstrdup(qPrintable(u"{face %1, \"%2\", \"%3\", \"%4\"}"_s.arg(slot.face).arg(
        slot.name, slot.appearance, slot.talk)));
}
} // namespace QTest

using SlotViews = QList<SlotView>;
Q_DECLARE_METATYPE(SlotView)

// Drives the real talk koma dialog with the mouse and the keyboard and checks what its three slots
// show. The dialog is opened the way its opener does (SetBattleKoma, then shown), once through the
// main window's talk button and otherwise on its own, so each case sees a fresh dialog.
class TestTalkComa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithFirstSizeChecked_data();
    void opensWithFirstSizeChecked();
    void choosingASizeRefillsTheSlots_data();
    void choosingASizeRefillsTheSlots();
    void whenTheSlotsAreRefilled_data();
    void whenTheSlotsAreRefilled();
    void layoutAndTabOrder();
    void facesStandOnWhite();
    void keysCloseNothing_data();
    void keysCloseNothing();
    void closeButtonCloses();
    void placedOverTheOpener_data();
    void placedOverTheOpener();
    void badTalkCells_data();
    void badTalkCells();
    void talkButtonOpensTheDialogEachTimeAnew();

private:
    // A shown, active dialog for `komaNo`, its cells from `cells` (the built-in table if empty).
    std::unique_ptr<TFTalkComa> open(int komaNo, TFTalkComa::TalkCellSource cells = {},
                                     QWidget *opener = nullptr);
    static int talkNoOf(int komaNo) { return KomaTable[komaNo][TalkNo].toInt(); }
    static QRadioButton *sizeButton(QWidget &dialog, const QString &size)
    {
        return dialog.findChild<QRadioButton *>(u"rb_BC"_s % size);
    }
    static void clickRadio(QRadioButton *button)
    {
        // On the indicator: the centre of the button lies past its one-character text.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }
    static SlotViews slotViews(QWidget &dialog);
    static QStringList enabledSizes(QWidget &dialog);
    static QString checkedSize(QWidget &dialog);
    // What a slot shows for partner `komaNo` with `line`, read from the tables directly.
    static SlotView partner(int komaNo, const QString &line);
    // The three slots a built-in talk cell fills: its entries in order, by plain splitting.
    static SlotViews expectedSlots(int talkNo, int size);

    QStringList m_errors;
};

void TestTalkComa::initTestCase()
{
    InstallFontSubstitutes();
    SetErrorSink([this](const QString &message) { m_errors.append(message); });
}

void TestTalkComa::init()
{
    m_errors.clear();
}

void TestTalkComa::cleanup()
{
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

std::unique_ptr<TFTalkComa> TestTalkComa::open(int komaNo, TFTalkComa::TalkCellSource cells,
                                               QWidget *opener)
{
    auto dialog = std::make_unique<TFTalkComa>(TFaceImageList::builtIn(), opener, std::move(cells));
    dialog->SetBattleKoma(komaNo, talkNoOf(komaNo));
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("the talk dialog did not become active");
    return dialog;
}

SlotViews TestTalkComa::slotViews(QWidget &dialog)
{
    SlotViews views;
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        auto text = [&](const QString &prefix) {
            const auto *label = dialog.findChild<QLabel *>(prefix % n);
            return label ? label->text() : u"<no %1>"_s.arg(prefix % n);
        };
        SlotView view{-1, text(u"l_Name"_s), text(u"l_Appearance"_s), text(u"l_Talk"_s)};
        // Which face is drawn: the picture must be exactly one koma's face on white.
        const auto *image = dialog.findChild<TImageControl *>(u"Img_Face"_s % n);
        if (!image)
            view.face = -2;
        else if (!image->picture().isNull()) {
            for (int k = 0; k < KomaCount && view.face < 0; ++k) {
                QImage expected;
                TFaceImageList::builtIn().CopyFace(k, &expected);
                if (expected == image->picture())
                    view.face = k;
            }
            if (view.face < 0)
                view.face = -3;
        }
        views.append(view);
    }
    return views;
}

QStringList TestTalkComa::enabledSizes(QWidget &dialog)
{
    QStringList sizes;
    for (const QString &size : {u"ALL"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s})
        if (sizeButton(dialog, size)->isEnabled())
            sizes.append(size);
    return sizes;
}

QString TestTalkComa::checkedSize(QWidget &dialog)
{
    QString checked;
    for (const QString &size : {u"ALL"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s})
        if (sizeButton(dialog, size)->isChecked())
            checked += size;
    return checked;
}

SlotView TestTalkComa::partner(int komaNo, const QString &line)
{
    const int series = KomaTable[komaNo][SeriesNo].toInt();
    return {komaNo, KomaTable[komaNo][Name].toString(),
            SeriesTable[series][KoreanTitle] % u'(' % SeriesTable[series][JapaneseTitle] % u')',
            line};
}

SlotViews TestTalkComa::expectedSlots(int talkNo, int size)
{
    SlotViews views;
    const QString cell = TalkLineTable[talkNo][size - 4].toString();
    for (const QString &entry : cell.split(u'^')) {
        const QStringList parts = entry.split(u'|');
        views.append(partner(parts[0].toInt(), parts[1]));
    }
    return views;
}

void TestTalkComa::opensWithFirstSizeChecked_data()
{
    QTest::addColumn<int>("komaNo");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QList<int>>("partners");

    QTest::newRow("219 ALL") << 219 << u"루키아(블리치)"_s << QStringList{u"ALL"_s} << u"ALL"_s
                             << QList<int>{227, 220, 226};
    QTest::newRow("170 sizes 4 to 8")
        << 170 << u"손오공(드래곤볼)"_s << QStringList{u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}
        << u"4"_s << QList<int>{172, 179, 160};
    QTest::newRow("172 sizes 4 and 5") << 172 << u"오반(드래곤볼)"_s << QStringList{u"4"_s, u"5"_s}
                                       << u"4"_s << QList<int>{177, 170, 299};
    QTest::newRow("300 ALL, talk number 54") << 300 << u"프랑키(원피스)"_s << QStringList{u"ALL"_s}
                                             << u"ALL"_s << QList<int>{304, 302, 113};
}

void TestTalkComa::opensWithFirstSizeChecked()
{
    QFETCH(int, komaNo);
    QFETCH(QString, header);
    QFETCH(QStringList, enabled);
    QFETCH(QString, checked);
    QFETCH(QList<int>, partners);

    auto dialog = open(komaNo);
    QCOMPARE(dialog->l_BCName->text(), header);
    QCOMPARE(enabledSizes(*dialog), enabled);
    QCOMPARE(checkedSize(*dialog), checked);

    const SlotViews shown = slotViews(*dialog);
    QCOMPARE(shown, expectedSlots(talkNoOf(komaNo), 4));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(shown[i].face, partners[i]);
    if (komaNo == 219) {
        // The one "ALL" cell whose lines are all empty.
        for (const SlotView &slot : shown) {
            QCOMPARE(slot.appearance, u"블리치(BLEACH)"_s);
            QCOMPARE(slot.talk, QString());
        }
    }

    // A size that is not listed cannot be chosen, with the mouse or the keyboard.
    const SlotViews before = shown;
    for (const QString &size : {u"ALL"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s})
        if (!enabled.contains(size))
            clickRadio(sizeButton(*dialog, size));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    if (enabled.size() == 1)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(checkedSize(*dialog), checked);
    QCOMPARE(slotViews(*dialog), before);
}

void TestTalkComa::choosingASizeRefillsTheSlots_data()
{
    QTest::addColumn<int>("komaNo");
    QTest::addColumn<QStringList>("clicks"); // size buttons clicked in turn
    QTest::addColumn<int>("rightArrows");    // then pressed on the focused size button
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QList<int>>("partners");

    QTest::newRow("170: 6") << 170 << QStringList{u"6"_s} << 0 << u"6"_s
                            << QList<int>{172, 177, 171};
    QTest::newRow("170: 8") << 170 << QStringList{u"8"_s} << 0 << u"8"_s
                            << QList<int>{179, 182, 173};
    QTest::newRow("170: 8, back to 4")
        << 170 << QStringList{u"8"_s, u"4"_s} << 0 << u"4"_s << QList<int>{172, 179, 160};
    QTest::newRow("170: arrow keys to 6")
        << 170 << QStringList{} << 2 << u"6"_s << QList<int>{172, 177, 171};
    QTest::newRow("172: 5") << 172 << QStringList{u"5"_s} << 0 << u"5"_s
                            << QList<int>{174, 170, 299};
    QTest::newRow("171: arrow past the last listed size")
        << 171 << QStringList{} << 3 << u"6"_s << QList<int>{178, 180, 174};
}

void TestTalkComa::choosingASizeRefillsTheSlots()
{
    QFETCH(int, komaNo);
    QFETCH(QStringList, clicks);
    QFETCH(int, rightArrows);
    QFETCH(QString, checked);
    QFETCH(QList<int>, partners);

    auto dialog = open(komaNo);
    for (const QString &size : clicks)
        clickRadio(sizeButton(*dialog, size));
    for (int i = 0; i < rightArrows; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);

    QCOMPARE(checkedSize(*dialog), checked);
    const SlotViews shown = slotViews(*dialog);
    QCOMPARE(shown, expectedSlots(talkNoOf(komaNo), checked.toInt()));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(shown[i].face, partners[i]);
    if (komaNo == 170 && checked == u"8"_s) {
        QCOMPARE(shown[0].name, u"거북선인"_s);
        QCOMPARE(shown[1].name, u"미스터사탄"_s);
        QCOMPARE(shown[2].name, u"오천크스"_s);
        for (const SlotView &slot : shown) {
            QCOMPARE(slot.appearance, u"드래곤볼(DRAGON BALL)"_s);
            QCOMPARE(slot.talk, QString());
        }
    }
}

void TestTalkComa::whenTheSlotsAreRefilled_data()
{
    QTest::addColumn<int>("komaNo");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<bool>("byKey"); // Space on the button instead of a click
    QTest::addColumn<bool>("refilled");

    // Talk number 7 has one cell for 4 and 5: the slots are still cleared and filled again.
    QTest::newRow("next size, same cell") << 98 << u"5"_s << false << true;
    QTest::newRow("the checked size, clicked") << 170 << u"4"_s << false << false;
    QTest::newRow("the checked size, Space") << 170 << u"4"_s << true << false;
    QTest::newRow("the checked ALL") << 219 << u"ALL"_s << false << false;
}

void TestTalkComa::whenTheSlotsAreRefilled()
{
    QFETCH(int, komaNo);
    QFETCH(QString, choose);
    QFETCH(bool, byKey);
    QFETCH(bool, refilled);

    auto dialog = open(komaNo);
    const SlotViews filled = slotViews(*dialog);
    // Marks that only a clearing would remove and only a refill would replace.
    dialog->l_Name1->setText(u"표시"_s);
    dialog->l_Talk3->setText(u"표시"_s);

    QRadioButton *button = sizeButton(*dialog, choose);
    if (byKey) {
        QVERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        clickRadio(button);
    }

    if (refilled) {
        QCOMPARE(slotViews(*dialog), filled);
    } else {
        QCOMPARE(dialog->l_Name1->text(), u"표시"_s);
        QCOMPARE(dialog->l_Talk3->text(), u"표시"_s);
    }
}

void TestTalkComa::layoutAndTabOrder()
{
    auto dialog = open(170);
    QCOMPARE(dialog->windowTitle(), u"대화코마"_s);
    QCOMPARE(dialog->size(), QSize(653, 204));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->windowType(), Qt::Tool);
    QVERIFY(
        !(dialog->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(dialog->l_BCName->font().bold());
    QVERIFY(dialog->b_Close->font().bold());
    QCOMPARE(dialog->b_Close->text(), u"종  료"_s);
    QCOMPARE(dialog->Label6->font().pixelSize(), 12);
    QVERIFY(!dialog->Label6->font().bold());

    // The handler reads the size from the tag.
    for (const QString &size : {u"ALL"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s})
        QCOMPARE(sizeButton(*dialog, size)->property("tag").toInt(),
                 size == u"ALL"_s ? 0 : size.toInt());

    // The captions end at x 105 whatever their length; the values start at 106 and are never
    // cut off.
    for (QLabel *caption :
         {dialog->Label1, dialog->Label2, dialog->Label3, dialog->Label4, dialog->Label5,
          dialog->Label8, dialog->Label10, dialog->Label11, dialog->Label14}) {
        QCOMPARE(caption->x() + caption->width(), 105);
        QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    }
    for (QLabel *value : {dialog->l_Name1, dialog->l_Appearance2, dialog->l_Talk3}) {
        QCOMPARE(value->x(), 106);
        QVERIFY(value->width() >= value->fontMetrics().horizontalAdvance(value->text()));
    }
    QVERIFY(dialog->l_BCName->width() >=
            dialog->l_BCName->fontMetrics().horizontalAdvance(dialog->l_BCName->text()));

    // Tab runs between the checked size button and the close button; the other size buttons
    // are reached with the arrow keys.
    QVERIFY(dialog->rb_BC4->hasFocus());
    QTest::keyClick(dialog->rb_BC4, Qt::Key_Tab);
    QVERIFY(dialog->b_Close->hasFocus());
    QTest::keyClick(dialog->b_Close, Qt::Key_Tab);
    QVERIFY(dialog->rb_BC4->hasFocus());
    clickRadio(dialog->rb_BC7);
    QVERIFY(dialog->rb_BC7->hasFocus());
    QTest::keyClick(dialog->rb_BC7, Qt::Key_Tab);
    QVERIFY(dialog->b_Close->hasFocus());
    QTest::keyClick(dialog->b_Close, Qt::Key_Backtab);
    QVERIFY(dialog->rb_BC7->hasFocus());
}

void TestTalkComa::facesStandOnWhite()
{
    auto dialog = open(170);
    const QImage screen = dialog->grab().toImage();
    const QColor background = dialog->palette().color(QPalette::Button);
    const QImage face = TFaceImageList::builtIn().face(172);
    const QPoint origin = dialog->Img_Face1->mapTo(dialog.get(), QPoint(0, 0));

    QPoint transparent(-1, -1), opaque(-1, -1);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            (qAlpha(face.pixel(x, y)) == 0 ? transparent : opaque) = QPoint(x, y);
    QVERIFY(transparent.x() >= 0 && opaque.x() >= 0);
    QCOMPARE(QColor(screen.pixel(origin + transparent)), QColor(Qt::white));
    QCOMPARE(screen.pixel(origin + opaque), face.pixel(opaque) | 0xff000000u);
    // The 47 x 45 control is one pixel wider and higher than the face: the panel shows there.
    QCOMPARE(QColor(screen.pixel(origin + QPoint(46, 20))), background);
    QCOMPARE(QColor(screen.pixel(origin + QPoint(20, 44))), background);
}

void TestTalkComa::keysCloseNothing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const QString &focus : {u"rb_BC4"_s, u"b_Close"_s}) {
        QTest::addRow("Escape on %s", qPrintable(focus))
            << focus << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::addRow("Return on %s", qPrintable(focus))
            << focus << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("Enter on %s", qPrintable(focus))
            << focus << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

void TestTalkComa::keysCloseNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto dialog = open(170);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QSignalSpy pressed(dialog->b_Close, &QPushButton::clicked);
    dialog->findChild<QWidget *>(focus)->setFocus();

    // Through the window, as the keyboard does: the focused control sees the key first.
    QTest::keyClick(dialog->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::qWait(50);
    QVERIFY(dialog->isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(pressed.count(), 0);
}

void TestTalkComa::closeButtonCloses()
{
    auto dialog = open(170);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::mouseClick(dialog->b_Close, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(!dialog->testAttribute(Qt::WA_DeleteOnClose));
}

void TestTalkComa::placedOverTheOpener_data()
{
    QTest::addColumn<QRect>("opener");
    QTest::addColumn<bool>("atLeftEdge");
    QTest::addColumn<bool>("atTopEdge");
    // The main window's size; the dialog is wider, so near the corner it would stick out.
    QTest::newRow("centred") << QRect(300, 200, 482, 340) << false << false;
    QTest::newRow("left edge kept at 0") << QRect(0, 100, 482, 340) << true << false;
    QTest::newRow("top edge kept at 0") << QRect(200, -200, 482, 340) << false << true;
}

void TestTalkComa::placedOverTheOpener()
{
    QFETCH(QRect, opener);
    QFETCH(bool, atLeftEdge);
    QFETCH(bool, atTopEdge);
    QWidget window;
    window.setGeometry(opener);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto dialog = open(170, {}, &window);
    // Centred to within the frame's width, which is known only once the window is up.
    const QPoint offset = dialog->frameGeometry().center() - window.frameGeometry().center();
    if (atLeftEdge)
        QCOMPARE(dialog->frameGeometry().left(), 0);
    else
        QVERIFY2(qAbs(offset.x()) <= 2, qPrintable(QString::number(offset.x())));
    if (atTopEdge)
        QCOMPARE(dialog->frameGeometry().top(), 0);
    else
        QVERIFY2(qAbs(offset.y()) <= 2, qPrintable(QString::number(offset.y())));
}

void TestTalkComa::badTalkCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("atSize"); // where the fixture cell stands; the others are built in
    QTest::addColumn<SlotViews>("expected");
    QTest::addColumn<QStringList>("errors");

    const SlotView blank;
    QTest::newRow("koma number not a number, while opening")
        << u"172|먼저 온 줄^x|둘째 줄^160|셋째 줄"_s << u"4"_s
        << SlotViews{partner(172, u"먼저 온 줄"_s), blank, blank}
        << QStringList{u"'x' is not a valid integer value"_s};
    QTest::newRow("koma number not a number, on choosing")
        << u"177|하나^171|둘^ 9x|셋"_s << u"6"_s
        << SlotViews{partner(177, u"하나"_s), partner(171, u"둘"_s), blank}
        << QStringList{u"' 9x' is not a valid integer value"_s};
    QTest::newRow("entry without a bar is skipped")
        << u"172|하나^빈칸^160|셋"_s << u"4"_s
        << SlotViews{partner(172, u"하나"_s), partner(160, u"셋"_s), blank} << QStringList{};
    QTest::newRow("koma number outside the table is skipped")
        << u"305|하나^172|둘^160|셋"_s << u"4"_s
        << SlotViews{partner(172, u"둘"_s), partner(160, u"셋"_s), blank} << QStringList{};
    QTest::newRow("two entries") << u"172|하나^160|둘"_s << u"4"_s << SlotViews{blank, blank, blank}
                                 << QStringList{};
    QTest::newRow("four entries") << u"172|하나^160|둘^171|셋^174|넷"_s << u"4"_s
                                  << SlotViews{blank, blank, blank} << QStringList{};
    QTest::newRow("empty cell") << QString() << u"4"_s << SlotViews{blank, blank, blank}
                                << QStringList{};
}

void TestTalkComa::badTalkCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, atSize);
    QFETCH(SlotViews, expected);
    QFETCH(QStringList, errors);

    const int fixtureSize = atSize.toInt();
    auto dialog = open(170, [&](int talkNo, int size) {
        return size == fixtureSize ? QStringView(cell) : TalkCell(talkNo, size);
    });
    QVERIFY(dialog->isVisible());
    if (fixtureSize != 4) {
        QCOMPARE(m_errors, QStringList());
        clickRadio(sizeButton(*dialog, atSize));
    }
    QCOMPARE(checkedSize(*dialog), atSize);
    QCOMPARE(slotViews(*dialog), expected);
    QCOMPARE(m_errors, errors);
    m_errors.clear();

    // The dialog stays open and usable.
    QVERIFY(dialog->isVisible());
    clickRadio(dialog->rb_BC8);
    QCOMPARE(slotViews(*dialog), expectedSlots(16, 8));
}

void TestTalkComa::talkButtonOpensTheDialogEachTimeAnew()
{
    TFZRSComaInfo window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Koma 170 picked in the full list, as a user picks it.
    QListWidgetItem *item = window.lb_List->item(170);
    QCOMPARE(item->text(), u"손오공"_s);
    window.lb_List->scrollToItem(item);
    QTest::mouseClick(window.lb_List->viewport(), Qt::LeftButton, {},
                      window.lb_List->visualItemRect(item).center());
    QVERIFY(window.b_TalkComa->isVisible());

    // What the user sees while the modal dialog is up, read from inside its modal loop.
    struct Seen
    {
        bool found = false, modal = false, active = false;
        QString header, checkedFirst, checkedAfter;
        SlotViews first, after;
    };
    QPointer<TFTalkComa> shown;
    int destroyed = 0;
    auto openAndWatch = [&](Seen &seen, const QString &choose) {
        QTimer::singleShot(0, this, [&, choose] {
            auto *dialog = qobject_cast<TFTalkComa *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = dialog;
            connect(dialog, &QObject::destroyed, this, [&] { ++destroyed; });
            seen.active = QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); });
            seen.found = true;
            seen.modal = dialog->isModal();
            seen.header = dialog->l_BCName->text();
            seen.checkedFirst = checkedSize(*dialog);
            seen.first = slotViews(*dialog);
            if (!choose.isEmpty())
                clickRadio(sizeButton(*dialog, choose));
            seen.checkedAfter = checkedSize(*dialog);
            seen.after = slotViews(*dialog);
            // The main window takes no input meanwhile.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              window.b_Close->mapTo(&window, window.b_Close->rect().center()));
            QTest::mouseClick(dialog->b_Close, Qt::LeftButton);
        });
        QTest::mouseClick(window.b_TalkComa, Qt::LeftButton);
    };

    Seen first;
    openAndWatch(first, u"8"_s);
    QVERIFY2(first.found, "the talk button opened no dialog");
    QVERIFY(first.modal);
    QVERIFY(first.active);
    QCOMPARE(first.header, u"손오공(드래곤볼)"_s);
    QCOMPARE(first.checkedFirst, u"4"_s);
    QCOMPARE(first.first, expectedSlots(16, 4));
    QCOMPARE(first.checkedAfter, u"8"_s);
    QCOMPARE(first.after, expectedSlots(16, 8));
    QVERIFY(shown.isNull());
    QCOMPARE(destroyed, 1);
    QVERIFY(window.isVisible());

    // A new dialog: the size chosen before is gone.
    Seen second;
    openAndWatch(second, QString());
    QVERIFY(second.found);
    QCOMPARE(second.checkedFirst, u"4"_s);
    QCOMPARE(second.first, expectedSlots(16, 4));
    QVERIFY(shown.isNull());
    QCOMPARE(destroyed, 2);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestTalkComa)
#include "tst_talkcoma.moc"
