// SPDX-License-Identifier: MIT
#include "UPlaceBrowser.h"

#include "Accessibility.h"
#include "DesktopWindow.h"
#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "Fonts.h"
#include "HangulEdit.h"
#include "KomaLookup.h"
#include "Places.h"
#include "Tables.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTreeView>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

enum ItemRole { PlaceRole = Qt::UserRole + 1, KomaRole };

// The tree's items, with each koma's face made only when its row is first drawn: most openings
// show a few dozen of the 314 koma rows.
class TPlaceModel : public QStandardItemModel
{
public:
    TPlaceModel(const TFaceImageList &faces, QObject *parent)
        : QStandardItemModel(parent), m_faces(faces)
    {
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DecorationRole)
            return QStandardItemModel::data(index, role);
        const int komaNo = QStandardItemModel::data(index, KomaRole).toInt();
        if (komaNo < 0)
            return {};
        auto face = m_faceCache.find(komaNo);
        if (face == m_faceCache.end())
            face = m_faceCache.insert(komaNo, QPixmap::fromImage(m_faces.face(komaNo)));
        return *face;
    }

private:
    const TFaceImageList &m_faces;
    mutable QHash<int, QPixmap> m_faceCache;
};

QString KomaTally(std::size_t count)
{
    return u"코마 "_s + QString::number(count);
}

QStandardItem *NewItem(const QString &shown, const QString &spoken, int place, int komaNo)
{
    auto *item = new QStandardItem(shown);
    item->setEditable(false);
    item->setData(spoken, Qt::AccessibleTextRole);
    item->setData(place, PlaceRole);
    item->setData(komaNo, KomaRole);
    return item;
}

// The filter box, which keeps what the input method is composing in it: part of what is looked
// for, though not yet of the box's text.
class TFilterEdit : public THangulEdit
{
public:
    using THangulEdit::THangulEdit;

    QString preedit;
    // Runs after every input method event, once the box has taken it.
    std::function<void()> composed;

protected:
    void inputMethodEvent(QInputMethodEvent *event) override
    {
        preedit = event->preeditString();
        THangulEdit::inputMethodEvent(event);
        if (composed)
            composed();
    }
};

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

