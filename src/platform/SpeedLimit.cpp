#include "platform/SpeedLimit.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

double bytesPer(SpeedLimit::Unit unit)
{
    return unit == SpeedLimit::Unit::megabytes ? 1024.0 * 1024.0 : 1024.0;
}

} // namespace

std::optional<double> SpeedLimit::parseRate(const QString &text, Unit unit)
{
    // yt-dlp reads a rate as digits with an optional point and decimals, nothing else: no
    // sign, no exponent, no comma.
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double rate = trimmed.toDouble(&ok);
    if (!ok || !isValid(rate, unit))
        return std::nullopt;
    return rate;
}

bool SpeedLimit::isValid(double rate, Unit unit)
{
    return std::isfinite(rate) && rate * bytesPer(unit) >= slowestBytesPerSecond
           && rate <= 1e9; // written out in full, a larger figure is no longer a plain number
}

QString SpeedLimit::refusal()
{
    return QStringLiteral("Write the speed in digits, at least 1 KB/s, for example 2.5.");
}

QString SpeedLimit::label(Unit unit)
{
    return unit == Unit::megabytes ? QStringLiteral("MB/s") : QStringLiteral("KB/s");
}

QString SpeedLimit::rawValue(Unit unit)
{
    return unit == Unit::megabytes ? QStringLiteral("MB") : QStringLiteral("KB");
}

std::optional<SpeedLimit::Unit> SpeedLimit::fromRaw(const QString &raw)
{
    if (raw == QLatin1String("MB"))
        return Unit::megabytes;
    if (raw == QLatin1String("KB"))
        return Unit::kilobytes;
    return std::nullopt;
}

QString SpeedLimit::rateText(double rate)
{
    // Fixed notation: yt-dlp reads no exponent.
    return QString::number(rate, 'f', QLocale::FloatingPointShortest);
}

QString SpeedLimit::ytdlpRate() const
{
    return rateText(rate) + (unit == Unit::megabytes ? QLatin1Char('M') : QLatin1Char('K'));
}
