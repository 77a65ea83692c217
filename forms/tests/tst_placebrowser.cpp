// SPDX-License-Identifier: MIT
#include "Convert.h"
#include "ErrorReporter.h"
#include "Fonts.h"
#include "HangulEdit.h"
#include "KomaLookup.h"
#include "Places.h"
#include "Tables.h"
#include "UPlaceBrowser.h"
#include "UZRSComaInfo.h"

#include <QAccessible>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr int KomaRole = Qt::UserRole + 2;

// Whether the row of `index` can be seen: neither it nor a place around it is hidden, and every
// place around it is open.
bool RowSeen(const QTreeView *tree, QModelIndex index)
{
    if (!index.isValid())
        return false;
    for (; index.isValid(); index = index.parent()) {
        if (tree->isRowHidden(index.row(), index.parent()))
            return false;
        if (index.parent().isValid() && !tree->isExpanded(index.parent()))
            return false;
    }
    return true;
}

// Every koma row that can be seen, by koma number, top to bottom.
QList<int> SeenKoma(const QTreeView *tree, const QModelIndex &parent = {})
{
    QList<int> koma;
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (!RowSeen(tree, index))
            continue;
        if (const int k = index.data(KomaRole).toInt(); k >= 0)
            koma.append(k);
        koma += SeenKoma(tree, index);
    }
    return koma;
}

// The shown text of a place row without its count ("원피스(ONE PIECE) · 코마 6").
QString TitleOf(const QModelIndex &index)
{
    return index.data().toString().section(u" · "_s, 0, 0);
}

QString OneLine(QStringView cell)
{
    QString line = cell.toString();
    line.remove(u'\r');
    return line;
}

} // namespace

// The place browser as a player uses it, over the main window: the way in by the button, the
// key and the detail panel's places; the tree against the tables; the filter; choosing a koma.
class TestPlaceBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void madeOnFirstOpening();
    void keyFromEveryControl_data();
    void keyFromEveryControl();
    void treeHoldsEveryKomaAtItsPlace();
    void dragonBallStageTwoInTwoKeys();
    void dragonBallStageTwoInTwoClicks();
    void filter_data();
    void filter();
    void everyNodeNamedForReader();
    void chooseKoma_data();
    void chooseKoma();
    void escapeClosesWithoutChoice();
    void placeValuesOpenAtTheirPlace_data();
    void placeValuesOpenAtTheirPlace();

private:
    TFZRSComaInfo &w() { return *m_window; }
    // Runs `body` on the browser while the modal display that `open` starts is running, then
    // closes the browser if `body` left it open.
    void withBrowser(const std::function<void()> &open,
                     const std::function<void(TFPlaceBrowser &)> &body);
    void pressPlaceKey() { QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier); }
    void search(const QString &name);
    QList<int> listedKoma();

    std::unique_ptr<TFZRSComaInfo> m_window;
    QStringList m_errors;
};

void TestPlaceBrowser::initTestCase()
{
    InstallFontSubstitutes();
    SetErrorSink([this](const QString &message) { m_errors.append(message); });
}

void TestPlaceBrowser::init()
{
    m_errors.clear();
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestPlaceBrowser::cleanup()
{
    m_window.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

void TestPlaceBrowser::withBrowser(const std::function<void()> &open,
                                   const std::function<void(TFPlaceBrowser &)> &body)
{
    bool ran = false;
    // The modal display starts inside `open`; the browser is looked for until it is up.
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *browser = qobject_cast<TFPlaceBrowser *>(QApplication::activeModalWidget());
        if (!browser || ran)
            return;
        ran = true;
        poll.stop();
        browser->activateWindow();
        if (QTest::qWaitForWindowActive(browser))
            body(*browser);
        if (browser->isVisible())
            browser->reject();
    });
    poll.start();
    // The main window has the keyboard again once a browser before has closed.
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    open();
    QVERIFY2(ran, "the browser did not open");
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPlaceBrowser::search(const QString &name)
{
    w().e_Name->clear();
    QInputMethodEvent commit;
    commit.setCommitString(name);
    QCoreApplication::sendEvent(w().e_Name, &commit);
    QTest::keyClick(w().e_Name, Qt::Key_Return);
}

QList<int> TestPlaceBrowser::listedKoma()
{
    QList<int> numbers;
    for (int i = 0; i < w().lb_IdxList.count(); ++i)
        numbers.append(w().lb_IdxList.item(i)->toInt());
    return numbers;
}

// Start-up makes no browser; the first opening makes it and every later one reuses it.
void TestPlaceBrowser::madeOnFirstOpening()
{
    QVERIFY(!w().PlaceBrowser());
    QVERIFY(w().findChildren<QTreeView *>().isEmpty());
    withBrowser([this] { QTest::mouseClick(w().b_Place, Qt::LeftButton); }, [](auto &) {});
    TFPlaceBrowser *first = w().PlaceBrowser();
    QVERIFY(first);
    withBrowser([this] { pressPlaceKey(); }, [](auto &) {});
    QCOMPARE(w().PlaceBrowser(), first);
    // The button stays out of the keyboard's tab order.
    QCOMPARE(w().b_Place->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w().b_Place->geometry(), QRect(230, 2, 60, 34));
}

void TestPlaceBrowser::keyFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    for (const char *control : {"e_Name", "rb_Name", "b_Search", "b_Clear", "lb_List"})
        QTest::newRow(control) << QString::fromLatin1(control);
    QTest::newRow("series list") << u"cb_Appearance"_s;
}

