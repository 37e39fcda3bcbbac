#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes a whole file so that a crash leaves either the old file or the new one, never half.
// Returns why it failed, or none.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &contents);

// Removes the complete copies named path + "." + six letters or digits that a write cut short
// between its two steps left beside path; path itself is left alone. Only for a start, when
// no write of this path can be under way.
void removeLeftoversOfAtomicWrites(const QString &path);
