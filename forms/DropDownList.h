// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

#include <functional>

class QAbstractItemView;

// A pick-only drop-down list whose popup, the list that opens, is left for Qt to make when it is
// first needed: making the popups of both lists at start-up cost more than filling them, and
// most runs never open one. Whatever the window must do to a popup (its font, a key filter) it
// hands over with setPreparePopup; that runs once, right before the popup first opens.
class TDropDownList : public QComboBox
{
public:
    explicit TDropDownList(QWidget *parent = nullptr);

    void setPreparePopup(std::function<void(QAbstractItemView *)> prepare);
    // The popup's list once it has been prepared, else null. Never makes the popup.
    QAbstractItemView *preparedView() const { return m_prepared; }

    void showPopup() override;

private:
    std::function<void(QAbstractItemView *)> m_prepare;
    QAbstractItemView *m_prepared = nullptr;
};
