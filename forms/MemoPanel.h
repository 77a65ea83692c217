// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPlainTextEdit;

// The panel of a read-only, plain-text memo box that fills it. The box is disabled with its
// panel, takes no focus, no mouse and has no scroll bars, so that only a screen reader (which
// reads it as an edit box) could tell it from its text drawn on the panel. So the panel draws the
// text itself, laid out as the box lays it out, and makes the box only when something asks for it
// (`memo()`: the window does as a reader connects). Until then a start costs a text layout instead
// of the box's document, its layout and its scroll bars.
class TMemoPanel : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;

    // The names the box is made with, for code and for readers.
    void nameMemo(const QString &objectName, const QString &accessibleName);
    void setPlainText(const QString &text);
    QString toPlainText() const;
    // The box, made on the first call.
    QPlainTextEdit *memo();
    // Whether the box has been made.
    bool hasMemo() const { return m_memo != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    QString m_text;
    QString m_objectName;
    QString m_accessibleName;
    QPlainTextEdit *m_memo = nullptr;
    // One layout for each paragraph of the text, as the box keeps one for each of its blocks;
    // made when first drawn after the text, the font or the width changed.
    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    bool m_laidOut = false;
};
