/*
 * Checks a feed for a newer release, one check at a time, on a timer or on request. runCheck marks
 * the updater busy, waits for fetchFeed, compares the newest item with the running version and the
 * skipped one, and tells the driver. endSession closes the check and schedules the next; for a
 * found release it runs only when the user's choice arrives. Both coroutines copy m_alive before
 * they wait, since after the wait the updater, and so its members, may be gone.
 */
#include "app/Updater.h"

#include "BuildConfig.h"
#include "engine/TransferWatch.h"
#include "platform/Preferences.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <coroutine>

namespace {

// Waits for a reply to finish and resumes at once when it does, or when the reply is
// destroyed: a check cut short by the updater's end must not stay suspended on an event
// that will never be delivered.
class ReplyFinished {
public:
    explicit ReplyFinished(QNetworkReply *reply) : m_reply(reply) {}

    // A reply that has finished already won't emit finished again, so waiting for it would never
    // end.
    bool await_ready() const { return !m_reply || m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_waiting = waiting;
        // Capturing this is sound because the awaiter lives in the suspended coroutine's frame and
        // stays put until it resumes.
        m_finished = QObject::connect(m_reply, &QNetworkReply::finished, [this] { resume(); });
        m_destroyed = QObject::connect(m_reply, &QObject::destroyed, [this] { resume(); });
    }
    void await_resume() const {}

private:
    // finished is normally followed by destroyed; disconnecting both and taking the handle out
    // makes sure the coroutine resumes once. Nothing may follow the resume, as it can destroy this
    // awaiter.
    void resume()
    {
        QObject::disconnect(m_finished);
        QObject::disconnect(m_destroyed);
        if (auto waiting = std::exchange(m_waiting, {}))
            waiting.resume();
    }

    QNetworkReply *m_reply;
    std::coroutine_handle<> m_waiting;
    QMetaObject::Connection m_finished;
    QMetaObject::Connection m_destroyed;
};

} // namespace

// The two exclude each other: fetchFeed fills items only when error stays empty.
struct Updater::Fetched {
    QList<AppcastItem> items;
    QString error; // the sentence a check the user asked for shows; empty on success
};

Updater::Updater(Preferences &preferences, QNetworkAccessManager &network,
                 UpdaterUserDriver &driver, UpdaterDelegate *delegate, UpdaterOptions options,
                 QObject *parent)
    : QObject(parent),
      m_preferences(preferences),
      m_network(network),
      m_driver(driver),
      m_delegate(delegate),
      m_options(std::move(options))
{
    if (m_options.currentVersion.isEmpty())
        m_options.currentVersion = QString::fromUtf8(BuildConfig::version);
    if (m_options.feedUrl.isEmpty())
        m_options.feedUrl = QUrl(QString::fromUtf8(BuildConfig::updateFeed));
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Updater::onScheduledCheck);
}

Updater::~Updater()
{
    *m_alive = false;
    // abort emits finished synchronously, so the waiting coroutines resume inside this call; the
    // flag has to be false before it.
    if (m_reply)
        m_reply->abort(); // lets the waiting check end now, without touching this object
}

void Updater::start()
{
    if (m_started)
        return;
    // Set before the scheduling below, which does nothing while the updater hasn't started.
    m_started = true;
    Q_EMIT canCheckForUpdatesChanged(canCheckForUpdates());
    scheduleNextCheck(m_options.startDelay);
}

bool Updater::automaticallyChecksForUpdates() const
{
    return m_preferences.updaterAutomaticChecks();
}

void Updater::setAutomaticallyChecksForUpdates(bool on)
{
    m_preferences.setUpdaterAutomaticChecks(on);
    // During a check nothing needs doing: endSession schedules afterwards and reads the new
    // setting then. Switching off also passes through here, because scheduleNextCheck stops the
    // timer first.
    if (!m_busy)
        scheduleNextCheck(m_options.startDelay);
}

