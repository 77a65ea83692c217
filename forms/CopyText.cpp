// SPDX-License-Identifier: MIT
#include "CopyText.h"

#include "KomaLookup.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QList>

void MakeSelectable(std::initializer_list<QLabel *> labels)
{
    for (QLabel *label : labels) {
        // Selectable text gives a label click focus; give that back.
        const Qt::FocusPolicy focus = label->focusPolicy();
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(focus);
    }
}

namespace {

class TSelectableOnHover : public QObject
{
public:
    TSelectableOnHover(QWidget *area, std::initializer_list<QLabel *> labels)
        : QObject(area), m_labels(labels)
    {
        area->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter) {
            for (QLabel *label : std::as_const(m_labels))
                MakeSelectable({label});
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QList<QLabel *> m_labels;
};

} // namespace

void MakeSelectableOnHover(QWidget *area, std::initializer_list<QLabel *> labels)
{
    new TSelectableOnHover(area, labels);
}

void CopyKomaDetail(int komaNo)
{
    QGuiApplication::clipboard()->setText(KomaDetailText(DescribeKoma(komaNo)));
}
