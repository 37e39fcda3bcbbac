/*
 * Plays the desktop's inhibit portal on a D-Bus connection, so a test can see what was asked and
 * when it was let go. An Inhibit call is recorded and its handle registered on the bus; a later
 * Close on that handle is noted in requests. With answers set to false the replies are held back
 * until answerWaiting sends them.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <utility>

// org.freedesktop.portal.Request: the handle of one inhibition, closed to let it go.
class PortalRequests : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    QStringList closed;
public Q_SLOTS:
    // One object serves all the handles, so the path of the message is what tells which was
    // closed.
    void Close() { closed.append(message().path()); }
};

// org.freedesktop.portal.Inhibit: every call; it answers at once unless told to wait.
class InhibitPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    struct Call {
        QString window;
        uint flags;
        QString reason;
        QString handle;
    };
    QList<Call> calls;
    bool answers = true;
    QList<std::pair<QDBusMessage, QString>> waiting; // calls not answered yet, and their handles
    PortalRequests requests;

    // Answers on bus as the desktop's portal.
    bool offer(const QDBusConnection &bus)
    {
        // The copy shares the same connection; it is needed because registering isn't a const
        // operation.
        return QDBusConnection(bus).registerService(
                   QStringLiteral("org.freedesktop.portal.Desktop"))
               && QDBusConnection(bus).registerObject(
                   QStringLiteral("/org/freedesktop/portal/desktop"), this,
                   QDBusConnection::ExportAllSlots);
    }

    void answerWaiting(const QDBusConnection &bus)
    {
        // The list is emptied before sending, so a held call is answered once.
        for (const auto &[call, handle] : std::exchange(waiting, {}))
            bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
    }

public Q_SLOTS:
    QDBusObjectPath Inhibit(const QString &window, uint flags, const QVariantMap &options)
    {
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/test/")
                               + options.value(QStringLiteral("handle_token")).toString();
        calls.append({window, flags, options.value(QStringLiteral("reason")).toString(), handle});
        // Registered before the reply leaves, so a Close sent straight after it finds its object.
        connection().registerObject(handle, &requests, QDBusConnection::ExportAllSlots);
        if (!answers) {
            // Makes Qt ignore the value returned below; the stored message is what the later reply
            // is built from.
            setDelayedReply(true);
            waiting.append({message(), handle});
        }
        return QDBusObjectPath(handle);
    }
};
