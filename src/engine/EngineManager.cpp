#include "engine/EngineManager.h"

#include "BuildConfig.h"
#include "engine/ArchiveListing.h"
#include "engine/ChecksumFiles.h"
#include "engine/Engine.h"
#include "engine/Job.h"
#include "engine/ToolUpdates.h"
#include "engine/TransferWatch.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QUuid>

#include <array>
#include <utility>

namespace {

// Not owned: setShared() stores the pointer, and the manager's destructor clears it if it still
// points there.
EngineManager *sharedManager = nullptr;

const QString unzipProgram = QStringLiteral("/usr/bin/unzip");

QString freshUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Qt numbers the failures of the network and of a proxy below 200, those of the content and
// the protocol above.
bool isConnectionFailure(QNetworkReply::NetworkError error)
{
    // HostNotFoundError (3) is a connection failure, ProtocolUnknownError (301) isn't.
    // OperationCanceledError (5) falls in the range too, but failure() deals with it before asking
    // here.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Where a reply's bytes go while it runs, and why it was cut short, if it was.
struct Transfer {
    // Turns null if the reply is destroyed during the wait, so it must be tested after each wait
    // before succeeded() or failure(), which both dereference it.
    QPointer<QNetworkReply> reply;
    TransferWatch watch;
    QString label;
    QString abortReason; // set when Nubito itself cut the transfer short

    // Ends early when owner asks its transfers to stop, or at once when a restart is pending.
    Transfer(QNetworkReply *r, const TransferLimits &limits, qint64 sizeLimit, QString what,
             const EngineManager &owner, bool stopAtOnce)
        : reply(r), watch(r, limits, sizeLimit), label(std::move(what))
    {
        // The signal reaches only transfers that exist when it is sent. One that starts after
        // retry() has missed it, which is why the pending restart is passed in as stopAtOnce.
        QObject::connect(&owner, &EngineManager::stopRequested, &watch, &TransferWatch::stop);
        if (stopAtOnce)
            watch.stop();
    }
    ~Transfer()
    {
        if (reply) {
            // Some schemes still signal after finishing; nothing may reach this ended transfer.
            QObject::disconnect(reply, nullptr, nullptr, nullptr);
            // Deleted later, not here, because the coroutine that owns this transfer may have been
            // resumed from one of the reply's own signals.
            reply->deleteLater();
        }
    }
    // Connections and lambdas hold this object's address, so it must not be copied.
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    bool hasStatus200() const
    {
        // A reply without a status gives 0, so a transfer over a scheme other than HTTP doesn't
        // count as a success.
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    }

    // A failed transfer: a bad download when the server answered with another status,
    // else the transport's own description.
    EngineFailure failure() const
    {
        switch (watch.reason()) {
        case TransferWatch::Reason::none: break;
        case TransferWatch::Reason::tooSlow:
            //: %1 is what was fetched, as in "Couldn't download %1": a tool's name, or the
            //: texts "yt-dlp checksums" and "deno checksum" as translated here
            return EngineFailure::described(
                QCoreApplication::translate("EngineManager",
                                            "Couldn't download %1: it came too slowly, so it was "
                                            "stopped. Check your internet connection.")
                    .arg(label));
        case TransferWatch::Reason::tooLong:
            //: %1 is what was fetched, as in "Couldn't download %1"
            return EngineFailure::described(
                QCoreApplication::translate("EngineManager",
                                            "Couldn't download %1: it took too long, so it was "
                                            "stopped. Check your internet connection.")
                    .arg(label));
        case TransferWatch::Reason::stopped:
            return EngineFailure::described(
                QCoreApplication::translate("EngineManager", "The install was stopped."));
        }
        if (!abortReason.isEmpty())
            return EngineFailure::described(abortReason);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() != 200)
            return EngineError::badDownload(label);
        if (reply->error() == QNetworkReply::OperationCanceledError)
            return EngineFailure::described(QCoreApplication::translate(
                "EngineManager", "The request timed out.")); // the transfer time-out
        // No HTTP answer at all (another scheme through an override) and no failure of the
        // connection itself: what came is not the download.
        if (!status.isValid() && !isConnectionFailure(reply->error()))
            return EngineError::badDownload(label);
        return EngineFailure::described(reply->errorString());
    }

    bool succeeded() const
    {
        // The error alone isn't enough: the watch or a failed write may have ended the transfer,
        // and the status must be exactly 200.
        return !watch.cutShort() && abortReason.isEmpty()
               && reply->error() == QNetworkReply::NoError && hasStatus200();
    }
};

EngineFailure goneFailure()
{
    return EngineFailure::described(
        QCoreApplication::translate("EngineManager", "The install was stopped."));
}

// Room for the largest tool, its archive and its unpacked copy: a disk step that failed with less
// free than this failed for want of space.
constexpr qint64 roomForTools = qint64(256) * 1024 * 1024;

// Why a step that writes into folder failed, when the disk says: no space, or no right to write
// there. None when neither holds, and the step's own description stands.
std::optional<EngineFailure> diskFailure(const QString &folder, const QString &label)
{
    QString existing = folder; // the folder itself may be what couldn't be made
    while (!QFileInfo(existing).isDir()) {
        const QString up = QFileInfo(existing).path();
        if (up == existing)
            return std::nullopt;
        existing = up;
    }
    const QStorageInfo storage(existing);
    //: %1 is a folder, %2 what was being installed, such as yt-dlp or deno
    // Named by where its disk is mounted, which is what a person frees space on; a file
    // system of no size (/proc and the like) has no space to speak of.
    if (storage.isValid() && storage.bytesTotal() > 0 && storage.bytesAvailable() >= 0
        && storage.bytesAvailable() < roomForTools)
        return EngineFailure::described(
            QCoreApplication::translate("EngineManager",
                                        "There isn't enough free space in %1 to install %2. "
                                        "Free some space, then try again.")
                .arg(QDir::toNativeSeparators(storage.rootPath()), label));
    //: %1 is a folder, %2 what was being installed, such as yt-dlp or deno
    if ((storage.isValid() && storage.isReadOnly()) || !QFileInfo(existing).isWritable())
        return EngineFailure::described(
            QCoreApplication::translate("EngineManager",
                                        "Nubito isn't allowed to write in %1, so it couldn't "
                                        "install %2.")
                .arg(QDir::toNativeSeparators(existing), label));
    return std::nullopt;
}

// A disk step's failure, said by its cause where the disk tells it.
EngineFailure onDisk(EngineFailure failure, const QString &folder, const QString &label)
{
    return diskFailure(folder, label).value_or(std::move(failure));
}

} // namespace

