#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// One release offered by the update feed.
struct AppcastItem {
    QString version;            // compared with the running version
    QString shortVersionString; // shown to the user; may be empty
    QUrl downloadUrl;           // opened in the browser; http or https only
    QUrl releaseNotesUrl;       // optional; http or https only

    // What the user reads as this release's version.
    QString displayVersion() const
    {
        return shortVersionString.isEmpty() ? version : shortVersionString;
    }
};

// The update feed: an RSS 2.0 document whose channel holds one item per release. An item
// names its version and short version text in elements of those names (any namespace
// prefix, such as <nubito:version>, or as attributes of its <enclosure>), its download link
// as the enclosure's url or else its <link>, and optionally a <releaseNotesLink>.
namespace Appcast {

// The releases of a feed, in feed order; items without a version or a usable download link
// are left out. None when the document is not RSS, brings a document type of its own (whose
// entities could make a small feed huge), or names a version longer than any release's.
std::optional<QList<AppcastItem>> parse(const QByteArray &document);

// The item with the highest version; none for an empty list.
std::optional<AppcastItem> newest(const QList<AppcastItem> &items);

// Orders version texts such as "1.2", "1.10", "2.0b1": numbers compare as numbers, a missing
// part counts as zero, and a part with letters (a pre-release) ranks below a number and
// below nothing at all. Negative, zero or positive, like a three-way comparison.
int compareVersions(const QString &left, const QString &right);

} // namespace Appcast
