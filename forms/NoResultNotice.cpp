// SPDX-License-Identifier: MIT
#include "NoResultNotice.h"

#include "NameSuggest.h"
#include "Tables.h"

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

class TNoResultNotice : public QWidget
{
public:
    TNoResultNotice(QListWidget *list, QWidget *tabFrom,
                    const std::function<void(const QString &)> &take)
        : QWidget(list->viewport())
    {
        setObjectName(NoticeName);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(ButtonPadding, 4, 4, 4);
        layout->setSpacing(2);
        m_notice = mutedLabel(u"l_NoResult"_s, NoKomaFound.toString());
        m_caption = mutedLabel(u"l_Suggestions"_s, u"비슷한 이름:"_s);
        layout->addWidget(m_notice);
        layout->addSpacing(6);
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
        setGeometry(parentWidget()->rect());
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

    QLabel *m_notice = nullptr;
    QLabel *m_caption = nullptr;
    std::array<QPushButton *, MaxSuggestions> m_buttons{};
};

} // namespace

void ShowSearchNotice(QListWidget *list, bool foundNothing, const QList<int> &suggestions,
                      QWidget *tabFrom, const std::function<void(const QString &)> &take)
{
    auto *notice = static_cast<TNoResultNotice *>(
        list->viewport()->findChild<QWidget *>(NoticeName, Qt::FindDirectChildrenOnly));
    if (!foundNothing) {
        if (notice)
            notice->hide();
        return;
    }
    if (!notice)
        notice = new TNoResultNotice(list, tabFrom, take);
    notice->showFor(suggestions);
}
