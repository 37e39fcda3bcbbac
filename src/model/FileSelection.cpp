#include "model/FileSelection.h"

#include "convert/ClipTime.h"

namespace {

// Blank as the time reader sees it: nothing but tabs and space separators.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
    });
}

} // namespace

Trim FileSelection::trim() const
{
    if (!trimming || files.size() != 1)
        return {};
    const auto start = ClipTime::parse(trimStart);
    const auto end = ClipTime::parse(trimEnd);
    if ((!start && !isBlank(trimStart)) || (!end && !isBlank(trimEnd)))
        return {std::nullopt, std::nullopt,
                QStringLiteral("Type times as minutes and seconds, such as 1:30.")};
    // An end at the very beginning leaves nothing, as an end before the start does.
    if (!start && end && !(*end > 0))
        return {std::nullopt, std::nullopt, QStringLiteral("The end has to be after the start.")};
    if (start) {
        if (end && !(*start < *end))
            return {std::nullopt, std::nullopt,
                    QStringLiteral("The end has to be after the start.")};
        if (info && info->duration && !(*start < *info->duration))
            return {std::nullopt, std::nullopt,
                    QStringLiteral("The start is past the end of the file (")
                        + ClipTime::label(*info->duration) + QStringLiteral(").")};
    }
    return {start && *start == 0 ? std::nullopt : start, end, std::nullopt};
}
