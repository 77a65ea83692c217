// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "Fonts.h"
#include "Tables.h"
#include "UCopyright.h"
#include "UTalkComa.h"
#include "UZRSComaInfo.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *Iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The captions (labels beside it, not a group box around it) that label an interface, joined.
QString LabelledBy(QAccessibleInterface *iface)
{
    QStringList labels;
    for (const auto &[label, relation] : iface->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel *>(label->object()))
            labels.append(label->text(QAccessible::Name));
    }
    return labels.join(u'|');
}

// Every interface reachable from `root` by walking children, as a reader walks the tree.
QList<QAccessibleInterface *> Tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all{root};
    for (qsizetype i = 0; i < all.size(); ++i) {
        for (int c = 0; c < all[i]->childCount(); ++c) {
            if (QAccessibleInterface *child = all[i]->child(c))
                all.append(child);
        }
    }
    return all;
}

QByteArray Describe(QAccessibleInterface *iface)
{
    return (iface->object() ? iface->object()->objectName() : iface->text(QAccessible::Name))
        .toUtf8();
}

} // namespace

// What a screen reader is told about the three windows, read in process through the same
// interfaces that the platform's accessibility bus reads: role, name, description, the caption
// that labels a value, and which parts reach the reader at all.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowControls_data();
    void mainWindowControls();
    void twoLineValueReadOnOneLine();
    void faceNamedAfterShownKoma();
    void entriesTellSeriesApart();
    void partsReachingTheReader();
    void readerFindsTheSameTreeWhenItConnectsBeforeOrAfterStart();
    void searchResultToldWhereTheKeyboardIs();
    void talkDialogControls_data();
    void talkDialogControls();
    void aboutBoxControls();

private:
    void checkControl(QWidget *form);
    void search(const QString &query);

    std::unique_ptr<TFZRSComaInfo> m_window;
    QStringList m_errors;
};

void TestAccessibility::initTestCase()
{
    InstallFontSubstitutes();
    SetErrorSink([this](const QString &message) { m_errors.append(message); });
}

void TestAccessibility::init()
{
    m_errors.clear();
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestAccessibility::cleanup()
{
    m_window.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

void TestAccessibility::search(const QString &query)
{
    m_window->e_Name->clear();
    QInputMethodEvent commit;
    commit.setCommitString(query);
    QCoreApplication::sendEvent(m_window->e_Name, &commit);
    QTest::keyClick(m_window->e_Name, Qt::Key_Return);
}

// One row: control, role, name, description and the caption that labels it ("" for none).
void TestAccessibility::checkControl(QWidget *form)
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, labelledBy);

    QObject *object = control.isEmpty() ? form : form->findChild<QObject *>(control);
    QVERIFY2(object, qPrintable(control));
    QAccessibleInterface *iface = Iface(object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(LabelledBy(iface), labelledBy);
}

void TestAccessibility::mainWindowControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("labelledBy");

    auto row = [](const char *control, QAccessible::Role role, const QString &name,
                  const QString &description = {}, const QString &labelledBy = {}) {
        QTest::newRow(*control ? control : "window")
            << QString::fromLatin1(control) << role << name << description << labelledBy;
    };
    // Right after start: the name mode, koma 0 "세나" in the detail panel.
    row("", QAccessible::Window, u"Zenith Rumble Saga - 코마정보"_s);
    row("p_Top", QAccessible::Pane, QString());
    row("rb_Name", QAccessible::RadioButton, u"이름"_s, u"검색 방법"_s);
    row("rb_Appearance", QAccessible::RadioButton, u"출연작"_s, u"검색 방법"_s);
    row("rb_Ability", QAccessible::RadioButton, u"능력"_s, u"검색 방법"_s);
    row("nb_Search", QAccessible::Pane, QString());
    row("e_Name", QAccessible::EditableText, u"이름 검색어"_s);
    // Named for what they are, not for the item they show.
    row("cb_Appearance", QAccessible::ComboBox, u"출연작 목록"_s);
    row("cb_Ability", QAccessible::ComboBox, u"능력 목록"_s);
    // Read without the blanks that space the captions out on screen.
    row("b_Search", QAccessible::Button, u"검색"_s);
    // Out of the tab order; its description gives the key.
    row("b_Place", QAccessible::Button, u"장소"_s, u"코마 획득 장소 보기, Ctrl+P"_s);
    row("b_Clear", QAccessible::Button, u"초기화"_s);
    row("b_Close", QAccessible::Button, u"종료"_s);
    row("b_About", QAccessible::Button, u"제작자"_s);
    row("b_TalkComa", QAccessible::Button, u"대화"_s);
    row("lb_List", QAccessible::List, u"검색 결과"_s);
    row("p_Info", QAccessible::Pane, u"코마 정보"_s);
    row("Img_Face", QAccessible::Graphic, u"세나 얼굴"_s);
    // Each value with its field.
    row("l_Name", QAccessible::StaticText, u"세나"_s, u"이름"_s, u"이름 :"_s);
    row("l_Appearance", QAccessible::StaticText, u"아이실드21"_s, u"출연작"_s, u"출연작 :"_s);
    row("l_AppearanceJ", QAccessible::StaticText, u"(アイシ-ルド21)"_s, u"출연작 원제"_s);
    row("l_Ability", QAccessible::StaticText, u"공중대쉬"_s, u"능력"_s, u"능력 :"_s);
    row("l_AbilityJ", QAccessible::StaticText, u"(空中ダッシュ)"_s, u"능력 원어 이름"_s);
    row("mm_Ability", QAccessible::EditableText, u"능력 설명"_s);
    row("l_Area1", QAccessible::StaticText, AcquireTable[97][Galaxy].toString(), u"은하"_s,
        u"은하 :"_s);
    row("l_Stage", QAccessible::StaticText, u"1 - 1"_s, u"스테이지"_s, u"스테이지 :"_s);
    row("l_HiddenArea", QAccessible::StaticText, QString(), u"숨겨진행성"_s);
}

