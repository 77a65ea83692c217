// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "Fonts.h"
#include "Tables.h"
#include "UZRSComaInfo.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The main window when a name search finds nothing: the notice inside the empty result list, the
// names it offers instead, and what a reader is told, driven as a user does.
class TestSearchNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void noticeSaysNothingFound_data();
    void noticeSaysNothingFound();
    void tabReachesSuggestionsEnterTakesOne();
    void clickTakesSuggestion();
    void readerFindsNoticeAmongTheControls();
    void searchThatFindsHidesNotice();
    void exactQueriesNeverMakeTheNotice();

private:
    TFZRSComaInfo &w() { return *m_window; }
    QWidget *notice() { return w().findChild<QWidget *>(u"lb_ListNotice"_s); }
    QLabel *noticeLabel(const QString &name) { return notice()->findChild<QLabel *>(name); }
    // The texts of the suggestion buttons shown, in order.
    QStringList shownSuggestions();
    QPushButton *suggestion(int n)
    {
        return notice()->findChild<QPushButton *>(u"b_Suggestion%1"_s.arg(n));
    }
    void search(const QString &query);
    QString toldByNameBox()
    {
        return QAccessible::queryAccessibleInterface(w().e_Name)->text(QAccessible::Description);
    }
    QString notified()
    {
        auto *notification = w().findChild<QWidget *>(u"zrsNotice"_s);
        return notification ? notification->accessibleName() : QString();
    }

    std::unique_ptr<TFZRSComaInfo> m_window;
    QStringList m_errors;
};

void TestSearchNotice::initTestCase()
{
    InstallFontSubstitutes();
    SetErrorSink([this](const QString &message) { m_errors.append(message); });
}

void TestSearchNotice::init()
{
    m_errors.clear();
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestSearchNotice::cleanup()
{
    m_window.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

QStringList TestSearchNotice::shownSuggestions()
{
    QStringList texts;
    for (int n = 1; QPushButton *button = suggestion(n); ++n) {
        if (button->isVisible())
            texts.append(button->text());
    }
    return texts;
}

// Typed into the name box (Korean comes through the input method), then Enter.
void TestSearchNotice::search(const QString &query)
{
    w().e_Name->setFocus();
    w().e_Name->clear();
    QInputMethodEvent commit;
    commit.setCommitString(query);
    QCoreApplication::sendEvent(w().e_Name, &commit);
    QTest::keyClick(w().e_Name, Qt::Key_Return);
}

void TestSearchNotice::noticeSaysNothingFound_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QString>("told");
    QTest::newRow("another case") << u"dio"_s << QStringList{u"DIO"_s}
                                  << u"찾은 코마 없음. 비슷한 이름 1개, 첫째 DIO"_s;
    QTest::newRow("two offered") << u"j"_s << QStringList{u"J"_s, u"브로켄Jr."_s}
                                 << u"찾은 코마 없음. 비슷한 이름 2개, 첫째 J"_s;
    QTest::newRow("near spelling") << u"나루또"_s << QStringList{u"나루토"_s}
                                   << u"찾은 코마 없음. 비슷한 이름 1개, 첫째 나루토"_s;
    QTest::newRow("nothing close") << u"zzz"_s << QStringList{} << u"찾은 코마 없음"_s;
}

void TestSearchNotice::noticeSaysNothingFound()
{
    QFETCH(QString, query);
    QFETCH(QStringList, suggestions);
    QFETCH(QString, told);
    search(query);

    // The lists stay empty and parallel, the detail panel blank.
    QCOMPARE(w().lb_List->count(), 0);
    QCOMPARE(w().lb_IdxList.count(), 0);
    QCOMPARE(w().l_Name->text(), QString());
    QVERIFY(!w().b_TalkComa->isVisible());

    // Inside the list, in its font and the palette's muted colour.
    QVERIFY(notice() && notice()->isVisible());
    const QWidget *inside = w().lb_List->viewport();
    QCOMPARE(QRect(notice()->mapToGlobal(QPoint()), notice()->size()),
             QRect(inside->mapToGlobal(QPoint()), inside->size()));
    QWidget *onTop = w().childAt(w().lb_List->geometry().center());
    QVERIFY(onTop == notice() || notice()->isAncestorOf(onTop));
    QLabel *said = noticeLabel(u"l_NoResult"_s);
    QCOMPARE(said->text(), u"찾은 코마 없음"_s);
    QCOMPARE(said->font(), w().lb_List->font());
    QCOMPARE(said->foregroundRole(), QPalette::PlaceholderText);
    QVERIFY(said->palette().color(said->foregroundRole()) !=
            w().lb_List->palette().color(QPalette::Text));
    QCOMPARE(noticeLabel(u"l_Suggestions"_s)->isVisible(), !suggestions.isEmpty());
    QCOMPARE(shownSuggestions(), suggestions);

    // The reader hears the same words where the keyboard stays, and at once.
    QVERIFY(w().e_Name->hasFocus());
    QCOMPARE(toldByNameBox(), told);
    QCOMPARE(notified(), told);
}

void TestSearchNotice::tabReachesSuggestionsEnterTakesOne()
{
    search(u"j"_s);
    QTest::keyClick(w().e_Name, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), suggestion(1));
    QTest::keyClick(suggestion(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), suggestion(2));
    // Past the last suggestion shown, the tab order goes on as it always does.
    QTest::keyClick(suggestion(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w().b_Search);
    QTest::keyClick(w().b_Search, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), suggestion(2));

    // Enter takes it: the name goes into the name box, which has the keyboard, and is searched.
    QTest::keyClick(suggestion(2), Qt::Key_Return);
    QCOMPARE(w().e_Name->text(), u"브로켄Jr."_s);
    QVERIFY(w().e_Name->hasFocus());
    QCOMPARE(w().lb_IdxList.count(), 1);
    QCOMPARE(*w().lb_IdxList.item(0), u"61"_s);
    QCOMPARE(w().l_Name->text(), u"브로켄Jr."_s);
    QVERIFY(!notice()->isVisible());
    QCOMPARE(toldByNameBox(), u"찾은 코마 1개, 첫째 브로켄Jr."_s);
    QCOMPARE(notified(), u"찾은 코마 1개, 첫째 브로켄Jr."_s);
}