// The key opens the browser whichever control has the keyboard.
void TestPlaceBrowser::keyFromEveryControl()
{
    QFETCH(QString, control);
    if (control == u"cb_Appearance")
        QTest::mouseClick(w().rb_Appearance, Qt::LeftButton, {},
                          QPoint(7, w().rb_Appearance->height() / 2));
    auto *widget = w().findChild<QWidget *>(control);
    widget->setFocus();
    withBrowser([widget] { QTest::keyClick(widget, Qt::Key_P, Qt::ControlModifier); },
                [](auto &) {});
}

// Every koma row of the whole tree against the tables: once at its acquisition place (galaxy,
// star system, planet, stage, each row titled by its cell), the nine of the hidden planets once
// more under theirs, 64 and 161 in the group without a place.
void TestPlaceBrowser::treeHoldsEveryKomaAtItsPlace()
{
    withBrowser(
        [this] { pressPlaceKey(); },
        [](TFPlaceBrowser &browser) {
            const QAbstractItemModel *model = browser.tv_Places->model();
            QMap<int, QStringList> pathsOfKoma;
            std::function<void(const QModelIndex &, QStringList)> walk =
                [&](const QModelIndex &parent, QStringList path) {
                    for (int row = 0; row < model->rowCount(parent); ++row) {
                        const QModelIndex index = model->index(row, 0, parent);
                        if (const int k = index.data(KomaRole).toInt(); k >= 0)
                            pathsOfKoma[k].append(path.join(u" / "_s));
                        else
                            walk(index, path + QStringList{TitleOf(index)});
                    }
                };
            walk({}, {});
            QCOMPARE(pathsOfKoma.size(), KomaCount);
            for (int k = 0; k < KomaCount; ++k) {
                QStringList expected;
                const int row = TextIndexToInt(KomaTable[k][AcquireNo]);
                if (row < 0) {
                    expected << u"획득 장소 없음"_s;
                } else if (row == 0) {
                    expected << u"기본코마"_s;
                } else {
                    const TableRow<5> entry = AcquireTable[row];
                    expected << QStringList{entry[Galaxy].toString(), OneLine(entry[StarSystem]),
                                            OneLine(entry[Planet]), u"스테이지 "_s + entry[Stage]}
                                    .join(u" / "_s);
                }
                if (const int h = TextIndexToInt(KomaTable[k][HiddenNo]); h >= 0)
                    expected << u"숨겨진행성 / "_s + HiddenPlanetTable[h][Place];
                QCOMPARE(pathsOfKoma.value(k), expected);
            }
        });
}

// From a fresh start: the key, then "ㄷ" and "ㄹ" typed into the filter, which has the keyboard
// when the browser opens: the planet 드래곤볼 stands open with the koma of its stage 2; the
// arrow down then puts the keyboard on the planet.
void TestPlaceBrowser::dragonBallStageTwoInTwoKeys()
{
    withBrowser([this] { pressPlaceKey(); },
                [](TFPlaceBrowser &browser) {
                    QCOMPARE(browser.focusWidget(), browser.e_Filter);
                    QInputMethodEvent first(u"ㄷ"_s, {});
                    QCoreApplication::sendEvent(browser.e_Filter, &first);
                    QInputMethodEvent second(u"ㄹ"_s, {});
                    second.setCommitString(u"ㄷ"_s);
                    QCoreApplication::sendEvent(browser.e_Filter, &second);

                    const int planet = KomaPlace(181, PlaceKind::Planet);
                    const QModelIndex stage2 = browser.IndexOf(KomaPlace(181, PlaceKind::Stage));
                    QCOMPARE(stage2.data().toString(), u"스테이지 2 · 코마 2"_s);
                    for (int k : {181, 173})
                        QVERIFY(RowSeen(browser.tv_Places,
                                        browser.IndexOf(KomaPlace(k, PlaceKind::Stage), k)));
                    QTest::keyClick(browser.e_Filter, Qt::Key_Down);
                    QCOMPARE(browser.focusWidget(), browser.tv_Places);
                    QCOMPARE(browser.tv_Places->currentIndex(), browser.IndexOf(planet));
                });
}

