#include "platform/PortalFileChooser.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString response = QStringLiteral("Response");

// More addresses than anyone picks at once are no answer to trust.
constexpr qsizetype mostChosen = 10000;

void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalFileChooser::Rule>();
        qDBusRegisterMetaType<QList<PortalFileChooser::Rule>>();
        qDBusRegisterMetaType<PortalFileChooser::Filter>();
        qDBusRegisterMetaType<QList<PortalFileChooser::Filter>>();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const PortalFileChooser::Rule &rule)
{
    argument.beginStructure();
    argument << rule.kind << rule.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFileChooser::Rule &rule)
{
    argument.beginStructure();
    argument >> rule.kind >> rule.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const PortalFileChooser::Filter &filter)
{
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFileChooser::Filter &filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}

PortalFileChooser::PortalFileChooser(QObject *parent) : QObject(parent)
{
}

PortalFileChooser::PortalFileChooser(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
}

bool PortalFileChooser::sandboxed()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info"))
           || !qEnvironmentVariableIsEmpty("SNAP");
}

QVariantMap PortalFileChooser::options(const Request &request, const QString &token)
{
    registerTypes();
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("modal"), true},
                        {QStringLiteral("multiple"), request.multiple}};
    if (!request.acceptLabel.isEmpty())
        options.insert(QStringLiteral("accept_label"), request.acceptLabel);
    if (request.folders)
        options.insert(QStringLiteral("directory"), true);
    if (!request.startFolder.isEmpty()) {
        QByteArray folder = QFile::encodeName(request.startFolder);
        folder.append('\0'); // the portal takes a C string
        options.insert(QStringLiteral("current_folder"), folder);
    }
    if (!request.filters.isEmpty()) {
        options.insert(QStringLiteral("filters"), QVariant::fromValue(request.filters));
        options.insert(QStringLiteral("current_filter"),
                       QVariant::fromValue(request.filters.constFirst()));
    }
    return options;
}

QString PortalFileChooser::expectedHandle(const QString &token) const
{
    // Where the portal puts the request: named after the caller's bus name and the token.
    QString sender = m_bus->baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
           + token;
}

std::optional<QList<QUrl>> PortalFileChooser::choose(const Request &request)
{
    if (m_open)
        return std::nullopt;
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected())
        return std::nullopt;
    QDBusConnection bus = *m_bus;
    const QString token =
        QStringLiteral("nubito%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_tokens);
    // Listening before asking: the answer may come before the call's own reply.
    QString handle = expectedHandle(token);
    const auto listen = [&](const QString &path, bool on) {
        if (on)
            bus.connect(portalService, path, requestInterface, response, this,
                        SLOT(onResponse(uint, QVariantMap)));
        else
            bus.disconnect(portalService, path, requestInterface, response, this,
                           SLOT(onResponse(uint, QVariantMap)));
    };
    listen(handle, true);

    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.FileChooser"), QStringLiteral("OpenFile"));
    call << request.parentWindow << request.title << options(request, token);
    m_open = true;
    m_answered = false;
    m_response = 2;
    m_results.clear();
    bool failed = false;
    QEventLoop loop;
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, static_cast<int>(callTimeout.count())));
    connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        const QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            failed = true;
            loop.quit();
            return;
        }
        // A portal older than the handle token names its request its own way.
        if (const QString given = reply.value().path(); given != handle && !given.isEmpty()) {
            listen(handle, false);
            handle = given;
            listen(handle, true);
        }
    });
    connect(this, &PortalFileChooser::answered, &loop, &QEventLoop::quit);
    loop.exec();
    listen(handle, false);
    m_open = false;
    if (!m_answered)
        return failed ? std::nullopt : std::optional<QList<QUrl>>(QList<QUrl>());
    if (m_response != 0) // 1: cancelled, 2: ended otherwise
        return QList<QUrl>();
    QList<QUrl> chosen;
    for (const QString &address : m_results.value(QStringLiteral("uris")).toStringList()) {
        const QUrl url(address);
        if (url.isLocalFile() && chosen.size() < mostChosen)
            chosen.append(url);
    }
    return chosen;
}

void PortalFileChooser::onResponse(uint response, const QVariantMap &results)
{
    if (!m_open || m_answered)
        return;
    m_answered = true;
    m_response = response;
    m_results = results;
    Q_EMIT answered();
}
