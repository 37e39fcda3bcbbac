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

namespace {

QCoro::Task<> selfUpdate(QString ytdlp, QPointer<Preferences> preferences, Clock clock)
{
    Job job;
    const QStringList arguments{QStringLiteral("-U")};
    auto run = job.run(ytdlp, arguments);
    co_await run;
    // Written after every attempt, so a machine without network tries once a week.
    if (preferences)
        preferences->setNumber(Preferences::Key::lastEngineUpdate, clock());
}

} // namespace

void autoUpdateEngine(Preferences &preferences, Clock clock)
{
    if (preferences.boolean(Preferences::Key::autoUpdate) == false)
        return;
    const auto ytdlp = Engine::managed(QStringLiteral("yt-dlp"));
    if (!ytdlp)
        return;
    const double last = preferences.number(Preferences::Key::lastEngineUpdate, 0);
    if (clock() - last <= weekSeconds)
        return;
    selfUpdate(*ytdlp, &preferences, std::move(clock));
}

} // namespace ToolUpdates
