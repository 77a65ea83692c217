// SPDX-License-Identifier: MIT
#include "UZRSComaInfo.h"

#include "Accessibility.h"
#include "BaseLib.h"
#include "Convert.h"
#include "CopyText.h"
#include "DarkPalette.h"
#include "DesktopWindow.h"
#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "Fonts.h"
#include "GlyphRows.h"
#include "KomaLookup.h"
#include "NameSuggest.h"
#include "NoResultNotice.h"
#include "NumberedTexts.h"
#include "Places.h"
#include "Tables.h"
#include "UCopyright.h"
#include "UPlaceBrowser.h"
#include "UTalkComa.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Shown on every mode switch; the address is a mailbox for corrections to the tables.
const QString &ContactLine()
{
    static const QString line =
        u"만든이: 달빛토끼 (moonrabbit@example.com) · 틀린 내용은 메일로 알려 주세요"_s;
    return line;
}

// Every koma number as decimal text, for the hidden number list.
constexpr auto KomaNumbers = NumberedTexts<KomaCount>(u"");

// The acquisition cells keep their two languages apart with a bare carriage return, which a
// label would not break on. The cell stays as stored; only what is shown gets a line feed.
QString ShownText(const QString &cell)
{
    QString shown = cell;
    shown.replace(u'\r', u'\n');
    return shown;
}

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsPlaceKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_P && event->modifiers() == Qt::ControlModifier;
}

// One column of a table, row by row: the items of a drop-down list, whose index is the row.
template <std::size_t Rows, std::size_t Cols>
QStringList ColumnTexts(const TextTable<Rows, Cols> &table, int column)
{
    QStringList texts;
    texts.reserve(qsizetype(Rows));
    for (const TableRow<Cols> &row : table)
        texts.append(row[column].toString());
    return texts;
}

// Fills a drop-down list in one batch, one redraw. Adding to an empty list would select item 0;
// the list keeps no selection until the first reset.
void FillItems(QComboBox *list, const QStringList &items)
{
    const QSignalBlocker block(list);
    list->addItems(items);
    list->setCurrentIndex(-1);
}

QStringList SeriesTitles()
{
    return ColumnTexts(SeriesTable, KoreanTitle);
}

QStringList AbilityNames()
{
    return ColumnTexts(AbilityTable, KoreanName);
}

// The layout makes the pages of the search switcher without a parent and fills them before the
// switcher takes them, so the name box on the first page lays out its text in the application's
// font when it is made, loading a family the window never shows. While the controls are made,
// the application font is the window font; every control ends up in the window font either way.
class WindowFontWhileMaking
{
public:
    WindowFontWhileMaking() : m_font(QApplication::font()) { QApplication::setFont(WindowFont()); }
    ~WindowFontWhileMaking() { QApplication::setFont(m_font); }
    WindowFontWhileMaking(const WindowFontWhileMaking &) = delete;
    WindowFontWhileMaking &operator=(const WindowFontWhileMaking &) = delete;

private:
    QFont m_font;
};

// An open drop-down list shows the list's own font. Qt hands that font to the popup when the
// list's font changes; lists made in the window font from the start never see that change.
void GivePopupTheListFont(QComboBox *list, QAbstractItemView *popup)
{
    popup->window()->setFont(list->font());
}

// The application's style, except that a drop-down list always opens as a scrolling list.
class TListPopupStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// +1 for the arrow keys that move to the next button of a group, -1 for those that move back,
// 0 for any other key.
int ArrowStep(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    default:
        return 0;
    }
}

} // namespace