EngineManager::EngineManager(Preferences &preferences, QNetworkAccessManager &network,
                             EngineManagerOptions options, QObject *parent)
    : QObject(parent),
      m_preferences(preferences),
      m_network(network),
      m_options(std::move(options)),
      m_ready(Engine::isInstalled())
{
}

EngineManager::~EngineManager()
{
    // Another manager may have been made the shared one since; that one stays.
    if (sharedManager == this)
        sharedManager = nullptr;
}

EngineManager *EngineManager::shared()
{
    return sharedManager;
}

void EngineManager::setShared(EngineManager *manager)
{
    sharedManager = manager;
}

QString EngineManager::base(const char *overrideKey, const char *builtIn) const
{
    QString address = m_preferences.string(overrideKey).value_or(QString());
    // A blank override counts as none.
    if (address.trimmed().isEmpty())
        address = QString::fromUtf8(builtIn);
    // The callers append paths that begin with "/", so all trailing slashes go: a base ending in
    // "//" loses both.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString EngineManager::denoArchiveName()
{
    return QStringLiteral("deno-") + QLatin1String(denoArch)
           + QStringLiteral("-unknown-linux-gnu.zip");
}

QUrl EngineManager::ytdlpUrl() const
{
    return QUrl(base(Preferences::Key::ytdlpSourceOverride, BuildConfig::ytdlpSource)
                + QStringLiteral("/yt-dlp/yt-dlp/releases/latest/download/")
                + QLatin1String(ytdlpRelease));
}

QUrl EngineManager::ytdlpChecksumsUrl() const
{
    return QUrl(base(Preferences::Key::ytdlpSourceOverride, BuildConfig::ytdlpSource)
                + QStringLiteral("/yt-dlp/yt-dlp/releases/latest/download/SHA2-256SUMS"));
}

QUrl EngineManager::denoUrl() const
{
    return QUrl(base(Preferences::Key::denoSourceOverride, BuildConfig::denoSource)
                + QStringLiteral("/denoland/deno/releases/latest/download/") + denoArchiveName());
}

QUrl EngineManager::denoChecksumUrl() const
{
    // Built from denoUrl(), so an override of the source moves the archive and its checksum
    // together.
    return QUrl(denoUrl().toString() + QStringLiteral(".sha256sum"));
}

QUrl EngineManager::ffmpegUrl(const QString &tool) const
{
    return QUrl(base(Preferences::Key::ffmpegSourceOverride, BuildConfig::ffmpegSource)
                + QStringLiteral("/redirect/latest/linux/") + QLatin1String(ffArch)
                + QStringLiteral("/release/") + tool + QStringLiteral(".zip"));
}

double EngineManager::now() const
{
    return m_options.clock ? m_options.clock() : ToolUpdates::systemClock();
}

void EngineManager::ensureInstalled()
{
    // Asks the disk again instead of trusting m_ready, so tools put in place since construction
    // are noticed.
    if (Engine::isInstalled())
        setReady(true);
    else
        install();
}

void EngineManager::install()
{
    if (m_installing)
        return;
    setInstalling(true);
    setError(std::nullopt);
    setProgress(0);
    // Without ffmpeg and ffprobe of its own to install, Nubito needs the system's; nothing
    // is downloaded when they are missing.
    if (!Engine::installsFFmpeg() && (!Engine::ffmpeg() || !Engine::ffprobe())) {
        setError(QCoreApplication::translate(
            "EngineManager", "Nubito needs ffmpeg and ffprobe from your system. Install the "
                             "package ffmpeg with your package manager, then try again."));
        setInstalling(false);
        return;
    }
    runInstall(); // runs on by itself; see Job.h
}

void EngineManager::retry()
{
    if (!m_installing) {
        install();
        return;
    }
    // The running pipeline ends at its next transfer, or at once when one runs, and starts
    // again from the beginning when it has.
    m_restart = true;
    // Sent after m_restart is set, since a transfer that ends during the signal may resume the
    // pipeline, which reads the flag.
    Q_EMIT stopRequested();
}

QCoro::Task<> EngineManager::runInstall()
{
    QPointer<EngineManager> self(this);
    const QString root = m_options.workRoot.isEmpty() ? QDir::tempPath() : m_options.workRoot;
    const QString work = root + QStringLiteral("/nubito-engine-") + freshUuid();
    if (!QDir().mkpath(work)) {
        setError(onDisk(EngineFailure::described(
                            QCoreApplication::translate(
                                "EngineManager", "Couldn't make the folder %1 for the install.")
                                .arg(work)),
                        root, QStringLiteral("yt-dlp"))
                     .description());
        setInstalling(false);
        co_return;
    }
    auto stages = runStages(work);
    const std::optional<EngineFailure> failure = co_await stages;
    QDir(work).removeRecursively(); // a failure to remove is ignored
    if (!self)
        co_return;
    if (std::exchange(m_restart, false)) {
        setInstalling(false);
        install();
        co_return;
    }
    if (failure)
        setError(failure->description());
    setInstalling(false);
}

QCoro::Task<std::optional<EngineFailure>> EngineManager::runStages(QString work)
{
    QPointer<EngineManager> self(this);
    const QString ytdlpName = QStringLiteral("yt-dlp");

    // 1 of 4: yt-dlp, checked against its line in the release's checksum list.
    setStep(QCoreApplication::translate("EngineManager", "Downloading yt-dlp (1 of 4)…"));
    const QString ytdlp = work + QLatin1Char('/') + ytdlpName;
    auto ytdlpDownload = download(ytdlpUrl(), ytdlpName, ytdlp);
    if (auto failed = co_await ytdlpDownload)
        co_return failed;
    if (!self)
        co_return goneFailure();
    //: What failed to download, as the object of "Couldn't download %1"
    const QString sumsLabel = QCoreApplication::translate("EngineManager", "yt-dlp checksums");
    auto sumsFetch = data(ytdlpChecksumsUrl(), sumsLabel);
    const Expected<QByteArray> sums = co_await sumsFetch;
    if (!self)
        co_return goneFailure();
    if (!sums)
        co_return sums.failure();
    if (auto failed = verifySHA(
            ytdlp, ChecksumFiles::digestFor(*sums, QString::fromLatin1(ytdlpRelease)), ytdlpName))
        co_return *failed;

    // 2 of 4: deno, whose archive is checked before it is unpacked.
    setProgress(0.25);
    setStep(QCoreApplication::translate("EngineManager",
                                        "Downloading the JavaScript runtime (2 of 4)…"));
    const QString denoName = QStringLiteral("deno");
    const QString denoArchive = work + QLatin1Char('/') + denoArchiveName();
    auto denoDownload = download(denoUrl(), denoName, denoArchive);
    if (auto failed = co_await denoDownload)
        co_return failed;
    if (!self)
        co_return goneFailure();
    //: What failed to download, as the object of "Couldn't download %1"
    const QString denoSumLabel = QCoreApplication::translate("EngineManager", "deno checksum");
    auto denoSumFetch = data(denoChecksumUrl(), denoSumLabel);
    const Expected<QByteArray> denoSum = co_await denoSumFetch;
    if (!self)
        co_return goneFailure();
    if (!denoSum)
        co_return denoSum.failure();
    if (auto failed = verifySHA(denoArchive, ChecksumFiles::firstField(*denoSum), denoName))
        co_return *failed;
    auto denoUnzip = unzip(denoArchive, work, denoName);
    const Expected<QString> deno = co_await denoUnzip;
    if (!self)
        co_return goneFailure();
    if (!deno)
        co_return deno.failure();
    setProgress(0.5);

    // 3 and 4 of 4: ffmpeg and ffprobe, each checked by its signature. A build that can't
    // check them leaves them to the system.
    QStringList verified{ytdlp, *deno};
    const std::array<std::pair<QString, double>, 2> signedTools{
        std::pair{QStringLiteral("ffmpeg"), 0.75}, std::pair{QStringLiteral("ffprobe"), 0.95}};
    int position = 3;
    for (const auto &[name, progressAfter] : signedTools) {
        if (!Engine::installsFFmpeg())
            break;
        setStep(QCoreApplication::translate("EngineManager", "Downloading %1 (%2 of 4)…")
                    .arg(name)
                    .arg(position++));
        const QString archive = work + QLatin1Char('/') + name + QStringLiteral(".zip");
        auto archiveDownload = download(ffmpegUrl(name), name, archive);
        if (auto failed = co_await archiveDownload)
            co_return failed;
        if (!self)
            co_return goneFailure();
        auto toolUnzip = unzip(archive, work, name);
        const Expected<QString> program = co_await toolUnzip;
        if (!self)
            co_return goneFailure();
        if (!program)
            co_return program.failure();
        auto signatureCheck = verifySignature(*program, m_options.signing, name);
        const std::optional<EngineError> unsigned_ = co_await signatureCheck;
        if (!self)
            co_return goneFailure();
        if (unsigned_)
            co_return *unsigned_;
        verified.append(*program);
        setProgress(progressAfter);
    }

    // All passed: only now does anything reach the tools folder.
    setStep(QCoreApplication::translate("EngineManager", "Finishing…"));
    const QString binDir = Engine::binDir();
    for (qsizetype i = 0; i < verified.size(); ++i) {
        const QString target = binDir + QLatin1Char('/') + Engine::tools.at(i);
        QFile::remove(target); // a failure shows in the move
        QFile source(verified.at(i));
        if (!source.rename(target))
            co_return onDisk(
                EngineFailure::described(
                    QCoreApplication::translate("EngineManager", "Couldn't put %1 in %2: %3")
                        .arg(Engine::tools.at(i), binDir, source.errorString())),
                binDir, Engine::tools.at(i));
        if (!QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther))
            co_return EngineFailure::described(
                QCoreApplication::translate("EngineManager", "Couldn't make %1 executable.")
                    .arg(target));
    }
    setProgress(1);
    setReady(true);
    m_preferences.setLastEngineUpdate(now());
    co_return std::nullopt;
}

