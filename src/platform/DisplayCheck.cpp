/*
 * Finds out, before Qt tries, whether one of its platform plugins could open a window, and words
 * the reason when none could. The candidates come from the environment, or are Wayland and X11
 * when it names none, and are tried in order until one passes. A candidate needs its plugin file
 * in one of Qt's plugin folders, and for Wayland and local X11 displays also a server that accepts
 * a connection on its socket. What can't be judged from here counts as passing, so that Qt gets
 * its try. Failures are gathered along the way and become the clauses of the message.
 */
#include "platform/DisplayCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Whether something listens on the local socket at path; abstract: in Linux's abstract
// namespace, where X servers listen too.
bool answers(const QByteArray &path, bool abstract = false)
{
    // Zeroed, which supplies both the end of a path and the leading zero byte that marks an
    // abstract name.
    sockaddr_un address{};
    const qsizetype offset = abstract ? 1 : 0;
    // Reaching the array's size is already too long, as a path needs room for its closing zero.
    // The empty path is what tryPlatform passes when it can't build one, and counts as no answer.
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The exact length matters for abstract names, where every byte counted belongs to the name:
    // passing the whole structure's size would look for one padded with zeros. For
    // "/tmp/.X11-unix/X0", 17 bytes, it is 2 for the family, 1 for the leading zero and 17, so 20.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool connected = connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    close(fd);
    return connected;
}

QStringList pluginFolders()
{
    // The first variable names the folder of the platform plugins itself and is used as it stands;
    // the entries of the second, and Qt's own path, are plugin roots that hold them in
    // "platforms".
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders.append(own);
    for (const QString &path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(path + QStringLiteral("/platforms"));
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return folders;
}

// The file name of the plugin Qt loads for a platform name, or empty for one this check
// doesn't know (Qt is then left to try it).
QString pluginPattern(const QString &platform)
{
    // Wayland's plugin comes in several files, so any one of them counts as installed, whichever
    // variant was asked for.
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("libqwayland-*.so");
    static const QStringList known{QStringLiteral("xcb"),        QStringLiteral("offscreen"),
                                   QStringLiteral("minimal"),    QStringLiteral("vnc"),
                                   QStringLiteral("linuxfb"),    QStringLiteral("eglfs"),
                                   QStringLiteral("minimalegl"), QStringLiteral("vkkhrdisplay")};
    return known.contains(platform) ? QStringLiteral("libq%1.so").arg(platform) : QString();
}

bool pluginInstalled(const QString &pattern)
{
    const QStringList folders = pluginFolders();
    return std::any_of(folders.cbegin(), folders.cend(), [&](const QString &folder) {
        return !QDir(folder).entryList({pattern}, QDir::Files).isEmpty();
    });
}

} // namespace

std::optional<DisplayCheck::Failure> DisplayCheck::tryPlatform(const QString &platform)
{
    const QString pattern = pluginPattern(platform);
    if (pattern.isEmpty())
        return std::nullopt; // one this check doesn't know: Qt is left to try it
    if (!pluginInstalled(pattern))
        return Failure{Failure::Kind::pluginMissing, platform, {}};
    if (platform.startsWith(QLatin1String("wayland"))) {
        // There is no socket path to probe in this case, so the display name must not be looked
        // at.
        if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) // handed over already open
            return std::nullopt;
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("wayland-0"); // libwayland's own default
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // An absolute name is taken as the path; otherwise "wayland-0" with the runtime folder
        // "/run/user/1000" gives "/run/user/1000/wayland-0". A relative name without a runtime
        // folder gives an empty path, which ends as noAnswer.
        const QString socket = QDir::isAbsolutePath(display) ? display
                               : runtime.isEmpty()           ? QString()
                                                             : QDir(runtime).filePath(display);
        if (answers(QFile::encodeName(socket)))
            return std::nullopt;
        return Failure{Failure::Kind::noAnswer, platform, display};
    }
    if (platform == QLatin1String("xcb")) {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return Failure{Failure::Kind::noDisplaySet, platform, {}};
        // Matches ":0", ":1.0" and "unix:0", but not "host:10.0". Only the display number is
        // captured, since the screens of a display share one socket: ":1.0" leads to
        // "/tmp/.X11-unix/X1".
        static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
        const auto match = local.match(display);
        if (!match.hasMatch())
            return std::nullopt; // a display over the network: only Qt can tell
        const QByteArray socket = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
        // Either socket is enough, as a server may listen on just one of them.
        if (answers(socket) || answers(socket, true))
            return std::nullopt;
        return Failure{Failure::Kind::noAnswer, platform, display};
    }
    // For the other known platforms, such as offscreen, the installed plugin is all that is
    // tested.
    return std::nullopt;
}

