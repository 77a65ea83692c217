// SPDX-License-Identifier: MIT
#include "ToolkitTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <mutex>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The catalogue file for `locale` in `folder`, found as the toolkit finds it: each of the
// locale's interface languages in turn, from the full name down to the language alone
// ("qtbase_ko_KR.qm", then "qtbase_ko.qm"). Empty when there is none.
QString CatalogueFile(const QLocale &locale, const QString &folder)
{
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        for (;;) {
            const QString file = folder + u"/qtbase_"_s + language + u".qm"_s;
            if (QFileInfo(file).isFile())
                return file;
            const qsizetype cut = language.lastIndexOf(u'_');
            if (cut <= 0)
                break;
            language.truncate(cut);
        }
    }
    return {};
}

// The toolkit's catalogue, opened when the toolkit first asks for one of its texts. A start shows
// none of them, and opening the catalogue reads through the whole file. The toolkit may ask from
// any thread.
class TToolkitCatalogue final : public QTranslator
{
public:
    TToolkitCatalogue(QString file, const QLocale &language, QObject *parent)
        : QTranslator(parent), m_file(std::move(file)),
          m_rightToLeft(language.textDirection() == Qt::RightToLeft)
    {
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // Asked as the catalogue is installed: which way the catalogue's language is written,
        // which the language itself tells.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0 &&
            qstrcmp(context, "QGuiApplication") == 0)
            return m_rightToLeft ? u"RTL"_s : u"LTR"_s;
        return opened().translate(context, sourceText, disambiguation, n);
    }
    // Asked as it is installed; the file is there, and its texts count once they are asked for.
    bool isEmpty() const override { return false; }

private:
    // A lock and a flag rather than std::call_once, whose thread-local state would make the
    // program link against the dynamic loader itself.
    const QTranslator &opened() const
    {
        const std::lock_guard lock(m_opening);
        if (!m_opened) {
            (void)m_catalogue.load(m_file);
            m_opened = true;
        }
        return m_catalogue;
    }

    const QString m_file;
    const bool m_rightToLeft;
    mutable std::mutex m_opening;
    mutable bool m_opened = false;
    mutable QTranslator m_catalogue;
};

} // namespace

QLocale InstallToolkitTranslation(const QLocale &locale, const QString &folder)
{
    const QString path =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    for (const QLocale &candidate : {locale, QLocale(QLocale::Korean, QLocale::SouthKorea)}) {
        if (QString file = CatalogueFile(candidate, path); !file.isEmpty()) {
            // Owned by the application, which keeps it for the whole run.
            QCoreApplication::installTranslator(
                new TToolkitCatalogue(std::move(file), candidate, QCoreApplication::instance()));
            return candidate;
        }
    }
    return QLocale::c();
}
