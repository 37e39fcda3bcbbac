#pragma once

#include "model/Item.h"

#include <QList>

namespace LongList {

// Entries as a long list holds them: mostly finished downloads of web videos, with a few
// failed and paused ones among them. The same count gives the same entries.
QList<Item> items(qsizetype count);

} // namespace LongList
