// SPDX-License-Identifier: MIT
#include "Backdrop.h"

#include "Ink.h"

#include <QtMath>

#include <cmath>

namespace {

enum Shape { Circle, RoundSquare, Hexagon, Diamond, Shield, Burst, ShapeCount };
enum Pattern { Plain, Stripes, Dots, Rays, Checks, Ring, Band };

} // namespace

TSeriesLook SeriesLook(int series)
{
    // Golden-angle hues keep neighbouring series far apart on the colour wheel; shape and
    // pattern together are different for every one of the 41 series.
    const double hue = std::fmod(series * 137.508 + 12.0, 360.0);
    TSeriesLook look;
    look.back = QColor::fromHsvF(hue / 360.0, 0.30 + 0.05 * (series % 3), 0.97);
    look.backLine = QColor::fromHsvF(hue / 360.0, 0.55, 0.62);
    look.pattern = QColor::fromHsvF(hue / 360.0, 0.45, 0.88);
    const double clothHue = std::fmod(hue + 180.0 + 25.0 * (series % 2), 360.0);
    look.cloth = QColor::fromHsvF(clothHue / 360.0, 0.55, 0.55 + 0.1 * (series % 3));
    look.shape = series % ShapeCount;
    look.fill = series / ShapeCount;
    return look;
}

QPainterPath BackdropPath(const TSeriesLook &look)
{
    QPainterPath p;
    const QPointF c(23.0, 22.0);
    switch (look.shape) {
    case Circle:
        p.addEllipse(c, 21.5, 21.5);
        break;
    case RoundSquare:
        p.addRoundedRect(QRectF(2.5, 1.5, 41, 41), 9, 9);
        break;
    case Hexagon: {
        QPolygonF poly;
        for (int i = 0; i < 6; ++i) {
            const double a = qDegreesToRadians(60.0 * i);
            poly << QPointF(c.x() + 22.5 * std::cos(a), c.y() + 21.5 * std::sin(a));
        }
        p.addPolygon(poly);
        p.closeSubpath();
        break;
    }
    case Diamond: {
        QPainterPath sq;
        sq.addRoundedRect(QRectF(-15.5, -15.5, 31, 31), 6, 6);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(45);
        p = t.map(sq);
        break;
    }
    case Shield:
        p.moveTo(3.5, 2.5);
        p.lineTo(42.5, 2.5);
        p.lineTo(42.5, 22.0);
        p.cubicTo(42.5, 33.0, 32.0, 40.0, 23.0, 43.5);
        p.cubicTo(14.0, 40.0, 3.5, 33.0, 3.5, 22.0);
        p.closeSubpath();
        break;
    default: { // Burst
        QPolygonF poly;
        for (int i = 0; i < 24; ++i) {
            const double a = qDegreesToRadians(15.0 * i - 90.0);
            const double r = (i % 2) ? 18.5 : 21.8;
            poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
        p.addPolygon(poly);
        p.closeSubpath();
        break;
    }
    }
    return p;
}

namespace {

void DrawPattern(QPainter &g, int pat, const QColor &colour)
{
    Ink::Filled(g, colour);
    switch (pat) {
    case Stripes:
        for (int x = -44; x < 46; x += 7)
            g.drawPolygon(Ink::Poly(
                {QPointF(x, 44), QPointF(x + 3, 44), QPointF(x + 47, 0), QPointF(x + 44, 0)}));
        break;
    case Dots:
        for (int y = 3; y < 44; y += 6)
            for (int x = 3 + (y / 6 % 2) * 3; x < 46; x += 6)
                g.drawEllipse(QPointF(x, y), 1.2, 1.2);
        break;
    case Rays:
        for (int i = 0; i < 12; i += 2) {
            QPainterPath wedge;
            wedge.moveTo(23, 22);
            wedge.arcTo(QRectF(-20, -22, 86, 88), 30.0 * i, 30.0);
            wedge.closeSubpath();
            g.drawPath(wedge);
        }
        break;
    case Checks:
        for (int y = 0; y < 44; y += 5)
            for (int x = ((y / 5) % 2) * 5; x < 46; x += 10)
                g.drawRect(QRectF(x, y, 5, 5));
        break;
    case Ring:
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(colour, 2.5));
        g.drawEllipse(QPointF(23, 22), 16.5, 16.5);
        break;
    case Band:
        g.drawRect(QRectF(0, 4, 46, 6));
        g.drawRect(QRectF(0, 12, 46, 2));
        break;
    default: // Plain
        break;
    }
}

} // namespace

void DrawBackdrop(QPainter &g, const TSeriesLook &look)
{
    const QPainterPath backdrop = BackdropPath(look);
    Ink::Filled(g, look.back);
    g.drawPath(backdrop);
    g.save();
    g.setClipPath(backdrop);
    DrawPattern(g, look.fill, look.pattern);
    g.restore();
}

void DrawBackdropRim(QPainter &g, const TSeriesLook &look)
{
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(look.backLine, 1.3));
    g.drawPath(BackdropPath(look));
}
