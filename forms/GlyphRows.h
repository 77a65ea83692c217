// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QPointer>

// List rows are as tall as their font's line, and styles draw an entry's text centred in its
// row, clipped to it. Some Korean faces draw syllables with a final consonant (and a few Latin
// letters) past their own line, so that such text was cut at the row's edge or touched the next
// row. These rows grow, evenly above and below, until every glyph's ink is inside them.

// The height of a list row in `font` that holds the ink of every glyph the lists show: the
// font's line height where its ink stays inside the line, as in the face the layouts were
// measured in.
int GlyphRowHeight(const QFont &font);

// Wraps the delegate a view already has (a drop-down list's own, which draws its entries as the
// list does), drawing with it unchanged, with rows of at least GlyphRowHeight.
class TGlyphRowDelegate : public QAbstractItemDelegate
{
public:
    TGlyphRowDelegate(QAbstractItemDelegate *drawing, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<QAbstractItemDelegate> m_drawing;
};
