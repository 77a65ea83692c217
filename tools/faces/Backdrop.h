// SPDX-License-Identifier: MIT
#pragma once

// The series backdrop: every series has its own shape, colour and pattern behind its faces, and
// its own clothing colour, so the koma of one series read as a group.

#include <QColor>
#include <QPainter>
#include <QPainterPath>

struct TSeriesLook
{
    QColor back, backLine, pattern, cloth;
    int shape = 0, fill = 0; // which outline, which pattern
};

TSeriesLook SeriesLook(int series);
QPainterPath BackdropPath(const TSeriesLook &look);
// Fills the backdrop with its pattern; the bust is drawn clipped to the returned path after this.
void DrawBackdrop(QPainter &g, const TSeriesLook &look);
// The backdrop's rim, drawn over the shoulders.
void DrawBackdropRim(QPainter &g, const TSeriesLook &look);
