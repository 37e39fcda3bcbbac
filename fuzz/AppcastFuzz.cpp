// The update feed: whatever the server answers is read as an appcast.
#include "FuzzSupport.h"

#include "app/Appcast.h"

// Feeds arbitrary bytes to the appcast parser and checks what it accepts: each item has a version
// and a web address with a host, and the version order is consistent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray document = fuzzInput(data, size);

    const auto items = Appcast::parse(document);
    if (!items)
        return 0;
    for (const AppcastItem &item : *items) {
        FUZZ_CHECK(!item.version.isEmpty());
        // Only web pages are ever opened from a feed.
        const QString scheme = item.downloadUrl.scheme().toLower();
        FUZZ_CHECK(scheme == QLatin1String("https") || scheme == QLatin1String("http"));
        FUZZ_CHECK(!item.downloadUrl.host().isEmpty());
        if (item.releaseNotesUrl.isValid()) {
            const QString notes = item.releaseNotesUrl.scheme().toLower();
            FUZZ_CHECK(notes == QLatin1String("https") || notes == QLatin1String("http"));
        }
        FUZZ_CHECK(Appcast::compareVersions(item.version, item.version) == 0);
    }
    // No newest item is allowed only for an empty list.
    if (const auto newest = Appcast::newest(*items)) {
        for (const AppcastItem &item : *items) {
            const int order = Appcast::compareVersions(newest->version, item.version);
            FUZZ_CHECK(order >= 0);
            // Swapping the two versions must give exactly the opposite number, not just the
            // opposite sign: 1 one way means -1 the other.
            FUZZ_CHECK(Appcast::compareVersions(item.version, newest->version) == -order);
        }
    } else {
        FUZZ_CHECK(items->isEmpty());
    }
    return 0;
}
