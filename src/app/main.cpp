#include "app/NubitoApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nubito"));
    QApplication::setOrganizationName(QStringLiteral("Nubito"));
    QApplication::setDesktopFileName(QStringLiteral("nubito"));
    return NubitoApp::run(QApplication::arguments());
}
