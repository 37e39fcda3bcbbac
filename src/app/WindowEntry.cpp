// The window module's entry point: the application with its windows, started by the launcher
// in src/app/main.cpp once it knows a window is wanted.
#include "app/NubitoApp.h"
#include "app/WindowStart.h"
#include "platform/DesktopLook.h"
#include "platform/Translations.h"
#include "platform/WarmStart.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>

extern "C" __attribute__((visibility("default"))) int nubitoWindowMain(int *argc, char **argv,
                                                                       WindowStart *start)
{
    WarmStart::fonts();
    DesktopLook look;
    look.beforeApplication();
    // Qt's gtk3 theme starts GTK inside the application, and GTK would register an empty
    // application of its own with the accessibility bus, which hides Nubito's from screen
    // readers. Only for that start: programs Nubito opens later keep their own bridge.
    const bool bridgeChosen = qEnvironmentVariableIsSet("NO_AT_BRIDGE");
    if (!bridgeChosen)
        qputenv("NO_AT_BRIDGE", "1");
    QApplication qt(*argc, argv);
    if (!bridgeChosen)
        qunsetenv("NO_AT_BRIDGE");
    WarmStart::sessionBus();
    look.afterApplication();
    QApplication::setApplicationName(QStringLiteral("Nubito"));
    QApplication::setOrganizationName(QStringLiteral("Nubito"));
    QApplication::setDesktopFileName(QStringLiteral("nubito"));
    // QLocale reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as the desktop sets them.
    const Translations translations(QLocale::system().uiLanguages(), Translations::folders());
    if (const QString failure = start->failure(); !failure.isEmpty()) {
        QStringList lines = start->notices();
        lines.append(failure);
        for (const QString &line : std::as_const(lines))
            std::fprintf(stderr, "nubito: %s\n", qUtf8Printable(line));
        // A launch with thousands of links names them all; the window keeps to a readable size.
        constexpr qsizetype shown = 600;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Nubito"),
                        failure.size() <= shown ? failure : failure.left(shown) + QChar(0x2026),
                        QMessageBox::Ok);
        if (failure.size() > shown)
            box.setDetailedText(failure);
        box.exec();
        return 1;
    }
    return NubitoApp::run(*start);
}
