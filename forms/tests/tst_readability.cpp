// SPDX-License-Identifier: MIT
// What a reader sees and takes away from the windows beyond their stated layout: text that can
// be selected and copied, the keyboard's place in the result list, colours under a dark palette,
// and rows tall enough for their glyphs.
#include "Convert.h"
#include "CopyText.h"
#include "DarkPalette.h"
#include "DarkPaletteFixture.h"
#include "ErrorReporter.h"
#include "Fonts.h"
#include "KomaLookup.h"
#include "ResultList.h"
#include "Tables.h"
#include "UTalkComa.h"
#include "UZRSComaInfo.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QInputMethodEvent>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The colour most pixels of the picture have: the background behind what it shows.
QRgb Background(const QImage &picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// The strongest contrast any pixel of `area` in the picture has against the background.
double StrongestContrast(const QImage &picture, const QRect &area)
{
    const QColor background(Background(picture));
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(QColor(picture.pixel(x, y)), background));
    return strongest;
}

// The rows of the picture, counted from the top of a row `rowHeight` high, that the ink of
// `text` covers when it is drawn as the styles draw an entry: its line centred in the row.
std::pair<int, int> InkRows(const QString &text, const QFont &font, int rowHeight)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    const int margin = 20;
    QImage picture(int(line.naturalTextWidth()) + 2 * margin, rowHeight + 2 * margin,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF(margin, margin + (rowHeight - qRound(line.height())) / 2));
    }
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) {
                top = std::min(top, y - margin);
                bottom = std::max(bottom, y - margin);
            }
        }
    }
    return {top, bottom};
}

} // namespace

class TestReadability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void keyCommandCopiesTheWholeDetail_data();
    void keyCommandCopiesTheWholeDetail();
    void keyCommandWithNothingShownCopiesNothing();
    void valueTextIsSelectableWithoutTakingTheFocus_data();
    void valueTextIsSelectableWithoutTakingTheFocus();
    void resultListShowsWhereTheKeyboardIs_data();
    void resultListShowsWhereTheKeyboardIs();
    void coloursUnderEitherPalette_data();
    void coloursUnderEitherPalette();
    void paletteIsDarkWhenItsTextIsTheLighter_data();
    void paletteIsDarkWhenItsTextIsTheLighter();
    void rowsHoldTheirGlyphs_data();
    void rowsHoldTheirGlyphs();

private:
    TFZRSComaInfo &w() { return *m_window; }
    void search(const QString &name);

    std::unique_ptr<TFZRSComaInfo> m_window;
    QStringList m_errors;
};

void TestReadability::initTestCase()
{
    InstallFontSubstitutes();
    SetErrorSink([this](const QString &message) { m_errors.append(message); });
}

void TestReadability::init()
{
    m_errors.clear();
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestReadability::cleanup()
{
    m_window.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

void TestReadability::search(const QString &name)
{
    QInputMethodEvent event;
    event.setCommitString(name);
    QCoreApplication::sendEvent(w().e_Name, &event);
    QTest::keyClick(w().e_Name, Qt::Key_Return);
}

void TestReadability::keyCommandCopiesTheWholeDetail_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("text");
    // Titles in parentheses; a koma whose acquisition row has only its galaxy; two-line cells
    // (Korean, a break, the Japanese) that copy as one line each.
    QTest::newRow("토라마루") << u"토라마루"_s
                              << u"이름 : 토라마루\n출연작 : 돌격! 남자훈련소 (魁!!男塾)\n"
                                 "능력 : 돌격 (突擊)\n"_s;
    QTest::newRow("긴씨") << u"긴씨"_s
                          << u"\n은하 : 기본코마\n성계 : \n행성 : \n스테이지 : \n숨겨진행성 : \n"
                             "대화 : 있음\n"_s;
    QTest::newRow("세나") << u"세나"_s
                          << u"\n성계 : 기술의 성계 (技の星系)\n행성 : 아이실드21 (アイシ-ルド21)\n"
                             "스테이지 : 1 - 1\n"_s;
}

void TestReadability::keyCommandCopiesTheWholeDetail()
{
    QFETCH(QString, query);
    QFETCH(QString, text);
    search(query);
    const int komaNo = w().SelectedKomaNo();
    QVERIFY(komaNo >= 0);
    QGuiApplication::clipboard()->clear();
    // From wherever the keyboard is: the name box, then the result list.
    for (QWidget *focus :
         {static_cast<QWidget *>(w().e_Name), static_cast<QWidget *>(w().lb_List)}) {
        focus->setFocus();
        QTest::keySequence(focus, CopyDetailKeys());
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(text), qPrintable(copied));
        QCOMPARE(copied, KomaDetailText(DescribeKoma(komaNo)));
        QCOMPARE(copied.count(u'\n'), 10);
        QVERIFY(!copied.contains(u'\r'));
        QGuiApplication::clipboard()->clear();
    }
}

