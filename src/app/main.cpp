#include "app/NubitoApp.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nubito"));
    QApplication::setOrganizationName(QStringLiteral("Nubito"));
    QApplication::setDesktopFileName(QStringLiteral("nubito"));
    // QLocale reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as the desktop sets them.
    const Translations translations(QLocale::system().uiLanguages(), Translations::folders());
    return NubitoApp::run(QApplication::arguments());
}
