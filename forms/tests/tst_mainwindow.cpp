// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "Fonts.h"
#include "Tables.h"
#include "UCopyright.h"
#include "UZRSComaInfo.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using Expected = QMap<QString, QString>; // control name -> text the user sees

// Drives the real main window as a user does: mouse, keys and input-method events (Korean text
// reaches a line edit through the input method, never as key presses), and checks what is on
// screen afterwards.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this by name once, before the first test. The two slots after it run around
    // every test function, and around each data row of one, so no row inherits the window state of
    // the row before.
    void initTestCase();
    void init();
    void cleanup();

    void firstShowState();
    void placeholdersNeverPainted();
    void nameQuery_data();
    void nameQuery();
    void valueLabelsFitTheirText();
    void searchAgainSelectsFirstHit_data();
    void searchAgainSelectsFirstHit();
    void composingSyllableIsPartOfQuery_data();
    void composingSyllableIsPartOfQuery();
    void pastedLongTextIsSearchedWhole();
    void composingConsonantIsPartOfQuery();
    void modeSwitchRightAfterStart_data();
    void modeSwitchRightAfterStart();
    void leavingNameModeEmptiesQuery();
    void reclickingCurrentModeChangesNothing_data();
    void reclickingCurrentModeChangesNothing();
    void dropDownChangeSearches();
    void arrowKeysSwitchModeLikeTheMouse();
    void openDropDownShowsUpTo24Items();
    void enterInOpenDropDown();
    void enterInOpenDropDownSeenBeforeListCloses();
    void resetFromAbilityMode();
    void sameNameEntriesShowDifferentKoma();
    void rowsOfOneSizeLayOutAsEachMeasured();
    void userCannotEmptySelection();
    void detailPanel_data();
    void detailPanel();
    void movingOnClearsHiddenPlanetAndTalkButton();
    void hiddenPlanetInWindowFont();
    void memoBackgroundIsItsPanels();
    void memoPanelDrawsWhatItsBoxDraws_data();
    void memoPanelDrawsWhatItsBoxDraws();
    void tabOrderFollowsCheckedMode();
    void handlerErrorIsReportedWindowStays();
    void closeButtonClosesWindow();
    void aboutButtonOpensAndDisposesTheBox();

private:
    // Valid only while m_window holds a window. placeholdersNeverPainted and
    // memoPanelDrawsWhatItsBoxDraws reset it and build their own window, so they must not call
    // w(), or helpers built on it, after that point.
    TFZRSComaInfo &w() { return *m_window; }
    QList<int> listedKoma();
    QStringList listedNames();
    int selectedRow();
    QString status() { return w().sbar_Msg->panelText(0); }
    void clickRadio(QRadioButton *button);
    void commitText(QWidget *target, const QString &text);
    void typeQuery(const QString &text);
    void pressEnter(QWidget *target) { QTest::keyClick(target, Qt::Key_Return); }
    void showKomaByName(const QString &name, int komaNo);
    QString labelText(const QString &name);
    // The reference points at the window's current picture, so compare it right away rather than
    // keep it across a selection change. std::as_const makes the call go through the const form of
    // picture().
    const QImage &shownFace() { return std::as_const(*w().Img_Face).picture(); }

    // Made anew in init() and destroyed in cleanup(); a test may reset it earlier, since resetting
    // an empty pointer again does no harm.
    std::unique_ptr<TFZRSComaInfo> m_window;
    // Messages collected by the sink that initTestCase() installs. init() empties the list and
    // cleanup() demands that it is still empty, so an unexpected handler error fails whichever
    // test caused it.
    QStringList m_errors;
    // Status text read straight after the start. Tests compare with this copy instead of spelling
    // the line out, since the name and series modes are expected to show it again after an
    // ability's description.
    QString m_contactLine;
};

void TestMainWindow::initTestCase()
{
    // Done before any window exists, so that the controls resolve their fonts with the substitutes
    // in place; firstShowState checks the family that results.
    InstallFontSubstitutes();
    // The sink keeps a pointer to this object and stays installed for the whole run; it records
    // the messages in m_errors, where a test can compare them word for word.
    SetErrorSink([this](const QString &message) { m_errors.append(message); });
}

void TestMainWindow::init()
{
    m_errors.clear();
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    m_window->activateWindow();
    // Widgets report keyboard focus only in an active window, so without this wait the hasFocus()
    // checks and the keys sent to the focus widget would depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_contactLine = status();
}

