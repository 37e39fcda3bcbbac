/*
 * Goes through the wanted languages in order and, for the first one with a translation file in a
 * given folder, installs the program's translator and then Qt's own; the destructor takes both out
 * again. The application object has to exist first, since installing a translator and finding the
 * program's folder both need it.
 */
#include "platform/Translations.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QStringList &languages, const QStringList &folders)
{
    for (const QString &name : languages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            return;
        // The C locale names no language to look for, so it is passed over rather than ending the
        // search: "C" followed by "de" still gives German.
        if (locale.language() == QLocale::C)
            continue;
        // All folders are tried for one language before the next language is looked at, so the
        // language order outweighs the folder order.
        for (const QString &folder : folders) {
            if (!m_nubito.load(locale, QStringLiteral("nubito"), QStringLiteral("_"), folder))
                continue;
            QCoreApplication::installTranslator(&m_nubito);
            // Debian ships Qt's own in qt6-translations-l10n; without it the standard buttons
            // stay English and the rest is still translated.
            if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&m_qt);
            // Taken from the loaded file, not from the request: "de_AT" met by a German file
            // reports that file's language.
            m_language = m_nubito.language();
            return;
        }
    }
}

Translations::~Translations()
{
    // A translator that loaded nothing is empty and was never installed.
    if (!m_qt.isEmpty())
        QCoreApplication::removeTranslator(&m_qt);
    if (!m_nubito.isEmpty())
        QCoreApplication::removeTranslator(&m_nubito);
}

QStringList Translations::folders()
{
    const QDir binary(QCoreApplication::applicationDirPath());
    return {binary.filePath(QStringLiteral("translations")),
            QDir::cleanPath(binary.filePath(QLatin1String(BuildConfig::translationsFromBinary)))};
}