void TestReadability::keyCommandWithNothingShownCopiesNothing()
{
    search(u"없는이름"_s);
    QCOMPARE(w().lb_List->count(), 0);
    QGuiApplication::clipboard()->setText(u"before"_s);
    QTest::keySequence(w().e_Name, CopyDetailKeys());
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
}

void TestReadability::valueTextIsSelectableWithoutTakingTheFocus_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("talkDialog");
    for (const char *name : {"l_Name", "l_Appearance", "l_AbilityJ", "l_Area2", "l_Stage"})
        QTest::newRow(name) << u"세나"_s << QString::fromLatin1(name) << false;
    // 손오공 (koma 170) has talk lines; the dialog opens at its first size.
    QTest::newRow("l_Talk1") << u"손오공"_s << u"l_Talk1"_s << true;
}

void TestReadability::valueTextIsSelectableWithoutTakingTheFocus()
{
    QFETCH(QString, query);
    QFETCH(QString, label);
    QFETCH(bool, talkDialog);
    search(query);
    std::unique_ptr<TFTalkComa> dialog;
    QWidget *window = &w();
    if (talkDialog) {
        dialog = std::make_unique<TFTalkComa>(w().ImgL_Face, &w());
        dialog->SetBattleKoma(w().SelectedKomaNo(),
                              StrictToInt(KomaTable[w().SelectedKomaNo()][TalkNo]));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        window = dialog.get();
    }
    auto *shown = window->findChild<QLabel *>(label);
    QVERIFY(shown);
    QVERIFY(!shown->text().isEmpty());
    QWidget *focusBefore = QApplication::focusWidget();

    // From the first character's top to the last one's bottom: every line of the text.
    const QPoint end(shown->width() - 1, shown->height() - 1);
    // The mouse comes over the label from elsewhere, as a hand does.
    QTest::mouseMove(window, QPoint(1, 1));
    QTest::mouseMove(shown, QPoint(0, 1));
    QTest::mousePress(shown, Qt::LeftButton, {}, QPoint(0, 1));
    QTest::mouseMove(shown, end);
    QTest::mouseRelease(shown, Qt::LeftButton, {}, end);
    QCOMPARE(shown->selectedText().replace(QChar::ParagraphSeparator, u'\n'), shown->text());
    QCOMPARE(shown->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
}

void TestReadability::resultListShowsWhereTheKeyboardIs_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<int>("row");
    QTest::newRow("clicked into") << Qt::MouseFocusReason << 3;
    QTest::newRow("reached by Tab") << Qt::TabFocusReason << 0;
}

void TestReadability::resultListShowsWhereTheKeyboardIs()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(int, row);
    TResultList *list = w().lb_List;
    list->setCurrentRow(row);
    const QImage before = list->viewport()->grab().toImage();
    list->setFocus(reason);
    QVERIFY(list->hasFocus());
    const QImage focused = list->viewport()->grab().toImage();
    const QRect current = list->visualItemRect(list->item(row));

    // The current entry changes visibly along its outline (a shade that differs by a few levels,
    // as some styles' focus frame on the selection does, is not seen); no other entry changes.
    const auto apart = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    };
    int seen = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const int difference = apart(before.pixel(x, y), focused.pixel(x, y));
            if (difference == 0)
                continue;
            QVERIFY2(current.contains(x, y),
                     qPrintable(u"%1,%2 outside the entry"_s.arg(x).arg(y)));
            seen += difference >= 192;
        }
    }
    QVERIFY2(seen >= (current.width() + current.height()) / 2, qPrintable(QString::number(seen)));

    // The focus gone, the entry looks as it did.
    w().e_Name->setFocus();
    QCOMPARE(list->viewport()->grab().toImage(), before);
}

