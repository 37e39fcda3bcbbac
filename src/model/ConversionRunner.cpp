#include "model/ConversionRunner.h"

#include "convert/ClipTime.h"
#include "convert/FfmpegError.h"
#include "convert/MediaInfo.h"
#include "engine/Box.h"
#include "engine/Engine.h"
#include "engine/OutsideText.h"
#include "model/ItemList.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <charconv>
#include <cmath>

#include <unistd.h>

namespace {

// The shortest text that reads back as the same number, whole numbers with ".0": "90.0",
// "12.5". Never in exponent form, which ffmpeg's time options don't take.
QString seconds(double value)
{
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

bool isWritableFolder(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// "speed=  12.7x" → "12× speed"; none for "speed=N/A" and other unreadable values.
std::optional<QString> speedText(QStringView value)
{
    bool ok = false;
    const double factor = value.chopped(value.isEmpty() ? 0 : 1).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor <= 0)
        return std::nullopt;
    //: How fast ffmpeg works, such as "12× speed" or "1.5× speed"
    const char *text = QT_TRANSLATE_NOOP("ConversionRunner", "%1× speed");
    const QLocale locale;
    if (factor >= 10)
        return QCoreApplication::translate("ConversionRunner", text)
            .arg(locale.toString(static_cast<qint64>(std::min(factor, 1e15))));
    return QCoreApplication::translate("ConversionRunner", text)
        .arg(locale.toString(factor, 'f', 1));
}

// How a finished run's output came through its check: a result, no result, or not known
// because the check itself couldn't finish.
enum class Check { good, unusable, unchecked };

// Whether a finished run's output is a result: it holds sound (or, for a smaller video, a
// picture), and it lasts some time. A copy of a source whose length ffprobe doesn't know may
// not know its own either. A check that ran out of time or was handed too large a report,
// or found no ffprobe, says nothing about the file.
Check checkResult(const ProbeResult &made, bool sound, bool sourceTimed)
{
    if (!made.info)
        return made.failure == ProbeResult::Failure::notMedia ? Check::unusable : Check::unchecked;
    const bool holds = sound ? made.info->audioCodec.has_value() : made.info->hasVideo;
    const bool lasts = made.info->duration ? *made.info->duration > 0 : !sourceTimed;
    return holds && lasts ? Check::good : Check::unusable;
}

QString noResultText(bool sound)
{
    return sound ? QCoreApplication::translate(
               "ConversionRunner", "Couldn't convert the sound: the result holds no sound.")
                 : QCoreApplication::translate(
                     "ConversionRunner",
                     "Couldn't make the video smaller: the result holds no video.");
}

// How long ffmpeg may take to exit once it has reported the end of its work.
constexpr std::chrono::seconds exitGrace{5};

} // namespace

ConversionRunner::ConversionRunner(ItemList &list, Preferences &preferences, QObject *parent)
    : QObject(parent), m_list(list), m_preferences(preferences)
{
    for (const QUuid &id : m_leftovers.restore(m_list.items()))
        m_list.update(id, [](Item &i) { i.filePath.reset(); }); // a resumed run takes a new name
    // A running entry's own run deletes its output once ffmpeg has ended.
    connect(&m_list, &ItemList::removed, this,
            [this](const QUuid &id) { m_leftovers.deleteFor(id, m_list.items()); });
}

QString ConversionRunner::saveFolder(const QUrl &source) const
{
    const QString beside = QFileInfo(source.toLocalFile()).absolutePath();
    if (m_preferences.saveBeside() && isWritableFolder(beside))
        return beside;
    return m_preferences.folder();
}

QString ConversionRunner::uniquePath(const QString &folder, const QString &name, const QString &ext,
                                     const QSet<QString> &reserved)
{
    // Room for " 99999" and the extension in the 255 bytes of a name.
    constexpr qsizetype nameBytes = 255;
    constexpr qsizetype numberBytes = 12;
    QString base =
        OutsideText::fileName(name, nameBytes - numberBytes - 1 - QStringView(ext).toUtf8().size());
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    base.replace(QLatin1Char(':'), QLatin1Char('-'));
    const QDir dir(folder);
    for (qint64 n = 1;; ++n) {
        const QString candidate =
            dir.absoluteFilePath(base + (n > 1 ? QLatin1Char(' ') + QString::number(n) : QString())
                                 + QLatin1Char('.') + ext);
        const QFileInfo info(candidate);
        // A dangling link counts as taken: ffmpeg would write through it.
        if (!info.exists() && !info.isSymLink() && !reserved.contains(candidate))
            return candidate;
    }
}

void ConversionRunner::start(const QUuid &id)
{
    const Item *entry = m_list.item(id);
    // A run that failed at once may have run the queue already, which started this entry.
    if (!entry || !entry->sourceURL() || entry->state != Item::State::queued)
        return;
    const auto ffmpeg = Engine::ffmpeg();
    if (!ffmpeg) {
        m_list.update(id, [](Item &i) {
            i.state = Item::State::failed;
            //: "Setting up" is the one-time install of Nubito's tools, not its Settings
            i.detail = tr("Nubito is still setting up. Wait for that to finish, then try again.");
        });
        return;
    }
    // Left by a run that Nubito's end cut short, unless it is no longer that run's file.
    m_leftovers.deleteFor(id, m_list.items());
    m_list.update(id, [](Item &i) {
        i.filePath.reset();
        i.state = Item::State::downloading;
        i.progress = 0;
        i.say(ItemStatus::of(ItemStatus::Kind::starting));
    });
    auto job = std::make_shared<Job>();
    m_list.trackJob(id, job);
    run(id, std::move(job), *ffmpeg);
}

QCoro::Task<> ConversionRunner::run(QUuid id, std::shared_ptr<Job> job, QString ffmpeg)
{
    QPointer<ConversionRunner> self(this);
    const Item entry = *m_list.item(id);
    const QString source = entry.sourceURL()->toLocalFile();
    const bool loud = entry.evenLoudness.value_or(false);
    const double start = entry.trimStart.value_or(0);
    const std::optional<double> end = entry.trimEnd;

    const auto failBefore = [&](const QString &reason) {
        m_list.untrackJob(id, *job);
        // A pause or a removal meanwhile stands.
        if (!job->stoppedByUser()) {
            m_list.update(id, [&](Item &i) {
                i.state = Item::State::failed;
                i.detail = reason;
            });
        }
        m_list.pump();
    };

    if (!QFileInfo::exists(source)) {
        failBefore(tr("The original file was moved or deleted."));
        co_return;
    }
    // On the entry's own job, so that pausing or removing the entry ends the probe too.
    auto probing = MediaInfo::probe(source, job, m_probeTimeLimit);
    const ProbeResult probed = co_await probing;
    if (!self)
        co_return;
    const std::optional<MediaInfo> &info = probed.info;
    if (!info) {
        failBefore(probed.limitText().value_or(ProbeResult::notMediaText()));
        co_return;
    }
    if (const auto problem = info->problem(entry.quality)) {
        failBefore(*problem);
        co_return;
    }
    if (!m_list.item(id) || job->stoppedByUser()) {
        m_list.untrackJob(id, *job);
        m_list.pump();
        co_return;
    }

    std::optional<double> effectiveEnd = end;
    if (end && info->duration)
        effectiveEnd = std::min(*end, *info->duration);
    // A stretch that holds nothing, as a list of an earlier version may keep one.
    if (effectiveEnd && !(*effectiveEnd > start)) {
        failBefore(tr("The end has to be after the start."));
        co_return;
    }
    if (start > 0 && info->duration && !(start < *info->duration)) {
        //: %1 is the file's length, such as 3:25
        failBefore(tr("The start is past the end of the file (%1).")
                       .arg(ClipTime::label(*info->duration)));
        co_return;
    }

    QString output;
    QString ext;
    QStringList presetArgs;
    const bool sound = !Qualities::shrinkHeight(entry.quality);
    if (const auto height = Qualities::shrinkHeight(entry.quality)) {
        ext = QStringLiteral("mp4");
        output =
            uniquePath(entry.folder,
                       OutsideText::fileName(entry.title) + QStringLiteral(" (%1p)").arg(*height),
                       ext, m_reservedOutputs);
        presetArgs = MediaInfo::shrinkArgs(*info, *height);
    } else {
        const ConversionPlan plan = info->plan(entry.quality, loud);
        ext = plan.ext;
        output =
            uniquePath(entry.folder, OutsideText::fileName(entry.title), ext, m_reservedOutputs);
        presetArgs << QStringLiteral("-map") << QStringLiteral("0:a:0")
                   << QStringLiteral("-map_metadata") << QStringLiteral("0") << plan.args;
        if (ext == QLatin1String("m4a"))
            presetArgs << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    }
    // Held until this run ends, so that a conversion starting meanwhile picks another name.
    m_reservedOutputs.insert(output);
    m_list.update(id, [&](Item &i) { i.filePath = output; });
    m_list.save(); // so that a run cut off by a crash still has its partial output deleted later
    // As downloads do: a fresh system may have no download folder yet. A folder that can't be
    // made lets ffmpeg fail and say why.
    QDir().mkpath(entry.folder);

    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                          QStringLiteral("-loglevel"), QStringLiteral("error")};
    if (start > 0)
        arguments << QStringLiteral("-ss") << seconds(start);
    arguments << QStringLiteral("-i") << source;
    if (effectiveEnd)
        arguments << QStringLiteral("-t") << seconds(*effectiveEnd - start);
    arguments << presetArgs;
    arguments << QStringLiteral("-progress") << QStringLiteral("pipe:1")
              << QStringLiteral("-nostats") << QStringLiteral("-n") << output;

