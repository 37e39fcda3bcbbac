#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The expected digests that the publishers list beside their downloads.
namespace ChecksumFiles {

// A list of "digest  name" lines (SHA2-256SUMS): the first field of the first line that ends
// with a space and release; none when no line does.
std::optional<QString> digestFor(const QByteArray &list, const QString &release);
// A single checksum file (name.sha256sum): its first white-space-separated field, if any.
std::optional<QString> firstField(const QByteArray &file);

} // namespace ChecksumFiles
