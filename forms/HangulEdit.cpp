// SPDX-License-Identifier: MIT
#include "HangulEdit.h"

#include <QLocale>

#include <limits>

THangulEdit::THangulEdit(QWidget *parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    // The toolkit's default cut at 32,767 characters would quietly search a text the user did
    // not give; the search takes a text of any length, so the box does too.
    setMaxLength(std::numeric_limits<int>::max());
}

QVariant THangulEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImPreferredLanguage)
        return locale().name(); // "ko_KR"
    return QLineEdit::inputMethodQuery(query);
}