void TestMainWindow::cleanup()
{
    // The window goes first, so that an error reported while it is being destroyed is still
    // counted by the check that follows. A test that provokes an error on purpose has to clear
    // m_errors itself, as handlerErrorIsReportedWindowStays does.
    m_window.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

// Reads the koma numbers from lb_IdxList, the list kept parallel to the visible one: entry i there
// belongs to row i of lb_List. Names repeat (koma 35, 97 and 217 share one), so the tests identify
// hits by these numbers.
QList<int> TestMainWindow::listedKoma()
{
    QList<int> numbers;
    for (int i = 0; i < w().lb_IdxList.count(); ++i)
        numbers.append(w().lb_IdxList.item(i)->toInt());
    return numbers;
}

QStringList TestMainWindow::listedNames()
{
    QStringList names;
    for (int i = 0; i < w().lb_List->count(); ++i)
        names.append(w().lb_List->item(i)->text());
    return names;
}

// Asks for the selection, not the current row, because a list widget can have a current row with
// nothing selected. The result is -1 when nothing is selected, which is what a search without hits
// must leave behind.
int TestMainWindow::selectedRow()
{
    const QList<QListWidgetItem *> selected = w().lb_List->selectedItems();
    return selected.isEmpty() ? -1 : w().lb_List->row(selected.front());
}

void TestMainWindow::clickRadio(QRadioButton *button)
{
    // On the indicator: the centre of the button can lie past its short text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

// Delivers the text as finished input, the way an input method hands over a completed syllable.
// sendEvent() returns after the event has been handled, so the event can live on the stack and the
// text can be checked at once.
void TestMainWindow::commitText(QWidget *target, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

// Leaves the text in the box without searching; callers press Enter or the button themselves. The
// old content is selected and deleted first, because a commit inserts at the cursor and would
// otherwise extend the previous query. The click needs the name page to be showing.
void TestMainWindow::typeQuery(const QString &text)
{
    QTest::mouseClick(w().e_Name, Qt::LeftButton);
    w().e_Name->selectAll();
    QTest::keyClick(w().e_Name, Qt::Key_Delete);
    commitText(w().e_Name, text);
}

// The name must be one whose first hit is komaNo, since a search selects row 0. The emptiness
// check guards front(), which must not be called on an empty list. A failed check returns from
// this helper only, so the calling test goes on to its next statement.
void TestMainWindow::showKomaByName(const QString &name, int komaNo)
{
    typeQuery(name);
    pressEnter(w().e_Name);
    QVERIFY(!listedKoma().isEmpty());
    QCOMPARE(listedKoma().front(), komaNo);
}

// A wrong control name gives a readable marker text instead of a null pointer, so a comparison
// fails with the name in its message. The memo is asked through Panel1, since its box may not have
// been made yet and asking for the box would make it.
QString TestMainWindow::labelText(const QString &name)
{
    if (name == u"mm_Ability"_s)
        return w().Panel1->toPlainText(); // the box's text once it is made
    auto *label = w().findChild<QLabel *>(name);
    return label ? label->text() : u"<no control %1>"_s.arg(name);
}

void TestMainWindow::firstShowState()
{
    QCOMPARE(w().windowTitle(), u"Zenith Rumble Saga - 코마정보"_s);
    QCOMPARE(w().size(), QSize(482, 340));
    // Equal minimum and maximum sizes are what makes the window impossible to resize.
    QCOMPARE(w().minimumSize(), w().maximumSize());
    QVERIFY(!(w().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // QFontInfo describes the font really in use, whereas QFont would only repeat the family asked
    // for, so a missing substitute shows up here.
    QCOMPARE(QFontInfo(w().l_Name->font()).family(), u"NanumGothicCoding"_s);
    QCOMPARE(QFontInfo(w().l_Name->font()).pixelSize(), 12);
    QVERIFY(w().findChild<QObject *>(u"XPManifest1"_s));

    QVERIFY(w().rb_Name->isChecked());
    QCOMPARE(w().nb_Search->currentIndex(), 0);
    QVERIFY(w().e_Name->text().isEmpty());
    QVERIFY(w().e_Name->hasFocus());
    // What the input method is told when the name box takes the focus: Korean, nothing Latin.
    QCOMPARE(w().e_Name->inputMethodQuery(Qt::ImPreferredLanguage).toString(), u"ko_KR"_s);
    QVERIFY(w().e_Name->inputMethodQuery(Qt::ImEnabled).toBool());
    QVERIFY(!(Qt::InputMethodHints(w().e_Name->inputMethodQuery(Qt::ImHints).toInt()) &
              (Qt::ImhPreferLatin | Qt::ImhLatinOnly)));
    QVERIFY(m_contactLine.contains(u"@example.com"_s));
    // The drop-down lists are made as they are asked for, with the items and the choice that
    // the start gave them.
    QVERIFY(!w().cb_Appearance && !w().cb_Ability);
    // These calls make the drop-downs, so the check that neither exists yet has to stay ahead of
    // them.
    QCOMPARE(w().appearanceList()->currentText(), u"아이실드21"_s);
    QCOMPARE(w().appearanceList()->count(), SeriesCount);
    QCOMPARE(w().abilityList()->currentText(), u"투쟁심"_s);
    QCOMPARE(w().abilityList()->count(), AbilityCount);
    QCOMPARE(w().abilityList()->itemText(41), u"공중대쉬"_s);

    // With an empty query the rows are the koma numbers themselves: row 35 is koma 35, one of the
    // three that the name searches below find.
    QCOMPARE(w().lb_List->count(), KomaCount);
    QCOMPARE(w().lb_List->item(35)->text(), u"쿄코"_s);
    QCOMPARE(w().lb_List->item(304)->text(), u"키위/모즈"_s);
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(w().lb_List->item(0)->text(), u"세나"_s);
    QCOMPARE(w().lb_IdxList.count(), KomaCount);
    QCOMPARE(labelText(u"l_Name"_s), u"세나"_s);
    QVERIFY(!w().b_TalkComa->isVisible());
}

void TestMainWindow::placeholdersNeverPainted()
{
    // A fresh window, watched from before its first show: no value control may ever paint its
    // design-time text.
    m_window.reset();
    // Constructed but not shown, which leaves a gap in which the filters can be installed before
    // the first paint event.
    TFZRSComaInfo window;
    QStringList painted;
    struct TPaintSpy : QObject
    {
        QStringList *painted;
        // Notes the text a control holds at the moment it is about to paint. Anything watched that
        // is not a QLabel is taken to be a TMemoPanel without a null check, so install this filter
        // on those two kinds only. Returning false lets the painting go ahead.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                const auto *label = qobject_cast<QLabel *>(watched);
                const QString text =
                    label ? label->text() : qobject_cast<TMemoPanel *>(watched)->toPlainText();
                painted->append(text);
            }
            return false;
        }
    } spy;
    spy.painted = &painted;
    // The list serves twice: it names the labels to watch, and it holds the texts that must not
    // appear, because a label's design-time text is taken to be its own name. The memo panel's
    // counterpart, mm_Ability, is compared separately.
    const QStringList names = {
        u"l_Name"_s,     u"l_Appearance"_s, u"l_AppearanceJ"_s, u"l_HiddenArea"_s, u"l_Ability"_s,
        u"l_AbilityJ"_s, u"l_Area1"_s,      u"l_Area2"_s,       u"l_Area3"_s,      u"l_Stage"_s};
    for (const QString &name : names)
        window.findChild<QLabel *>(name)->installEventFilter(&spy);
    window.Panel1->installEventFilter(&spy);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Exposure does not guarantee that a paint event has been handled yet. Without this wait the
    // loop below could run over an empty list and pass without having checked a single text.
    QTRY_VERIFY(!painted.isEmpty());
    for (const QString &text : std::as_const(painted))
        QVERIFY2(!names.contains(text) && text != u"mm_Ability"_s, qPrintable(text));
    QCOMPARE(window.nb_Search->currentIndex(), 0); // the design-time ability page never shows
}

// The labels take back sizes they measured before; each must still be the size its text
// measures to, whether the text is new, shown again, or gone.
void TestMainWindow::valueLabelsFitTheirText()
{
    const QStringList labels = {u"l_Name"_s,  u"l_Appearance"_s, u"l_AppearanceJ"_s,
                                u"l_HiddenArea"_s, u"l_Ability"_s, u"l_AbilityJ"_s,
                                u"l_Area1"_s, u"l_Area2"_s,      u"l_Area3"_s, u"l_Stage"_s};
    // A long name, a short one, nothing found, the long one again, the short one again.
    for (const QString &query : {u"하아하아3형제"_s, u"J"_s, u"없는코마"_s, u"하아하아3형제"_s, u"J"_s}) {
        typeQuery(query);
        pressEnter(w().e_Name);
        for (const QString &name : labels) {
            auto *label = w().findChild<QLabel *>(name);
            const QSize shown = label->size();
            // adjustSize() resizes the label to what its present text needs. If the label already
            // had that size nothing changes; if it had kept one from another text, the two sizes
            // differ and the message names the query and the label.
            label->adjustSize();
            QVERIFY2(label->size() == shown, qPrintable(query + u' ' + name));
        }
    }
}

void TestMainWindow::nameQuery_data()
{
    // The search must list its hits in table order, since the expected numbers are compared as a
    // sequence.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("koma");

    QList<int> all;
    for (int k = 0; k < KomaCount; ++k)
        all.append(k);
    // An empty query and one of blanks alone both mean no filter: the expected list is 0 up to
    // KomaCount - 1.
    QTest::newRow("empty lists all") << QString() << all;
    QTest::newRow("blanks only list all") << u"   "_s << all;
    QTest::newRow("three of one name") << u"쿄코"_s << QList<int>{35, 97, 217};
    QTest::newRow("blanks around") << u"  쿄코 "_s << QList<int>{35, 97, 217};
    // This row and the next one pin down that case matters: "J" finds two koma, "j" none.
    QTest::newRow("capital J") << u"J"_s << QList<int>{61, 89};
    QTest::newRow("small j finds nothing") << u"j"_s << QList<int>{};
    QTest::newRow("slash belongs to name") << u"/"_s << QList<int>{28, 140, 304};
    // Blanks are dropped at the ends only. One between the two syllables stays part of the query,
    // and no name contains it.
    QTest::newRow("inner blank kept") << u"쿄 코"_s << QList<int>{};
    // U+3000 counts as white space for QString::trimmed(), so stripping the query with that call
    // would find the three koma and fail this row. Only the ordinary blank may be removed.
    QTest::newRow("full-width space not stripped") << u"\u3000쿄코"_s << QList<int>{};
    QTest::newRow("no match") << u"없는코마"_s << QList<int>{};
}

void TestMainWindow::nameQuery()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, koma);

    typeQuery(query);
    pressEnter(w().e_Name);

    QCOMPARE(listedKoma(), koma);
    QCOMPARE(w().lb_List->count(), koma.size());
    // The visible text is checked against the table by koma number, which proves that the two
    // parallel lists agree row by row.
    for (int i = 0; i < koma.size(); ++i)
        QCOMPARE(w().lb_List->item(i)->text(), KomaTable[koma[i]][KomaColumn::Name].toString());
    QCOMPARE(status(), m_contactLine);
    // A search without hits must also wipe what the previous koma left in the detail panel: name,
    // ability text, face and talk button. The window starts with koma 0 shown, so there is
    // something to wipe.
    if (koma.isEmpty()) {
        QCOMPARE(selectedRow(), -1);
        QVERIFY(labelText(u"l_Name"_s).isEmpty());
        QVERIFY(labelText(u"mm_Ability"_s).isEmpty());
        QVERIFY(shownFace().isNull());
        QVERIFY(!w().b_TalkComa->isVisible());
    } else {
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(labelText(u"l_Name"_s), KomaTable[koma[0]][KomaColumn::Name].toString());
    }
}

void TestMainWindow::searchAgainSelectsFirstHit_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Enter in name box") << 0 << false;
    QTest::newRow("search button, name") << 0 << true;
    QTest::newRow("Enter in series list") << 1 << false;
    QTest::newRow("Enter in ability list") << 2 << false;
    QTest::newRow("search button, ability") << 2 << true;
}

