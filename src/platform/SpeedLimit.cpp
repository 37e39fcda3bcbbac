#include "platform/SpeedLimit.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

double bytesPer(SpeedLimit::Unit unit)
{
    return unit == SpeedLimit::Unit::megabytes ? 1024.0 * 1024.0 : 1024.0;
}

} // namespace

std::optional<double> SpeedLimit::parseRate(const QString &text, Unit unit, const QLocale &locale)
{
    // yt-dlp reads a rate as digits with an optional point and decimals, nothing else: no
    // sign, no exponent, no grouping. The person writes the decimal separator they know.
    static const QRegularExpression number(QStringLiteral("^[0-9]+([.,][0-9]+)?$"));
    QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    const qsizetype separator = trimmed.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    if (separator >= 0) {
        const QString written = trimmed.at(separator);
        const bool pointTaken =
            written == QLatin1String(".") && locale.groupSeparator() != QLatin1String(".");
        if (written != locale.decimalPoint() && !pointTaken)
            return std::nullopt;
        trimmed[separator] = QLatin1Char('.');
    }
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

QString SpeedLimit::refusal(const QLocale &locale)
{
    //: %1 is an example figure, such as 2.5, written with the decimal separator of the
    //: person's own settings
    const QString text = QCoreApplication::translate(
        "SpeedLimit", "Write the speed in digits, at least 1 KB/s, for example %1.");
    return text.arg(locale.toString(2.5));
}

QString SpeedLimit::label(Unit unit)
{
    //: Units of a download speed: megabytes and kilobytes a second
    return unit == Unit::megabytes ? QCoreApplication::translate("SpeedLimit", "MB/s")
                                   : QCoreApplication::translate("SpeedLimit", "KB/s");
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

QString SpeedLimit::fieldText(double rate, const QLocale &locale)
{
    QString text = rateText(rate);
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

QString SpeedLimit::ytdlpRate() const
{
    return rateText(rate) + (unit == Unit::megabytes ? QLatin1Char('M') : QLatin1Char('K'));
}