DisplayCheck DisplayCheck::run()
{
    QStringList platforms;
    const QString requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (requested.isEmpty()) {
        // Qt's own choice depends on the session; either may be it.
        platforms = {QStringLiteral("wayland"), QStringLiteral("xcb")};
    } else {
        // Options are cut off because the plugin is looked up by the bare name:
        // "wayland;xcb:option=value" gives "wayland" and "xcb".
        for (const QString &entry : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            platforms.append(entry.section(QLatin1Char(':'), 0, 0)); // "xcb:option=value"
    }
    // Qt takes the first that starts.
    DisplayCheck check;
    // Both start as false and are set only by a platform that passes, so they stay so when all
    // fail.
    check.m_canOpen = false;
    check.m_hasScreen = false;
    for (const QString &platform : std::as_const(platforms)) {
        if (const auto failure = tryPlatform(platform)) {
            check.m_failures.append(*failure);
            continue;
        }
        static const QStringList unseen{QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                        QStringLiteral("minimalegl")};
        check.m_canOpen = true;
        // An offscreen or minimal platform starts, but shows nothing to anyone; it can open
        // without having a screen.
        check.m_hasScreen = !unseen.contains(platform);
        // Earlier failures no longer matter once a later platform works: with Wayland silent and
        // X11 answering, the list ends up empty.
        check.m_failures.clear();
        break;
    }
    return check;
}

QString DisplayCheck::reason() const
{
    if (m_canOpen)
        return {};
    // One clause for each platform that failed, in the order tried. With neither variable set and
    // both plugins installed, a silent "wayland-0" comes first, then the missing X11 display.
    QStringList clauses;
    for (const Failure &failure : m_failures) {
        const bool wayland = failure.platform.startsWith(QLatin1String("wayland"));
        switch (failure.kind) {
        case Failure::Kind::pluginMissing:
            clauses.append(
                wayland ? QCoreApplication::translate(
                    "DisplayCheck", "Qt's Wayland platform plugin is not installed (the package "
                                    "qt6-wayland)")
                        : QCoreApplication::translate("DisplayCheck",
                                                      "Qt's platform plugin “%1” is not installed")
                              .arg(failure.platform));
            break;
        case Failure::Kind::noDisplaySet:
            clauses.append(QCoreApplication::translate(
                "DisplayCheck", "no X11 display is set (the variable DISPLAY is empty)"));
            break;
        case Failure::Kind::noAnswer:
            // The display is quoted as the environment gives it, or as the default name, not as
            // the socket path that was probed.
            clauses.append(wayland ? QCoreApplication::translate(
                                         "DisplayCheck", "no Wayland compositor answers on “%1”")
                                         .arg(failure.display)
                                   : QCoreApplication::translate("DisplayCheck",
                                                                 "no X11 server answers on “%1”")
                                         .arg(failure.display));
            break;
        }
    }
    //: %1: why, in clauses joined by "; "
    return QCoreApplication::translate("DisplayCheck", "Nubito can't open its window: %1.")
        .arg(clauses.join(QStringLiteral("; ")));
}
