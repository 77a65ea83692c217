// SPDX-License-Identifier: MIT
#include "ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

QLocale InstallToolkitTranslation(const QLocale &locale, const QString &folder)
{
    const QString path =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // Owned by the application, which keeps it for the whole run. Loading maps the file; the
    // texts are looked up only when a toolkit text is shown.
    auto *translator = new QTranslator(QCoreApplication::instance());
    for (const QLocale &candidate : {locale, QLocale(QLocale::Korean, QLocale::SouthKorea)}) {
        if (translator->load(candidate, u"qtbase"_s, u"_"_s, path)) {
            QCoreApplication::installTranslator(translator);
            return candidate;
        }
    }
    delete translator;
    return QLocale::c();
}
