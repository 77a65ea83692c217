// SPDX-License-Identifier: MIT
#include "ResultList.h"

#include <QAccessible>

TResultList::TResultList(QWidget *parent) : QListWidget(parent) {}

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
