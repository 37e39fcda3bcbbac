/*
 * Runs the settings' engine actions as coroutines that report through change signals. An update
 * awaits yt-dlp's self-update, stores its time, awaits loadVersion and then clears the updating
 * flag. A reinstall is handed to the manager, whose readyChanged leads back to loadVersion. This
 * object may be destroyed during a wait, so the coroutines test a QPointer to it before they touch
 * its members again.
 */
#include "engine/EngineSettings.h"

#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "engine/Job.h"
#include "engine/OutsideText.h"
#include "platform/Preferences.h"

#include <QPointer>

EngineSettings::EngineSettings(Preferences &preferences, EngineManager *manager,
                               ToolUpdates::Clock clock, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_manager(manager), m_clock(std::move(clock))
{
    if (manager)
        connect(manager, &EngineManager::readyChanged, this, [this] { loadVersion(); });
}

bool EngineSettings::canUpdate() const
{
    return !m_updating && Engine::managed(QStringLiteral("yt-dlp")).has_value();
}

bool EngineSettings::canReinstall() const
{
    return m_manager && !m_manager->installing();
}

void EngineSettings::update()
{
    const auto ytdlp = Engine::managed(QStringLiteral("yt-dlp"));
    if (!ytdlp || m_updating)
        return;
    // Set before the coroutine starts, so that a second call during its waits returns at the check
    // above.
    setUpdating(true);
    runUpdate(*ytdlp);
}

void EngineSettings::reinstall()
{
    if (m_manager)
        m_manager->install();
}

QCoro::Task<> EngineSettings::runUpdate(QString ytdlp)
{
    QPointer<EngineSettings> self(this);
    // The attempt is recorded even when the settings window has gone meanwhile, so that the
    // weekly update doesn't follow at once.
    QPointer<Preferences> preferences(&m_preferences);
    // A copy, because m_clock goes with this object if that is destroyed during the update.
    const ToolUpdates::Clock clock = m_clock;
    auto selfUpdate = ToolUpdates::selfUpdate(std::move(ytdlp));
    co_await selfUpdate;
    if (preferences)
        preferences->setLastEngineUpdate(clock());
    if (!self)
        co_return;
    auto load = loadVersion();
    co_await load;
    if (!self)
        co_return;
    setUpdating(false);
}

QCoro::Task<> EngineSettings::loadVersion()
{
    QPointer<EngineSettings> self(this);
    // Counted ahead of the early return too, so that an older run can't overwrite "Not installed
    // yet". If runs 1 and 2 overlap, run 1 finds the count at 2 when its process ends and drops
    // its answer.
    const quint64 request = ++m_versionRequest;
    const auto ytdlp = Engine::ytdlp();
    if (!ytdlp) {
        setVersion(tr("Not installed yet"));
        co_return;
    }
    Job job;
    // A version is one short line; a yt-dlp that says more is not read on.
    constexpr qsizetype versionLimit = 64 * 1024;
    job.setOutputLimit(versionLimit);
    const QStringList arguments{QStringLiteral("--version")};
    auto run = job.run(*ytdlp, arguments, true);
    const JobResult result = co_await run;
    if (!self || request != m_versionRequest)
        co_return; // a later question is on its way
    // Job empties the output when it passes the limit, so this is checked before the text is read.
    if (result.outputCut) {
        setVersion(tr("yt-dlp answered with more than a version. Update it, or install it again."));
        co_return;
    }
    constexpr qsizetype longestVersion = 100;
    // Skipping empty sections makes this the first line with content, even after leading line
    // breaks.
    QString text = OutsideText::cut(QString::fromUtf8(result.output)
                                        .section(QLatin1Char('\n'), 0, 0, QString::SectionSkipEmpty)
                                        .trimmed(),
                                    longestVersion);
    if (!Engine::isInstalled())
        //: A yt-dlp that came with the system, such as "2024.01.01 (system)"
        text = tr("%1 (system)").arg(text);
    setVersion(text);
}

void EngineSettings::setVersion(const QString &version)
{
    if (m_version == version)
        return;
    m_version = version;
    Q_EMIT versionChanged(version);
}

void EngineSettings::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    m_updating = updating;
    Q_EMIT updatingChanged(updating);
}
