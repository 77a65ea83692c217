// SPDX-License-Identifier: MIT
#include "NoResultNotice.h"

#include "NameSuggest.h"
#include "Tables.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString NoticeName = u"lb_ListNotice"_s;
// Room beside a suggestion's name for the focus frame.
constexpr int ButtonPadding = 6;

// Laid over the list's inside rather than put in it: a reader finds what the window holds by
// its controls, and the list tells it of its entries only. A frame with no class of its own is a
// panel to a reader (see Accessibility.h), named by what it says.
class TNoResultNotice : public QFrame
{
public:
    TNoResultNotice(QListWidget *list, QWidget *tabFrom,
                    const std::function<void(const QString &)> &take)
        : QFrame(list->parentWidget()), m_list(list)
    {
        setObjectName(NoticeName);
        setAccessibleName(NoKomaFound.toString());
        setFont(list->font());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(ButtonPadding, 4, 4, 4);
        layout->setSpacing(2);
        layout->addWidget(mutedLabel(u"l_NoResult"_s, NoKomaFound.toString()));
        layout->addSpacing(6);
        m_caption = mutedLabel(u"l_Suggestions"_s, u"비슷한 이름:"_s);
        layout->addWidget(m_caption);
        QWidget *previous = tabFrom;
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            auto *button = new QPushButton(this);
            button->setObjectName(u"b_Suggestion%1"_s.arg(i + 1));
            button->setFlat(true);
            // Enter takes the suggestion, as Space does.
            button->setAutoDefault(true);
            button->setAccessibleDescription(u"비슷한 이름"_s);
            QObject::connect(button, &QPushButton::clicked, this,
                             [button, take] { take(button->text()); });
            layout->addWidget(button, 0, Qt::AlignLeft);
            QWidget::setTabOrder(previous, button);
            previous = button;
            m_buttons[i] = button;
        }
        layout->addStretch();
    }

    void showFor(const QList<int> &suggestions)
    {
        m_caption->setVisible(!suggestions.isEmpty());
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            const bool shown = qsizetype(i) < suggestions.size();
            if (shown) {
                const QString name = KomaTable[suggestions[qsizetype(i)]][Name].toString();
                m_buttons[i]->setText(name);
                // As wide as the name: a style's least button width would centre a short one
                // away from the left edge where the notice and the other names begin.
                m_buttons[i]->setFixedWidth(m_buttons[i]->fontMetrics().horizontalAdvance(name) +
                                            2 * ButtonPadding);
            }
            m_buttons[i]->setVisible(shown);
        }
        const QWidget *inside = m_list->viewport();
        setGeometry(QRect(inside->mapTo(parentWidget(), QPoint()), inside->size()));
        raise();
        show();
    }

private:
    QLabel *mutedLabel(const QString &name, const QString &text)
    {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setWordWrap(true);
        label->setForegroundRole(QPalette::PlaceholderText);
        return label;
    }

    QListWidget *m_list;
    QLabel *m_caption = nullptr;
    std::array<QPushButton *, MaxSuggestions> m_buttons{};
};

} // namespace

void ShowSearchNotice(QListWidget *list, bool foundNothing, const QList<int> &suggestions,
                      QWidget *tabFrom, const std::function<void(const QString &)> &take)
{
    auto *notice = static_cast<TNoResultNotice *>(
        list->parentWidget()->findChild<QFrame *>(NoticeName, Qt::FindDirectChildrenOnly));
    if (!foundNothing) {
        if (notice)
            notice->hide();
        return;
    }
    if (!notice)
        notice = new TNoResultNotice(list, tabFrom, take);
    notice->showFor(suggestions);
}