TFZRSComaInfo::TFZRSComaInfo(QWidget *parent)
    : QWidget(parent), ImgL_Face(TFaceImageList::builtIn()), XPManifest1(new QObject(this))
{
    XPManifest1->setObjectName(u"XPManifest1"_s);
    InstallAccessibleRoles();
    // Before the controls exist, so that each takes the window font as it is made instead of
    // resolving its fonts once more when the window's font changes under it.
    setFont(WindowFont());
    {
        const WindowFontWhileMaking windowFont;
        setupUi(this);
    }
    NameControls(*this);

    // Single fixed border with the system menu and the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(482, 340);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The memo's text must read like the labels beside it: no greyed text, though the panel
    // keeps it disabled so that it never takes the focus or the mouse. The panel draws the text
    // itself until the memo box is needed, in the same colours, and the box takes them from it.
    QPalette memo = Panel1->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        memo.setColor(group, QPalette::Text,
                      palette().color(QPalette::Active, QPalette::WindowText));
    Panel1->setPalette(memo);

    // Red through the palette, not a style sheet: a style sheet would take the label out of the
    // window's font.
    QPalette hidden = l_HiddenArea->palette();
    hidden.setColor(QPalette::WindowText, ReadableColour(Qt::red, hidden, SmoothedTextContrast));
    l_HiddenArea->setPalette(hidden);
    l_HiddenArea->setForegroundRole(QPalette::WindowText); // not ButtonText, as on button face

    // The navy rule under the buttons: the panel's background, filled (a style sheet would do
    // the same at many times the cost).
    QPalette rule = Shape1->palette();
    rule.setColor(Shape1->backgroundRole(), ReadableColour(QColor(NavyRule), rule, RuleContrast));
    Shape1->setPalette(rule);

    // The mode buttons form one group whose ids are their tags (the search modes); only the
    // checked one is a tab stop.
    KeepRadioRingsVisible({rb_Name, rb_Appearance, rb_Ability});
    m_modeGroup = new QButtonGroup(this);
    for (QRadioButton *button : {rb_Name, rb_Appearance, rb_Ability}) {
        m_modeGroup->addButton(button, button->property("tag").toInt());
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    MakeSelectableOnHover(p_Info, {l_Name, l_Appearance, l_AppearanceJ, l_HiddenArea, l_Ability,
                                   l_AbilityJ, l_Area1, l_Area2, l_Area3, l_Stage});

    connectHandlers();
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        makeForReader();
    RunGuarded([this] { FormCreate(this); });
}

TFZRSComaInfo::~TFZRSComaInfo()
{
    QAccessible::removeActivationObserver(this);
}

void TFZRSComaInfo::accessibilityActiveChanged(bool active)
{
    if (active)
        makeForReader();
}

// The controls made only when needed, all of which a reader finds in the window: made as one
// connects, or at once when one is there, it finds the same window whenever it connects.
void TFZRSComaInfo::makeForReader()
{
    makeDropDowns();
    Panel1->memo();
}

TDropDownList *TFZRSComaInfo::appearanceList()
{
    makeDropDowns();
    return cb_Appearance;
}

TDropDownList *TFZRSComaInfo::abilityList()
{
    makeDropDowns();
    return cb_Ability;
}

// As the layout would have made them, at the end of their pages' (empty) lists of controls and
// right after the name box in the tab order, with everything the window does to them. Making
// both lists and their items costs more at start-up than anything else the first frame does not
// show.
void TFZRSComaInfo::makeDropDowns()
{
    if (cb_Appearance)
        return;
    // An open drop-down list shows up to 24 items as a scrolling list. Some styles open it as a
    // menu as tall as all its items instead; this asks every style for the list. A list's popup
    // is prepared when it first opens, style included: a list whose style changes makes its
    // popup at once, and most runs never open one.
    auto *listPopups = new TListPopupStyle;
    listPopups->setParent(this);
    auto make = [&](QWidget *page, const QString &name, TListState &state) {
        auto *list = new TDropDownList(page);
        list->setObjectName(name);
        list->setGeometry(2, 0, 151, 20);
        list->setMaxVisibleItems(24);
        list->setPreparePopup([this, list, listPopups](QAbstractItemView *popup) {
            GivePopupTheListFont(list, popup);
            list->setStyle(listPopups);
            // After the style: a new style makes the list choose its delegate again.
            popup->setItemDelegate(new TGlyphRowDelegate(popup->itemDelegate(), popup));
            // An open list has the keyboard in its popup's view; see eventFilter.
            popup->installEventFilter(this);
        });
        // Key presses are seen before the list's own handling; see eventFilter.
        list->installEventFilter(this);
        if (state.items)
            FillItems(list, state.items());
        chooseItem(list, state, state.current);
        list->show();
        return list;
    };
    cb_Appearance = make(Appearance, u"cb_Appearance"_s, m_appearanceState);
    cb_Ability = make(Ability, u"cb_Ability"_s, m_abilityState);
    setTabOrder(e_Name, cb_Appearance);
    setTabOrder(cb_Appearance, cb_Ability);
    NameDropDowns(cb_Appearance, cb_Ability);
    // The lists' change: every selection made from code is signal-blocked, so what arrives here
    // is the user's.
    connect(cb_Appearance, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded([this] { cb_AppearanceChange(cb_Appearance); }); });
    connect(cb_Ability, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded([this] { cb_AbilityChange(cb_Ability); }); });
}

