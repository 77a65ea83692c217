// SPDX-License-Identifier: MIT
#include "GlyphRows.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <cmath>

int GlyphRowHeight(const QFont &font)
{
    // The face the layouts were measured in keeps every glyph of the lists inside its 12-pixel
    // line (the tests check each text), and asking costs a text layout at every start.
    if (const QFontInfo face(font); face.pixelSize() == 12 && face.family() == u"NanumGothicCoding")
        return 12;
    static QHash<QString, int> heights;
    const QString key = font.key();
    if (const auto known = heights.constFind(key); known != heights.cend())
        return *known;
    // The syllables that reach highest and lowest (double vowels, double final consonants) and
    // the Latin letters and signs of the names, titles and abilities.
    static const QString tallest =
        QStringLiteral(u"뷁괇똠쀍흶읊꿿퓶쬞힣앎J|()[]{}gjpqy/+!?.,_^~&#@%");
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(tallest);
    // Styles centre the line, rounded to whole pixels, in the row; the glyphs then sit on the
    // baseline rounded to a whole pixel.
    const int line = qRound(metrics.height());
    int height = line;
    const auto inkFits = [&](int row) {
        const qreal baseline = qRound((row - line) / 2 + metrics.ascent());
        return std::floor(baseline + ink.top()) >= 0 && std::ceil(baseline + ink.bottom()) <= row;
    };
    while (!inkFits(height))
        ++height;
    heights.insert(key, height);
    return height;
}

TGlyphRowDelegate::TGlyphRowDelegate(QAbstractItemDelegate *drawing, QObject *parent)
    : QAbstractItemDelegate(parent), m_drawing(drawing)
{
}

void TGlyphRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (m_drawing)
        m_drawing->paint(painter, option, index);
}

QSize TGlyphRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    QSize size = m_drawing ? m_drawing->sizeHint(option, index) : QSize();
    size.setHeight(std::max(size.height(), GlyphRowHeight(option.font)));
    return size;
}
