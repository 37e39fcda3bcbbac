/*
 * Wishes and holds are kept apart: hold() and release() only set m_wanted, and reconcile()
 * compares it with m_held and either lets go or starts a round of asking. In a round, take() sends
 * one asynchronous call and taken() reads its answer, moving on to the way next() names when it is
 * refused. m_asking stays set for the whole round, so rounds never overlap. A wish that changes
 * meanwhile is picked up by the reconcile() that ends the round.
 */
#include "platform/SleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString application = QStringLiteral("Nubito");

// The portal's flags: 4 suspending, 8 going idle (1 logging out and 2 switching users stay free).
constexpr uint suspendAndIdle = 4 | 8;

} // namespace

SleepInhibitor::SleepInhibitor(QObject *parent) : QObject(parent), m_timeout(defaultTimeout)
{
}

SleepInhibitor::SleepInhibitor(const QDBusConnection &session, const QDBusConnection &system,
                               std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent), m_session(session), m_system(system), m_timeout(timeout)
{
}

SleepInhibitor::~SleepInhibitor()
{
    m_wanted.reset();
    // Called directly because reconcile() would return early while an answer is still pending.
    letGo(m_held);
}

void SleepInhibitor::hold(const QString &reason)
{
    m_wanted = reason;
    reconcile();
}

void SleepInhibitor::release()
{
    m_wanted.reset();
    reconcile();
}

// Opens the bus at first use and keeps it in the member. Buses passed to the constructor fill
// those members already, so the user's own are then not opened.
QDBusConnection SleepInhibitor::bus(Way way)
{
    std::optional<QDBusConnection> &slot = way == Way::logind ? m_system : m_session;
    if (!slot)
        slot = way == Way::logind ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
    return *slot;
}

// The order doesn't wrap around, so a round ends after screenSaver wherever it started: from
// logind it asks at most two ways.
std::optional<SleepInhibitor::Way> SleepInhibitor::next(Way way)
{
    switch (way) {
    case Way::portal: return Way::logind;
    case Way::logind: return Way::screenSaver;
    case Way::none:
    case Way::screenSaver: break;
    }
    return std::nullopt;
}

void SleepInhibitor::reconcile()
{
    if (m_asking)
        return; // the answer comes back here
    if (!m_wanted) {
        letGo(m_held);
        return;
    }
    // A hold under another reason doesn't count, so a new reason is asked for while the old hold
    // stays in place.
    if ((m_held.way != Way::none && m_held.reason == *m_wanted) || m_unavailableFor == *m_wanted)
        return;
    take(m_first, *m_wanted);
}

void SleepInhibitor::take(Way way, const QString &reason)
{
    // Set before anything is sent and left set when take() calls itself for the next way.
    m_asking = true;
    const QDBusConnection connection = bus(way);
    QDBusMessage call;
    switch (way) {
    case Way::portal:
        call = QDBusMessage::createMethodCall(
            portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
        // The token counts up, nubito1, then nubito2, so that each request gets its own handle.
        call << QString() // no parent window
             << suspendAndIdle
             << QVariantMap{
                    {QStringLiteral("reason"), reason},
                    {QStringLiteral("handle_token"), QStringLiteral("nubito%1").arg(++m_tokens)}};
        break;
    case Way::logind:
        call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
        call << QStringLiteral("sleep:idle") << application << reason << QStringLiteral("block");
        break;
    case Way::screenSaver:
        call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("/org/freedesktop/ScreenSaver"),
                                              QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("Inhibit"));
        call << application << reason;
        break;
    case Way::none: break;
    }
    // logind's lock is a file descriptor: a bus that can't pass one can't hold it.
    const bool canAsk = connection.isConnected()
                        && (way != Way::logind
                            || connection.connectionCapabilities().testFlag(
                                QDBusConnection::UnixFileDescriptorPassing));
    if (!canAsk || way == Way::none) {
        if (const auto after = next(way)) {
            take(*after, reason);
            return;
        }
        // Reached without a call of this step being sent, so settled() can fire inside hold(). The
        // flag is cleared first so that a slot may call hold() or release() and take effect at
        // once.
        m_asking = false;
        m_first = Way::portal;
        m_unavailableFor = reason;
        Q_EMIT settled();
        reconcile();
        return;
    }
    // A timeout also finishes the watcher, as an error, so a silent service leads to the next way.
    auto *watcher = new QDBusPendingCallWatcher(
        connection.asyncCall(call, static_cast<int>(m_timeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, way, reason](QDBusPendingCallWatcher *answer) {
                answer->deleteLater();
                taken(way, reason, *answer);
            });
}

void SleepInhibitor::taken(Way way, const QString &reason, QDBusPendingCallWatcher &answer)
{
    Held fresh{way, reason, {}, {}, 0};
    bool granted = false;
    switch (way) {
    case Way::portal: {
        const QDBusPendingReply<QDBusObjectPath> reply = answer;
        fresh.request = reply.isError() ? QDBusObjectPath() : reply.value();
        granted = !fresh.request.path().isEmpty();
        break;
    }
    case Way::logind: {
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = answer;
        fresh.fd = reply.isError() ? QDBusUnixFileDescriptor() : reply.value();
        granted = fresh.fd.isValid();
        break;
    }
    case Way::screenSaver: {
        const QDBusPendingReply<uint> reply = answer;
        fresh.cookie = reply.isError() ? 0 : reply.value();
        // Only an error means refusal here; a cookie of 0 is accepted as granted.
        granted = !reply.isError();
        break;
    }
    case Way::none: break;
    }
    if (!granted) {
        if (const auto after = next(way)) {
            take(*after, reason);
            return;
        }
        m_first = Way::portal;
        m_unavailableFor = reason;
    } else {
        // The next round starts here, skipping ways that failed before this one.
        m_first = way;
        m_unavailableFor.clear();
        // The new hold is in place before the old one goes: no moment without one.
        Held old = std::exchange(m_held, std::move(fresh));
        letGo(old);
    }
    m_asking = false;
    Q_EMIT settled();
    // If release() came during the call, this drops the new hold. If hold("b") came while "a" was
    // asked for, it finds "a" held and asks again for "b".
    reconcile();
}

// Works on the hold it is given, because taken() passes the replaced one rather than m_held.
// Nothing waits for the service's reply.
void SleepInhibitor::letGo(Held &held)
{
    switch (held.way) {
    case Way::portal:
        bus(Way::portal)
            .send(QDBusMessage::createMethodCall(portalService, held.request.path(),
                                                 QStringLiteral("org.freedesktop.portal.Request"),
                                                 QStringLiteral("Close")));
        break;
    case Way::logind: break; // closing the descriptor lets go
    case Way::screenSaver: {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("UnInhibit"));
        call << held.cookie;
        bus(Way::screenSaver).send(call);
        break;
    }
    case Way::none: return;
    }
    // Drops this copy of the descriptor; logind's lock ends once the last copy is closed. With way
    // back at none, a second call does nothing.
    held = Held();
}
