// Links that arrive from outside the link field: opened addresses and the clipboard.
#include "model/LinkIntake.h"

#include "BuildConfig.h"
#include "model/Store.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"
#include "platform/WebAddress.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// The value of the first query item named name; none when there is no such item. An
// address whose parts can't be read has no items.
std::optional<QString> firstItem(const QUrl &url, const QString &name)
{
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

} // namespace

namespace LinkIntake {

OpenRequest read(const QString &address)
{
    // A web address handed over by itself is the link; its own query asks nothing of Nubito.
    if (WebAddress::isValid(address))
        return {address, false};
    const QUrl url(address);
    OpenRequest request;
    if (const auto value = firstItem(url, QStringLiteral("url")); value && !value->isEmpty()) {
        request.link = *value;
    } else {
        // "nubito://https://…": the raw text, since QUrl would rewrite "https://" after a
        // host-like "https".
        QString rest = address;
        rest.remove(QStringLiteral("nubito://"));
        if (rest.startsWith(QLatin1String("http")))
            request.link = rest;
    }
    request.start = request.link && firstItem(url, QStringLiteral("start")) == QStringLiteral("1");
    return request;
}

bool isWatchedLink(const QString &text)
{
    const QString lower = text.toLower();
    if (!lower.startsWith(QLatin1String("http")))
        return false;
    for (const char *domain : BuildConfig::youtubeDomains) {
        const QString fragment = QString::fromUtf8(domain).toLower();
        if (!fragment.isEmpty() && lower.contains(fragment))
            return true;
    }
    return false;
}

} // namespace LinkIntake

void Store::handleOpen(const QString &address)
{
    const QUrl url(address);
    if (url.isLocalFile()) {
        openFromFinder({url});
        return;
    }
    const LinkIntake::OpenRequest request = LinkIntake::read(address);
    if (request.link)
        setLink(*request.link);
    Q_EMIT activationRequested();
    if (request.start)
        download(preferences().quality(), preferences().subtitles());
}

void Store::checkClipboard()
{
    if (!preferences().watchClipboard())
        return;
    const QString text = (m_context.clipboard ? m_context.clipboard->text() : QString()).trimmed();
    if (text == m_lastClipboard)
        return;
    m_lastClipboard = text;
    if (!m_link.isEmpty())
        return; // a link the user is working on is never replaced
    if (LinkIntake::isWatchedLink(text))
        setLink(text);
}
