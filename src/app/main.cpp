#include "app/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nubito"));
    QApplication::setOrganizationName(QStringLiteral("Nubito"));
    QApplication::setDesktopFileName(QStringLiteral("nubito"));

    Application application;
    application.show();
    return QApplication::exec();
}
