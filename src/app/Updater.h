#pragma once

#include "app/Appcast.h"

#include <QCoroTask>
#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Preferences;
class QNetworkAccessManager;
class Updater;

// What an updater is made with beyond its preferences, network and user interface. The
// application keeps the defaults; tests hand their own feed, clock and times.
struct UpdaterOptions {
    QString currentVersion;           // empty: the application's version
    QUrl feedUrl;                     // empty: the update feed of the build
    std::function<QDateTime()> clock; // none: the system clock
    std::chrono::milliseconds transferTimeout{30000};
    std::chrono::seconds checkInterval{604800}; // automatic checks: once a week
    // How long after start an automatic check that is due waits, so as not to compete with
    // the application's own start.
    std::chrono::milliseconds startDelay{5000};
    qint64 feedLimit = qint64(4) * 1024 * 1024; // a feed is small; a larger answer is not one
};

// The updater's one question to the application.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;
    // The feed address to use; none keeps the feed the updater was made with.
    virtual std::optional<QString> feedUrlString(const Updater &updater) const = 0;
};

// What the user sees of a check: the found release, or, for a check the user asked for,
// that Nubito is up to date or why the check failed.
class UpdaterUserDriver {
public:
    enum class Choice { download, remindLater, skip };
    virtual ~UpdaterUserDriver() = default;
    // Shows the release; reply is called once, with the user's choice. A download choice has
    // already been acted on by the driver.
    virtual void showUpdateFound(const AppcastItem &item, const QString &currentVersion,
                                 std::function<void(Choice)> reply) = 0;
    virtual void showUpToDate(const QString &currentVersion) = 0;
    virtual void showCheckFailed(const QString &message) = 0;
};

// Looks for newer versions of Nubito in an appcast feed, on request and, when automatic
// checks are on, once a week. Its settings and the time of its last check are kept in its
// own preferences. Lives on the main thread.
class Updater : public QObject {
    Q_OBJECT
public:
    Updater(Preferences &preferences, QNetworkAccessManager &network, UpdaterUserDriver &driver,
            UpdaterDelegate *delegate, UpdaterOptions options = {}, QObject *parent = nullptr);
    ~Updater() override;

    // Allows checks and schedules the automatic ones.
    void start();

    bool automaticallyChecksForUpdates() const;
    void setAutomaticallyChecksForUpdates(bool on);

    // False before start and while a check or the window it opened is under way.
    bool canCheckForUpdates() const { return m_started && !m_busy; }
    std::optional<QDateTime> lastUpdateCheckDate() const;
    // When the next automatic check is due; none while automatic checks are off.
    std::optional<QDateTime> nextScheduledCheck() const { return m_nextCheck; }

    // A check the user asked for: it says what it found, also when nothing or a failure.
    void checkForUpdates();
    // An automatic check: it speaks only when it finds a release the user has not skipped.
    void checkForUpdatesInBackground();

    // The address a check fetches: the delegate's answer, else the configured feed.
    QUrl feedUrl() const;
    QString currentVersion() const { return m_options.currentVersion; }

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);
    void lastUpdateCheckDateChanged();
    // A check has ended and whatever it showed has been answered.
    void sessionEnded();

private:
    struct Fetched;
    QCoro::Task<> runCheck(bool userInitiated);
    QCoro::Task<Fetched> fetchFeed(QUrl url);
    void endSession();
    void setBusy(bool busy);
    void scheduleNextCheck(std::chrono::milliseconds minimumWait = {});
    void onScheduledCheck();
    QDateTime now() const;

    Preferences &m_preferences;
    QNetworkAccessManager &m_network;
    UpdaterUserDriver &m_driver;
    UpdaterDelegate *m_delegate;
    UpdaterOptions m_options;
    QTimer m_timer;
    std::optional<QDateTime> m_nextCheck;
    bool m_started = false;
    bool m_busy = false;
    // Checks in flight outlive the updater; they look at this before touching it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QPointer<QNetworkReply> m_reply;
};
