// SPDX-License-Identifier: MIT
#include "CopyText.h"

#include "KomaLookup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

void MakeSelectable(std::initializer_list<QLabel *> labels)
{
    for (QLabel *label : labels) {
        // Selectable text gives a label click focus; give that back.
        const Qt::FocusPolicy focus = label->focusPolicy();
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(focus);
    }
}

void CopyKomaDetail(int komaNo)
{
    QGuiApplication::clipboard()->setText(KomaDetailText(DescribeKoma(komaNo)));
}
