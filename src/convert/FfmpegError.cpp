/*
 * Picks the line worth showing from ffmpeg's error output. Lines are taken in order, and each
 * loses its component tag first, because the generic messages are matched at the start of the bare
 * text; the first one left that is neither empty nor generic wins. A separate scan looks for the
 * message about an existing output file.
 */
#include "convert/FfmpegError.h"

#include <array>

namespace {

// Lines that only say that something failed, not why. ffmpeg 5 and later word them so.
bool isConsequence(QStringView line)
{
    static constexpr std::array<const char *, 17> generic{
        "Conversion failed",
        "Error initializing output stream",
        "Error while opening encoder",
        "Error opening output file",
        "Error opening output files",
        "Error opening input file",
        "Error opening input files",
        "Could not write header",
        "Error while filtering",
        "Error reinitializing filters",
        "Error marking filters as finished",
        "Error while processing the decoded data",
        "Failed to inject frame into filter network",
        "Nothing was written into output file",
        "Terminating thread with return code",
        "Cannot open libx265 encoder",
        "Error writing trailer",
    };
    for (const char *start : generic) {
        // Only the start is compared, so "Conversion failed!" matches too.
        if (line.startsWith(QLatin1String(start)))
            return true;
    }
    return false;
}

// "[aac @ 0x55c3…] Specified sample rate …" → "Specified sample rate …"; "x265 [error]: …"
// → "…".
QStringView withoutTag(QStringView line)
{
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1String("] "));
        if (close > 0 && line.left(close).contains(QLatin1String(" @ ")))
            return line.mid(close + 2).trimmed();
    }
    // The tag has to begin within the first 16 characters, so the same words deep in a message
    // don't cut it. In "x265 [error]: " it begins at 4 and is 10 long.
    if (const qsizetype tag = line.indexOf(QLatin1String(" [error]: ")); tag > 0 && tag < 16)
        return line.mid(tag + 10).trimmed();
    return line.trimmed();
}

} // namespace

QString FfmpegError::cause(const QStringList &lines)
{
    for (const QString &line : lines) {
        const QStringView text = withoutTag(line);
        if (!text.isEmpty() && !isConsequence(text))
            return text.toString();
    }
    return lines.isEmpty() ? QString() : withoutTag(lines.last()).toString();
}

bool FfmpegError::outputExisted(const QStringList &lines)
{
    for (const QString &line : lines) {
        // The file name stands between these two fixed ends.
        if (line.startsWith(QLatin1String("File '"))
            && line.endsWith(QLatin1String("already exists. Exiting.")))
            return true;
    }
    return false;
}
