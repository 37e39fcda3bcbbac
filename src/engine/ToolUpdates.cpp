/*
 * Starts yt-dlp's own updater in the background once the stored time is over a week old:
 * autoUpdateEngine decides, weeklyUpdate awaits selfUpdate and then stores the new time.
 */
#include "engine/ToolUpdates.h"

#include "engine/Engine.h"
#include "engine/Job.h"
#include "platform/Preferences.h"

#include <QDateTime>
#include <QPointer>

namespace ToolUpdates {

double systemClock()
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

QCoro::Task<> selfUpdate(QString ytdlp)
{
    // Lives in the coroutine's frame, so it outlasts the awaited run, whose result is dropped: a
    // failed update looks like a successful one.
    Job job;
    const QStringList arguments{QStringLiteral("-U")};
    auto run = job.run(ytdlp, arguments);
    co_await run;
}

namespace {

QCoro::Task<> weeklyUpdate(QString ytdlp, QPointer<Preferences> preferences, Clock clock)
{
    auto update = selfUpdate(std::move(ytdlp));
    co_await update;
    // Written after every attempt, so a machine without network tries once a week.
    if (preferences)
        preferences->setLastEngineUpdate(clock());
}

} // namespace

bool autoUpdateEngine(Preferences &preferences, Clock clock)
{
    if (!preferences.autoUpdate())
        return false;
    const auto ytdlp = Engine::managed(QStringLiteral("yt-dlp"));
    if (!ytdlp)
        return false;
    const double last = preferences.lastEngineUpdate();
    // Exactly a week is not yet due, nor is a stored time ahead of the clock, which gives a
    // negative difference.
    if (clock() - last <= weekSeconds)
        return false;
    // The dropped task goes on by itself, so true means started, not updated.
    weeklyUpdate(*ytdlp, &preferences, std::move(clock));
    return true;
}

} // namespace ToolUpdates
