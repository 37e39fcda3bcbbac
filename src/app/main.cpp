// The nubito program: Qt Core, Network and D-Bus only. The windows live in a module of their
// own that the launch loads only when it opens one.
#include "app/Launcher.h"
#include "cli/Terminal.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    // Commands of the terminal and the instance without a window dispatch from here, before a
    // launch with links and files.
    if (const auto status = Terminal::run(argc, argv))
        return *status;

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    Launcher launch(argc, argv, arguments);
    return launch.run();
}
