#include "model/Trim.h"

#include "convert/ClipTime.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Blank as the time reader sees it: nothing but tabs and space separators.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
    });
}

Trim refused(const char *text)
{
    return {std::nullopt, std::nullopt, QCoreApplication::translate("FileSelection", text)};
}

} // namespace

Trim Trim::read(const QString &startText, const QString &endText, std::optional<double> duration)
{
    const auto start = ClipTime::parse(startText);
    const auto end = ClipTime::parse(endText);
    if ((!start && !isBlank(startText)) || (!end && !isBlank(endText)))
        return refused(
            QT_TRANSLATE_NOOP("FileSelection", "Type times as minutes and seconds, such as 1:30."));
    // An end at the very beginning leaves nothing, as an end before the start does.
    if ((!start && end && !(*end > 0)) || (start && end && !(*start < *end)))
        return refused(QT_TRANSLATE_NOOP("FileSelection", "The end has to be after the start."));
    if (start && duration && !(*start < *duration))
        return {std::nullopt, std::nullopt,
                //: %1 is the file's length, such as 3:25
                QCoreApplication::translate("FileSelection",
                                            "The start is past the end of the file (%1).")
                    .arg(ClipTime::label(*duration))};
    return {start && *start == 0 ? std::nullopt : start, end, std::nullopt};
}