TFPlaceBrowser::TFPlaceBrowser(const TFaceImageList &faces, QWidget *parent)
    : QDialog(parent), Label1(new QLabel(u"찾기 :"_s, this)), e_Filter(new TFilterEdit(this)),
      tv_Places(new QTreeView(this)), b_Close(new QPushButton(u"닫  기"_s, this)), FFaces(faces)
{
    InstallAccessibleRoles();
    setObjectName(u"FPlaceBrowser"_s);
    setWindowTitle(u"코마 획득 장소"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setFixedSize(400, 520);
    setSizeGripEnabled(false);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(8, 12, 40, 12);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setBuddy(e_Filter);
    e_Filter->setObjectName(u"e_Filter"_s);
    e_Filter->setGeometry(52, 8, 340, 20);
    e_Filter->setAccessibleName(u"장소나 코마 이름으로 찾기"_s);
    tv_Places->setObjectName(u"tv_Places"_s);
    tv_Places->setGeometry(8, 34, 384, 440);
    tv_Places->setHeaderHidden(true);
    tv_Places->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv_Places->setIconSize(QSize(TFaceImageList::FaceWidth, TFaceImageList::FaceHeight));
    tv_Places->setAccessibleName(u"획득 장소"_s);
    b_Close->setObjectName(u"b_Close"_s);
    b_Close->setGeometry(332, 482, 60, 30);
    QFont bold = b_Close->font();
    bold.setBold(true);
    b_Close->setFont(bold);
    b_Close->setAutoDefault(false);
    b_Close->setAccessibleName(u"닫기"_s);
    setTabOrder(e_Filter, tv_Places);
    setTabOrder(tv_Places, b_Close);

    buildTree();

    connect(e_Filter, &QLineEdit::textChanged, this,
            [this] { RunGuarded([this] { filterChanged(); }); });
    // The composing text changes without the box's text changing.
    static_cast<TFilterEdit *>(e_Filter)->composed = [this] {
        RunGuarded([this] { filterChanged(); });
    };
    connect(b_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(tv_Places, &QTreeView::doubleClicked, this,
            [this](const QModelIndex &index) { RunGuarded([&] { choose(index); }); });
    // A planet opens with its stages, so that one step shows every koma obtained on it.
    connect(tv_Places, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        const int place = index.data(PlaceRole).toInt();
        if (place < 0 || WorldPlaces()[place].kind != PlaceKind::Planet)
            return;
        for (int row = 0; row < FModel->rowCount(index); ++row)
            tv_Places->expand(FModel->index(row, 0, index));
    });
    e_Filter->installEventFilter(this);
    tv_Places->installEventFilter(this);
}

TFPlaceBrowser::~TFPlaceBrowser() = default;

QStandardItem *TFPlaceBrowser::placeItem(int place)
{
    const std::size_t count = KomaAtPlace(place).size();
    const QString title = PlaceTitle(place);
    QStandardItem *item = NewItem(title + u" · "_s + KomaTally(count),
                                  title + u", "_s + KomaTally(count) + u"개"_s, place, -1);
    FPlaceItems[std::size_t(place)] = item;
    const std::span<const int> children = PlaceChildren(place);
    for (int child : children)
        item->appendRow(placeItem(child));
    if (!children.empty())
        return item;
    const bool stage = WorldPlaces()[place].kind == PlaceKind::Stage;
    for (int komaNo : KomaAtPlace(place)) {
        const KomaDetail detail = DescribeKoma(komaNo);
        QString shown = detail.l_Name;
        QString spoken = detail.l_Name;
        if (!detail.l_Appearance.isEmpty()) {
            shown += u" · "_s + detail.l_Appearance;
            spoken += u", "_s + detail.l_Appearance;
        }
        if (stage) {
            shown = detail.l_Stage + u"  "_s + shown;
            spoken += u", 스테이지 "_s + detail.l_Stage;
        }
        item->appendRow(NewItem(shown, spoken, place, komaNo));
    }
    return item;
}

void TFPlaceBrowser::buildTree()
{
    FModel = new TPlaceModel(FFaces, this);
    FPlaceItems.assign(WorldPlaces().size(), nullptr);
    for (int place : PlaceChildren(-1))
        FModel->appendRow(placeItem(place));
    tv_Places->setModel(FModel);
}

QModelIndex TFPlaceBrowser::IndexOf(int place, int komaNo) const
{
    if (place < 0 || place >= int(FPlaceItems.size()))
        return {};
    const QStandardItem *item = FPlaceItems[std::size_t(place)];
    if (komaNo < 0)
        return item->index();
    for (int row = 0; row < item->rowCount(); ++row) {
        if (item->child(row)->data(KomaRole).toInt() == komaNo)
            return item->child(row)->index();
    }
    return {};
}

void TFPlaceBrowser::OpenAt(int place, int komaNo)
{
    if (place < 0 && komaNo >= 0) {
        for (PlaceKind kind : {PlaceKind::Stage, PlaceKind::Start, PlaceKind::NoPlace}) {
            if (place < 0)
                place = KomaPlace(komaNo, kind);
        }
    }
    FChosenKoma = -1;
    e_Filter->clear();
    FilterPlaces(QString());
    tv_Places->collapseAll();
    for (int top : PlaceChildren(-1)) {
        if (WorldPlaces()[top].kind == PlaceKind::Galaxy)
            tv_Places->expand(IndexOf(top));
    }
    // The koma's other place, under the hidden planets, is shown open too.
    const int hidden = KomaPlace(komaNo, PlaceKind::HiddenPlanet);
    for (int shown : {hidden, place}) {
        for (int p = shown; p >= 0; p = WorldPlaces()[p].parent)
            tv_Places->expand(IndexOf(p));
    }
    QModelIndex current = IndexOf(place, komaNo);
    if (!current.isValid())
        current = place >= 0 ? IndexOf(place) : FModel->index(0, 0);
    tv_Places->setCurrentIndex(current);
    tv_Places->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void TFPlaceBrowser::filterChanged()
{
    // What the input method is still composing counts: a player who has typed "ㄷ" and is
    // composing "ㄹ" is looking for "ㄷㄹ".
    QString text = e_Filter->text();
    text.insert(e_Filter->cursorPosition(), static_cast<TFilterEdit *>(e_Filter)->preedit);
    FilterPlaces(text);
}

void TFPlaceBrowser::FilterPlaces(const QString &text)
{
    const QStringView needle = StripBlanks(text);
    std::vector<bool> placeHit(WorldPlaces().size(), needle.isEmpty());
    std::vector<bool> komaHit(KomaCount, needle.isEmpty());
    if (!needle.isEmpty()) {
        for (int place : PlacesHolding(needle))
            placeHit[std::size_t(place)] = true;
        for (int komaNo : SearchKoma(SearchMode::ByName, needle, -1))
            komaHit[std::size_t(komaNo)] = true;
    }
    QModelIndex first;
    applyFilter(FModel->invisibleRootItem(), false, placeHit, komaHit, first);
    if (needle.isEmpty())
        return;
    tv_Places->expandAll();
    if (first.isValid()) {
        tv_Places->setCurrentIndex(first);
        tv_Places->scrollTo(first, QAbstractItemView::PositionAtTop);
    }
}

bool TFPlaceBrowser::applyFilter(QStandardItem *parent, bool shownWhole,
                                 const std::vector<bool> &placeHit,
                                 const std::vector<bool> &komaHit, QModelIndex &first)
{
    bool anyShown = false;
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *item = parent->child(row);
        const int komaNo = item->data(KomaRole).toInt();
        const int place = item->data(PlaceRole).toInt();
        bool shown = false;
        if (komaNo >= 0) {
            shown = shownWhole || komaHit[std::size_t(komaNo)];
            if (!first.isValid() && !shownWhole && shown)
                first = item->index();
        } else {
            const bool hit = placeHit[std::size_t(place)];
            if (!first.isValid() && !shownWhole && hit)
                first = item->index();
            shown = applyFilter(item, shownWhole || hit, placeHit, komaHit, first) || hit;
        }
        tv_Places->setRowHidden(row, parent->index(), !shown);
        anyShown = anyShown || shown;
    }
    return anyShown;
}

void TFPlaceBrowser::choose(const QModelIndex &index)
{
    const int komaNo = index.data(KomaRole).toInt();
    if (!index.isValid() || komaNo < 0)
        return;
    FChosenKoma = komaNo;
    accept();
}

bool TFPlaceBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // From the filter the arrow down and Enter lead into the tree, to what was found.
    if (watched == e_Filter && (key->key() == Qt::Key_Down || IsEnterKey(key))) {
        const QModelIndex current =
            tv_Places->currentIndex().isValid() ? tv_Places->currentIndex() : FModel->index(0, 0);
        tv_Places->setFocus(Qt::TabFocusReason);
        // Made current again now that the tree has the keyboard, so that a reader is told the
        // item along with the tree.
        tv_Places->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        tv_Places->setCurrentIndex(current);
        return true;
    }
    // In the tree Enter chooses a koma, and opens or closes a place.
    if (watched == tv_Places && IsEnterKey(key)) {
        const QModelIndex current = tv_Places->currentIndex();
        if (current.data(KomaRole).toInt() >= 0)
            RunGuarded([&] { choose(current); });
        else if (current.isValid())
            tv_Places->setExpanded(current, !tv_Places->isExpanded(current));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFPlaceBrowser::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        PrepareWindow(this, parentWidget() ? parentWidget()->window() : nullptr);
        e_Filter->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}