    const double span = (effectiveEnd ? *effectiveEnd : info->duration.value_or(0)) - start;
    Box<QString> speed;
    // An ffmpeg that said it was done and doesn't exit is ended, and its output judged.
    QTimer exitWait;
    exitWait.setSingleShot(true);
    bool endedAfterItsWork = false;
    QObject::connect(&exitWait, &QTimer::timeout, [&endedAfterItsWork, job] {
        endedAfterItsWork = true;
        job->terminate();
    });

    Job::LineHandler onLine = [self, id, span, speed, waitForExit = &exitWait,
                               weakJob = std::weak_ptr<Job>(job)](const QString &line) {
        if (line == QLatin1String("progress=end") && !waitForExit->isActive())
            waitForExit->start(exitGrace);
        if (!self)
            return;
        // The last block of a stopped run must not cover the status that pause set.
        if (const auto stopped = weakJob.lock(); !stopped || stopped->stoppedByUser())
            return;
        if (line.startsWith(QLatin1String("speed="))) {
            if (auto text = speedText(QStringView(line).mid(6)))
                speed.value() = std::move(*text);
        } else if (line.startsWith(QLatin1String("out_time_us=")) && span > 0) {
            bool ok = false;
            const double micros = QStringView(line).mid(12).toDouble(&ok);
            if (!ok || !std::isfinite(micros))
                return;
            const double fraction = std::clamp(micros / 1'000'000 / span, 0.0, 1.0);
            self->m_list.update(id, [&](Item &i) {
                i.progress = fraction;
                i.detail = ItemStatus::percent(static_cast<int>(fraction * 100));
                if (!speed.value().isEmpty())
                    i.detail += QStringLiteral(" · ") + speed.value();
            });
        }
    };
    auto run = job->run(ffmpeg, arguments, false, std::move(onLine));
    JobResult result = co_await run;
    exitWait.stop();
    if (!self)
        co_return; // the store went away while ffmpeg ran
    if (endedAfterItsWork && !job->stoppedByUser())
        result.status = 0; // its output is judged like any other