void TestAccessibility::mainWindowControls()
{
    // Made when a reader connects; a test has none.
    m_window->abilityMemo();
    m_window->appearanceList();
    checkControl(m_window.get());
}

void TestAccessibility::twoLineValueReadOnOneLine()
{
    // Koma 0's star system and planet are each shown on two lines, Korean above Japanese; a
    // reader gets each as one value on one line, after its caption.
    for (const auto &[control, caption, column] :
         {std::tuple{u"l_Area2"_s, u"성계 :"_s, int(StarSystem)},
          std::tuple{u"l_Area3"_s, u"행성 :"_s, int(Planet)}}) {
        auto *label = m_window->findChild<QLabel *>(control);
        QVERIFY(label->text().contains(u'\n'));
        QString oneLine = AcquireTable[97][column].toString();
        oneLine.replace(u'\r', u' ');
        QAccessibleInterface *iface = Iface(label);
        QCOMPARE(iface->text(QAccessible::Name), oneLine);
        QCOMPARE(LabelledBy(iface), caption);
        // Read on its caption's line: both stand at the same height, the same height tall.
        QAccessibleInterface *captionIface = iface->relations(QAccessible::Label).front().first;
        QCOMPARE(iface->rect().top(), captionIface->rect().top());
        QVERIFY2(qAbs(iface->rect().height() - captionIface->rect().height()) <= 2,
                 qPrintable(
                     u"%1 / %2"_s.arg(iface->rect().height()).arg(captionIface->rect().height())));
    }
}

void TestAccessibility::faceNamedAfterShownKoma()
{
    search(u"토라마루"_s);
    QCOMPARE(Iface(m_window->Img_Face)->text(QAccessible::Name), u"토라마루 얼굴"_s);
    QCOMPARE(Iface(m_window->l_HiddenArea)->text(QAccessible::Name),
             m_window->l_HiddenArea->text());

    // Nothing found, nothing shown: the empty picture has no name.
    search(u"없는이름"_s);
    QCOMPARE(m_window->lb_List->count(), 0);
    QCOMPARE(Iface(m_window->Img_Face)->text(QAccessible::Name), QString());
    QCOMPARE(Iface(m_window->l_Name)->text(QAccessible::Name), QString());
}

void TestAccessibility::entriesTellSeriesApart()
{
    search(u"쿄코"_s);
    // Koma 35, 97 and 217: three series.
    const QStringList series{u"가정교사 히트맨 리본!"_s, u"지옥선생 누베"_s, u"블랙캣"_s};
    QListWidget *list = m_window->lb_List;
    QWidget *viewport = list->viewport();
    auto restMouse = [viewport](QPoint at) {
        QHelpEvent rest(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &rest);
        return rest.isAccepted();
    };
    // The mouse resting on an entry shows its series as the tooltip.
    QStringList tooltips;
    for (int row = 0; row < 3; ++row) {
        QVERIFY(restMouse(list->visualItemRect(list->item(row)).center()));
        QVERIFY(QToolTip::isVisible());
        tooltips.append(QToolTip::text());
    }
    QCOMPARE(tooltips, series);
    // Below the entries there is none, and the last one goes.
    QVERIFY(!restMouse(QPoint(4, viewport->height() - 4)));
    QTRY_VERIFY(!QToolTip::isVisible());

    // A reader hears each entry's name, then its series and ability: one that connects while
    // the entries are shown, and for the entries of every search after.
    auto heard = [this](QStringList *names) {
        // Offscreen no bridge passes the list's changes on to its interface, as a reader's does:
        // a new one reads the entries as they are now.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Iface(m_window->lb_List)));
        QAccessibleInterface *entries = Iface(m_window->lb_List);
        QStringList descriptions;
        for (int row = 0; row < entries->childCount(); ++row) {
            names->append(entries->child(row)->text(QAccessible::Name));
            descriptions.append(entries->child(row)->text(QAccessible::Description));
        }
        return descriptions;
    };
    QAccessible::setActive(true); // what the platform tells when a reader connects
    QStringList names;
    QStringList descriptions = heard(&names);
    QCOMPARE(names, QStringList(3, u"쿄코"_s));
    for (int row = 0; row < 3; ++row) {
        QVERIFY2(descriptions[row].startsWith(u"출연작 "_s + series[row] + u", 능력 "_s),
                 qPrintable(descriptions[row]));
    }
    search(u"토라마루"_s);
    names.clear();
    descriptions = heard(&names);
    QAccessible::setActive(false);
    QCOMPARE(names, QStringList{u"토라마루"_s});
    QCOMPARE(descriptions, QStringList{u"출연작 돌격! 남자훈련소, 능력 돌격"_s});
}

