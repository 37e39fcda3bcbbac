/*
 * Sorts a launch's arguments into entries, packs these into bounded messages and reads such
 * messages back. fromCommandLine() decides what is handed over, ignored or refused; encodeAll()
 * writes the entries, and decode() parses what has arrived. Writer and reader share isAccepted(),
 * isToken() and encoded(), so a change to one of these changes both ends of the wire format.
 * Nothing is remembered between calls: decode() starts again from the first byte and needs the
 * whole buffer so far.
 */
#include "platform/InstanceMessage.h"

#include "platform/WebAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace InstanceMessage {

namespace {

constexpr QByteArrayView header = "NUBITO 3\n";
constexpr QByteArrayView previousHeader = "NUBITO 2\n"; // entries only
constexpr QByteArrayView tokenField = "activation ";
constexpr QByteArrayView startupIdField = "startup-id ";
// Printable characters that may stay as they are on the wire, for a readable message.
const QByteArray unencoded = QByteArrayLiteral("!#$&'()*+,/:;=?@[]");
// How long a link or a file name may be in a sentence about it.
constexpr qsizetype shownLength = 120;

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

bool hasControl(QStringView text)
{
    // This category covers the codes below 0x20, DEL and 0x80 to 0x9f.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QByteArray encoded(const QString &text)
{
    // A line break becomes %0A, so an entry can't end its own line early, and "%" becomes %25, so
    // decoding gives back the same text: "a b%" travels as "a%20b%25".
    return QUrl::toPercentEncoding(text, unencoded);
}

QString shown(const QString &text)
{
    return text.size() <= shownLength ? text : text.left(shownLength) + QChar(0x2026);
}

} // namespace

bool isToken(const QString &token)
{
    // The limit counts encoded bytes: "é" takes six (%C3%A9), so 200 of them make 1200 and are too
    // many for the 1024 allowed.
    return !token.isEmpty() && encoded(token).size() <= maxTokenSize && !hasControl(token);
}

Activation activationFromEnvironment()
{
    Activation activation;
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); isToken(token))
        activation.token = token;
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); isToken(id))
        activation.startupId = id;
    return activation;
}

bool isLink(const QString &text)
{
    return text.startsWith(QLatin1String("nubito:"), Qt::CaseInsensitive)
           || WebAddress::isValid(text);
}

bool holdsControlCharacter(const QString &link)
{
    if (hasControl(link))
        return true;
    // For a web address the raw characters decide; an encoded %0A in it stays encoded text.
    if (!link.startsWith(QLatin1String("nubito:"), Qt::CaseInsensitive))
        return false;
    // The address it carries, as the link intake will read it: every query value decoded.
    const QUrl url(link);
    // "nubito:add?url=a%0Ab" holds no raw control character, but its decoded value has a line
    // break.
    const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // The last test decodes the whole link once, which also finds an encoded control character
    // outside the query, as in "nubito:%0Ax".
    return std::any_of(
               items.cbegin(), items.cend(),
               [](const auto &item) { return hasControl(item.first) || hasControl(item.second); })
           || hasControl(QUrl::fromPercentEncoding(link.toUtf8()));
}

bool isAccepted(const QString &entry)
{
    if (isLink(entry))
        return !holdsControlCharacter(entry);
    return isLocalFileEntry(entry);
}

bool fits(const QString &entry)
{
    // Measured as it travels, where a space counts three bytes. An empty entry must be refused,
    // because its empty line would read as the end of the message.
    const qsizetype size = encoded(entry).size();
    return size > 0 && size <= maxEntrySize;
}

namespace {

QByteArray headerFor(const Activation &activation)
{
    QByteArray message(header.data(), header.size());
    // A token that fails the test is left out rather than written, since decode() would reject the
    // whole message for it.
    if (isToken(activation.token))
        message += tokenField.toByteArray() + encoded(activation.token) + '\n';
    if (isToken(activation.startupId))
        message += startupIdField.toByteArray() + encoded(activation.startupId) + '\n';
    return message;
}

} // namespace

QByteArray encode(const QStringList &entries, const Activation &activation)
{
    // Entries that need a second message, such as 257 short ones, give an empty result here and
    // not a first part.
    const QList<QByteArray> messages = encodeAll(entries, activation);
    return messages.size() == 1 ? messages.first() : QByteArray();
}

QList<QByteArray> encodeAll(const QStringList &entries, const Activation &activation)
{
    QList<QByteArray> messages;
    QByteArray message = headerFor(activation);
    qsizetype count = 0;
    for (const QString &entry : entries) {
        // One bad entry drops the messages already built too, so the caller gets the complete
        // hand-over or nothing.
        if (!isAccepted(entry) || !fits(entry))
            return {};
        const QByteArray line = encoded(entry) + '\n';
        // The closing empty line must still fit.
        if (count == maxEntries || message.size() + line.size() + 1 > maxSize) {
            messages.append(message + '\n');
            // The activation is not repeated. With 600 short entries the messages hold 256, 256
            // and 88, and the first alone carries the tokens.
            message = headerFor({});
            count = 0;
        }
        message += line;
        ++count;
    }
    // Runs for an empty list as well: the one message then holds the header, any activation and
    // the end.
    messages.append(message + '\n');
    return messages;
}

