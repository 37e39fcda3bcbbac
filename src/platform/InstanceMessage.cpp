#include "platform/InstanceMessage.h"

#include "platform/WebAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace InstanceMessage {

namespace {

constexpr QByteArrayView header = "NUBITO 2\n";
// Printable characters that may stay as they are on the wire, for a readable message.
const QByteArray unencoded = QByteArrayLiteral("!#$&'()*+,/:;=?@[]");

// "name:" at the start, where name is a URL scheme of two or more characters; a single
// letter before a colon is no scheme Nubito knows.
bool hasScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

bool isLocalFileEntry(const QString &entry)
{
    const QUrl url(entry, QUrl::StrictMode);
    // A file on this computer, named by its full path; a remote host is not a local file.
    return url.isValid() && url.isLocalFile() && url.host().isEmpty() && !url.hasQuery()
           && !url.hasFragment() && QDir::isAbsolutePath(url.toLocalFile());
}

} // namespace

bool isLink(const QString &text)
{
    return text.startsWith(QLatin1String("nubito:"), Qt::CaseInsensitive)
           || WebAddress::isValid(text);
}

bool isAccepted(const QString &entry)
{
    return isLink(entry) || isLocalFileEntry(entry);
}

QByteArray encode(const QStringList &entries)
{
    if (entries.size() > maxEntries)
        return {};
    QByteArray message(header.data(), header.size());
    for (const QString &entry : entries) {
        if (!isAccepted(entry))
            return {};
        const QByteArray line = QUrl::toPercentEncoding(entry, unencoded);
        if (line.isEmpty() || line.size() > maxEntrySize)
            return {};
        message += line;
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
        const QByteArrayView line = data.sliced(from, end - from);
        from = end + 1;
        if (line.isEmpty()) {
            if (from != data.size())
                return invalid(); // nothing may follow the end
            reading.status = Reading::Status::complete;
            return reading;
        }
        if (line.size() > maxEntrySize || reading.entries.size() >= maxEntries)
            return invalid();
        // Percent-encoded text only: every byte printable ASCII.
        for (const char byte : line) {
            if (byte <= 0x20 || byte >= 0x7f)
                return invalid();
        }
        // Only the one form the writer makes, so that what is read writes back the same.
        const QString entry = QUrl::fromPercentEncoding(line.toByteArray());
        if (QUrl::toPercentEncoding(entry, unencoded) != line || !isAccepted(entry))
            return invalid();
        reading.entries.append(entry);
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
        if (isLink(argument)) {
            result.entries.append(argument);
            continue;
        }
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            const QString entry = QUrl(argument, QUrl::StrictMode).toString(QUrl::FullyEncoded);
            if (isLocalFileEntry(entry))
                result.entries.append(entry);
            else
                result.ignored.append(argument);
            continue;
        }
        const QString path = QDir::cleanPath(base.absoluteFilePath(argument));
        // "Track:01.m4a" reads like an address of some other kind; it is a file if it is there.
        if (hasScheme(argument) && !QFileInfo::exists(path)) {
            result.ignored.append(argument);
            continue;
        }
        const QString entry = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        if (isLocalFileEntry(entry))
            result.entries.append(entry);
        else
            result.ignored.append(argument);
    }
    return result;
}

} // namespace InstanceMessage