TDropDownList *TFZRSComaInfo::listOfPopup(const QObject *object) const
{
    for (TDropDownList *list : {cb_Appearance, cb_Ability}) {
        if (object && list && object == list->preparedView())
            return list;
    }
    return nullptr;
}

void TFZRSComaInfo::connectHandlers()
{
    // A mode button's click: only when it becomes checked, by the user or by code.
    connect(m_modeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        QAbstractButton *button = m_modeGroup->button(id);
        button->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
        if (on)
            RunGuarded([&] { uf_RadioButtonClick(button); });
    });
    connect(b_Search, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            b_SearchClick(b_Search);
            NotifyResult(this, SearchSummary(lb_List->koma(), m_suggestions));
        });
    });
    connect(b_Clear, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { b_ClearClick(b_Clear); }); });
    connect(b_Close, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { b_CloseClick(b_Close); }); });
    connect(b_About, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { b_AboutClick(b_About); }); });
    connect(b_TalkComa, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { b_TalkComaClick(b_TalkComa); }); });
    connect(lb_List, &QListWidget::itemSelectionChanged, this,
            [this] { RunGuarded([this] { lb_ListSelectionChanged(); }); });
    // Wherever the keyboard is in the window; a search without hits leaves nothing to copy.
    connect(new QShortcut(CopyDetailKeys(), this), &QShortcut::activated, this, [this] {
        if (const int komaNo = SelectedKomaNo(); komaNo >= 0)
            CopyKomaDetail(komaNo);
    });
    connect(b_Place, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { b_PlaceClick(b_Place); }); });
    // A click on a place of the detail panel opens the browser there; see eventFilter.
    for (QLabel *place : {l_Area1, l_Area2, l_Area3, l_Stage, l_HiddenArea}) {
        place->installEventFilter(this);
        place->setCursor(Qt::PointingHandCursor);
    }

    // Key presses are seen before the control's own handling; so they are in the drop-down
    // lists (makeDropDowns). An open list has the keyboard in its popup view, which is watched
    // from before it first opens.
    e_Name->installEventFilter(this);
    // The arrow keys move between the mode buttons; see eventFilter.
    for (QAbstractButton *button : m_modeGroup->buttons())
        button->installEventFilter(this);
}

