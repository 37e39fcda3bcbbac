/*
 * Turns clock-like text into seconds and seconds back into such text. Parsing trims blanks, splits
 * at colons and folds up to three pieces from the left in base 60, after each has passed a strict
 * digit check. Labels drop fractions and show hours from 3600 seconds on.
 */
#include "convert/ClipTime.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// Tabs and the Unicode space separators; line breaks are not blank here.
bool isBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

std::optional<double> readPiece(QStringView piece)
{
    if (piece.isEmpty())
        return std::nullopt;
    int points = 0;
    for (const QChar c : piece) {
        if (c == QLatin1Char('.'))
            ++points;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    // Refuses a lone "." as well as two points; ".5" passes.
    if (points > 1 || piece.size() == points)
        return std::nullopt;
    bool ok = false;
    const double value = piece.toString().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

namespace ClipTime {

std::optional<double> parse(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const QList<QStringView> pieces =
        QStringView(text).mid(begin, end - begin).split(QLatin1Char(':'));
    if (pieces.size() > 3)
        return std::nullopt;
    double value = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const auto piece = readPiece(pieces[i]);
        // The first piece may exceed 59: "90:00" gives 5400, while "1:60" is no time.
        if (!piece || (i > 0 && *piece >= 60))
            return std::nullopt;
        // "1:02:03.5" goes 1, then 62, then 3723.5.
        value = value * 60 + *piece;
    }
    // Finite pieces can still overflow when multiplied by 60.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString label(double seconds)
{
    // Clamped first: a value beyond the integer range can't be truncated into one.
    const double whole = std::trunc(std::clamp(seconds, -1e15, 1e15));
    const auto n = static_cast<qint64>(whole);
    if (n < 3600)
        return QString::asprintf("%lld:%02lld", static_cast<long long>(n / 60),
                                 static_cast<long long>(n % 60));
    return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(n / 3600),
                             static_cast<long long>((n / 60) % 60), static_cast<long long>(n % 60));
}

} // namespace ClipTime
