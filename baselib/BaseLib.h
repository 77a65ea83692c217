// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A growable, zero-based array of strings that owns its strings.
using TStringArray = QList<QString>;

// Cuts `text` at every occurrence of `delimiter` and replaces the contents of `pieces` with the
// pieces, in text order. Empty pieces are kept, so the count is always the number of delimiters
// plus one (at least 1), and joining the pieces with the delimiter gives `text` back.
int SplitText(QStringView text, QChar delimiter, TStringArray &pieces);

// A status bar seen as a row of panels addressed by zero-based index. The window layer supplies
// the real bar; keeping the interface here lets the routine below be used and tested without
// any widget.
class TStatusPanels
{
public:
    virtual ~TStatusPanels() = default;
    virtual int panelCount() const = 0;
    virtual void setPanelText(int panelIndex, const QString &text) = 0;
};

// Shows `text` in panel `panelIndex` of `statusBar`; the other panels keep theirs.
// Throws EListError for an index outside the bar's panels.
void SetStatusText(TStatusPanels &statusBar, int panelIndex, const QString &text);
