// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QModelIndex;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class TFaceImageList;
class THangulEdit;

// The place browser: the world where koma are obtained as a tree (galaxy, star system, planet,
// stage, and the koma of each stage with face, name and series), beside it the starting koma,
// the hidden planets and the koma without a place, and above it a box that narrows the tree to
// the places and koma whose names hold what is typed. Enter or a double click on a koma chooses
// it and closes the browser; Escape closes it without a choice. The opener keeps one browser
// and shows it modally each time (OpenAt, then exec()); the tree is made with the browser.
class TFPlaceBrowser : public QDialog
{
    Q_OBJECT

public:
    // `faces` is the main window's face set, which outlives the browser.
    explicit TFPlaceBrowser(const TFaceImageList &faces, QWidget *parent = nullptr);
    ~TFPlaceBrowser() override;

    // Readies the browser for its next opening: the filter emptied, every galaxy open to its
    // star systems, and `place` (a number of WorldPlaces) open and current, with koma `komaNo`
    // current inside it where it stands there. With place -1 the place is where the koma is
    // obtained (its stage, or its group); with both -1 the first place is current. The koma's
    // hidden planet, where it has one, is opened too. Forgets the last choice.
    void OpenAt(int place, int komaNo);

    // The koma chosen when the browser closed, or -1 when it was closed without a choice.
    int ChosenKoma() const { return FChosenKoma; }

    // Narrows the tree to the places whose names hold `text` (with everything inside them) and
    // the koma whose names hold it, by the rule of the name search, and opens what is left; an
    // empty text shows the whole tree again. The first place or koma found becomes current.
    void FilterPlaces(const QString &text);

    // The item of place `place`, or of koma `komaNo` inside it when komaNo is not -1.
    QModelIndex IndexOf(int place, int komaNo = -1) const;

    QLabel *const Label1;
    THangulEdit *const e_Filter;
    QTreeView *const tv_Places;
    QPushButton *const b_Close;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildTree();
    QStandardItem *placeItem(int place);
    void choose(const QModelIndex &index);
    // Shows or hides the rows under `parent` for a filter; true when any row stays.
    bool applyFilter(QStandardItem *parent, bool shownWhole, const std::vector<bool> &placeHit,
                     const std::vector<bool> &komaHit, QModelIndex &first);
    void filterChanged();

    const TFaceImageList &FFaces;
    QStandardItemModel *FModel = nullptr;
    std::vector<QStandardItem *> FPlaceItems; // by place number
    int FChosenKoma = -1;
};
