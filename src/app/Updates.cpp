/*
 * Passes requests from the application to an updater that exists only after start, and keeps
 * copies of two of its values. The updater's signals and the first reads reach the mirror methods
 * through the event loop; these read the current value again and signal only a difference. Before
 * start, the automatic setting is read from and written to the preferences directly, and a request
 * for a check does nothing.
 */
#include "app/Updates.h"

#include "BuildConfig.h"
#include "platform/Preferences.h"

#include <QPointer>

namespace {

Updates *sharedUpdates = nullptr;

} // namespace

Updates::Updates(Preferences &preferences, QNetworkAccessManager &network, UpdatesOptions options,
                 QObject *parent)
    : AppUpdates(parent),
      m_preferences(preferences),
      m_network(network),
      m_options(std::move(options))
{
}

Updates::~Updates()
{
    // Another instance may have taken the shared place since; it must not be cleared by this one's
    // end.
    if (sharedUpdates == this)
        sharedUpdates = nullptr;
}

Updates *Updates::shared()
{
    return sharedUpdates;
}

void Updates::setShared(Updates *updates)
{
    sharedUpdates = updates;
}

void Updates::start()
{
    // A second call keeps the existing controller, so the signals below are not connected twice.
    if (m_controller)
        return;
    m_controller = std::make_unique<StandardUpdaterController>(m_preferences, m_network, this,
                                                               m_options.updater, m_options.opener);
    const Updater *updater = &m_controller->updater();
    // Current values first, then every change, each delivered through the main event loop.
    connect(updater, &Updater::canCheckForUpdatesChanged, this, &Updates::mirrorCanCheck,
            Qt::QueuedConnection);
    connect(updater, &Updater::lastUpdateCheckDateChanged, this, &Updates::mirrorLastCheck,
            Qt::QueuedConnection);
    // The controller's constructor has already started the updater, before the connections above
    // were made. These queued reads pick up whatever changed in between.
    QMetaObject::invokeMethod(this, &Updates::mirrorCanCheck, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &Updates::mirrorLastCheck, Qt::QueuedConnection);
}

void Updates::mirrorCanCheck()
{
    const bool value = m_controller && m_controller->updater().canCheckForUpdates();
    if (value == m_canCheck)
        return;
    m_canCheck = value;
    Q_EMIT canCheckChanged(value);
    Q_EMIT changed();
}

void Updates::mirrorLastCheck()
{
    const auto value =
        m_controller ? m_controller->updater().lastUpdateCheckDate() : std::optional<QDateTime>();
    if (value == m_lastCheck)
        return;
    m_lastCheck = value;
    // Having no last check is signalled as an invalid QDateTime.
    Q_EMIT lastCheckChanged(value.value_or(QDateTime()));
    Q_EMIT changed();
}

bool Updates::automatic() const
{
    return m_controller ? m_controller->updater().automaticallyChecksForUpdates()
                        : m_preferences.updaterAutomaticChecks();
}

void Updates::setAutomatic(bool on)
{
    if (m_controller)
        m_controller->updater().setAutomaticallyChecksForUpdates(on);
    else
        m_preferences.setUpdaterAutomaticChecks(on);
    Q_EMIT changed();
}

void Updates::checkForUpdates()
{
    if (m_controller)
        m_controller->checkForUpdates();
}

std::optional<QString> Updates::feedUrlString(const Updater &) const
{
    return m_preferences.updateFeedOverride();
}

QString Updates::feedHost() const
{
    if (const auto override = m_preferences.updateFeedOverride()) {
        // An override without a host part falls through to the configured host.
        QString host = QUrl(*override).host();
        if (!host.isEmpty())
            return host;
    }
    QString configured = QString::fromUtf8(BuildConfig::updateHost);
    if (!configured.isEmpty())
        return configured;
    const QUrl feed = m_options.updater.feedUrl.isEmpty()
                          ? QUrl(QString::fromUtf8(BuildConfig::updateFeed))
                          : m_options.updater.feedUrl;
    return feed.host();
}