    // ffmpeg ends with 0 also when there was nothing to write, and a smaller copy may come
    // out larger than its source: neither is a result to keep. The output of a run that
    // finished is kept when its check couldn't say, a pause or a quit during it included.
    const bool finished = result.status == 0 && !job->stoppedByUser();
    std::optional<QString> unusable;
    bool unchecked = false;
    if (finished) {
        auto checking = MediaInfo::probe(output, job, m_probeTimeLimit);
        const ProbeResult made = co_await checking;
        if (!self)
            co_return;
        const Check check = job->stoppedByUser()
                                ? Check::unchecked
                                : checkResult(made, sound, info->duration.has_value());
        unchecked = check == Check::unchecked;
        if (check == Check::unusable)
            unusable = noResultText(sound);
        else if (!sound && QFileInfo(output).size() >= QFileInfo(source).size())
            unusable = tr("This video is already small. A smaller copy came out "
                          "larger, so Nubito kept only the original.");
    }
    m_reservedOutputs.remove(output);
    m_list.untrackJob(id, *job);

    const bool ok = finished && !unusable;
    // -n refuses a name that something else took meanwhile: that file isn't this run's.
    const bool outputTaken = result.status != 0 && FfmpegError::outputExisted(result.errorLines);
    if (!ok && !outputTaken && !ConversionLeftovers::recordedByAnother(output, id, m_list.items()))
        QFile::remove(output); // a failure to delete leaves the file; nothing else to do
    m_list.update(id, [&](Item &i) {
        if (!finished && job->stoppedByUser()) {
            i.filePath.reset();
            if (i.state == Item::State::downloading) {
                i.state = Item::State::paused;
                i.say(ItemStatus::of(ItemStatus::Kind::stopped));
            }
            return;
        }
        if (unusable) {
            i.filePath.reset();
            i.state = Item::State::failed;
            i.detail = *unusable;
            return;
        }
        if (result.status != 0) {
            i.filePath.reset();
            i.state = Item::State::failed;
            QString cause = FfmpegError::cause(result.errorLines);
            if (cause.isEmpty())
                cause = result.error;
            // ffmpeg's own line stays as it printed it.
            if (cause.isEmpty())
                i.detail = sound ? tr("Couldn't convert the sound.")
                                 : tr("Couldn't make the video smaller.");
            else
                //: %1 is why ffmpeg failed, in its own words
                i.detail = sound ? tr("Couldn't convert the sound: %1").arg(cause)
                                 //: %1 is why ffmpeg failed, in its own words
                                 : tr("Couldn't make the video smaller: %1").arg(cause);
            return;
        }
        i.state = Item::State::done;
        i.progress = 1;
        const auto sizeOf = [](const QString &path) -> std::optional<qint64> {
            const QFileInfo file(path);
            return file.exists() ? std::optional(file.size()) : std::nullopt;
        };
        ItemStatus said = ItemStatus::finishedConversion(ext, sizeOf(output),
                                                             sound ? std::nullopt : sizeOf(source));
        said.unchecked = unchecked;
        i.say(said);
    });
    m_list.pump();
}
