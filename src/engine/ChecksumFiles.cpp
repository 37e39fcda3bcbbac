/*
 * Picks the expected digest out of the text of a checksum file; whether it looks like a digest is
 * not examined here.
 */
#include "engine/ChecksumFiles.h"

#include <QStringList>

namespace ChecksumFiles {

std::optional<QString> digestFor(const QByteArray &list, const QString &release)
{
    // The leading space makes the whole name match: for "tool", the line "ab12  tool" is found,
    // but "ab12  mytool" and "ab12  tool.zip" are not.
    const QString suffix = QLatin1Char(' ') + release;
    const QStringList lines = QString::fromUtf8(list).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.endsWith(suffix))
            return line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    }
    return std::nullopt;
}

std::optional<QString> firstField(const QByteArray &file)
{
    const QString text = QString::fromUtf8(file);
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    if (start == text.size())
        return std::nullopt;
    qsizetype end = start;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    return text.mid(start, end - start);
}

} // namespace ChecksumFiles
