#include "platform/InstanceMessage.h"

#include <QDir>

namespace InstanceMessage {

namespace {

constexpr QByteArrayView header = "NUBITO 1\n";

bool isNubitoLink(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("nubito"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool isAccepted(const QUrl &url)
{
    if (!url.isValid())
        return false;
    if (isNubitoLink(url))
        return true;
    // A file on this computer, named by its full path; a remote host is not a local file.
    return url.isLocalFile() && url.host().isEmpty() && !url.hasQuery() && !url.hasFragment()
           && QDir::isAbsolutePath(url.toLocalFile());
}

QByteArray encode(const QList<QUrl> &urls)
{
    if (urls.size() > maxEntries)
        return {};
    QByteArray message(header.data(), header.size());
    for (const QUrl &url : urls) {
        if (!isAccepted(url))
            return {};
        const QByteArray entry = url.toEncoded(QUrl::FullyEncoded);
        if (entry.isEmpty() || entry.size() > maxEntrySize || entry.contains('\n')
            || entry.contains('\r'))
            return {};
        message += entry;
        message += '\n';
    }
    message += '\n';
    if (message.size() > maxSize)
        return {};
    return message;
}

Reading decode(QByteArrayView data)
{
    Reading reading;
    const auto invalid = [] { return Reading{Reading::Status::invalid, {}}; };
    if (data.size() > maxSize)
        return invalid();
    // A header still arriving must agree with what has come so far.
    if (data.size() < header.size())
        return header.startsWith(data) ? reading : invalid();
    if (!data.startsWith(header))
        return invalid();

    qsizetype from = header.size();
    while (true) {
        const qsizetype end = data.indexOf('\n', from);
        if (end < 0) {
            // An unfinished entry may not already be too long.
            if (data.size() - from > maxEntrySize)
                return invalid();
            return reading;
        }
        const QByteArrayView entry = data.sliced(from, end - from);
        from = end + 1;
        if (entry.isEmpty()) {
            if (from != data.size())
                return invalid(); // nothing may follow the end
            reading.status = Reading::Status::complete;
            return reading;
        }
        if (entry.size() > maxEntrySize || reading.urls.size() >= maxEntries)
            return invalid();
        // Percent-encoded text only: every byte printable ASCII.
        for (const char byte : entry) {
            if (byte <= 0x20 || byte >= 0x7f)
                return invalid();
        }
        // Read back from its own encoding, so that both sides hold the same form of the URL.
        const QUrl read = QUrl::fromEncoded(entry.toByteArray(), QUrl::StrictMode);
        const QUrl url = QUrl::fromEncoded(read.toEncoded(QUrl::FullyEncoded), QUrl::StrictMode);
        if (!read.isValid() || !isAccepted(url))
            return invalid();
        reading.urls.append(url);
    }
}

Arguments fromCommandLine(const QStringList &arguments, const QString &workingDir)
{
    Arguments result;
    const QDir base(workingDir);
    for (const QString &argument : arguments) {
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) {
            result.ignored.append(argument);
            continue;
        }
        const QUrl url(argument, QUrl::StrictMode);
        const QString scheme = url.scheme();
        // A single letter before a colon is no scheme Nubito knows; treat it as a path.
        if (url.isValid() && scheme.size() > 1) {
            if (isNubitoLink(url) || (scheme == QLatin1String("file") && isAccepted(url)))
                result.urls.append(url);
            else
                result.ignored.append(argument);
            continue;
        }
        const QUrl file = QUrl::fromLocalFile(QDir::cleanPath(base.absoluteFilePath(argument)));
        if (isAccepted(file))
            result.urls.append(file);
        else
            result.ignored.append(argument);
    }
    return result;
}

} // namespace InstanceMessage