void TestReadability::coloursUnderEitherPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestReadability::coloursUnderEitherPalette()
{
    QFETCH(bool, dark);
    struct PaletteForTheTest
    {
        QPalette saved = QApplication::palette();
        ~PaletteForTheTest() { QApplication::setPalette(saved); }
    } restore;
    if (dark)
        QApplication::setPalette(DarkPaletteFixture());
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    search(u"토라마루"_s); // a koma with a hidden planet
    TFTalkComa talk(w().ImgL_Face, &w());
    talk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&talk));

    const QImage hidden = w().l_HiddenArea->grab().toImage();
    // The colours themselves: the same hue as the layout's red and navy; under a light palette
    // the very same colours.
    const QColor hiddenColour = w().l_HiddenArea->palette().color(QPalette::WindowText);
    const QColor ruleColour(w().Shape1->grab().toImage().pixel(0, 0));
    const QColor talkRuleColour(talk.Shape1->grab().toImage().pixel(0, 0));
    QCOMPARE(hiddenColour.hslHue(), 0);
    QCOMPARE(ruleColour.hslHue(), 240);
    QCOMPARE(talkRuleColour, ruleColour);
    if (!dark) {
        QCOMPARE(hiddenColour, QColor(Qt::red));
        QCOMPARE(ruleColour, QColor(NavyRule));
        return;
    }

    // Against what is behind them, by pixels: the text's glyphs, the rule, and the unchecked
    // radio buttons' rings (the indicator at the button's left end).
    QVERIFY2(StrongestContrast(hidden, hidden.rect()) >= TextContrast,
             qPrintable(QString::number(StrongestContrast(hidden, hidden.rect()))));
    const QColor topFace(Background(w().p_Top->grab().toImage()));
    QVERIFY(ContrastRatio(ruleColour, topFace) >= RuleContrast);
    QVERIFY(ContrastRatio(talkRuleColour, QColor(Background(talk.grab().toImage()))) >=
            RuleContrast);
    for (QRadioButton *button : {w().rb_Appearance, talk.rb_BC4, talk.rb_BCALL}) {
        QVERIFY(!button->isChecked());
        const QImage shot = button->grab().toImage();
        const double ring = StrongestContrast(shot, QRect(0, 0, shot.height(), shot.height()));
        QVERIFY2(ring >= RuleContrast,
                 qPrintable(button->objectName() + u' ' + QString::number(ring)));
    }
}

void TestReadability::paletteIsDarkWhenItsTextIsTheLighter_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << false;
    QTest::newRow("dark") << QColor(0x35, 0x35, 0x35) << QColor(Qt::white) << true;
    QTest::newRow("same") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << false;
    // Channels that disagree: green weighs ten times blue, and red three times blue.
    QTest::newRow("green on blue") << QColor(Qt::blue) << QColor(Qt::green) << true;
    QTest::newRow("blue on green") << QColor(Qt::green) << QColor(Qt::blue) << false;
    QTest::newRow("red+blue on green") << QColor(Qt::green) << QColor(Qt::magenta) << false;
    QTest::newRow("dark red on grey") << QColor(0x20, 0x20, 0x20) << QColor(0x90, 0x10, 0x10)
                                      << true;
}

void TestReadability::paletteIsDarkWhenItsTextIsTheLighter()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(bool, dark);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    QCOMPARE(IsDarkPalette(palette), dark);
}

void TestReadability::rowsHoldTheirGlyphs_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("layoutRowHeight"); // 0: as the face needs
    // The face the layouts were measured in keeps their 12-pixel rows; the Korean faces a desktop
    // may have instead get what they need.
    QTest::newRow("NanumGothicCoding") << u"NanumGothicCoding"_s << 12;
    for (const char *face :
         {"Noto Sans CJK KR", "Noto Sans Mono CJK KR", "UnDotum", "Baekmuk Gulim", "Baekmuk Dotum"})
        QTest::newRow(face) << QString::fromLatin1(face) << 0;
}

void TestReadability::rowsHoldTheirGlyphs()
{
    QFETCH(QString, face);
    QFETCH(int, layoutRowHeight);
    if (!QFontDatabase::hasFamily(face))
        QSKIP("face not installed (scripts/test.sh installs it)");
    struct StandIn
    {
        explicit StandIn(const QString &family)
        {
            QFont::removeSubstitutions(u"굴림체"_s);
            QFont::insertSubstitution(u"굴림체"_s, family);
        }
        ~StandIn()
        {
            QFont::removeSubstitutions(u"굴림체"_s);
            InstallFontSubstitutes();
        }
    } standIn(face);
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(QFontInfo(w().lb_List->font()).family(), face);

    // Every text of the result list (all 305 names) and of both drop-down lists, open.
    const auto check = [&](QAbstractItemView *view, int expectedRows, int shownRows) {
        const QAbstractItemModel *model = view->model();
        QCOMPARE(model->rowCount(), expectedRows);
        const int rowHeight = view->visualRect(model->index(0, 0)).height();
        if (layoutRowHeight > 0)
            QCOMPARE(rowHeight, layoutRowHeight);
        int visible = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            QCOMPARE(view->sizeHintForIndex(index).height(), rowHeight);
            visible += view->viewport()->rect().contains(view->visualRect(index));
            const QString text = index.data().toString();
            const auto [top, bottom] = InkRows(text, view->font(), rowHeight);
            QVERIFY2(
                top >= 0 && bottom < rowHeight,
                qPrintable(u"%1: ink %2..%3 in a row of %4"_s.arg(text).arg(top).arg(bottom).arg(
                    rowHeight)));
        }
        if (shownRows > 0)
            QCOMPARE(visible, shownRows);
    };
    check(w().lb_List, KomaCount, 0);
    for (auto [button, list, count] :
         {std::tuple{w().rb_Appearance, w().appearanceList(), SeriesCount},
          std::tuple{w().rb_Ability, w().abilityList(), AbilityCount}}) {
        button->click();
        list->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
        check(list->view(), count, 24);
        list->hidePopup();
    }
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
