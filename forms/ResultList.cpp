// SPDX-License-Identifier: MIT
#include "ResultList.h"

#include "Accessibility.h"
#include "FocusFrame.h"
#include "KomaLookup.h"

#include <QHelpEvent>
#include <QToolTip>

TResultList::TResultList(QWidget *parent)
    : QListWidget(parent), m_readerPresent(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
    setItemDelegate(new TFocusFrameDelegate(this));
    m_forgetKoma =
        connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_koma.clear(); });
}

TResultList::~TResultList()
{
    QAccessible::removeActivationObserver(this);
    // The list's model outlives this part of it and empties itself as it goes.
    disconnect(m_forgetKoma);
}

void TResultList::setKoma(const QList<int> &komaNumbers, bool describe)
{
    m_koma = komaNumbers;
    if (describe && m_readerPresent)
        DescribeEntries(this, m_koma);
}

void TResultList::accessibilityActiveChanged(bool active)
{
    m_readerPresent = active;
    // A reader that connects now reads the entries already shown. Told before it can ask
    // anything: the platform reports the connection before it serves the reader's first question.
    if (active)
        DescribeEntries(this, m_koma);
}

bool TResultList::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    // What the item delegate does with an entry's tooltip, with the text made here: shown at the
    // mouse for as long as it stays on the entry, and nothing (any tooltip shown goes) off the
    // entries or on an entry of a koma without a series, where the event goes on to the list.
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const int row = index.isValid() ? index.row() : -1;
    const QString tip =
        row >= 0 && row < m_koma.size() ? KomaSeriesTitle(m_koma[row]).toString() : QString();
    QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
    event->setAccepted(!tip.isEmpty());
    return event->isAccepted();
}

void TResultList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus()) {
        QListWidget::currentChanged(current, previous);
        return;
    }
    // The list view's own override only adds the focus announcement for the new entry; the
    // item view's bookkeeping below it still runs.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
}

void TResultList::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Reaching the list by Tab announces the entry the user lands on, after the list itself has
    // been announced (which happens once this returns).
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QAccessible::isActive() && hasFocus() && currentIndex().isValid()) {
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(currentIndex().row());
                QAccessible::updateAccessibility(&focus);
            }
        },
        Qt::QueuedConnection);
}