void TestSearchNotice::clickTakesSuggestion()
{
    // Three koma share the name: the one suggestion lists all three.
    search(u"쿄꼬"_s);
    QCOMPARE(shownSuggestions(), QStringList{u"쿄코"_s});
    QTest::mouseClick(suggestion(1), Qt::LeftButton);
    QCOMPARE(w().e_Name->text(), u"쿄코"_s);
    QCOMPARE(w().lb_List->count(), 3);
    QVERIFY(w().e_Name->hasFocus());
    QCOMPARE(toldByNameBox(), u"찾은 코마 3개, 첫째 쿄코"_s);
}

// A reader going through the window from the top finds the notice as a panel named by what it
// says, holding its words and the suggestions in the order shown, each in its place.
void TestSearchNotice::readerFindsNoticeAmongTheControls()
{
    search(u"j"_s);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(m_window.get());
    QList<QAccessibleInterface *> pending{root};
    QAccessibleInterface *panel = nullptr;
    QSet<QObject *> reached;
    while (!pending.isEmpty()) {
        QAccessibleInterface *iface = pending.takeFirst();
        reached.insert(iface->object());
        if (iface->object() == notice())
            panel = iface;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            QCOMPARE(child->parent(), iface);
            QCOMPARE(iface->indexOfChild(child), i);
            pending.append(child);
        }
    }
    QVERIFY(panel);
    QCOMPARE(panel->role(), QAccessible::Pane);
    QCOMPARE(panel->text(QAccessible::Name), u"찾은 코마 없음"_s);
    // Read in the order shown: the notice, then the names offered.
    QCOMPARE(panel->child(0)->text(QAccessible::Name), u"찾은 코마 없음"_s);
    QVERIFY(panel->indexOfChild(QAccessible::queryAccessibleInterface(suggestion(1))) <
            panel->indexOfChild(QAccessible::queryAccessibleInterface(suggestion(2))));
    for (QWidget *shown :
         {static_cast<QWidget *>(suggestion(1)), static_cast<QWidget *>(suggestion(2))}) {
        QVERIFY(reached.contains(shown));
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(shown);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Description), u"비슷한 이름"_s);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(suggestion(1))->text(QAccessible::Name), u"J"_s);
}

void TestSearchNotice::searchThatFindsHidesNotice()
{
    search(u"dio"_s);
    QVERIFY(notice()->isVisible());
    search(u"DIO"_s);
    QVERIFY(!notice()->isVisible());
    QCOMPARE(w().lb_List->count(), 1);
    // The hidden suggestions are no tab stops.
    QTest::keyClick(w().e_Name, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w().b_Search);
    // A mode switch's search finds, and hides it too.
    search(u"zzz"_s);
    w().rb_Appearance->click();
    QVERIFY(!notice()->isVisible());
}

// Every piece of every name finds what it found before, and the notice is never even made.
void TestSearchNotice::exactQueriesNeverMakeTheNotice()
{
    QSet<QString> pieces;
    for (int k = 0; k < KomaCount; ++k) {
        const QString name = KomaTable[k][Name].toString();
        for (qsizetype from = 0; from < name.size(); ++from)
            for (qsizetype length = 1; from + length <= name.size(); ++length)
                pieces.insert(name.mid(from, length));
    }
    for (const QString &piece : std::as_const(pieces)) {
        w().e_Name->setText(piece);
        w().b_SearchClick(nullptr);
        QVERIFY2(w().lb_List->count() > 0, qPrintable(piece));
    }
    QVERIFY(!notice());
}

QTEST_MAIN(TestSearchNotice)
#include "tst_searchnotice.moc"
