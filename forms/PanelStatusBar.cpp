// SPDX-License-Identifier: MIT
#include "PanelStatusBar.h"

#include <QLabel>

TPanelStatusBar::TPanelStatusBar(QWidget *parent, int panelCount) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < panelCount; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("panel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        addPermanentWidget(panel, i + 1 == panelCount ? 1 : 0);
        m_panels.append(panel);
    }
}

void TPanelStatusBar::setPanelText(int panelIndex, const QString &text)
{
    m_panels.at(panelIndex)->setText(text);
}

QString TPanelStatusBar::panelText(int panelIndex) const
{
    return m_panels.at(panelIndex)->text();
}