bool TFZRSComaInfo::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a place value opens the browser there. The values are selectable, so only a
    // click that drags no selection counts, and the browser opens once the label has had its
    // release (which ends its own handling of the click).
    const bool press = event->type() == QEvent::MouseButtonPress;
    if ((press || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const std::pair<const QObject *, PlaceKind> places[] = {
            {l_Area1, PlaceKind::Galaxy},
            {l_Area2, PlaceKind::StarSystem},
            {l_Area3, PlaceKind::Planet},
            {l_Stage, PlaceKind::Stage},
            {l_HiddenArea, PlaceKind::HiddenPlanet}};
        for (const auto &[label, kind] : places) {
            if (watched != label)
                continue;
            if (press) {
                m_placePressedAt = at;
                break;
            }
            if ((at - m_placePressedAt).manhattanLength() >= QApplication::startDragDistance())
                break;
            QMetaObject::invokeMethod(
                this,
                [this, kind = kind] {
                    RunGuarded([&] {
                        const int komaNo = SelectedKomaNo();
                        if (const int place = KomaPlace(komaNo, kind); place >= 0)
                            OpenPlaceBrowser(place, -1);
                    });
                },
                Qt::QueuedConnection);
            break;
        }
    }
    // Qt's own arrow-key handling checks the next mode button and then gives that button the
    // focus, taking it back from the query control that the mode switch has just focused. The
    // move is made here instead, so the switch has the last word, as it has with the mouse.
    auto *modeButton = qobject_cast<QAbstractButton *>(watched);
    if (event->type() == QEvent::KeyPress && modeButton && modeButton->group() == m_modeGroup) {
        if (const int step = ArrowStep(static_cast<QKeyEvent *>(event)); step != 0) {
            const QList<QAbstractButton *> modes = m_modeGroup->buttons();
            const qsizetype from = modes.indexOf(modeButton);
            QAbstractButton *to = modes.at((from + step + modes.size()) % modes.size());
            to->setFocus(Qt::TabFocusReason);
            to->setChecked(true);
            return true;
        }
    }
    // The place key, before a drop-down list takes it for the first letter of an item.
    if (event->type() == QEvent::KeyPress && IsPlaceKey(static_cast<QKeyEvent *>(event)) &&
        !listOfPopup(watched)) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    // An open drop-down list takes Enter as soon as the key is announced (the shortcut check
    // that comes before the key press), closing itself and taking the item, so the handler sees
    // Enter there, first, and not again in the key press that follows.
    TDropDownList *openList = listOfPopup(watched);
    if (openList && event->type() == QEvent::ShortcutOverride &&
        IsEnterKey(static_cast<QKeyEvent *>(event))) {
        m_enterSeenByOpenList = watched;
        QChar key(13);
        RunGuarded([&] { uf_KeyPress(openList, key); });
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && m_enterSeenByOpenList == watched &&
        IsEnterKey(static_cast<QKeyEvent *>(event))) {
        m_enterSeenByOpenList = nullptr;
        return QWidget::eventFilter(watched, event);
    }
    if (watched == e_Name && event->type() == QEvent::InputMethod) {
        m_namePreedit = static_cast<QInputMethodEvent *>(event)->preeditString();
    } else if (event->type() == QEvent::KeyPress) {
        QObject *sender = openList ? openList : watched;
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        QChar key = IsEnterKey(keyEvent)         ? QChar(13)
                    : keyEvent->text().isEmpty() ? QChar()
                                                 : keyEvent->text().front();
        if (!key.isNull())
            RunGuarded([&] { uf_KeyPress(sender, key); });
    }
    return QWidget::eventFilter(watched, event); // the control still handles the event
}