void TestAccessibility::partsReachingTheReader()
{
    // The bevel and the navy rule are not presented at all; nothing in the
    // window claims the role of a window but the window itself; every child knows its place.
    QAccessibleInterface *root = Iface(m_window.get());
    QSet<QObject *> reached;
    for (QAccessibleInterface *iface : Tree(root)) {
        reached.insert(iface->object());
        if (iface != root)
            QVERIFY2(iface->role() != QAccessible::Window && iface->role() != QAccessible::Border,
                     Describe(iface).constData());
        if (QAccessibleInterface *parent = iface->parent(); parent && iface != root) {
            const int index = parent->indexOfChild(iface);
            QVERIFY2(index >= 0, Describe(iface).constData());
            QCOMPARE(parent->child(index), iface);
        }
    }
    for (const QString &absent : {u"Bevel1"_s, u"Shape1"_s})
        QVERIFY2(!reached.contains(m_window->findChild<QObject *>(absent)), qPrintable(absent));
    for (QWidget *present : m_window->findChildren<QWidget *>()) {
        if (present->focusPolicy() & Qt::TabFocus && present->isVisibleTo(m_window.get()))
            QVERIFY2(reached.contains(present), qPrintable(present->objectName()));
    }
    QVERIFY(reached.contains(m_window->Img_Face));
    QVERIFY(reached.contains(m_window->l_Area3));
}

void TestAccessibility::readerFindsTheSameTreeWhenItConnectsBeforeOrAfterStart()
{
    // Every part a reader walking the window meets, in the order met: role, name, description,
    // value, caption and whether it is shown.
    auto walk = [](TFZRSComaInfo *window) {
        // Offscreen no bridge tells the list's interface of its new entries, as a reader's
        // bridge does: a new one reads them as they are now.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Iface(window->lb_List)));
        QStringList parts;
        for (QAccessibleInterface *iface : Tree(Iface(window)))
            parts.append(u"%1 | %2 | %3 | %4 | %5 | %6"_s.arg(int(iface->role()))
                             .arg(iface->text(QAccessible::Name),
                                  iface->text(QAccessible::Description),
                                  iface->text(QAccessible::Value), LabelledBy(iface))
                             .arg(iface->state().invisible ? u"hidden"_s : u"shown"_s));
        return parts;
    };
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });

    // m_window came up with no reader; one connects now.
    QAccessible::setActive(true);
    const QStringList connectedAfter = walk(m_window.get());

    // A reader that is there before the window comes up. (Offscreen the platform reports no
    // reader to a window being made, so the earliest it is told of one is once it exists.)
    TFZRSComaInfo window;
    QAccessible::setActive(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList connectedBefore = walk(&window);

    QVERIFY(connectedBefore.size() > 40);
    QCOMPARE(connectedAfter, connectedBefore);
}

