// SPDX-License-Identifier: MIT
#pragma once

#include "TextList.h"
#include "ui_UZRSComaInfo.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <array>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class TFaceImageList;
class TFPlaceBrowser;

// The main window: the three search modes along the top, the result list on the left, the
// detail panel of the selected koma on the right and the status bar along the bottom. The
// controls are the named members of the Designer layout; the handlers carry the names of the
// control and the event they answer, and run one another directly from code.
class TFZRSComaInfo : public QWidget,
                      public Ui::TFZRSComaInfo,
                      private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    // The face set must be loadable (TFaceImageList::builtIn() throws EFaceSetError otherwise;
    // the program entry checks it before making the window).
    explicit TFZRSComaInfo(QWidget *parent = nullptr);
    ~TFZRSComaInfo() override;

    // The 305 koma faces, slot = koma number. The talk dialog copies its partners' faces from
    // here.
    const TFaceImageList &ImgL_Face;
    // Stands for the application manifest's request for the system's visual styles; it has no
    // behaviour of its own.
    QObject *const XPManifest1;
    // The list box beside lb_List that is never visible: at each position the koma number of
    // the lb_List entry at the same position, as decimal text. Emptied and filled with lb_List.
    TTextList lb_IdxList;
    // The drop-down lists of the series and ability modes, on the second and third page of
    // nb_Search. They are made together the first time one is needed: as their mode is chosen,
    // when a screen reader is there or connects, or through the accessors. Null until then;
    // what code did to them meanwhile (filling them, choosing an item) is kept and given to them
    // as they are made.
    TDropDownList *cb_Appearance = nullptr;
    TDropDownList *cb_Ability = nullptr;
    TDropDownList *appearanceList();
    TDropDownList *abilityList();

    // The koma number beside the selected entry of lb_List, or -1 when nothing is selected.
    // Throws EConvertError if the parallel list held something that is not a number.
    int SelectedKomaNo() const;

    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);
    void ResetSearch();
    void ClearResults();
    void ClearDetail();
    void FillAppearanceItems();
    void FillAbilityItems();
    void uf_RadioButtonClick(QAbstractButton *sender);
    // `key` is the typed character, 13 for Enter; the control handles it afterwards as usual.
    void uf_KeyPress(QObject *sender, QChar &key);
    void cb_AppearanceChange(QObject *sender);
    void cb_AbilityChange(QObject *sender);
    void b_SearchClick(QObject *sender);
    void b_ClearClick(QObject *sender);
    void b_CloseClick(QObject *sender);
    void b_AboutClick(QObject *sender);
    void b_TalkComaClick(QObject *sender);
    void lb_ListClick(QObject *sender);
    void ShowKoma(int komaNo);
    // The place browser (made when first opened), at `place`, or at where koma `komaNo` is
    // obtained when place is -1; a koma chosen there is then shown (ChooseKoma).
    void b_PlaceClick(QObject *sender);
    void OpenPlaceBrowser(int place, int komaNo);
    // Shows koma `komaNo` as a user would reach it: its entry in the result list is selected when
    // the list holds it; otherwise the name search for its name lists it first. Either way the
    // list, the number list, the detail panel and the talk button agree, and the list has the
    // keyboard.
    void ChooseKoma(int komaNo);
    // The memo box of the ability description. Made on the first call or as a screen reader
    // connects; until then its panel draws the text.
    QPlainTextEdit *abilityMemo() { return Panel1->memo(); }
    // The browser, once it has been opened; null before.
    TFPlaceBrowser *PlaceBrowser() const { return m_placeBrowser.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    void lb_ListSelectionChanged();
    void takeSuggestion(const QString &name);
    void emptyNameQuery();
    void commitNameComposition();
    // The drop-down list whose popup view `object` is (a popup that has opened), or null.
    TDropDownList *listOfPopup(const QObject *object) const;
    void accessibilityActiveChanged(bool active) override;
    void makeForReader();
    void makeDropDowns();
    // What a drop-down list not yet made is to show when it is made: its items, if it has been
    // filled, and the item chosen.
    struct TListState
    {
        QStringList (*items)() = nullptr;
        int current = -1;
    };
    void fillList(TDropDownList *list, TListState &state, QStringList (*items)());
    void chooseItem(TDropDownList *list, TListState &state, int index);
    static int chosenItem(const TDropDownList *list, const TListState &state);
    TListState m_appearanceState;
    TListState m_abilityState;
    void SetLabel(QLabel *label, const QString &text);

    // A value label's size when blank and for the last text it was measured for (SetLabel).
    struct TMeasuredLabel
    {
        const QLabel *label = nullptr;
        QString text;
        QSize size;
        QSize blank;
    };
    std::array<TMeasuredLabel, 10> m_measured;

    QButtonGroup *m_modeGroup = nullptr;
    // The syllable the input method is still composing in e_Name; not part of e_Name->text().
    QString m_namePreedit;
    // What the last search offered because it found nothing (SuggestNames), best first.
    QList<int> m_suggestions;
    bool m_shown = false;
    // While the reset runs its mode switch: that switch's search result is emptied again before
    // the reset returns, so nothing reads its entries.
    bool m_inReset = false;
    // While the first show's reset runs: a search then finds what no one sees, as the reset
    // empties the lists and the panel again and the window is not yet on screen.
    bool m_resultsUnseen = false;
    // The open drop-down list whose Enter the handler has seen already, before the list closed.
    QObject *m_enterSeenByOpenList = nullptr;
    std::unique_ptr<TFPlaceBrowser> m_placeBrowser;
    // Where the mouse was pressed on a place value, to tell a click from a drag that selects.
    QPoint m_placePressedAt;
};
