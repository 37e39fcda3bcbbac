/*
 * Opens the desktop portal's file chooser over D-Bus and waits for the answer in a nested event
 * loop. choose() subscribes to the response on the path it expects, sends the call and runs the
 * loop; takeResponse() collects the local files in m_chosen and ends it. m_loop is set just while
 * choose() waits, so it also marks the chooser as busy. An empty optional means the chooser could
 * not be asked for, an empty list that nothing was chosen.
 */
#include "platform/PortalFileChooser.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr char portalService[] = "org.freedesktop.portal.Desktop";
constexpr char portalPath[] = "/org/freedesktop/portal/desktop";
constexpr char chooserInterface[] = "org.freedesktop.portal.FileChooser";
constexpr char requestInterface[] = "org.freedesktop.portal.Request";
// A portal that has to be started first answers within this.
constexpr int answerTimeout = 25000;

// The portal's filter: a name and patterns, each a glob (0) or a MIME type (1): a(sa(us)).
struct PortalPattern {
    uint kind = 0;
    QString pattern;
};
struct PortalFilter {
    QString name;
    QList<PortalPattern> patterns;
};

} // namespace

// The macro has to stand at global scope, so the unnamed namespace is closed before it and opened
// again after.
Q_DECLARE_METATYPE(PortalPattern)
Q_DECLARE_METATYPE(PortalFilter)

namespace {

QDBusArgument &operator<<(QDBusArgument &argument, const PortalPattern &pattern)
{
    argument.beginStructure();
    // The order and types of the fields make the wire signature (us); an int instead of uint would
    // change it.
    argument << pattern.kind << pattern.pattern;
    argument.endStructure();
    return argument;
}

// Filters are just sent here, but qDBusRegisterMetaType() needs both directions to compile.
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalPattern &pattern)
{
    argument.beginStructure();
    argument >> pattern.kind >> pattern.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const PortalFilter &filter)
{
    argument.beginStructure();
    argument << filter.name << filter.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFilter &filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.patterns;
    argument.endStructure();
    return argument;
}

QString requestPath(const QDBusConnection &bus, const QString &token)
{
    // The portal's rule: the caller's unique name without its colon, dots as underscores.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // A caller ":1.42" gets "/org/freedesktop/portal/desktop/request/1_42/" followed by the token.
    return QLatin1String(portalPath) + QStringLiteral("/request/") + sender + QLatin1Char('/')
           + token;
}

} // namespace

PortalFileChooser::PortalFileChooser(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus))
{
    // Without these registrations QtDBus could not marshal the filters inside the options map.
    // Lists are types of their own and need theirs.
    qDBusRegisterMetaType<PortalPattern>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalPattern>>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
}

bool PortalFileChooser::sandboxed()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info"))
           || !qEnvironmentVariableIsEmpty("SNAP");
}

std::optional<QList<QUrl>> PortalFileChooser::choose(const Request &request)
{
    // The nested loop keeps handling events, so a second call can come while the first waits; it
    // would overwrite m_loop and m_chosen and is turned away.
    if (!m_bus.isConnected() || m_loop)
        return std::nullopt;
    // The Id128 form is bare hex digits: the braces and hyphens of the usual form may not appear
    // in a D-Bus object path.
    const QString token =
        QStringLiteral("nubito") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    QString path = requestPath(m_bus, token);
    // Disconnecting takes the same arguments as connecting, so both go through here and differ in
    // the path alone.
    const auto listen = [&](const QString &at, bool on) {
        const QString service = QLatin1String(portalService);
        const QString interface = QLatin1String(requestInterface);
        const QString name = QStringLiteral("Response");
        const char *slot = SLOT(takeResponse(uint, QVariantMap));
        return on ? m_bus.connect(service, at, interface, name, this, slot)
                  : m_bus.disconnect(service, at, interface, name, this, slot);
    };
    // Before the call: the answer may come before the call's reply does.
    listen(path, true);

    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("modal"), true},
                        {QStringLiteral("multiple"), request.multiple},
                        {QStringLiteral("directory"), request.directory}};
    if (!request.acceptLabel.isEmpty())
        options.insert(QStringLiteral("accept_label"), request.acceptLabel);
    if (!request.folder.isEmpty()) {
        // QByteArray does not count its own terminator in its size, so the zero byte has to be
        // appended to be sent.
        QByteArray folder = QFile::encodeName(request.folder);
        folder.append('\0'); // a path as bytes, ended as C ends it
        options.insert(QStringLiteral("current_folder"), folder);
    }
    if (!request.filters.isEmpty()) {
        QList<PortalFilter> filters;
        for (const Filter &filter : request.filters) {
            // A filter with the type audio/mp4 and the glob *.m4a becomes the patterns {1,
            // "audio/mp4"} and {0, "*.m4a"}.
            PortalFilter portal{filter.name, {}};
            for (const QString &type : filter.mimeTypes)
                portal.patterns.append({1, type});
            for (const QString &glob : filter.globs)
                portal.patterns.append({0, glob});
            filters.append(portal);
        }
        options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(portalService), QLatin1String(portalPath),
                                       QLatin1String(chooserInterface), QStringLiteral("OpenFile"));
    call << request.parentWindow << request.title << options;

    QEventLoop loop;
    m_loop = &loop;
    m_chosen.clear();
    bool failed = false;
    // The timeout covers the reply that names the request. The user's choice comes later as a
    // signal and may take as long as it likes.
    QDBusPendingCallWatcher reply(m_bus.asyncCall(call, answerTimeout));
    // A good reply does not end the loop, because the choice is still to come; an error does, as
    // no response will follow.
    connect(&reply, &QDBusPendingCallWatcher::finished, &loop, [&] {
        const QDBusPendingReply<QDBusObjectPath> handle = reply;
        if (handle.isError()) {
            failed = true;
            loop.quit();
            return;
        }
        // Older portals choose the request's path themselves.
        if (const QString given = handle.value().path(); given != path) {
            listen(path, false);
            path = given;
            listen(path, true);
        }
    });
    // A portal that goes away while its chooser is open never answers: that is a cancel.
    QDBusServiceWatcher gone(QLatin1String(portalService), m_bus,
                             QDBusServiceWatcher::WatchForUnregistration);
    connect(&gone, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    loop.exec();
    // Cleared before the loop goes out of scope, so that a late response finds null and not a
    // dangling pointer.
    m_loop = nullptr;
    listen(path, false);
    // A failed call gives no value, so the caller can tell it from a cancel, which gives an empty
    // list.
    if (failed)
        return std::nullopt;
    return std::exchange(m_chosen, {});
}

void PortalFileChooser::takeResponse(uint response, const QVariantMap &results)
{
    // A response after the wait has ended is dropped, so it can't leak into the next choice.
    if (!m_loop)
        return;
    // 0: chosen; 1: cancelled; 2: ended otherwise.
    if (response == 0) {
        // Missing "uris" count as an empty list, and addresses that are not local files are
        // skipped, so even response 0 can end with nothing chosen.
        for (const QString &uri : results.value(QStringLiteral("uris")).toStringList()) {
            const QUrl url(uri);
            if (url.isLocalFile())
                m_chosen.append(url);
        }
    }
    m_loop->quit();
}
