#pragma once

#include "engine/EngineError.h"
#include "engine/Verify.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class Preferences;
class QNetworkAccessManager;
class QNetworkRequest;

// What an installer is made with beyond its preferences and network. The application keeps
// the defaults; tests hand their own anchor, team, folders and time-out.
struct EngineManagerOptions {
    CodeSigning signing = CodeSigning::builtIn();
    // A transfer that receives nothing for this long fails, so a stalled server can't hang
    // the install. A slow one is bounded by the transfer limits of the preferences.
    std::chrono::milliseconds transferTimeout{30000};
    // Where the work folder is made; empty: the temporary folder.
    QString workRoot;
    // Seconds since 1970; none: the system clock.
    std::function<double()> clock;
    // Checksum files are small; a larger answer is not one.
    qint64 dataLimit = qint64(16) * 1024 * 1024;
    // No real tool comes near this size; a broken mirror must not fill the disk.
    qint64 downloadLimit = qint64(1) << 30;
};

// Downloads yt-dlp, deno, ffmpeg and ffprobe, verifies each, and only when all have passed
// moves them together into the tools folder. A build without a trust anchor installs yt-dlp
// and deno only and takes ffmpeg and ffprobe from the system. Lives on the main thread.
class EngineManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool installing READ installing NOTIFY installingChanged)
    Q_PROPERTY(QString step READ step NOTIFY stepChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    // Processor words and the yt-dlp build in the publishers' file names.
#if defined(__aarch64__)
    static constexpr char ffArch[] = "arm64";
    static constexpr char denoArch[] = "aarch64";
    static constexpr char ytdlpRelease[] = "yt-dlp_linux_aarch64";
#else
    static constexpr char ffArch[] = "amd64";
    static constexpr char denoArch[] = "x86_64";
    static constexpr char ytdlpRelease[] = "yt-dlp_linux";
#endif

    EngineManager(Preferences &preferences, QNetworkAccessManager &network,
                  EngineManagerOptions options = {}, QObject *parent = nullptr);
    ~EngineManager() override;

    // The application's instance; set once by the application at start.
    static EngineManager *shared();
    static void setShared(EngineManager *manager);

    bool installing() const
    {
        return m_installing;
    }
    QString step() const
    {
        return m_step;
    }
    double progress() const
    {
        return m_progress;
    }
    std::optional<QString> error() const
    {
        return m_error;
    }
    bool ready() const
    {
        return m_ready;
    }

    // Marks the tools ready when they are in place, else installs them.
    void ensureInstalled();
    // Starts the whole install and returns at once; does nothing while one runs.
    void install();
    // Starts the install again: one that runs (a slow server, say) is stopped first and the
    // new one begins as soon as it has ended.
    void retry();

    // Unpacks archive into a new folder inside destination and answers where the wanted file
    // is. An archive with an entry that is absolute, climbs out with "..", or is a symbolic
    // link is refused before anything is written.
    QCoro::Task<Expected<QString>> unzip(QString archive, QString destination, QString wanted);
    // Fetches a small file whole; anything but status 200 is a bad download with the label.
    QCoro::Task<Expected<QByteArray>> data(QUrl url, QString label);
    // Fetches url into a temporary file beside destination and, on status 200, puts it there
    // in place of whatever was there.
    QCoro::Task<std::optional<EngineFailure>> download(QUrl url, QString label,
                                                       QString destination);

    // The publishers' addresses, each base replaceable by its preference.
    QUrl ytdlpUrl() const;
    QUrl ytdlpChecksumsUrl() const;
    QUrl denoUrl() const;
    QUrl denoChecksumUrl() const;
    QUrl ffmpegUrl(const QString &tool) const;
    static QString denoArchiveName();

Q_SIGNALS:
    void installingChanged(bool installing);
    void stepChanged(const QString &step);
    void progressChanged(double progress);
    void errorChanged(const std::optional<QString> &error);
    void readyChanged(bool ready);
    // The running install is to end its transfers now; a retry follows.
    void stopRequested();

private:
    QCoro::Task<> runInstall();
    QCoro::Task<std::optional<EngineFailure>> runStages(QString work);
    QNetworkRequest request(const QUrl &url) const;
    QString base(const char *overrideKey, const char *builtIn) const;
    double now() const;

    void setInstalling(bool installing);
    void setStep(const QString &step);
    void setProgress(double progress);
    void setError(const std::optional<QString> &error);
    void setReady(bool ready);

    Preferences &m_preferences;
    QNetworkAccessManager &m_network;
    EngineManagerOptions m_options;

    bool m_installing = false;
    QString m_step;
    double m_progress = 0;
    std::optional<QString> m_error;
    bool m_ready = false;
    bool m_restart = false;
};
