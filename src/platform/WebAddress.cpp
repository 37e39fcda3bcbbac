#include "platform/WebAddress.h"

#include <QUrl>

namespace WebAddress {

bool isValid(const QString &text)
{
    // Tolerant, as a person types or pastes it: a space or a non-ASCII letter is still a link.
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace WebAddress
