// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>

// The result list. It tells a screen reader that its current entry has the focus only while the
// list itself has the keyboard focus: a search run from the name box or a drop-down list
// refills the list and selects its first entry, and a reader must keep speaking the control
// the user is in, not jump to the list.
class TResultList : public QListWidget
{
    Q_OBJECT

public:
    explicit TResultList(QWidget *parent = nullptr);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
};