void TestMainWindow::searchAgainSelectsFirstHit()
{
    QFETCH(int, mode);
    QFETCH(bool, byButton);

    // Both arrays are indexed by the mode number, 0 name, 1 series, 2 ability, which is also the
    // page index of nb_Search. Filling the second one makes both drop-downs, even in the rows that
    // stay in name mode.
    QRadioButton *buttons[] = {w().rb_Name, w().rb_Appearance, w().rb_Ability};
    QWidget *queries[] = {w().e_Name, w().appearanceList(), w().abilityList()};
    if (mode != 0)
        clickRadio(buttons[mode]);
    const QList<int> hits = listedKoma();
    // The click below needs a row 2. The start lists every koma, series 0 has 17 and ability 0 has
    // 6, so all modes have enough.
    QVERIFY(hits.size() >= 3);

    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the list widget, whose frame would shift it.
    QTest::mouseClick(w().lb_List->viewport(), Qt::LeftButton, {},
                      w().lb_List->visualItemRect(w().lb_List->item(2)).center());
    QCOMPARE(selectedRow(), 2);
    QCOMPARE(labelText(u"l_Name"_s), KomaTable[hits[2]][KomaColumn::Name].toString());

    if (byButton)
        QTest::mouseClick(w().b_Search, Qt::LeftButton);
    else
        pressEnter(queries[mode]);
    QCOMPARE(listedKoma(), hits);
    // The hits are the same as before, so a search that merely kept the list would leave row 2
    // selected. Searching again must return to row 0 and refresh the details with it.
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(labelText(u"l_Name"_s), KomaTable[hits[0]][KomaColumn::Name].toString());
}

void TestMainWindow::composingSyllableIsPartOfQuery_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Enter") << false;
    QTest::newRow("search button") << true;
}

