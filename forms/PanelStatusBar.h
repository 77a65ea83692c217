// SPDX-License-Identifier: MIT
#pragma once

#include "BaseLib.h"

#include <QList>
#include <QStatusBar>

class QLabel;

// A status bar made of panels: permanent labels side by side, the last one taking the rest of
// the width. Permanent widgets, unlike showMessage(), are not erased when the mouse passes over
// a control with a status tip.
class TPanelStatusBar : public QStatusBar, public TStatusPanels
{
    Q_OBJECT

public:
    explicit TPanelStatusBar(QWidget *parent = nullptr, int panelCount = 1);

    int panelCount() const override { return int(m_panels.size()); }
    void setPanelText(int panelIndex, const QString &text) override;
    QString panelText(int panelIndex) const;

private:
    QList<QLabel *> m_panels;
};
