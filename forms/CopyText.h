// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>

#include <initializer_list>

class QLabel;
class QWidget;

// Lets the mouse select the labels' text, to copy it from the selection's context menu, while the
// labels still never take the keyboard focus, so the windows' tab order and focus stay as they are.
void MakeSelectable(std::initializer_list<QLabel *> labels);

// The same, done the first time the mouse enters `area`: a selectable label lays its text out as
// a document at every change, many times what a plain label costs, and only the mouse selects.
void MakeSelectableOnHover(QWidget *area, std::initializer_list<QLabel *> labels);

// The main window's command that copies the whole detail of the koma shown as plain text.
inline QKeySequence CopyDetailKeys()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

// Puts koma `komaNo`'s detail on the clipboard, in the lines the companion's `show` prints.
void CopyKomaDetail(int komaNo);
