// SPDX-License-Identifier: MIT
#include "ImageControl.h"

#include <QPainter>

TImageControl::TImageControl(QWidget *parent) : QWidget(parent) {}

void TImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void TImageControl::clearPicture()
{
    m_picture = QImage();
    update();
}

void TImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
