#include "app/NubitoApp.h"
#include "cli/Terminal.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    // The commands and the headless queue run without any widget.
    if (const auto status = Terminal::run(argc, argv))
        return *status;
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nubito"));
    QApplication::setOrganizationName(QStringLiteral("Nubito"));
    QApplication::setDesktopFileName(QStringLiteral("nubito"));
    // QLocale reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as the desktop sets them.
    const Translations translations(QLocale::system().uiLanguages(), Translations::folders());
    return NubitoApp::run(QApplication::arguments());
}
