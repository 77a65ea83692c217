// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "ImageControl.h"
#include "KomaLookup.h"
#include "NameSuggest.h"
#include "Tables.h"
#include "ui_UCopyright.h"
#include "ui_UTalkComa.h"
#include "ui_UZRSComaInfo.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Dynamic properties by which the forms mark what the interfaces below treat specially.
constexpr char ValueLabelProperty[] = "zrsValueLabel";
// A control's own description, kept while a search summary is added to it.
constexpr char PlainDescriptionProperty[] = "zrsPlainDescription";
constexpr char NoticeName[] = "zrsNotice";

// A frame that holds no control is drawn decoration (a bevel, a rule): there is nothing in it
// for a reader.
bool IsDecoration(const QWidget *widget)
{
    if (qstrcmp(widget->metaObject()->className(), "QFrame") != 0)
        return false;
    for (const QObject *child : widget->children()) {
        if (child->isWidgetType())
            return false;
    }
    return true;
}

bool IsPresented(const QWidget *widget)
{
    return !widget->isWindow() && !IsDecoration(widget);
}

// A window, dialog or panel whose children are its child controls less the decoration. Qt's
// default would list every child widget and give a plain frame the role of a top-level frame,
// which makes a reader take a panel for the window.
class TContainerAccessible : public QAccessibleWidget
{
public:
    TContainerAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(presentedChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = presentedChildren();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(presentedChildren().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> presentedChildren() const
    {
        QList<QWidget *> children;
        for (QObject *child : widget()->children()) {
            if (child->isWidgetType() && IsPresented(static_cast<QWidget *>(child)))
                children.append(static_cast<QWidget *>(child));
        }
        return children;
    }
};

// An image control is an image, named after what it shows.
class TImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit TImageAccessible(TImageControl *image) : QAccessibleWidget(image, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override
    {
        return static_cast<const TImageControl *>(widget())->picture().size();
    }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

// A label that shows a value beside its caption. It reads its text as one line (a value shown
// on two lines is one value) and says its field as its description; its caption, whose buddy
// it is, labels it.
class TValueLabelAccessible : public QAccessibleWidget
{
public:
    explicit TValueLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return OneLine(static_cast<const QLabel *>(widget())->text());
        return QAccessibleWidget::text(type);
    }

    // The first line, where the caption stands: a reader that reads the window line by line
    // (Orca's flat review) puts what stands on one line together, so a value taller than its
    // caption would be read on a line of its own, after the caption and before the next one.
    QRect rect() const override
    {
        QRect extent = QAccessibleWidget::rect();
        extent.setHeight(std::min(extent.height(), widget()->fontMetrics().height()));
        return extent;
    }

private:
    static QString OneLine(QString text)
    {
        text.replace(u'\n', u' ');
        text.replace(u'\r', u' ');
        return text;
    }
};

// A pick-only drop-down list, named for what it lists; its value (and its read-only text, where
// readers look for what a drop-down shows) is the item it shows, and its one child is the list
// that opens. (On this platform Qt's own interface reads the shown item as the name, so a reader
// would announce "아이실드21" for what is the series list.)
class TDropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TDropDownAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return comboBox()->currentText();
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return comboBox()->currentText();
        return QAccessibleWidget::text(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == comboBox()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = comboBox()->view()->isVisible();
        state.hasPopup = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::showMenuAction(),
                           QAccessibleActionInterface::pressAction()} +
               QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName == QAccessibleActionInterface::showMenuAction() ||
            actionName == QAccessibleActionInterface::pressAction()) {
            if (comboBox()->view()->isVisible())
                comboBox()->hidePopup();
            else
                comboBox()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    QComboBox *comboBox() const { return static_cast<QComboBox *>(widget()); }
    QString shown() const { return comboBox()->currentText(); }

public:
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The shown item as text that can be read but not selected or edited.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

QAccessibleInterface *RoleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == u"TFZRSComaInfo")
        return new TContainerAccessible(widget, QAccessible::Window);
    if (className == u"TFTalkComa" || className == u"TFCopyright")
        return new TContainerAccessible(widget, QAccessible::Dialog);
    // The page switcher is a panel that shows one page at a time, each page a plain part of it.
    if (className == u"QFrame" || className == u"QStackedWidget")
        return new TContainerAccessible(widget, QAccessible::Pane);
    if (className == u"QWidget" && object->objectName() == QLatin1StringView(NoticeName))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == u"TImageControl")
        return new TImageAccessible(static_cast<TImageControl *>(widget));
    if (className == u"QComboBox" && !static_cast<QComboBox *>(widget)->isEditable())
        return new TDropDownAccessible(static_cast<QComboBox *>(widget));
    if (className == u"QLabel" && widget->property(ValueLabelProperty).toBool())
        return new TValueLabelAccessible(static_cast<QLabel *>(widget));
    return nullptr;
}