void TFZRSComaInfo::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+P opens the place browser from whichever control has the keyboard: a control that
    // does not take the key passes it up to here, and those that would take it (the drop-down
    // lists search their items by any typed character) are watched (eventFilter). A key press,
    // not a shortcut, so that a screen reader hears the key too: the toolkit tells readers of
    // key presses, not of shortcuts.
    if (IsPlaceKey(event)) {
        RunGuarded([this] { b_PlaceClick(nullptr); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFZRSComaInfo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs once, before the window comes up on screen.
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    // The window manager answers while the first show's handlers run.
    const TFrameRequest asked = AskForFrame(this);
    RunGuarded([this] { FormShow(this); });
    PrepareWindow(this, nullptr, asked);
}

int TFZRSComaInfo::SelectedKomaNo() const
{
    const QList<QListWidgetItem *> selected = lb_List->selectedItems();
    if (lb_List->count() == 0 || selected.isEmpty())
        return -1;
    // The two lists are filled together, so the number is always there; a missing one reads as
    // no selection rather than a crash.
    const QString *number = lb_IdxList.item(lb_List->row(selected.front()));
    return number ? StrictToInt(*number) : -1;
}

void TFZRSComaInfo::FormCreate(QObject *)
{
    FillAppearanceItems();
    FillAbilityItems();
}

void TFZRSComaInfo::FormShow(QObject *)
{
    {
        const QScopedValueRollback unseen(m_resultsUnseen, true);
        ResetSearch();
    }
    b_SearchClick(nullptr);
}

void TFZRSComaInfo::ResetSearch()
{
    // When rb_Name was unchecked, this runs the whole switch to the name mode right here.
    {
        const QScopedValueRollback inReset(m_inReset, true);
        rb_Name->setChecked(true);
        uf_RadioButtonClick(rb_Name);
    }
    emptyNameQuery();
    chooseItem(cb_Appearance, m_appearanceState, 0);
    chooseItem(cb_Ability, m_abilityState, 0);
    ClearResults();
    ClearDetail();
}

void TFZRSComaInfo::ClearResults()
{
    const QSignalBlocker block(lb_List);
    lb_List->clear();
    lb_IdxList.clear();
}

// The value labels size themselves to their text, as they sit outside any layout. Every search
// blanks the panel before it shows a koma, often the same koma again, so each label's size when
// blank and for the last text it was measured for are kept and taken back without measuring
// again; nothing but its text ever changes on a value label. Kept here rather than on the labels
// as properties, whose every look-up by name costs more than measuring a blank label.
void TFZRSComaInfo::SetLabel(QLabel *label, const QString &text)
{
    const QString shown = ShownText(text);
    label->setText(shown);
    const auto entry = std::find_if(m_measured.begin(), m_measured.end(), [label](const auto &m) {
        return m.label == label || !m.label;
    });
    if (entry == m_measured.end()) {
        label->adjustSize();
        return;
    }
    entry->label = label;
    QSize &known = shown.isEmpty() ? entry->blank : entry->size;
    if (known.isValid() && (shown.isEmpty() || entry->text == shown)) {
        label->resize(known);
        return;
    }
    label->adjustSize();
    known = label->size();
    if (!shown.isEmpty())
        entry->text = shown;
}

void TFZRSComaInfo::ClearDetail()
{
    Img_Face->clearPicture();
    NameFace(Img_Face, QString());
    for (QLabel *label : {l_Name, l_Appearance, l_AppearanceJ, l_HiddenArea, l_Ability, l_AbilityJ,
                          l_Area1, l_Area2, l_Area3, l_Stage})
        SetLabel(label, QString());
    Panel1->setPlainText({});
    b_TalkComa->hide();
}

void TFZRSComaInfo::FillAppearanceItems()
{
    fillList(cb_Appearance, m_appearanceState, SeriesTitles);
}

void TFZRSComaInfo::FillAbilityItems()
{
    fillList(cb_Ability, m_abilityState, AbilityNames);
}

void TFZRSComaInfo::fillList(TDropDownList *list, TListState &state, QStringList (*items)())
{
    if (list)
        FillItems(list, items());
    else
        state = {items, -1};
}

void TFZRSComaInfo::chooseItem(TDropDownList *list, TListState &state, int index)
{
    if (!list) {
        state.current = index;
        return;
    }
    const QSignalBlocker block(list);
    list->setCurrentIndex(index);
}

int TFZRSComaInfo::chosenItem(const TDropDownList *list, const TListState &state)
{
    return list ? list->currentIndex() : state.current;
}

void TFZRSComaInfo::uf_RadioButtonClick(QAbstractButton *sender)
{
    ClearResults();
    ClearDetail();
    const int mode = sender->property("tag").toInt();
    // The page comes first so that its control can take the focus below.
    nb_Search->setCurrentIndex(mode);
    SetStatusText(*sbar_Msg, 0, ContactLine());
    switch (mode) {
    case 0:
        emptyNameQuery();
        e_Name->setFocus(Qt::OtherFocusReason);
        break;
    case 1:
        appearanceList()->setFocus(Qt::OtherFocusReason);
        break;
    case 2:
        abilityList()->setFocus(Qt::OtherFocusReason);
        cb_AbilityChange(nullptr);
        break;
    }
    b_SearchClick(nullptr);
}

void TFZRSComaInfo::uf_KeyPress(QObject *, QChar &key)
{
    if (key.unicode() == 13) {
        b_SearchClick(nullptr);
        NotifyResult(this, SearchSummary(lb_List->koma(), m_suggestions));
    }
}

void TFZRSComaInfo::cb_AppearanceChange(QObject *)
{
    b_SearchClick(nullptr);
}

void TFZRSComaInfo::cb_AbilityChange(QObject *)
{
    SetStatusText(*sbar_Msg, 0,
                  AbilityTable.at(chosenItem(cb_Ability, m_abilityState))[Description].toString());
    b_SearchClick(nullptr);
}

void TFZRSComaInfo::b_SearchClick(QObject *)
{
    ClearResults();
    ClearDetail();
    // The lists and the panel stay empty, as they would be once the reset has emptied them.
    if (m_resultsUnseen)
        return;

    const auto mode = static_cast<SearchMode>(nb_Search->currentIndex());
    if (mode == SearchMode::ByName)
        commitNameComposition();
    const int itemIndex = mode == SearchMode::BySeries
                              ? chosenItem(cb_Appearance, m_appearanceState)
                          : mode == SearchMode::ByAbility ? chosenItem(cb_Ability, m_abilityState)
                                                          : -1;
    // Each koma's name and number as list texts, made once and shared by every search after.
    // Both lie in the program's constant data, which the strings use in place.
    static const std::array<std::pair<QString, QString>, KomaCount> entryTexts = [] {
        std::array<std::pair<QString, QString>, KomaCount> texts;
        for (std::size_t komaNo = 0; komaNo < KomaCount; ++komaNo)
            texts[komaNo] = {ConstantText(KomaTable[komaNo][KomaColumn::Name]),
                             ConstantText(KomaNumbers[komaNo])};
        return texts;
    }();
    QStringList names;
    QStringList numbers;
    const QList<int> hits = SearchKoma(mode, e_Name->text(), itemIndex);
    names.reserve(hits.size());
    numbers.reserve(hits.size());
    for (const int komaNo : hits) {
        const auto &[name, number] = entryTexts[std::size_t(komaNo)];
        names.append(name);
        numbers.append(number);
    }
    // One batch per list, so each redraws once per search.
    lb_List->addItems(names);
    lb_IdxList.addItems(numbers);
    // The entries' descriptions are for a reader going through the list; the reset's own search
    // is cleared before anyone can.
    lb_List->setKoma(hits, !m_inReset);
    // A search that finds nothing says so inside the list, offering the names likely meant.
    m_suggestions =
        hits.isEmpty() && mode == SearchMode::ByName ? SuggestNames(e_Name->text()) : QList<int>();
    ShowSearchNotice(lb_List, hits.isEmpty(), m_suggestions, e_Name,
                     [this](const QString &name) { RunGuarded([&] { takeSuggestion(name); }); });
    // Only once the window is up: the searches of the first show happen before anyone is there.
    if (isVisible()) {
        QWidget *focus = QApplication::focusWidget();
        // In an open drop-down list the keyboard is in its popup, which closes right after.
        if (TDropDownList *list = listOfPopup(focus))
            focus = list;
        AnnounceSearch(focus, hits, m_suggestions);
    }
    if (lb_List->count() == 0)
        return;
    {
        const QSignalBlocker block(lb_List);
        lb_List->setCurrentRow(0);
    }
    lb_ListClick(nullptr);
}

void TFZRSComaInfo::b_ClearClick(QObject *)
{
    ResetSearch();
    b_SearchClick(nullptr);
}

void TFZRSComaInfo::b_CloseClick(QObject *)
{
    close();
}

void TFZRSComaInfo::b_AboutClick(QObject *)
{
    RunAboutBox(this);
}

void TFZRSComaInfo::b_TalkComaClick(QObject *)
{
    OpenTalkComa(this, ImgL_Face, SelectedKomaNo());
}

void TFZRSComaInfo::lb_ListSelectionChanged()
{
    // A single-selection list can still be emptied with Ctrl+click; the panel always shows the
    // selected koma, so the entry under the cursor stays selected instead.
    if (lb_List->selectedItems().isEmpty()) {
        if (QListWidgetItem *current = lb_List->currentItem()) {
            const QSignalBlocker block(lb_List);
            current->setSelected(true);
        }
        return;
    }
    lb_ListClick(lb_List);
}

void TFZRSComaInfo::lb_ListClick(QObject *)
{
    const int komaNo = SelectedKomaNo();
    if (komaNo >= 0)
        ShowKoma(komaNo);
}

void TFZRSComaInfo::ShowKoma(int komaNo)
{
    ClearDetail();
    const KomaDetail detail = DescribeKoma(komaNo);

    // ClearDetail emptied the picture, so the face lands on white.
    ImgL_Face.CopyFace(komaNo, Img_Face->picture());
    Img_Face->update();
    NameFace(Img_Face, detail.l_Name);

    SetLabel(l_Name, detail.l_Name);
    b_TalkComa->setVisible(detail.b_TalkComa);
    SetLabel(l_Appearance, detail.l_Appearance);
    SetLabel(l_AppearanceJ, detail.l_AppearanceJ);
    SetLabel(l_HiddenArea, detail.l_HiddenArea);
    SetLabel(l_Ability, detail.l_Ability);
    SetLabel(l_AbilityJ, detail.l_AbilityJ);
    Panel1->setPlainText(detail.mm_Ability);
    SetLabel(l_Area1, detail.l_Area1);
    SetLabel(l_Area2, detail.l_Area2);
    SetLabel(l_Area3, detail.l_Area3);
    SetLabel(l_Stage, detail.l_Stage);
}

void TFZRSComaInfo::takeSuggestion(const QString &name)
{
    // As if the user had typed the name into the name box and pressed Enter there.
    emptyNameQuery();
    e_Name->setText(name);
    e_Name->setFocus(Qt::OtherFocusReason);
    QChar enter(13);
    uf_KeyPress(e_Name, enter);
}

void TFZRSComaInfo::b_PlaceClick(QObject *)
{
    OpenPlaceBrowser(-1, SelectedKomaNo());
}

void TFZRSComaInfo::OpenPlaceBrowser(int place, int komaNo)
{
    // Made on first use, and kept: most runs never open it, and those that do reopen it at once.
    if (!m_placeBrowser)
        m_placeBrowser = std::make_unique<TFPlaceBrowser>(ImgL_Face, this);
    m_placeBrowser->OpenAt(place, komaNo);
    m_placeBrowser->exec();
    // The keyboard comes back here, also where no window manager hands it back.
    activateWindow();
    if (m_placeBrowser->ChosenKoma() >= 0)
        ChooseKoma(m_placeBrowser->ChosenKoma());
}

void TFZRSComaInfo::ChooseKoma(int komaNo)
{
    if (komaNo < 0 || komaNo >= KomaCount)
        return;
    const QString number = QString::number(komaNo);
    auto rowOfKoma = [this, &number] { return lb_IdxList.indexOf(number); };
    int row = rowOfKoma();
    if (row < 0) {
        // What a user would do: the name mode (its switch empties the query and lists all),
        // then the koma's name and a search. Its name holds itself, so the koma is among the
        // hits.
        rb_Name->setChecked(true);
        emptyNameQuery();
        e_Name->setText(KomaTable[komaNo][KomaColumn::Name].toString());
        b_SearchClick(nullptr);
        row = rowOfKoma();
    }
    if (row < 0)
        return;
    // A change of the selection, as the user's own: the detail panel follows through
    // lb_ListClick.
    lb_List->setCurrentRow(row);
    lb_List->setFocus(Qt::OtherFocusReason);
}

void TFZRSComaInfo::emptyNameQuery()
{
    // A syllable still being composed would otherwise survive the emptying on screen.
    if (!m_namePreedit.isEmpty()) {
        QGuiApplication::inputMethod()->reset();
        if (!m_namePreedit.isEmpty()) {
            QInputMethodEvent cancel;
            QCoreApplication::sendEvent(e_Name, &cancel);
        }
    }
    e_Name->clear();
}

void TFZRSComaInfo::commitNameComposition()
{
    // The line edit's text() leaves out what the input method is still composing, yet a user
    // who typed "쿄코" and pressed Enter means "쿄코", not "쿄".
    if (m_namePreedit.isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    if (!m_namePreedit.isEmpty()) {
        // No input method finished it (none has the focus, or the platform has none): commit it
        // ourselves and let the input method start afresh.
        QInputMethodEvent commit;
        commit.setCommitString(m_namePreedit);
        QCoreApplication::sendEvent(e_Name, &commit);
        QGuiApplication::inputMethod()->reset();
    }
}
