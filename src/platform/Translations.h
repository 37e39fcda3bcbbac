#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The interface's translation for the desktop's language, with Qt's own translation of its
// standard dialogs and buttons, installed into the application for as long as this lives.
class Translations {
public:
    // Takes the first of `languages` (BCP 47 names, most wanted first, as
    // QLocale::uiLanguages gives them) that has a translation in one of `folders`. English is
    // the interface's own language, so it ends the search: a desktop set to English and then
    // German stays English.
    Translations(const QStringList &languages, const QStringList &folders);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language that was installed ("de", "pt_BR"), or empty when the interface stays English.
    QString language() const { return m_language; }

    // Where a build and an installation keep the translations: beside the program, and in the
    // share folder of the prefix it was installed into.
    static QStringList folders();

private:
    QTranslator m_nubito;
    QTranslator m_qt;
    QString m_language;
};