void TestAccessibility::searchResultToldWhereTheKeyboardIs()
{
    // Enter in the name box: the box, which keeps the keyboard, describes the result, and a
    // notification tells it at once.
    m_window->e_Name->setFocus();
    search(u"J"_s);
    const QString found = u"찾은 코마 2개, 첫째 브로켄Jr."_s;
    QCOMPARE(Iface(m_window->e_Name)->text(QAccessible::Description), found);
    auto *notice = m_window->findChild<QWidget *>(u"zrsNotice"_s);
    QVERIFY(notice);
    QCOMPARE(Iface(notice)->role(), QAccessible::Notification);
    QCOMPARE(Iface(notice)->text(QAccessible::Name), found);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->size(), QSize(0, 0)); // nothing on screen changes

    // A mode switch moves the keyboard, and the result with it: the name box no longer tells an
    // old result; the drop-down list and its shown item tell the new one.
    QTest::mouseClick(m_window->rb_Appearance, Qt::LeftButton, {},
                      QPoint(7, m_window->rb_Appearance->height() / 2));
    QVERIFY(m_window->appearanceList()->hasFocus());
    const QString series0 = u"찾은 코마 17개, 첫째 세나"_s;
    QCOMPARE(Iface(m_window->e_Name)->text(QAccessible::Description), QString());
    QCOMPARE(Iface(m_window->appearanceList())->text(QAccessible::Description), series0);
    QCOMPARE(m_window->appearanceList()->itemData(0, Qt::AccessibleDescriptionRole).toString(),
             series0);

    // The search button, clicked, takes the keyboard and the result; the drop-down item lets go
    // of it. Nothing found is said as such.
    QTest::mouseClick(m_window->rb_Name, Qt::LeftButton, {},
                      QPoint(7, m_window->rb_Name->height() / 2));
    QTest::mouseClick(m_window->b_Search, Qt::LeftButton);
    QCOMPARE(Iface(m_window->b_Search)->text(QAccessible::Description),
             u"찾은 코마 305개, 첫째 세나"_s);
    QCOMPARE(m_window->appearanceList()->itemData(0, Qt::AccessibleDescriptionRole), QVariant());
    search(u"없는이름"_s);
    QCOMPARE(Iface(notice)->text(QAccessible::Name), u"찾은 코마 없음"_s);
}

void TestAccessibility::talkDialogControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("labelledBy");

    auto row = [](const char *control, QAccessible::Role role, const QString &name,
                  const QString &description = {}, const QString &labelledBy = {}) {
        QTest::newRow(*control ? control : "dialog")
            << QString::fromLatin1(control) << role << name << description << labelledBy;
    };
    // Koma 219 "루키아", whose only size is "ALL"; its partners are 227, 220 and 226.
    row("", QAccessible::Dialog, u"대화코마"_s, u"루키아(블리치)"_s);
    row("p_Top", QAccessible::Pane, QString());
    row("l_BCName", QAccessible::StaticText, u"루키아(블리치)"_s);
    row("rb_BCALL", QAccessible::RadioButton, u"배틀코마 ALL"_s, u"배틀코마 크기"_s);
    row("rb_BC4", QAccessible::RadioButton, u"배틀코마 4"_s, u"배틀코마 크기"_s);
    row("rb_BC8", QAccessible::RadioButton, u"배틀코마 8"_s, u"배틀코마 크기"_s);
    row("b_Close", QAccessible::Button, u"종료"_s);
    row("p_Info", QAccessible::Pane, u"대화 상대"_s);
    row("Img_Face1", QAccessible::Graphic, u"쿠치키바쿠야 얼굴"_s);
    row("Img_Face2", QAccessible::Graphic, u"아바라이렌지 얼굴"_s);
    row("Img_Face3", QAccessible::Graphic, u"콘 얼굴"_s);
    row("l_Name1", QAccessible::StaticText, u"쿠치키바쿠야"_s, u"이름"_s, u"이름 :"_s);
    row("l_Appearance2", QAccessible::StaticText, u"블리치(BLEACH)"_s, u"출연작"_s, u"출연작 :"_s);
    row("l_Talk3", QAccessible::StaticText, QString(), u"대화"_s, u"대화 :"_s);
}

void TestAccessibility::talkDialogControls()
{
    TFTalkComa dialog(TFaceImageList::builtIn(), m_window.get());
    dialog.SetBattleKoma(219, 55);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    checkControl(&dialog);

    // The decorative rule and separators are not presented; the three slots are.
    QSet<QObject *> reached;
    for (QAccessibleInterface *iface : Tree(Iface(&dialog)))
        reached.insert(iface->object());
    for (const QString &absent : {u"Shape1"_s, u"Bevel2"_s, u"Bevel4"_s})
        QVERIFY2(!reached.contains(dialog.findChild<QObject *>(absent)), qPrintable(absent));
    for (QObject *slot :
         std::initializer_list<QObject *>{dialog.l_Talk1, dialog.l_Name2, dialog.Img_Face3})
        QVERIFY(reached.contains(slot));
}

void TestAccessibility::aboutBoxControls()
{
    TFCopyright box(m_window.get());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleInterface *iface = Iface(&box);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), box.windowTitle());
    QCOMPARE(Iface(box.i_Logo)->role(), QAccessible::Graphic);
    QCOMPARE(Iface(box.i_Logo)->text(QAccessible::Name), u"프로그램 아이콘"_s);
    QCOMPARE(Iface(box.b_Close)->text(QAccessible::Name), u"Close"_s);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
