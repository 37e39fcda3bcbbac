// An address the application is asked to open, and clipboard text: reading never crashes,
// and what it reads keeps the link and start rules.
#include "FuzzSupport.h"

#include "model/LinkIntake.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzzInput(data, size));
    const LinkIntake::OpenRequest request = LinkIntake::read(text);
    // A start wish never comes without a link, and a link is never empty.
    FUZZ_CHECK(!request.start || request.link);
    FUZZ_CHECK(!request.link || !request.link->isEmpty());
    // Only a query's "url" item gives a link that does not begin with "http".
    FUZZ_CHECK(!request.link || request.link->startsWith(QLatin1String("http"), Qt::CaseInsensitive)
               || text.contains(QLatin1Char('?')));
    if (LinkIntake::isWatchedLink(text.trimmed()))
        FUZZ_CHECK(text.trimmed().toLower().startsWith(QLatin1String("http")));
    return 0;
}
