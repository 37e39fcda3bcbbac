/*
 * Parses text with QUrl and gives back an empty QUrl unless it is valid, names a host and is http
 * or https; isValid tests for that emptiness.
 */
#include "platform/WebAddress.h"

namespace WebAddress {

QUrl url(const QString &text, QUrl::ParsingMode mode)
{
    QUrl url(text, mode);
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

bool isValid(const QString &text)
{
    return !url(text).isEmpty();
}

} // namespace WebAddress
