// SPDX-License-Identifier: MIT
#include "MemoPanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLine>
#include <QTextOption>

#include <climits>
#include <cmath>

void TMemoPanel::nameMemo(const QString &objectName, const QString &accessibleName)
{
    m_objectName = objectName;
    m_accessibleName = accessibleName;
}

void TMemoPanel::setPlainText(const QString &text)
{
    if (m_memo) {
        // An empty box is not emptied again: clearing lays its document out anew.
        if (!text.isEmpty() || !m_memo->document()->isEmpty())
            m_memo->setPlainText(text);
        return;
    }
    if (text == m_text)
        return;
    m_text = text;
    m_laidOut = false;
    update();
}

QString TMemoPanel::toPlainText() const
{
    return m_memo ? m_memo->toPlainText() : m_text;
}

QPlainTextEdit *TMemoPanel::memo()
{
    if (m_memo)
        return m_memo;
    // What the drawing below copies: no frame, no margin, no background of its own, wrapped
    // at the width of the panel. Colours and font come from the panel.
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(m_objectName);
    m_memo->setAccessibleName(m_accessibleName);
    m_memo->setGeometry(rect());
    m_memo->setFrameShape(QFrame::NoFrame);
    m_memo->setFocusPolicy(Qt::NoFocus);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setTabChangesFocus(true);
    m_memo->viewport()->setAutoFillBackground(false);
    m_memo->document()->setDocumentMargin(0);
    if (!m_text.isEmpty())
        m_memo->setPlainText(m_text);
    m_memo->show();
    m_text.clear();
    m_paragraphs.clear();
    update();
    return m_memo;
}

void TMemoPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_laidOut = false;
    QFrame::changeEvent(event);
}

void TMemoPanel::resizeEvent(QResizeEvent *event)
{
    m_laidOut = false;
    if (m_memo)
        m_memo->setGeometry(rect());
    QFrame::resizeEvent(event);
}

// As the box's plain-text layout does: every paragraph its own layout, wrapped at word
// boundaries or anywhere at the full width, each line with its leading, stacked from the top.
void TMemoPanel::layOut()
{
    m_laidOut = true;
    m_paragraphs.clear();
    if (m_text.isEmpty())
        return;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal lineWidth = width() > 0 ? qreal(width()) : qreal(INT_MAX);
    qreal top = 0;
    for (const QStringView paragraph : QStringView(m_text).split(u'\n')) {
        auto layout = std::make_unique<QTextLayout>(paragraph.toString(), font());
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, top));
            top += line.height();
            if (line.leading() < 0)
                top += std::ceil(line.leading());
        }
        layout->endLayout();
        top = layout->boundingRect().bottom(); // where the box puts its next block
        m_paragraphs.push_back(std::move(layout));
    }
}

void TMemoPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_memo)
        return;
    if (!m_laidOut)
        layOut();
    if (m_paragraphs.empty())
        return;
    QPainter painter(this);
    const QRect shown = event->rect() & rect();
    painter.setClipRect(shown);
    painter.setPen(palette().text().color());
    for (const auto &paragraph : m_paragraphs)
        paragraph->draw(&painter, QPointF(0, 0), {}, shown);
}