// By mouse: the galaxies stand open, so one click opens 권의 성계 and one more 드래곤볼, whose
// stages open with it.
void TestPlaceBrowser::dragonBallStageTwoInTwoClicks()
{
    withBrowser(
        [this] { pressPlaceKey(); },
        [](TFPlaceBrowser &browser) {
            QTreeView *tree = browser.tv_Places;
            auto clickArrow = [tree](const QModelIndex &index) {
                tree->scrollTo(index);
                const QRect rect = tree->visualRect(index);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                                  QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
            };
            const QModelIndex system = browser.IndexOf(KomaPlace(181, PlaceKind::StarSystem));
            const QModelIndex planet = browser.IndexOf(KomaPlace(181, PlaceKind::Planet));
            QVERIFY(RowSeen(tree, system));
            QVERIFY(!RowSeen(tree, planet));
            clickArrow(system);
            QVERIFY(RowSeen(tree, planet));
            clickArrow(planet);
            for (int k : {181, 173})
                QVERIFY(RowSeen(tree, browser.IndexOf(KomaPlace(k, PlaceKind::Stage), k)));
        });
}

void TestPlaceBrowser::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("seen");
    // A koma's name: the koma alone, at each of its places (97 is held by a hidden planet too).
    QTest::newRow("koma name") << u"쿄코"_s << QList<int>{217, 35, 97, 97};
    // A place's name: everything obtained there.
    QTest::newRow("planet, Japanese")
        << u"DRAGON BALL"_s << QList<int>{177, 172, 181, 173, 178, 174, 171};
    QTest::newRow("stage numbers are no names") << u"스테이지"_s << QList<int>{};
    QTest::newRow("no place") << u"없음"_s << QList<int>{64, 161};
}

void TestPlaceBrowser::filter()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, seen);
    withBrowser([this] { pressPlaceKey(); },
                [&](TFPlaceBrowser &browser) {
                    QInputMethodEvent commit;
                    commit.setCommitString(text);
                    QCoreApplication::sendEvent(browser.e_Filter, &commit);
                    QCOMPARE(SeenKoma(browser.tv_Places), seen);
                    // Emptied, the whole tree is back.
                    browser.e_Filter->clear();
                    QCOMPARE(browser.tv_Places->model()->rowCount(), 7);
                    for (int row = 0; row < 7; ++row)
                        QVERIFY(!browser.tv_Places->isRowHidden(row, {}));
                });
}

// A reader hears every node as its place and how many koma it holds, every koma row as the
// koma with its series and stage.
void TestPlaceBrowser::everyNodeNamedForReader()
{
    search(u"계왕님"_s);
    withBrowser(
        [this] { pressPlaceKey(); },
        [](TFPlaceBrowser &browser) {
            // Opened at the koma shown, which is current.
            QCOMPARE(browser.tv_Places->currentIndex(),
                     browser.IndexOf(KomaPlace(181, PlaceKind::Stage), 181));
            QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(browser.tv_Places);
            QCOMPARE(tree->text(QAccessible::Name), u"획득 장소"_s);
            QStringList names;
            for (int i = 0; i < tree->childCount(); ++i)
                names << tree->child(i)->text(QAccessible::Name);
            for (const QString &heard :
                 {u"기본코마, 코마 5개"_s, u"J-SPACE, 코마 76개"_s,
                  u"권의 성계(拳の星系), 코마 18개"_s, u"드래곤볼(DRAGON BALL), 코마 7개"_s,
                  u"스테이지 2, 코마 2개"_s, u"계왕님, 드래곤볼, 스테이지 2 - 1"_s,
                  u"숨겨진행성, 코마 9개"_s, u"획득 장소 없음, 코마 2개"_s})
                QVERIFY2(names.contains(heard), qPrintable(heard));
            QCOMPARE(
                QAccessible::queryAccessibleInterface(browser.e_Filter)->text(QAccessible::Name),
                u"장소나 코마 이름으로 찾기"_s);
        });
    QCOMPARE(QAccessible::queryAccessibleInterface(w().b_Place)->text(QAccessible::Name),
             u"장소"_s);
}

void TestPlaceBrowser::chooseKoma_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("komaNo");
    QTest::addColumn<QList<int>>("listed");
    // The full list holds every koma: it stays, and the entry is selected.
    QList<int> all(KomaCount);
    std::iota(all.begin(), all.end(), 0);
    QTest::newRow("in the list") << 0 << 181 << all;
    // The series list of 아이실드21 holds 세나 (0) but not 쿄코 (97): the name search for 쿄코
    // lists it, with the two others of that name.
    QTest::newRow("in the series list") << 1 << 0 << SearchKoma(SearchMode::BySeries, {}, 0);
    QTest::newRow("not in the series list") << 1 << 97 << QList<int>{35, 97, 217};
}