void TestMainWindow::composingSyllableIsPartOfQuery()
{
    QFETCH(bool, byButton);

    // "쿄" is finished, "코" is still being composed when the search runs.
    typeQuery(u"쿄"_s);
    // The first argument is the preedit text, the part still being composed, and no commit string
    // is set. The box therefore displays the syllable while text() does not contain it.
    QInputMethodEvent composing(u"코"_s, {});
    QCoreApplication::sendEvent(w().e_Name, &composing);
    QCOMPARE(w().e_Name->text(), u"쿄"_s); // the toolkit leaves the syllable out of the text

    if (byButton)
        QTest::mouseClick(w().b_Search, Qt::LeftButton);
    else
        pressEnter(w().e_Name);
    // Searching for "쿄" alone is not enough here: the window has to finish the composition first,
    // and the next check sees the syllable arrive in the text.
    QCOMPARE(listedKoma(), (QList<int>{35, 97, 217}));
    QCOMPARE(w().e_Name->text(), u"쿄코"_s);

    // Once finished, the syllable is not committed a second time.
    QTest::mouseClick(w().b_Search, Qt::LeftButton);
    QCOMPARE(w().e_Name->text(), u"쿄코"_s);
}

void TestMainWindow::pastedLongTextIsSearchedWhole()
{
    // The name lies past the 32,767th character: a box that cut the paste there would search
    // for blanks only and list all 305.
    const QString pasted = QString(40000, u' ') + u"쿄코"_s;
    QGuiApplication::clipboard()->setText(pasted);
    QTest::mouseClick(w().e_Name, Qt::LeftButton);
    QTest::keyClick(w().e_Name, Qt::Key_V, Qt::ControlModifier);
    // 40,000 blanks and two syllables make 40,002 characters. QLineEdit stops at 32,767 by
    // default, so this holds only while the name box has a higher limit.
    QCOMPARE(w().e_Name->text().size(), pasted.size());
    pressEnter(w().e_Name);
    QCOMPARE(listedKoma(), (QList<int>{35, 97, 217}));
}

void TestMainWindow::composingConsonantIsPartOfQuery()
{
    // A consonant typed alone stays in composition until the next key; Enter searches with it,
    // and the search reads it as an initial: "ㅋ" done, "ㅋ" composing finds "ㅋㅋ".
    typeQuery(u"ㅋ"_s);
    QInputMethodEvent composing(u"ㅋ"_s, {});
    QCoreApplication::sendEvent(w().e_Name, &composing);
    QCOMPARE(w().e_Name->text(), u"ㅋ"_s);

    pressEnter(w().e_Name);
    QCOMPARE(w().e_Name->text(), u"ㅋㅋ"_s);
    // Wider than the search for "쿄코", which finds 35, 97 and 217: those match because both
    // syllables begin with ㅋ, and 140, 186 and 212 join them by their initials alone.
    QCOMPARE(listedKoma(), (QList<int>{35, 97, 140, 186, 212, 217}));
}

void TestMainWindow::modeSwitchRightAfterStart_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("firstKoma");
    QTest::addColumn<QString>("statusText");

    // An empty status text in a row stands for the contact line, which is not known until init()
    // has read it; modeSwitchRightAfterStart() fills it in.
    QTest::newRow("series") << 1 << 17 << 0 << QString();
    QTest::newRow("ability") << 2 << 6 << 85 << AbilityTable[0][Description].toString();
}

void TestMainWindow::modeSwitchRightAfterStart()
{
    QFETCH(int, mode);
    QFETCH(int, hits);
    QFETCH(int, firstKoma);
    QFETCH(QString, statusText);

    // Only modes 1 and 2 appear in the data, so everything that is not 1 is treated as the ability
    // mode.
    QRadioButton *button = mode == 1 ? w().rb_Appearance : w().rb_Ability;
    QComboBox *query = mode == 1 ? w().appearanceList() : w().abilityList();
    clickRadio(button);

    QVERIFY(button->isChecked());
    QCOMPARE(w().nb_Search->currentIndex(), mode);
    QVERIFY(query->hasFocus());
    QCOMPARE(query->currentIndex(), 0);
    QCOMPARE(status(), statusText.isEmpty() ? m_contactLine : statusText);
    QCOMPARE(w().lb_List->count(), hits);
    QCOMPARE(listedKoma().front(), firstKoma);
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(labelText(u"l_Name"_s), KomaTable[firstKoma][KomaColumn::Name].toString());
    // The count alone would not notice a wrong koma among the hits. Each one must carry number 0,
    // the item both drop-downs start with, in the column that belongs to the mode; the table is
    // compared as text.
    for (const int k : listedKoma())
        QCOMPARE(KomaTable[k][mode == 1 ? SeriesNo : AbilityNo].toString(), u"0"_s);
}

void TestMainWindow::leavingNameModeEmptiesQuery()
{
    typeQuery(u"쿄코"_s);
    pressEnter(w().e_Name);
    clickRadio(w().rb_Ability);
    QCOMPARE(status(), AbilityTable[0][Description].toString());

    // Coming back, the old query must be gone and the full list restored; were the text kept, the
    // search would again give the three hits for it.
    clickRadio(w().rb_Name);
    QVERIFY(w().e_Name->text().isEmpty());
    QVERIFY(w().e_Name->hasFocus());
    QCOMPARE(status(), m_contactLine);
    QCOMPARE(w().lb_List->count(), KomaCount);
    QCOMPARE(labelText(u"l_Name"_s), u"세나"_s);
}

void TestMainWindow::reclickingCurrentModeChangesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("name") << 0;
    QTest::newRow("ability") << 2;
}

void TestMainWindow::reclickingCurrentModeChangesNothing()
{
    QFETCH(int, mode);

    QRadioButton *button = mode == 0 ? w().rb_Name : w().rb_Ability;
    // The name mode is already checked after the start, so it gets a query worth losing. The
    // ability mode has to be entered first, and its second click further down is the one under
    // test.
    if (mode == 0) {
        typeQuery(u"쿄코"_s);
        pressEnter(w().e_Name);
    } else {
        clickRadio(button);
    }
    w().lb_List->setFocus();
    // Moves off row 0, because a search puts the selection there: if the second click ran one, the
    // row would jump back and give it away.
    QTest::keyClick(w().lb_List, Qt::Key_Down);
    const int row = selectedRow();
    QVERIFY(row > 0);
    const QList<int> before = listedKoma();
    const QString shown = labelText(u"l_Name"_s);
    const QString statusBefore = status();

    clickRadio(button);

    QCOMPARE(w().e_Name->text(), mode == 0 ? u"쿄코"_s : QString());
    QCOMPARE(listedKoma(), before);
    QCOMPARE(selectedRow(), row);
    QCOMPARE(labelText(u"l_Name"_s), shown);
    QCOMPARE(status(), statusBefore);
}

