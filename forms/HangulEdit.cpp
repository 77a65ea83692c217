#include "HangulEdit.h"

#include <QLocale>

THangulEdit::THangulEdit(QWidget *parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
}

QVariant THangulEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImPreferredLanguage)
        return locale().name(); // "ko_KR"
    return QLineEdit::inputMethodQuery(query);
}
