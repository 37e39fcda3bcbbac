#include "model/FileSelection.h"

#include "convert/ClipTime.h"

#include <QCoreApplication>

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
                QCoreApplication::translate("FileSelection",
                                            "Type times as minutes and seconds, such as 1:30.")};
    // An end at the very beginning leaves nothing, as an end before the start does.
    if (!start && end && !(*end > 0))
        return {std::nullopt, std::nullopt,
                QCoreApplication::translate("FileSelection", "The end has to be after the start.")};
    if (start) {
        if (end && !(*start < *end))
            return {
                std::nullopt, std::nullopt,
                QCoreApplication::translate("FileSelection", "The end has to be after the start.")};
        if (info && info->duration && !(*start < *info->duration))
            return {std::nullopt, std::nullopt,
                    //: %1 is the file's length, such as 3:25
                    QCoreApplication::translate("FileSelection",
                                                "The start is past the end of the file (%1).")
                        .arg(ClipTime::label(*info->duration))};
    }
    return {start && *start == 0 ? std::nullopt : start, end, std::nullopt};
}