// Enter on a koma closes the browser and shows the koma in the main window as a user's
// selection would: the list and the number list parallel, the panel and the talk button that
// koma's.
void TestPlaceBrowser::chooseKoma()
{
    QFETCH(int, mode);
    QFETCH(int, komaNo);
    QFETCH(QList<int>, listed);
    if (mode == 1)
        QTest::mouseClick(w().rb_Appearance, Qt::LeftButton, {},
                          QPoint(7, w().rb_Appearance->height() / 2));
    withBrowser([this] { pressPlaceKey(); },
                [&](TFPlaceBrowser &browser) {
                    const QModelIndex koma =
                        browser.IndexOf(KomaPlace(komaNo, PlaceKind::Stage), komaNo);
                    browser.tv_Places->setFocus();
                    browser.tv_Places->setCurrentIndex(koma);
                    QTest::keyClick(browser.tv_Places, Qt::Key_Return);
                    QVERIFY(!browser.isVisible());
                });
    QCOMPARE(w().PlaceBrowser()->ChosenKoma(), komaNo);
    QCOMPARE(listedKoma(), listed);
    QCOMPARE(w().lb_List->count(), w().lb_IdxList.count());
    QCOMPARE(w().SelectedKomaNo(), komaNo);
    const KomaDetail detail = DescribeKoma(komaNo);
    QCOMPARE(w().l_Name->text(), detail.l_Name);
    QCOMPARE(w().b_TalkComa->isVisibleTo(m_window.get()), detail.b_TalkComa);
    QCOMPARE(w().focusWidget(), w().lb_List);
    QCOMPARE(w().rb_Name->isChecked(),
             mode == 0 || !SearchKoma(SearchMode::BySeries, {}, 0).contains(komaNo));
}

void TestPlaceBrowser::escapeClosesWithoutChoice()
{
    search(u"쿄코"_s);
    w().lb_List->setCurrentRow(1);
    withBrowser([this] { pressPlaceKey(); },
                [](TFPlaceBrowser &browser) {
                    browser.tv_Places->setFocus();
                    QTest::keyClick(browser.tv_Places, Qt::Key_Escape);
                    QVERIFY(!browser.isVisible());
                });
    QCOMPARE(w().PlaceBrowser()->ChosenKoma(), -1);
    QCOMPARE(listedKoma(), (QList<int>{35, 97, 217}));
    QCOMPARE(w().SelectedKomaNo(), 97);
}

void TestPlaceBrowser::placeValuesOpenAtTheirPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("current");
    QTest::newRow("galaxy") << u"로한"_s << u"l_Area1"_s << u"J-BLACKHOLE · 코마 93"_s;
    QTest::newRow("star system") << u"로한"_s << u"l_Area2"_s
                                 << u"플래닛X(プラネットX) · 코마 17"_s;
    QTest::newRow("planet") << u"로한"_s << u"l_Area3"_s
                            << u"파이널타워(ファイナルタワ-) · 코마 17"_s;
    QTest::newRow("stage") << u"로한"_s << u"l_Stage"_s << u"스테이지 10 · 코마 3"_s;
    QTest::newRow("hidden planet")
        << u"로한"_s << u"l_HiddenArea"_s << u"죠죠의 기묘한 모험(ジョジョの奇妙な冒險) · 코마 1"_s;
    QTest::newRow("starting koma") << u"손오공"_s << u"l_Area1"_s << u"기본코마 · 코마 5"_s;
    // A blank place opens nothing.
    QTest::newRow("no planet") << u"손오공"_s << u"l_Area3"_s << QString();
}

// A click on a place value opens the browser with that place current; the labels keep their
// texts.
void TestPlaceBrowser::placeValuesOpenAtTheirPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, current);
    search(name);
    auto *value = w().findChild<QLabel *>(label);
    const QString before = value->text();
    const QPoint at = value->text().isEmpty() ? QPoint(1, 1) : value->rect().center();
    // The browser opens once the click has been handled.
    const auto click = [&] {
        QTest::mouseClick(value, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    };
    if (current.isEmpty()) {
        click();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!w().PlaceBrowser());
        return;
    }
    withBrowser(click, [&](TFPlaceBrowser &browser) {
        QCOMPARE(browser.tv_Places->currentIndex().data().toString(), current);
        QVERIFY(RowSeen(browser.tv_Places, browser.tv_Places->currentIndex()));
    });
    QCOMPARE(value->text(), before);
}

QTEST_MAIN(TestPlaceBrowser)
#include "tst_placebrowser.moc"
