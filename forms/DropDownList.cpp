// SPDX-License-Identifier: MIT
#include "DropDownList.h"

#include <QAbstractItemView>

#include <utility>

TDropDownList::TDropDownList(QWidget *parent) : QComboBox(parent) {}

void TDropDownList::setPreparePopup(std::function<void(QAbstractItemView *)> prepare)
{
    m_prepare = std::move(prepare);
}

void TDropDownList::showPopup()
{
    if (!m_prepared) {
        m_prepared = view();
        if (m_prepare)
            m_prepare(m_prepared);
    }
    QComboBox::showPopup();
}