std::optional<QDateTime> Updater::lastUpdateCheckDate() const
{
    const auto seconds = m_preferences.updaterLastCheck();
    if (!seconds)
        return std::nullopt;
    // Stored as seconds with a fraction: 1700000000.25 becomes 1700000000250 ms.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*seconds * 1000), Qt::UTC);
}

void Updater::checkForUpdates()
{
    if (canCheckForUpdates())
        runCheck(true);
}

void Updater::checkForUpdatesInBackground()
{
    if (canCheckForUpdates())
        runCheck(false);
}

// Asked anew for each check; the delegate's answer goes before the configured address.
QUrl Updater::feedUrl() const
{
    if (m_delegate) {
        if (const auto answer = m_delegate->feedUrlString(*this))
            return QUrl(*answer);
    }
    return m_options.feedUrl;
}

QDateTime Updater::now() const
{
    return m_options.clock ? m_options.clock() : QDateTime::currentDateTimeUtc();
}

void Updater::setBusy(bool busy)
{
    const bool before = canCheckForUpdates();
    m_busy = busy;
    if (canCheckForUpdates() != before)
        Q_EMIT canCheckForUpdatesChanged(canCheckForUpdates());
}

void Updater::endSession()
{
    // Cleared before sessionEnded, so its receivers no longer find the updater busy.
    setBusy(false);
    scheduleNextCheck();
    Q_EMIT sessionEnded();
}

// Computes when the next check is due and sets the timer for that moment or an earlier look. With
// an interval of 86400 s and a last check an hour ago, the check is due in 23 hours; the timer
// gets 3600000 ms, and onScheduledCheck, finding it too early, comes back here.
void Updater::scheduleNextCheck(std::chrono::milliseconds minimumWait)
{
    m_timer.stop();
    m_nextCheck.reset();
    if (!m_started || !automaticallyChecksForUpdates())
        return;
    const QDateTime current = now();
    const qint64 interval = m_options.checkInterval.count();
    const auto last = lastUpdateCheckDate();
    QDateTime due = last ? last->addSecs(interval) : current;
    // If the last check seems to lie ten days ahead, a one-day interval would make it due in
    // eleven; this brings it back to one.
    if (due > current.addSecs(interval)) // the clock was set back since the last check
        due = current.addSecs(interval);
    m_nextCheck = due;
    // Wake at least hourly to look at the wall clock again: the timer does not count time the
    // computer spends asleep.
    constexpr qint64 longestWait = qint64(3600) * 1000;
    // An overdue check gives a negative distance, so minimumWait decides: two hours late is
    // -7200000 ms, and a check never made gives 0.
    const qint64 wait = std::max(current.msecsTo(due), qint64(minimumWait.count()));
    m_timer.start(static_cast<int>(std::clamp<qint64>(wait, 0, longestWait)));
}

void Updater::onScheduledCheck()
{
    if (!m_started || !automaticallyChecksForUpdates() || m_busy)
        return; // a running check schedules the next when it ends
    if (m_nextCheck && now() < *m_nextCheck) {
        scheduleNextCheck(); // woke early: a coarse timer, or the clock moved
        return;
    }
    checkForUpdatesInBackground();
}

