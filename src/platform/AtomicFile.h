#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes a whole file so that a crash leaves either the old file or the new one, never half.
// Returns why it failed, or none.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &contents);
