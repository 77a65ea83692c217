// SPDX-License-Identifier: MIT
#include "BaseLib.h"

#include "Errors.h"

namespace {
constexpr qsizetype PieceGrowth = 10;
}

int SplitText(QStringView text, QChar delimiter, TStringArray &pieces)
{
    // The room for pieces starts at ten entries and grows by ten, then is cut to the count, so
    // the caller always gets exactly the pieces and nothing left over from before.
    pieces.clear();
    pieces.resize(PieceGrowth);

    // Reading as if one delimiter were appended to the text: every delimiter ends a piece, and
    // the end of the text ends the last one.
    qsizetype count = 0;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = text.indexOf(delimiter, start);
        if (end < 0)
            end = text.size();
        pieces[count] = text.sliced(start, end - start).toString();
        ++count;
        if (count == pieces.size())
            pieces.resize(pieces.size() + PieceGrowth);
        if (end == text.size())
            break;
        start = end + 1;
    }
    pieces.resize(count);
    return int(count);
}

void SetStatusText(TStatusPanels &statusBar, int panelIndex, const QString &text)
{
    if (panelIndex < 0 || panelIndex >= statusBar.panelCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(panelIndex));
    statusBar.setPanelText(panelIndex, text);
}