QNetworkRequest EngineManager::request(const QUrl &url) const
{
    QNetworkRequest request(url);
    // Follows redirects, but not from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy); // the releases redirect
    // Limits the time without any bytes moving, not the whole transfer; TransferWatch applies its
    // limits besides.
    request.setTransferTimeout(static_cast<int>(m_options.transferTimeout.count()));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArray(QByteArray("Nubito/") + BuildConfig::version));
    return request;
}

QCoro::Task<Expected<QByteArray>> EngineManager::data(QUrl url, QString label)
{
    const qint64 limit = m_options.dataLimit;
    Transfer transfer(m_network.get(request(url)), TransferLimits::from(m_preferences), limit,
                      label, *this, m_restart);
    QByteArray body;
    bool tooLarge = false;
    connect(transfer.reply, &QIODevice::readyRead, transfer.reply,
            [&transfer, &body, &tooLarge, limit] {
                body += transfer.reply->readAll();
                if (body.size() > limit && !tooLarge) {
                    tooLarge = true;
                    transfer.reply->abort();
                }
            });
    QNetworkReply *reply = transfer.reply;
    auto finished = qCoro(reply).waitForFinished();
    co_await finished;
    if (!transfer.reply)
        co_return EngineFailure::described(
            QCoreApplication::translate("EngineManager", "The connection was closed."));
    if (tooLarge)
        co_return EngineError::badDownload(label); // too large to be what was asked for
    if (!transfer.succeeded())
        co_return transfer.failure();
    body += transfer.reply->readAll();
    co_return body;
}

