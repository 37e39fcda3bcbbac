#pragma once

#include "model/Item.h"

#include <QByteArray>
#include <QList>

#include <optional>

// downloads.json: one compact array, newest entry first.
namespace ListFile {

QByteArray encode(const QList<Item> &items);
// Strict: any object that breaks the format rejects the whole file.
std::optional<QList<Item>> decode(const QByteArray &json);

} // namespace ListFile
