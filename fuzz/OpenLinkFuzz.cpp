// Reads arbitrary bytes as an opened address and as clipboard text.
#include "model/LinkIntake.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const LinkIntake::OpenRequest request = LinkIntake::read(text);
    // A start wish never comes without a link, and a link is never empty.
    if (request.start && !request.link)
        std::abort();
    if (request.link && request.link->isEmpty())
        std::abort();
    (void)LinkIntake::isWatchedLink(text.trimmed());
    return 0;
}