QCoro::Task<std::optional<EngineFailure>> EngineManager::download(QUrl url, QString label,
                                                                  QString destination)
{
    const QString folder = QFileInfo(destination).path();
    QTemporaryFile file(folder + QStringLiteral("/download-XXXXXX"));
    if (!file.open())
        co_return onDisk(EngineFailure::described(file.errorString()), folder, label);
    const qint64 limit = m_options.downloadLimit;
    Transfer transfer(m_network.get(request(url)), TransferLimits::from(m_preferences), limit,
                      label, *this, m_restart);
    bool tooLarge = false;
    connect(transfer.reply, &QIODevice::readyRead, transfer.reply,
            [&transfer, &file, &tooLarge, limit] {
                const QByteArray chunk = transfer.reply->readAll();
                if (!transfer.abortReason.isEmpty() || tooLarge)
                    return;
                if (file.pos() + chunk.size() > limit) {
                    tooLarge = true;
                    transfer.reply->abort();
                } else if (file.write(chunk) != chunk.size()) {
                    transfer.abortReason = file.errorString();
                    transfer.reply->abort();
                }
            });
    QNetworkReply *reply = transfer.reply;
    auto finished = qCoro(reply).waitForFinished();
    co_await finished;
    if (!transfer.reply)
        co_return EngineFailure::described(
            QCoreApplication::translate("EngineManager", "The connection was closed."));
    if (tooLarge)
        co_return EngineError::badDownload(label); // too large to be what was asked for
    if (!transfer.succeeded()) {
        if (file.error() != QFileDevice::NoError) // the disk, not the network, cut it short
            co_return onDisk(transfer.failure(), folder, label);
        co_return transfer.failure();
    }
    const QByteArray rest = transfer.reply->readAll();
    if (file.pos() + rest.size() > limit)
        co_return EngineError::badDownload(label);
    if (file.write(rest) != rest.size() || !file.flush())
        co_return onDisk(EngineFailure::described(file.errorString()), folder, label);
    QFile::remove(destination); // a failure shows in the rename
    if (!file.rename(destination))
        co_return onDisk(EngineFailure::described(file.errorString()), folder, label);
    file.setAutoRemove(false);
    co_return std::nullopt;
}

