// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QList>
#include <QListWidget>

// The result list. It tells a screen reader that its current entry has the focus only while the
// list itself has the keyboard focus: a search run from the name box or a drop-down list
// refills the list and selects its first entry, and a reader must keep speaking the control
// the user is in, not jump to the list.
//
// Each entry stands for a koma, whose series is the entry's tooltip and whose series and ability
// (KomaEntryDescription) are its accessible description. Neither is stored with the entries: the
// tooltip is made when the mouse rests on an entry, and the descriptions are given to the
// entries only while a screen reader is connected (and to the entries shown when one connects).
class TResultList : public QListWidget, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    explicit TResultList(QWidget *parent = nullptr);
    ~TResultList() override;
    TResultList(const TResultList &) = delete;
    TResultList &operator=(const TResultList &) = delete;

    // The koma of the entries, entry i being koma `komaNumbers[i]`: given right after the entries
    // are added, before anything is drawn. With `describe` false the entries get no description
    // even for a reader (a result that is emptied again before anyone can read it). Clearing the
    // list forgets them.
    void setKoma(const QList<int> &komaNumbers, bool describe = true);
    // The koma of the entries, in their order.
    const QList<int> &koma() const { return m_koma; }

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;

    QList<int> m_koma;
    QMetaObject::Connection m_forgetKoma;
    // Whether a screen reader is connected, as the platform last told.
    bool m_readerPresent;
};
