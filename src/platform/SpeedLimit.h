#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// A download speed limit as the user writes it: a rate and its unit. The units are yt-dlp's
// own (1 KB = 1024 bytes), so the figure the user wrote is the figure yt-dlp's progress shows.
class SpeedLimit {
public:
    enum class Unit { megabytes, kilobytes };

    // The slowest limit that is taken: yt-dlp divides by a limit that rounds to no bytes.
    static constexpr double slowestBytesPerSecond = 1024;

    double rate = 5;
    Unit unit = Unit::megabytes;

    // The rate as typed, when it is one yt-dlp takes: digits with an optional decimal separator
    // (the locale's, or a point where the point doesn't group thousands) and decimals, at
    // least 1 KB/s in the unit. Spaces around it don't count.
    static std::optional<double> parseRate(const QString &text, Unit unit,
                                           const QLocale &locale = QLocale());
    static bool isValid(double rate, Unit unit);
    bool isValid() const { return isValid(rate, unit); }
    // What the field says when it refuses what was typed, its example in the locale's form.
    static QString refusal(const QLocale &locale = QLocale());

    // "MB/s", "KB/s", as the field shows them.
    static QString label(Unit unit);
    // "MB", "KB", as the preference stores them; none for anything else.
    static QString rawValue(Unit unit);
    static std::optional<Unit> fromRaw(const QString &raw);
    // The rate as yt-dlp reads it: "2.5", "500".
    static QString rateText(double rate);
    // The rate as the field shows it, in the locale's form: "2.5", or "2,5" in German.
    static QString fieldText(double rate, const QLocale &locale = QLocale());

    // The value of yt-dlp's --limit-rate: "2.5M", "500K".
    QString ytdlpRate() const;
};