void TestMainWindow::dropDownChangeSearches()
{
    // Series by keyboard: each arrow press is a change, the last one decides.
    clickRadio(w().rb_Appearance);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(w().appearanceList(), Qt::Key_Down);
    QCOMPARE(w().appearanceList()->currentText(), u"스페이스 코브라"_s);
    QCOMPARE(listedKoma(), (QList<int>{81, 82, 83}));
    QCOMPARE(labelText(u"l_Name"_s), u"코브라"_s);
    QCOMPARE(status(), m_contactLine);

    // Ability: the new ability's description replaces the status text before the search.
    clickRadio(w().rb_Ability);
    // End jumps to the last item in one change, index 41, the ability whose text firstShowState
    // checks.
    QTest::keyClick(w().abilityList(), Qt::Key_End);
    QCOMPARE(w().abilityList()->currentIndex(), 41);
    QCOMPARE(status(), u"공중에서 대쉬가 가능"_s);
    QVERIFY(!listedKoma().isEmpty());
    QCOMPARE(listedKoma().front(), 0);
    for (const int k : listedKoma())
        QCOMPARE(KomaTable[k][AbilityNo].toString(), u"41"_s);

    // The series list kept its selection across the mode switches.
    clickRadio(w().rb_Appearance);
    QCOMPARE(listedKoma(), (QList<int>{81, 82, 83}));
    QCOMPARE(status(), m_contactLine);
}

void TestMainWindow::arrowKeysSwitchModeLikeTheMouse()
{
    // Chosen by keyboard, a mode ends as it does by mouse: the query control has the focus.
    w().rb_Name->setFocus();
    // In a button group the arrow key both moves the focus and checks the next button, so the mode
    // changes without a click. The focus must then go on to the query control, not stay on the
    // radio button.
    QTest::keyClick(w().rb_Name, Qt::Key_Right);
    QVERIFY(w().rb_Appearance->isChecked());
    QCOMPARE(listedKoma().size(), 17);
    QVERIFY(w().appearanceList()->hasFocus());

    w().rb_Appearance->setFocus();
    QTest::keyClick(w().rb_Appearance, Qt::Key_Left);
    QVERIFY(w().rb_Name->isChecked());
    QVERIFY(w().e_Name->hasFocus());
    // Sent to whatever has the focus rather than to e_Name directly, so the text proves that a
    // user could go on typing at once.
    QTest::keyClicks(QApplication::focusWidget(), u"J"_s);
    QCOMPARE(w().e_Name->text(), u"J"_s);

    // The group wraps round, as on the platform the layout comes from.
    w().rb_Name->setFocus();
    // Up on the first button leads to the last one, the ability mode.
    QTest::keyClick(w().rb_Name, Qt::Key_Up);
    QVERIFY(w().rb_Ability->isChecked());
    QVERIFY(w().abilityList()->hasFocus());
    QCOMPARE(listedKoma().size(), 6);
    QCOMPARE(status(), AbilityTable[0][Description].toString());
}

void TestMainWindow::openDropDownShowsUpTo24Items()
{
    clickRadio(w().rb_Appearance);
    w().appearanceList()->showPopup();
    QAbstractItemView *view = w().appearanceList()->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    int visible = 0;
    // Each row adds 1 if its rectangle lies entirely inside the viewport and 0 otherwise, so a row
    // cut off at the edge does not count as shown.
    for (int row = 0; row < w().appearanceList()->count(); ++row)
        visible +=
            view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0)));
    QCOMPARE(visible, 24);
    w().appearanceList()->hidePopup();
}

void TestMainWindow::enterInOpenDropDown()
{
    clickRadio(w().rb_Appearance);
    w().appearanceList()->showPopup();
    QAbstractItemView *view = w().appearanceList()->view();
    // The keys go to the list's view, which must be up before it can take them.
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);

    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(w().appearanceList()->currentIndex(), 1);
    // Series 0 holds koma 0 to 16, so series 1 starts at 17. These four show that the newly chosen
    // item was searched, not the one selected when the list opened.
    QCOMPARE(listedKoma(), (QList<int>{17, 18, 19, 20}));
    QCOMPARE(selectedRow(), 0);
}

void TestMainWindow::enterInOpenDropDownSeenBeforeListCloses()
{
    // Enter runs the search before the open list closes and takes the new item, which searches
    // again: with the lists emptied beforehand, the first search shows at the moment the list
    // closes.
    clickRadio(w().rb_Appearance);
    w().appearanceList()->showPopup();
    QAbstractItemView *view = w().appearanceList()->view();
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    // Removes the 17 hits of series 0 that the mode switch listed. Left in place, they would look
    // the same as the result of the search expected at closing time.
    w().ClearResults();

    // Starts with -1, which is no koma number, so a list that never closed can be told from one
    // that closed with no results showing.
    QList<int> listedAtClose{-1};
    struct CloseWatch : QObject
    {
        std::function<void()> onHide;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide)
                onHide();
            return false;
        }
    } watch;
    // Captures locals by reference. Both the filter and the counting connection are taken away
    // again right after the key press, with no check in between that could return early and leave
    // them behind.
    watch.onHide = [&] { listedAtClose = listedKoma(); };
    // Watches the popup's own window, because that is what gets hidden when the list closes, while
    // the view is merely a child inside it.
    view->window()->installEventFilter(&watch);
    int searches = 0;
    // Counts one insertion per search, which works because a search adds its rows in a single
    // batch. Added one by one, the two searches would count 17 + 4 = 21.
    const QMetaObject::Connection counting =
        connect(w().lb_List->model(), &QAbstractItemModel::rowsInserted, this, [&] { ++searches; });
    QTest::keyClick(view, Qt::Key_Return);
    // The connection is bound to the test object, which outlives this function, so it would go on
    // writing to a dead counter if a later search filled the list.
    disconnect(counting);
    view->window()->removeEventFilter(&watch);

    QCOMPARE(listedAtClose, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    QCOMPARE(searches, 2); // the key's search, then the change's; the key is seen once
    QCOMPARE(w().appearanceList()->currentIndex(), 1);
    QCOMPARE(listedKoma(), (QList<int>{17, 18, 19, 20}));
}

