// The nubito program: Qt Core, Network and D-Bus only. The windows live in a module of their
// own that the launch loads only when it opens one.
#include "app/Launcher.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Commands of the terminal and the instance without a window dispatch from here, before a
    // launch with links and files.

    Launcher launch(argc, argv, arguments);
    return launch.run();
}
