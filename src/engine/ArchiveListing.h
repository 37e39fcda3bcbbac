#pragma once

#include <QByteArray>

// What unzip's listings of a downloaded archive tell before anything is unpacked.
namespace ArchiveListing {

// unzip's short listing ("-Z1": one name a line) names at least one entry, and every entry
// stays inside the folder it is unpacked into: none is absolute or climbs out with "..".
bool namesStayInside(const QByteArray &listing);
// unzip's long listing ("-Z") shows a symbolic link: an entry whose mode begins with "l".
bool holdsSymbolicLink(const QByteArray &listing);

} // namespace ArchiveListing
