#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

class Preferences;

// Keeps the yt-dlp that Nubito installed itself current. A system yt-dlp is used but never
// updated by Nubito.
namespace ToolUpdates {

// Seconds since 1970.
using Clock = std::function<double()>;
double systemClock();

inline constexpr double weekSeconds = 604800;

// Once a week at start: asks the installed yt-dlp to update itself ("-U"). Returns at once,
// telling whether an update was started; the time of the attempt is written when the run
// has ended.
bool autoUpdateEngine(Preferences &preferences, Clock clock = systemClock);

// Runs yt-dlp's own update to its end; how it ended is not looked at.
QCoro::Task<> selfUpdate(QString ytdlp);

} // namespace ToolUpdates
