// SPDX-License-Identifier: MIT
#pragma once

// The pens and fills that every part of a face shares. Outlines are cosmetic pens of one device
// pixel, so a head drawn at two-thirds size for a pair koma keeps the same crisp line.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <initializer_list>

namespace Ink {

// The dark line around head, hair and headwear: dark enough that pale skin, white caps and grey
// hair keep their edge on the pale series backdrops.
inline const QColor Line(38, 28, 34);
// Eyes, brows and mouths.
inline const QColor Face(40, 30, 30);

inline QPen Pen(const QColor &c, double width = 1.0)
{
    QPen pen(c, width);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A filled shape with the dark outline.
inline void Outlined(QPainter &g, const QColor &fill)
{
    g.setPen(Pen(Line));
    g.setBrush(fill);
}

// A filled shape without a line (inner detail).
inline void Filled(QPainter &g, const QColor &fill)
{
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
}

// Lines in a colour, no fill.
inline void Stroke(QPainter &g, const QColor &c, double width = 1.0)
{
    g.setPen(Pen(c, width));
    g.setBrush(Qt::NoBrush);
}

inline QPolygonF Poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(points);
}

// A shade of a colour for a fold or an inner line that stays visible on very dark colours too.
inline QColor Shade(const QColor &c)
{
    return c.lightness() < 60 ? c.lighter(220) : c.darker(145);
}

} // namespace Ink
