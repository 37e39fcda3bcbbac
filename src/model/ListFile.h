#pragma once

#include "model/Item.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// downloads.json: one compact array, newest entry first.
namespace ListFile {

QByteArray encode(const QList<Item> &items);
// Strict: any object that breaks the format rejects the whole file.
std::optional<QList<Item>> decode(const QByteArray &json);

// The list file at a path, read only when it is a regular file of a list's size.
struct Read {
    bool found = false;                 // something is at the path
    std::optional<QList<Item>> entries; // none: not a list file, too large, or rejected
};
Read read(const QString &path);

} // namespace ListFile
