// unzip's listings of a downloaded archive, which decide whether it is unpacked at all.
#include "FuzzSupport.h"

#include "engine/ArchiveListing.h"

#include <QString>
#include <QStringList>

// Feeds arbitrary bytes to both listing checks; when the names are accepted, each line is tested
// again here, independently.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray listing = fuzzInput(data, size);

    if (ArchiveListing::namesStayInside(listing)) {
        for (const QString &name :
             QString::fromUtf8(listing).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            FUZZ_CHECK(!name.startsWith(QLatin1Char('/')));
            // Only a whole ".." component counts: "a/../b" and "a/.." must have been refused,
            // while "a..b" may pass.
            FUZZ_CHECK(name != QLatin1String("..") && !name.startsWith(QLatin1String("../"))
                       && !name.contains(QLatin1String("/../"))
                       && !name.endsWith(QLatin1String("/..")));
        }
    }
    (void)ArchiveListing::holdsSymbolicLink(listing);
    return 0;
}
