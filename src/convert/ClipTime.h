#pragma once

#include <QString>

#include <optional>

// Times typed and shown as minutes and seconds: "90", "1:30", "1:02:03.5".
namespace ClipTime {

// Seconds, or none when the text is not a time.
std::optional<double> parse(const QString &text);
// "0:05", "59:59", "1:00:00"; the seconds are truncated. Only for finite values.
QString label(double seconds);

} // namespace ClipTime