QCoro::Task<> Updater::runCheck(bool userInitiated)
{
    setBusy(true);
    m_timer.stop();
    const auto alive = m_alive;
    auto fetch = fetchFeed(feedUrl());
    const Fetched fetched = co_await fetch;
    if (!*alive)
        co_return;

    // Failed checks count too, so a scheduled one waits a full interval before it tries again.
    m_preferences.setUpdaterLastCheck(static_cast<double>(now().toMSecsSinceEpoch()) / 1000.0);
    Q_EMIT lastUpdateCheckDateChanged();

    if (!fetched.error.isEmpty()) {
        if (userInitiated)
            m_driver.showCheckFailed(fetched.error);
        endSession();
        co_return;
    }

    const auto newest = Appcast::newest(fetched.items);
    // With no newest item this is false, and the check ends as up to date.
    const bool newer =
        newest && Appcast::compareVersions(newest->version, m_options.currentVersion) > 0;
    const auto skipped = m_preferences.updaterSkippedVersion();
    const bool isSkipped =
        newer && skipped && Appcast::compareVersions(newest->version, *skipped) == 0;
    // A skipped 1.4 stays hidden from scheduled checks, while 1.5 is shown again; a check the user
    // asked for shows 1.4 all the same.
    if (newer && (userInitiated || !isSkipped)) {
        // The answer may come long after this coroutine has ended, even after the updater is gone.
        // Until then the updater stays busy and the timer stopped, so a driver has to call the
        // reply.
        QPointer<Updater> self(this);
        m_driver.showUpdateFound(
            *newest, m_options.currentVersion,
            [self, version = newest->version](UpdaterUserDriver::Choice choice) {
                if (!self)
                    return;
                if (choice == UpdaterUserDriver::Choice::skip)
                    self->m_preferences.setUpdaterSkippedVersion(version);
                self->endSession();
            });
        co_return;
    }
    if (userInitiated)
        m_driver.showUpToDate(m_options.currentVersion);
    endSession();
}

// The address is taken by value so that the coroutine's frame owns it across the wait.
QCoro::Task<Updater::Fetched> Updater::fetchFeed(QUrl url)
{
    QNetworkRequest request(url);
    // Follows redirects, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(m_options.transferTimeout.count()));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArray(QByteArray("Nubito/") + BuildConfig::version));
    QPointer<QNetworkReply> reply = m_network.get(request);
    m_reply = reply;
    const auto alive = m_alive;
    const qint64 limit = m_options.feedLimit;
    // The same bound as every download: a feed that trickles in still ends in time.
    const TransferWatch watch(reply.data(), TransferLimits::from(m_preferences), limit);
    QByteArray body;
    bool tooLarge = false;
    connect(reply.data(), &QIODevice::readyRead, reply.data(), [&reply, &body, &tooLarge, limit] {
        body += reply->readAll();
        if (body.size() > limit && !tooLarge) {
            // Set before abort, which resumes the code after the wait from inside this call.
            // Nothing may follow the abort here, since the locals captured by reference may be
            // gone when it returns.
            tooLarge = true;
            reply->abort();
        }
    });
    co_await ReplyFinished(reply.data());

    Fetched fetched;
    if (!reply) {
        fetched.error = QStringLiteral("The check for updates was interrupted. Try again.");
        co_return fetched;
    }
    reply->deleteLater();
    if (!*alive) {
        fetched.error = QStringLiteral("The check for updates was interrupted. Try again.");
        co_return fetched;
    }
    // Collects what arrived after the last readyRead; an aborted reply is closed and has nothing
    // to read.
    if (reply->isOpen())
        body += reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    std::optional<QList<AppcastItem>> items;
    if (!tooLarge) { // an answer cut off for its size is simply unreadable
        // The status comes first because an HTTP error also sets the reply's error: a 404 would
        // otherwise be reported as an unreachable server.
        if (status.isValid() && status.toInt() != 200) {
            fetched.error = QStringLiteral("The update server answered with an error (HTTP %1). "
                                           "Try again later.")
                                .arg(status.toInt());
        } else if (watch.cutShort() || reply->error() == QNetworkReply::OperationCanceledError
                   || reply->error() == QNetworkReply::TimeoutError) {
            fetched.error = QStringLiteral("The update server took too long to answer. "
                                           "Try again later.");
        } else if (reply->error() != QNetworkReply::NoError) {
            fetched.error = QStringLiteral("Nubito couldn't reach the update server. Check your "
                                           "internet connection and try again.");
        } else {
            items = Appcast::parse(body);
        }
    }
    // What remains without items or an error is an answer over the limit or one that didn't parse;
    // both get the same sentence.
    if (items)
        fetched.items = std::move(*items);
    else if (fetched.error.isEmpty())
        fetched.error = QStringLiteral(
            "The update information from the server couldn't be read. Try again later.");
    co_return fetched;
}