QCoro::Task<Expected<QString>> EngineManager::unzip(QString archive, QString destination,
                                                    QString wanted)
{
    const EngineError failed = EngineError::unzip(wanted);

    // unzip itself skips "../" and leading "/", but writes symbolic links, and later entries
    // can be written through them; such archives are refused whole.
    // A listing is a line per entry; one past the limit is no archive of a tool.
    constexpr qsizetype listingLimit = 16 * 1024 * 1024;
    Job namesJob;
    namesJob.setOutputLimit(listingLimit);
    const QStringList namesArguments{QStringLiteral("-Z1"), archive};
    auto namesRun = namesJob.run(unzipProgram, namesArguments, true);
    const JobResult names = co_await namesRun;
    if (names.status != 0 || names.outputCut || !ArchiveListing::namesStayInside(names.output))
        co_return failed;
    Job modesJob;
    modesJob.setOutputLimit(listingLimit);
    const QStringList modesArguments{QStringLiteral("-Z"), archive};
    auto modesRun = modesJob.run(unzipProgram, modesArguments, true);
    const JobResult modes = co_await modesRun;
    if (modes.status != 0 || modes.outputCut || ArchiveListing::holdsSymbolicLink(modes.output))
        co_return failed;

    const QString target = destination + QLatin1Char('/') + freshUuid(); // unzip makes it
    Job unpackJob;
    const QStringList unpackArguments{QStringLiteral("-q"), archive, QStringLiteral("-d"), target};
    auto unpackRun = unpackJob.run(unzipProgram, unpackArguments);
    const JobResult unpacked = co_await unpackRun;
    const QString file = target + QLatin1Char('/') + wanted;
    const QFileInfo info(file);
    if (unpacked.status != 0 || !info.isFile() || info.isSymLink())
        co_return onDisk(failed, destination, wanted);
    co_return file;
}

// Like the setters below, does nothing when the value is unchanged, and stores the new value
// before the signal so that receivers read it.
void EngineManager::setInstalling(bool installing)
{
    if (m_installing == installing)
        return;
    m_installing = installing;
    Q_EMIT installingChanged(installing);
}

void EngineManager::setStep(const QString &step)
{
    if (m_step == step)
        return;
    m_step = step;
    Q_EMIT stepChanged(step);
}

void EngineManager::setProgress(double progress)
{
    // Exact comparison is enough, as the values passed are fixed constants and not computed sums.
    if (m_progress == progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged(progress);
}

void EngineManager::setError(const std::optional<QString> &error)
{
    // None clears the error; clearing it twice sends one signal at most.
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged(error);
}

void EngineManager::setReady(bool ready)
{
    // The constructor sets m_ready directly, so tools found at the start cause no signal; a later
    // change does.
    if (m_ready == ready)
        return;
    m_ready = ready;
    Q_EMIT readyChanged(ready);
}
