/*
 * Judges unzip's text listings of an archive, so that the caller can refuse it before unpacking.
 * Both functions only read the text they are given and keep no state between calls.
 */
#include "engine/ArchiveListing.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace ArchiveListing {

namespace {

// Names that would land outside the folder they are unpacked into.
bool climbsOut(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    // A part counts only when it is exactly "..": "a/../b" climbs out, "a..b" doesn't.
    return parts.contains(QStringLiteral(".."));
}

} // namespace

bool namesStayInside(const QByteArray &listing)
{
    const QStringList names =
        QString::fromUtf8(listing).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An empty listing names nothing to unpack, so it is refused rather than passed.
    if (names.isEmpty())
        return false;
    for (const QString &name : names) {
        if (climbsOut(name))
            return false;
    }
    return true;
}

bool holdsSymbolicLink(const QByteArray &listing)
{
    static const QRegularExpression linkMode(QStringLiteral("^l[-rwxsStT]{9}\\s"),
                                             QRegularExpression::MultilineOption);
    return linkMode.match(QString::fromUtf8(listing)).hasMatch();
}

} // namespace ArchiveListing
