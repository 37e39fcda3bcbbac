#pragma once

#include <functional>

class Preferences;

// Keeps the yt-dlp that Nubito installed itself current. A system yt-dlp is used but never
// updated by Nubito.
namespace ToolUpdates {

// Seconds since 1970.
using Clock = std::function<double()>;
double systemClock();

inline constexpr double weekSeconds = 604800;

// Once a week at start: asks the installed yt-dlp to update itself ("-U"). Returns at once;
// the time of the attempt is written when the run has ended.
void autoUpdateEngine(Preferences &preferences, Clock clock = systemClock);

} // namespace ToolUpdates
