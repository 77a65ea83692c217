// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

// Draws the entries as the style does, in rows of GlyphRowHeight, and, while the view has the
// keyboard focus, a dotted frame around the current entry in the selection's text colour. Styles
// draw their own focus frame only after the focus came by Tab, and then in a shade barely apart
// from the selection's, so a user who clicked into the list or pressed the arrow keys could not
// tell where the keyboard is.
class TFocusFrameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