Reading decode(QByteArrayView data)
{
    Reading reading;
    const auto invalid = [] { return Reading{Reading::Status::invalid, {}, {}}; };
    // Checked before parsing, so the work for one call is bounded by maxSize.
    if (data.size() > maxSize)
        return invalid();
    // A header still arriving must agree with what has come so far.
    if (data.size() < header.size())
        return header.startsWith(data) || previousHeader.startsWith(data) ? reading : invalid();
    // The version decides below whether activation lines are understood.
    const bool current = data.startsWith(header);
    if (!current && !data.startsWith(previousHeader))
        return invalid();

    // Both headers are nine bytes long, so this start fits either version; a header of another
    // length would need its own.
    qsizetype from = header.size();
    const auto field = [&](QByteArrayView line, QByteArrayView name, QString &value) {
        // A field counts in the current version, before the first entry and once. Otherwise the
        // line is taken for an entry and fails below, because the space after the field's name is
        // no allowed byte.
        if (!current || !reading.entries.isEmpty() || !value.isEmpty() || !line.startsWith(name))
            return false;
        const QByteArrayView text = line.sliced(name.size());
        value = QUrl::fromPercentEncoding(text.toByteArray());
        return true;
    };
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
        // With 256 entries read, a further line that is not the closing empty one makes the
        // message invalid.
        if (line.size() > maxEntrySize || reading.entries.size() >= maxEntries)
            return invalid();
        const bool tokenLine = field(line, tokenField, reading.activation.token)
                               || field(line, startupIdField, reading.activation.startupId);
        const QByteArrayView value =
            tokenLine ? line.sliced(line.indexOf(' ') + 1) : QByteArrayView(line);
        // Percent-encoded text only: every byte printable ASCII.
        for (const char byte : value) {
            // Bytes from 0x80 up are negative where char is signed and fail the first test; where
            // it is unsigned they fail the second. A space is refused too, as the writer sends
            // %20.
            if (byte <= 0x20 || byte >= 0x7f)
                return invalid();
        }
        const QString text = QUrl::fromPercentEncoding(value.toByteArray());
        // Only the one form the writer makes, so that what is read writes back the same.
        if (encoded(text) != value)
            return invalid();
        if (tokenLine) {
            if (!isToken(text))
                return invalid();
            continue;
        }
        if (!isAccepted(text))
            return invalid();
        reading.entries.append(text);
    }
}

Arguments fromCommandLine(const QStringList &arguments, const QString &workingDir)
{
    Arguments result;
    const QDir base(workingDir);
    // The size is tested on the entry as it would be sent, while a refusal keeps the argument as
    // typed, for the message to the user.
    const auto take = [&](const QString &argument, const QString &entry, Refusal::Reason tooLong) {
        if (fits(entry))
            result.entries.append(entry);
        else
            result.refused.append({argument, tooLong});
    };
    for (const QString &argument : arguments) {
        // A file whose name starts with a dash has to be given with a path, as "./-a.m4a".
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) {
            result.ignored.append(argument);
            continue;
        }
        if (isLink(argument)) {
            if (holdsControlCharacter(argument))
                result.refused.append({argument, Refusal::Reason::controlCharacter});
            else
                take(argument, argument, Refusal::Reason::linkTooLong);
            continue;
        }
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            // Encoding brings the URL into the form that travels: "é" becomes %C3%A9. One with a
            // remote host, a query or a fragment fails the test below and is ignored.
            const QString entry = QUrl(argument, QUrl::StrictMode).toString(QUrl::FullyEncoded);
            if (isLocalFileEntry(entry))
                take(argument, entry, Refusal::Reason::fileNameTooLong);
            else
                result.ignored.append(argument);
            continue;
        }
        // In /home/me, "../a.m4a" becomes "/home/a.m4a"; an absolute path keeps its place. The
        // running instance may have another working directory, so a relative path would mean
        // nothing to it.
        const QString path = QDir::cleanPath(base.absoluteFilePath(argument));
        // "Track:01.m4a" reads like an address of some other kind; it is a file if it is there.
        if (hasScheme(argument) && !QFileInfo::exists(path)) {
            result.ignored.append(argument);
            continue;
        }
        // fromLocalFile keeps "#" and "?" as part of the name: "a#1.m4a" gets %23 and isn't cut at
        // a fragment.
        const QString entry = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        if (isLocalFileEntry(entry))
            take(argument, entry, Refusal::Reason::fileNameTooLong);
        else
            result.ignored.append(argument);
    }
    return result;
}

QString ignoredText(const QString &argument)
{
    return QCoreApplication::translate("NubitoApp",
                                       "“%1” is neither a link nor a file; it is ignored.")
        .arg(shown(argument));
}

QString refusalText(const Refusal &refusal)
{
    // Control characters would reach the terminal as they are; they are shown as their codes.
    QString visible;
    // The text is shortened before it is escaped, so the limit counts original characters; a line
    // break comes out as \x0a.
    for (const QChar c : shown(refusal.argument)) {
        if (c.category() == QChar::Other_Control)
            visible += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            visible += c;
    }
    switch (refusal.reason) {
    case Refusal::Reason::controlCharacter:
        return QCoreApplication::translate(
                   "InstanceMessage",
                   "The link “%1” holds a control character, which no link can hold; it is "
                   "not opened.")
            .arg(visible);
    case Refusal::Reason::linkTooLong:
        return QCoreApplication::translate(
                   "InstanceMessage",
                   "The link “%1” is longer than Nubito takes (%2 characters); it is not opened.")
            .arg(visible)
            .arg(refusal.argument.size());
    case Refusal::Reason::fileNameTooLong:
        return QCoreApplication::translate(
                   "InstanceMessage",
                   "The file name “%1” is longer than Nubito takes (%2 characters); the file is "
                   "not opened.")
            .arg(visible)
            .arg(refusal.argument.size());
    }
    return {};
}

} // namespace InstanceMessage