void TestMainWindow::resetFromAbilityMode()
{
    // Moves everything away from its starting state before the reset: both drop-downs to their
    // last item, the mode to ability and the result list to its second row.
    clickRadio(w().rb_Appearance);
    QTest::keyClick(w().appearanceList(), Qt::Key_End);
    clickRadio(w().rb_Ability);
    QTest::keyClick(w().abilityList(), Qt::Key_End);
    w().lb_List->setFocus();
    QTest::keyClick(w().lb_List, Qt::Key_Down);

    QTest::mouseClick(w().b_Clear, Qt::LeftButton);

    QVERIFY(w().rb_Name->isChecked());
    QVERIFY(!w().rb_Ability->isChecked());
    QCOMPARE(w().nb_Search->currentIndex(), 0);
    QVERIFY(w().e_Name->text().isEmpty());
    QVERIFY(w().e_Name->hasFocus());
    QCOMPARE(status(), m_contactLine); // selecting ability 0 from code is no change event
    QCOMPARE(w().appearanceList()->currentIndex(), 0);
    QCOMPARE(w().abilityList()->currentIndex(), 0);
    QCOMPARE(w().lb_List->count(), KomaCount);
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(labelText(u"l_Name"_s), u"세나"_s);
    QCOMPARE(labelText(u"l_Ability"_s), u"공중대쉬"_s);
}

void TestMainWindow::sameNameEntriesShowDifferentKoma()
{
    typeQuery(u"쿄코"_s);
    pressEnter(w().e_Name);
    QCOMPARE(listedNames(), (QStringList{u"쿄코"_s, u"쿄코"_s, u"쿄코"_s}));

    // Both arrays follow the order of the hits, koma 35, 97 and 217. The middle one alone has a
    // hidden planet, so the label must be filled and then emptied again while stepping through.
    const QString series[] = {u"가정교사 히트맨 리본!"_s, u"지옥선생 누베"_s, u"블랙캣"_s};
    const QString hidden[] = {QString(), u"숨겨진행성-지옥선생 누베(地獄先生ぬ~べ~)"_s, QString()};
    const TFaceImageList &faces = TFaceImageList::builtIn();
    for (int row = 0; row < 3; ++row) {
        QTest::mouseClick(w().lb_List->viewport(), Qt::LeftButton, {},
                          w().lb_List->visualItemRect(w().lb_List->item(row)).center());
        QCOMPARE(selectedRow(), row);
        QCOMPARE(labelText(u"l_Appearance"_s), series[row]);
        QCOMPARE(labelText(u"l_HiddenArea"_s), hidden[row]);
        QImage face;
        // The row is translated into its koma number, and the face of that number is the
        // reference. Picking the face by row or by name would show the wrong picture for at least
        // two of the three.
        faces.CopyFace(QList<int>{35, 97, 217}[row], &face);
        QCOMPARE(shownFace(), face);
    }
}

// The result list takes one entry's size for all of them rather than measuring each at every
// search. That shows the same only while every name is one row of the same height that fits
// the list's width: a name needing a taller fallback face, or one too wide, would be drawn
// otherwise (cut off, elided, or scrolled to sideways).
void TestMainWindow::rowsOfOneSizeLayOutAsEachMeasured()
{
    QListWidget *list = w().lb_List;
    QCOMPARE(list->count(), KomaCount);
    QVERIFY(list->uniformItemSizes());
    // Lays the list out at once instead of waiting for the event loop, so the rectangles belong to
    // the setting in force at the call. The second value is how far the list could scroll
    // sideways; 0 means that every row fits.
    const auto layout = [list] {
        list->doItemsLayout();
        QList<QRect> rows;
        for (int row = 0; row < list->count(); ++row)
            rows.append(list->visualItemRect(list->item(row)));
        return std::pair{rows, list->horizontalScrollBar()->maximum()};
    };
    const auto uniform = layout();
    list->setUniformItemSizes(false);
    const auto measured = layout();
    // Put back at once, before any check can end the test, so the rest runs with the list's normal
    // setting.
    list->setUniformItemSizes(true);
    // Nothing to scroll sideways to, either way.
    QCOMPARE(uniform.second, 0);
    QCOMPARE(measured.second, 0);
    for (int row = 0; row < list->count(); ++row) {
        QVERIFY2(measured.first[row] == uniform.first[row], qPrintable(list->item(row)->text()));
        QCOMPARE(measured.first[row].width(), list->viewport()->width());
    }
}

void TestMainWindow::userCannotEmptySelection()
{
    QListWidget *list = w().lb_List;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(labelText(u"l_Name"_s), u"히루마"_s);
    // With single selection, Qt lets a Ctrl+click on the selected row take the selection away. The
    // window must prevent that, or the details would show a koma that no row stands for.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(selectedRow(), 1);
    QCOMPARE(labelText(u"l_Name"_s), u"히루마"_s);
}