// Drops the interface made for `widget` so far; the next question makes it anew, by the
// factory below.
void ForgetInterface(QWidget *widget)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Must come before anything that announces a change of the label: the first announcement makes
// and keeps the label's interface, whatever the factory would say later.
void MarkValueLabel(QLabel *value)
{
    value->setProperty(ValueLabelProperty, true);
    // The layout has set the label's text already, which made Qt's plain interface for it.
    ForgetInterface(value);
}

// Ties a value label to its caption: the caption labels it, and the field's name (the caption
// without its colon) is its description.
void TieValue(QLabel *caption, QLabel *value)
{
    MarkValueLabel(value);
    caption->setBuddy(value);
    QString field = caption->text();
    field.remove(u':');
    value->setAccessibleDescription(field.trimmed());
}

void NameButtons(std::initializer_list<std::pair<QWidget *, QString>> names)
{
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(name);
}

} // namespace

void InstallAccessibleRoles()
{
    // Qt asks the factories installed last first, and the widgets' own factory is installed
    // with the application object, so this one must come after it.
    QAccessible::installFactory(RoleFactory);
}

void NameControls(Ui::TFZRSComaInfo &w)
{
    NameButtons({
        {w.e_Name, u"이름 검색어"_s},
        // The captions are spaced out for the look; read without the blanks.
        {w.b_Search, u"검색"_s},
        {w.b_Place, u"장소"_s},
        {w.b_Clear, u"초기화"_s},
        {w.b_Close, u"종료"_s},
        {w.b_About, u"제작자"_s},
        {w.b_TalkComa, u"대화"_s},
        {w.lb_List, u"검색 결과"_s},
        {w.p_Info, u"코마 정보"_s},
    });
    w.Panel1->nameMemo(u"mm_Ability"_s, u"능력 설명"_s);
    // Out of the tab order, which stays as it was; the keyboard's way in is the shortcut.
    w.b_Place->setAccessibleDescription(u"코마 획득 장소 보기, Ctrl+P"_s);
    for (QWidget *mode : {w.rb_Name, w.rb_Appearance, w.rb_Ability})
        mode->setAccessibleDescription(u"검색 방법"_s);
    TieValue(w.Label1, w.l_Name);
    TieValue(w.Label2, w.l_Appearance);
    // The Japanese title stands under the Korean one, as part of the same field.
    MarkValueLabel(w.l_AppearanceJ);
    w.l_AppearanceJ->setAccessibleDescription(u"출연작 원제"_s);
    TieValue(w.Label3, w.l_Ability);
    MarkValueLabel(w.l_AbilityJ);
    w.l_AbilityJ->setAccessibleDescription(u"능력 원어 이름"_s);
    TieValue(w.Label4, w.l_Area1);
    TieValue(w.Label5, w.l_Area2);
    TieValue(w.Label12, w.l_Area3);
    TieValue(w.Label9, w.l_Stage);
    // The hidden planet has no caption of its own: its text begins with the field's name.
    MarkValueLabel(w.l_HiddenArea);
    w.l_HiddenArea->setAccessibleDescription(u"숨겨진행성"_s);
}

void NameDropDowns(QComboBox *series, QComboBox *ability)
{
    NameButtons({{series, u"출연작 목록"_s}, {ability, u"능력 목록"_s}});
    AnnounceValueChanges(series);
    AnnounceValueChanges(ability);
}

void NameControls(Ui::TFTalkComa &d)
{
    for (QRadioButton *size : {d.rb_BCALL, d.rb_BC4, d.rb_BC5, d.rb_BC6, d.rb_BC7, d.rb_BC8}) {
        size->setAccessibleName(u"배틀코마 "_s + size->text());
        size->setAccessibleDescription(u"배틀코마 크기"_s);
    }
    NameButtons({
        {d.b_Close, u"종료"_s},
        {d.p_Info, u"대화 상대"_s},
    });
    const std::array<std::array<QLabel *, 6>, 3> slots = {{
        {d.Label1, d.l_Name1, d.Label2, d.l_Appearance1, d.Label3, d.l_Talk1},
        {d.Label4, d.l_Name2, d.Label5, d.l_Appearance2, d.Label8, d.l_Talk2},
        {d.Label10, d.l_Name3, d.Label11, d.l_Appearance3, d.Label14, d.l_Talk3},
    }};
    for (const auto &slot : slots) {
        for (std::size_t i = 0; i < slot.size(); i += 2)
            TieValue(slot[i], slot[i + 1]);
    }
}

