// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// An image control: holds one picture and draws it at its own size from the top-left corner,
// never stretched or centred. Where the picture does not reach, the parent's background shows.
class TImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit TImageControl(QWidget *parent = nullptr);

    // The picture, for code that draws into it (CopyFace); call update() after changing it, or
    // use setPicture. An empty picture draws nothing.
    QImage *picture() { return &m_picture; }
    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    void clearPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