void TestMainWindow::detailPanel_data()
{
    // The name is typed as the query, and koma must be its first hit. The map holds only the
    // controls a row cares about; those left out are not checked for it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("koma");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<bool>("talk");

    QTest::newRow("0: full entry, two-line place")
        << u"세나"_s << 0
        << Expected{{u"l_Name"_s, u"세나"_s},
                    {u"l_Appearance"_s, u"아이실드21"_s},
                    {u"l_AppearanceJ"_s, u"(アイシ-ルド21)"_s},
                    {u"l_Ability"_s, u"공중대쉬"_s},
                    {u"l_AbilityJ"_s, u"(空中ダッシュ)"_s},
                    {u"mm_Ability"_s, u"공중에서 대쉬가 가능"_s},
                    {u"l_Area1"_s, u"J-GALAXY"_s},
                    {u"l_Area2"_s, u"기술의 성계\n(技の星系)"_s},
                    {u"l_Area3"_s, u"아이실드21\n(アイシ-ルド21)"_s},
                    {u"l_Stage"_s, u"1 - 1"_s},
                    {u"l_HiddenArea"_s, QString()}}
        << false;
    QTest::newRow("91: hidden planet, SP stage")
        << u"토라마루"_s << 91
        << Expected{{u"l_HiddenArea"_s, u"숨겨진행성-힘의 성계(力の星系)"_s},
                    {u"l_Stage"_s, u"3 - SP"_s},
                    {u"l_Appearance"_s, u"돌격! 남자훈련소"_s},
                    {u"l_AppearanceJ"_s, u"(魁!!男塾)"_s}}
        << false;
    // For a basic koma the first area label carries the whole origin, and the other two areas and
    // the stage stay empty.
    QTest::newRow("43: basic koma, no stage")
        << u"긴씨(긴토키)"_s << 43
        << Expected{{u"l_Area1"_s, u"기본코마"_s},  {u"l_Area2"_s, QString()},
                    {u"l_Area3"_s, QString()},      {u"l_Stage"_s, QString()},
                    {u"l_Appearance"_s, u"은혼"_s}, {u"l_AbilityJ"_s, u"(ジャストガ-ド)"_s}}
        << true;
    // This row and the next both lack an acquisition place but differ in the talk button, so the
    // button cannot be derived from the place being empty.
    QTest::newRow("64: no acquisition, no talk")
        << u"미트군"_s << 64 << Expected{{u"l_Area1"_s, QString()},
                                         {u"l_Area2"_s, QString()},
                                         {u"l_Area3"_s, QString()},
                                         {u"l_Stage"_s, QString()},
                                         {u"l_Ability"_s, u"간파"_s},
                                         {u"mm_Ability"_s, u"투명한 적을 볼 수 있는 능력"_s}}
        << false;
    QTest::newRow("161: no acquisition, talk")
        << u"닥터마시리트"_s << 161
        << Expected{{u"l_Area1"_s, QString()},
                    {u"l_Stage"_s, QString()},
                    {u"l_AppearanceJ"_s, u"(Dr. スランプ)"_s}}
        << true;
}

void TestMainWindow::detailPanel()
{
    QFETCH(QString, name);
    QFETCH(int, koma);
    QFETCH(Expected, expected);
    QFETCH(bool, talk);

    showKomaByName(name, koma);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(labelText(it.key()), it.value());
    QCOMPARE(w().b_TalkComa->isVisible(), talk);

    QImage face;
    TFaceImageList::builtIn().CopyFace(koma, &face);
    // Checked before the pixels, so that a missing picture is reported as a wrong size rather than
    // as an unspecific difference.
    QCOMPARE(shownFace().size(), QSize(46, 44));
    QCOMPARE(shownFace(), face);

    // Two-language cells take two lines on screen, and the label grows to hold them.
    if (!labelText(u"l_Area2"_s).isEmpty())
        QVERIFY(w().l_Area2->height() >= 2 * w().l_Area1->height() - 2);
    // The hidden planet is drawn in red.
    if (!labelText(u"l_HiddenArea"_s).isEmpty()) {
        // Looks at the rendered pixels rather than at a colour setting. One clearly red pixel is
        // enough, since smoothed glyph edges blend with the background: 255,0,0 passes, black
        // fails on the red part and white on the green.
        const QImage shot = w().l_HiddenArea->grab().toImage();
        bool red = false;
        for (int y = 0; y < shot.height() && !red; ++y)
            for (int x = 0; x < shot.width() && !red; ++x) {
                const QColor c = shot.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(red);
    }
}

void TestMainWindow::movingOnClearsHiddenPlanetAndTalkButton()
{
    // Koma 97 has a hidden planet, 217 right after it has none.
    typeQuery(u"쿄코"_s);
    pressEnter(w().e_Name);
    w().lb_List->setFocus();
    // The search selects row 0, koma 35; the first Down shows koma 97 and the second koma 217.
    QTest::keyClick(w().lb_List, Qt::Key_Down);
    QVERIFY(!labelText(u"l_HiddenArea"_s).isEmpty());
    QTest::keyClick(w().lb_List, Qt::Key_Down);
    QVERIFY(labelText(u"l_HiddenArea"_s).isEmpty());

    // Series 5: koma 43 and 44 have talk lines, 45 has none.
    clickRadio(w().rb_Appearance);
    // Five presses from item 0 lead to series 5, with koma 43 selected as its first hit.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(w().appearanceList(), Qt::Key_Down);
    QCOMPARE(listedKoma().front(), 43);
    QVERIFY(w().b_TalkComa->isVisible());
    w().lb_List->setFocus();
    QTest::keyClick(w().lb_List, Qt::Key_Down);
    QVERIFY(w().b_TalkComa->isVisible());
    QTest::keyClick(w().lb_List, Qt::Key_Down);
    QCOMPARE(labelText(u"l_Name"_s), u"신파치"_s);
    QVERIFY(!w().b_TalkComa->isVisible());
}

void TestMainWindow::hiddenPlanetInWindowFont()
{
    showKomaByName(u"토라마루"_s, 91);
    // The label is drawn in its own colour, and this makes sure that its font has stayed that of
    // the other labels.
    const QFontInfo shown = w().l_HiddenArea->fontInfo();
    QCOMPARE(shown.family(), QFontInfo(w().l_Name->font()).family());
    QCOMPARE(shown.pixelSize(), 12);
}

void TestMainWindow::memoBackgroundIsItsPanels()
{
    // Beside the memo's text and past it: the panel around it and the memo's own empty part
    // must be one colour, or the memo shows as a faint rectangle.
    const QPlainTextEdit *box = w().abilityMemo();
    const QImage shot = w().grab().toImage();
    // The memo sits inside a panel, so its corner is mapped to the window, whose picture is being
    // sampled.
    const QPoint memo = box->mapTo(&w(), QPoint(0, 0));
    // Two pixels in from the bottom right corner, past the end of a short text. The next two
    // points lie outside the box: three pixels to its left at half height, and two below its lower
    // edge.
    const QPoint memoEmpty = memo + QPoint(box->width() - 2, box->height() - 2);
    const QPoint panelLeft = memo + QPoint(-3, box->height() / 2);
    const QPoint panelBelow = memo + QPoint(box->width() / 2, box->height() + 2);
    QCOMPARE(QColor(shot.pixel(memoEmpty)), QColor(shot.pixel(panelLeft)));
    QCOMPARE(QColor(shot.pixel(memoEmpty)), QColor(shot.pixel(panelBelow)));
}

void TestMainWindow::memoPanelDrawsWhatItsBoxDraws_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one line") << u"공중에서 대쉬가 가능"_s;
    QTest::newRow("wrapped at a blank")
        << u"쓰러진 뒤에 한 번, 체력을 조금 남기고 바로 일어선다"_s;
    // Forty syllables without a blank give the wrapping no place to break between words, so both
    // ways of drawing must break at the same syllable.
    QTest::newRow("wrapped inside a word") << QString(40, u'쾅');
    QTest::newRow("more lines than fit")
        << u"상대가 가까이 오면 저절로 막고, 막은 만큼 힘이 차오르며, 힘이 다 차면 한 번 크게 "
           u"되받아친다. 그동안은 움직일 수 없다."_s;
    QTest::newRow("paragraph break") << u"첫째 줄\n둘째 줄"_s;
    // Mixes scripts that may come from different fonts and ends in a blank, where line widths are
    // easily measured differently.
    QTest::newRow("Latin, kana and a blank at the end") << u"Speed UP スピードアップ "_s;
}

