#pragma once

#include <QString>

#include <optional>

// The typed trim times, checked: a stretch to keep, or why the text can't be used. Files and
// links read their From and To fields by the same rules.
struct Trim {
    std::optional<double> start; // none: from the beginning
    std::optional<double> end;   // none: to the end
    std::optional<QString> problem;

    bool operator==(const Trim &) const = default;

    // Reads the two typed times against the length of what is trimmed (none: not known yet).
    // A blank field is not given; a start of exactly 0 is no start.
    static Trim read(const QString &startText, const QString &endText,
                     std::optional<double> duration);
};