void NameControls(Ui::TFCopyright &b)
{
    b.i_Logo->setAccessibleName(u"프로그램 아이콘"_s);
}

void NameFace(TImageControl *face, const QString &komaName)
{
    face->setAccessibleName(komaName.isEmpty() ? QString() : komaName + u" 얼굴"_s);
}

QString KomaEntryDescription(int komaNo)
{
    const QStringView series = KomaSeriesTitle(komaNo);
    const QStringView ability = KomaAbilityName(komaNo);
    // Put together in one allocation: a reader that connects has the whole list described at once.
    constexpr QStringView seriesField = u"출연작 ", between = u", ", abilityField = u"능력 ";
    QString description;
    description.reserve(seriesField.size() + series.size() + between.size() + abilityField.size() +
                        ability.size());
    if (!series.isEmpty())
        description.append(seriesField).append(series);
    if (!ability.isEmpty()) {
        if (!description.isEmpty())
            description.append(between);
        description.append(abilityField).append(ability);
    }
    return description;
}

QString SearchSummary(const QList<int> &komaNumbers, const QList<int> &suggestions)
{
    if (komaNumbers.isEmpty() && suggestions.isEmpty())
        return NoKomaFound.toString();
    if (komaNumbers.isEmpty())
        return NoKomaFound + u". 비슷한 이름 %1개, 첫째 %2"_s.arg(suggestions.size())
                                 .arg(KomaTable[suggestions.front()][KomaColumn::Name]);
    return u"찾은 코마 %1개, 첫째 %2"_s.arg(komaNumbers.size())
        .arg(KomaTable[komaNumbers.front()][KomaColumn::Name]);
}

void AnnounceSearch(QWidget *focus, const QList<int> &komaNumbers, const QList<int> &suggestions)
{
    static QPointer<QWidget> holder;
    static int holderItem = -1;
    if (holder && holder != focus)
        holder->setAccessibleDescription(holder->property(PlainDescriptionProperty).toString());
    // A drop-down list's new item is what a reader speaks on a change (AnnounceValueChanges), so
    // the item carries the summary too.
    if (auto *list = qobject_cast<QComboBox *>(holder.data()); list && holderItem >= 0)
        list->setItemData(holderItem, QVariant(), Qt::AccessibleDescriptionRole);
    holder = focus;
    holderItem = -1;
    if (!focus)
        return;
    const QString summary = SearchSummary(komaNumbers, suggestions);
    if (auto *list = qobject_cast<QComboBox *>(focus); list && list->currentIndex() >= 0) {
        holderItem = list->currentIndex();
        list->setItemData(holderItem, summary, Qt::AccessibleDescriptionRole);
    }
    if (!focus->property(PlainDescriptionProperty).isValid())
        focus->setProperty(PlainDescriptionProperty, focus->accessibleDescription());
    QString description = focus->property(PlainDescriptionProperty).toString();
    if (!description.isEmpty())
        description += u". "_s;
    focus->setAccessibleDescription(description + summary);
}

void NotifyResult(QWidget *window, const QString &summary)
{
    auto *notice =
        window->findChild<QWidget *>(QLatin1StringView(NoticeName), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(QLatin1StringView(NoticeName));
        notice->setGeometry(0, 0, 0, 0);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    notice->hide();
    notice->setAccessibleName(summary);
    notice->show();
}

void AnnounceValueChanges(QComboBox *list)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int index) {
        if (!QAccessible::isActive() || !list->hasFocus() || list->view()->isVisible() || index < 0)
            return;
        // Sent now, read by the reader once the window is back in its event loop: by then the
        // change's own handlers (the search) have run and the item carries what they found.
        QAccessibleEvent focus(list->view(), QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    });
}

void DescribeEntries(QListWidget *list, const QList<int> &komaNumbers)
{
    // Made once per koma and shared by every search after, which then only hands them over.
    static std::array<QVariant, KomaCount> made;
    // Set right after the entries were added or as a reader connects, before the reader has
    // asked for any: the view reads these when asked, so the model need not announce each change.
    const QSignalBlocker block(list->model());
    for (int row = 0; row < komaNumbers.size() && row < list->count(); ++row) {
        const int komaNo = komaNumbers[row];
        if (komaNo < 0 || komaNo >= KomaCount)
            continue;
        QVariant &description = made[std::size_t(komaNo)];
        if (!description.isValid())
            description = KomaEntryDescription(komaNo);
        list->item(row)->setData(Qt::AccessibleDescriptionRole, description);
    }
}
