// SPDX-License-Identifier: MIT
#pragma once

#include "BaseLib.h"
#include "ui_UTalkComa.h"

#include <QDialog>
#include <QStringView>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class TFaceImageList;

// The talk koma dialog: the battle koma with its series on top, its battle-koma sizes as radio
// buttons ("ALL", or "4" to "8" where it has a size list), and below them three talk slots with
// the face, name, series and line of each partner koma of the chosen size. A new dialog is made
// for every opening and destroyed by its opener when the modal display returns (OpenTalkComa),
// so no chosen size carries over. The controls are the named members of the Designer layout.
class TFTalkComa : public QDialog, public Ui::TFTalkComa
{
    Q_OBJECT

public:
    // Where the dialog reads the talk cell of a talk number and a size (4 to 8, or 0 for "ALL").
    using TalkCellSource = std::function<QStringView(int talkNo, int size)>;

    // `faces` is the main window's face set, which outlives the dialog. `cells` defaults to the
    // built-in talk line table; a cell it returns must stay valid while the dialog reads it.
    explicit TFTalkComa(const TFaceImageList &faces, QWidget *parent = nullptr,
                        TalkCellSource cells = {});
    ~TFTalkComa() override;

    // The one call that hands the dialog its battle koma, after creation and before the modal
    // display: keeps both numbers and the size list, and sets the header "name(series)".
    void SetBattleKoma(int komaNo, int talkNo);

    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);
    void FormClose(QObject *sender, QCloseEvent *event);
    void b_CloseClick(QObject *sender);
    // Runs whenever a size button becomes checked, by the user or from code.
    void uf_RadioButtonClick(QAbstractButton *sender);

    void ResetSizeButtons();
    void ClearTalkSlots();
    void EnableTalkSizes();
    // Fills the slots from the talk cell of `talkNo` and `size`. Throws EConvertError when an
    // entry's koma number is not a number; the slots before that entry stay filled.
    void ShowTalkLines(int talkNo, int size);

    int FKomaNo = -1;
    int FTalkNo = -1;
    int FSizeCount = 0;
    TStringArray FSizes;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The dialog has neither a default nor a cancel button: Escape is swallowed here, and no
    // button takes Enter.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Centred over the opener's window, but never left of or above the screen's origin.
    void placeOverOpener();

    const TFaceImageList &FFaces;
    TalkCellSource FCells;
    QButtonGroup *FSizeGroup = nullptr;
};

// The main window's talk button, given the number of the koma it shows (which the window reads
// strictly from its parallel list, so a damaged list raises EConvertError before any dialog
// exists): reads the koma's talk number (strictly too), then makes the dialog over `opener`
// with the window's face set, hands it the battle koma, shows it modally and destroys it when
// the modal display returns, however that ends. No koma (-1), nothing opened. Errors pass on to
// the caller, which runs this under RunGuarded.
void OpenTalkComa(QWidget *opener, const TFaceImageList &faces, int komaNo);
