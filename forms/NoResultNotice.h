// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QListWidget;
class QWidget;

// What the result list says when a search finds nothing: a notice drawn over the inside of the
// empty list, in the list's font and the palette's muted text colour, and under it the names the query likely
// meant as buttons. The list itself stays empty. The notice is made the first time a search finds
// nothing, so a run whose searches all find something never makes it.
//
// Shows the notice over `list` when `foundNothing`, with a button for each koma in
// `suggestions` (best first; none for a search that is not by name), or hides it. The buttons
// follow `tabFrom` (the name box) in the tab order, so that Tab reaches the first at once, and
// Enter or a click takes one: `take` receives its name.
void ShowSearchNotice(QListWidget *list, bool foundNothing, const QList<int> &suggestions,
                      QWidget *tabFrom, const std::function<void(const QString &)> &take);
