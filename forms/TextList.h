// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The entries of a list box that is never shown, as texts in order. Nothing draws it, takes its
// focus or reads it aloud, so it is kept without a control: the list box's entries without the
// widget, its model, its items and their layout.
class TTextList
{
public:
    int count() const { return int(m_texts.size()); }
    // The text of entry `row`; null when there is no such entry.
    const QString *item(int row) const
    {
        return row >= 0 && row < count() ? &m_texts.at(row) : nullptr;
    }
    // The row of the first entry whose text is exactly `text`; -1 when there is none.
    int indexOf(const QString &text) const { return int(m_texts.indexOf(text)); }
    void setText(int row, const QString &text) { m_texts[row] = text; }
    // Appends the texts in one batch, in their order.
    void addItems(const QStringList &texts) { m_texts.append(texts); }
    void clear() { m_texts.clear(); }

private:
    QStringList m_texts;
};