void TestMainWindow::memoPanelDrawsWhatItsBoxDraws()
{
    // Until something asks for the memo box, the panel draws the text; making the box, as a
    // screen reader does when it connects, must not move a pixel.
    QFETCH(QString, text);
    // Closes the window from init() first, so that the one built here is the only main window
    // around.
    m_window.reset();
    TFZRSComaInfo window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Panel1->setPlainText(text);
    // Without this the comparison could pass for nothing: had the box existed already, both
    // pictures would be of the box.
    QVERIFY(!window.Panel1->hasMemo());
    const QImage drawn = window.Panel1->grab().toImage();
    // This call makes the box, so the panel's own drawing had to be grabbed before it. The box
    // must take over the text set earlier on the panel.
    QCOMPARE(window.abilityMemo()->toPlainText(), text);
    QCOMPARE(window.Panel1->grab().toImage(), drawn);
}

void TestMainWindow::tabOrderFollowsCheckedMode()
{
    // Each Tab goes to the widget that has the focus at that moment, so the names record the route
    // the window really takes. The start is not recorded; a route that ends with the starting
    // control's name has come full circle.
    auto chain = [](int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.append(QApplication::focusWidget()->objectName());
        }
        return names;
    };
    QVERIFY(w().e_Name->hasFocus());
    QCOMPARE(chain(7), (QStringList{u"b_Search"_s, u"b_Clear"_s, u"b_Close"_s, u"b_About"_s,
                                    u"lb_List"_s, u"rb_Name"_s, u"e_Name"_s}));

    // In the ability mode the first hit, koma 85, has talk lines: the talk button joins the
    // chain while it is visible, and the ability button takes the name button's place.
    clickRadio(w().rb_Ability);
    QVERIFY(w().abilityList()->hasFocus());
    QVERIFY(w().b_TalkComa->isVisible());
    // One step more than in the name mode, for the talk button. The radio group is still a single
    // stop, namely its checked button.
    QCOMPARE(chain(8),
             (QStringList{u"b_Search"_s, u"b_Clear"_s, u"b_Close"_s, u"b_About"_s, u"b_TalkComa"_s,
                          u"lb_List"_s, u"rb_Ability"_s, u"cb_Ability"_s}));
}

void TestMainWindow::handlerErrorIsReportedWindowStays()
{
    // A parallel list that holds something other than a number: the selection handler fails,
    // the error box says why, and the window carries on.
    w().lb_IdxList.setText(1, u"7 "_s);
    // Row 1 now has "7 " as its number. The blank after the digit is meant to be refused, not
    // skipped, and the message quotes the text with it.
    QTest::mouseClick(w().lb_List->viewport(), Qt::LeftButton, {},
                      w().lb_List->visualItemRect(w().lb_List->item(1)).center());
    QCOMPARE(m_errors, QStringList{u"'7 ' is not a valid integer value"_s});
    // The error was expected, so it is removed here; left in the list it would make cleanup() fail
    // the test.
    m_errors.clear();
    QVERIFY(w().isVisible());

    // A click on an intact row must work as usual after the failure, which shows that the handler
    // left nothing half done.
    QTest::mouseClick(w().lb_List->viewport(), Qt::LeftButton, {},
                      w().lb_List->visualItemRect(w().lb_List->item(2)).center());
    QCOMPARE(labelText(u"l_Name"_s), u"쿠리타"_s);
}

void TestMainWindow::closeButtonClosesWindow()
{
    QVERIFY(QGuiApplication::quitOnLastWindowClosed()); // so closing it ends the program
    QTest::mouseClick(w().b_Close, Qt::LeftButton);
    // Closing hides the window but must not delete it: m_window still owns it, is read here and
    // deletes it in cleanup().
    QVERIFY(!w().isVisible());
}

void TestMainWindow::aboutButtonOpensAndDisposesTheBox()
{
    QString version, firstCredit;
    bool mainWindowBlocked = false;
    // Set up before the click, because the click does not return until the box is closed. The
    // timer fires inside the box's own event loop, and that is the one place where the open box
    // can be inspected.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<TFCopyright *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The texts are copied out while the box exists; by the time they are compared it has been
        // destroyed.
        version = box->l_Ver->text();
        firstCredit = box->l_Desc1->text();
        mainWindowBlocked = QApplication::activeModalWidget() != m_window.get();
        // Closes the box from within, which ends its event loop and lets the mouse click below
        // return.
        QTest::keyClick(box->b_Close, Qt::Key_Return);
    });
    QTest::mouseClick(w().b_About, Qt::LeftButton);

    QCOMPARE(version, u"Ver. 1.0[build 2007.07.22]"_s);
    QVERIFY(firstCredit.startsWith(u"▷ 헬프코마 : "_s));
    QVERIFY(mainWindowBlocked);
    // The box is gone once the click returns, and the window is still the one at work.
    QVERIFY(w().findChildren<TFCopyright *>().isEmpty());
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    QCOMPARE(labelText(u"l_Name"_s), u"세나"_s);
}

// Supplies main(), which sets up the application object and runs the slots of the class. The
// include after it is needed because a class with Q_OBJECT is defined in this .cpp file, so its
// generated code has to be compiled along with it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
