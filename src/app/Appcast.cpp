#include "app/Appcast.h"

#include "platform/WebAddress.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

namespace {

// Longer than any release's version, and more than a window shows: a feed that sends such a
// text is not one to trust with the rest.
constexpr qsizetype versionLimit = 64;
// Longer than any address a release page needs.
constexpr qsizetype linkLimit = 2048;

// A link from the feed is opened in the browser; nothing but the web is.
QUrl webUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() > linkLimit)
        return {};
    return WebAddress::url(trimmed, QUrl::StrictMode);
}

// The document's first element, or false when there is none or a document type comes first:
// a feed has no use for one, and its entities are how a small feed grows without bound.
bool readRoot(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: return true;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference: return false;
        default: break;
        }
    }
    return false;
}

struct Part {
    bool number = false;
    qulonglong value = 0;
    QString text;
};

// Digits of other scripts don't count, so parts treats them as text.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "1.10b2" → 1, 10, "b", 2; separators (anything but letters and digits) only divide.
QList<Part> parts(const QString &version)
{
    QList<Part> result;
    qsizetype i = 0;
    const qsizetype size = version.size();
    while (i < size) {
        if (!version.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        const bool digits = isAsciiDigit(version.at(i));
        const qsizetype start = i;
        while (i < size && version.at(i).isLetterOrNumber()
               && isAsciiDigit(version.at(i)) == digits)
            ++i;
        const QString run = version.mid(start, i - start);
        Part part;
        part.number = digits;
        if (digits) {
            // Twenty nines don't fit in 64 bits and become the maximum, so two such oversized
            // numbers rank as equal.
            bool ok = false;
            part.value = run.toULongLong(&ok);
            if (!ok) // longer than any real version part; keep it from wrapping
                part.value = std::numeric_limits<qulonglong>::max();
        } else {
            part.text = run.toLower();
        }
        result.append(part);
    }
    return result;
}

int compareParts(const Part &left, const Part &right)
{
    if (left.number && right.number)
        return left.value < right.value ? -1 : (left.value > right.value ? 1 : 0);
    if (left.number != right.number)
        return left.number ? 1 : -1; // "1.1.1" is after "1.1b1"
    return left.text.compare(right.text);
}

// What a missing part compares like: zero against a number, above any pre-release word.
int compareToNothing(const Part &part)
{
    if (part.number)
        return part.value > 0 ? 1 : 0;
    return -1;
}

// False when the item holds a version or a version text no release could have.
bool readItem(QXmlStreamReader &xml, QList<AppcastItem> &items)
{
    AppcastItem item;
    QUrl enclosure;
    QUrl link;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("enclosure")) {
            const auto attributes = xml.attributes();
            for (const auto &attribute : attributes) {
                const QStringView attributeName = attribute.name();
                if (attributeName == QLatin1String("url"))
                    enclosure = webUrl(attribute.value().toString());
                else if (attributeName == QLatin1String("version") && item.version.isEmpty())
                    item.version = attribute.value().toString().trimmed();
                else if (attributeName == QLatin1String("shortVersionString")
                         && item.shortVersionString.isEmpty())
                    item.shortVersionString = attribute.value().toString().trimmed();
            }
            xml.skipCurrentElement();
        } else if (name == QLatin1String("version")) {
            item.version = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (name == QLatin1String("shortVersionString")) {
            item.shortVersionString =
                xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (name == QLatin1String("releaseNotesLink")) {
            item.releaseNotesUrl = webUrl(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (name == QLatin1String("link") && xml.namespaceUri().isEmpty()) {
            link = webUrl(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else {
            xml.skipCurrentElement();
        }
    }
    if (item.version.size() > versionLimit || item.shortVersionString.size() > versionLimit)
        return false;
    item.downloadUrl = enclosure.isValid() ? enclosure : link;
    if (!item.version.isEmpty() && item.downloadUrl.isValid())
        items.append(item);
    return true;
}

} // namespace

namespace Appcast {

std::optional<QList<AppcastItem>> parse(const QByteArray &document)
{
    QXmlStreamReader xml(document);
    if (!readRoot(xml) || xml.name() != QLatin1String("rss"))
        return std::nullopt;
    QList<AppcastItem> items;
    bool channel = false;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("channel")) {
            xml.skipCurrentElement();
            continue;
        }
        channel = true;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("item")) {
                if (!readItem(xml, items))
                    return std::nullopt;
            } else
                xml.skipCurrentElement();
        }
    }
    if (xml.hasError() || !channel)
        return std::nullopt;
    return items;
}

std::optional<AppcastItem> newest(const QList<AppcastItem> &items)
{
    std::optional<AppcastItem> best;
    for (const AppcastItem &item : items) {
        // Strictly greater, so among equal versions the first in the feed stays.
        if (!best || compareVersions(item.version, best->version) > 0)
            best = item;
    }
    return best;
}

int compareVersions(const QString &left, const QString &right)
{
    const QList<Part> a = parts(left);
    const QList<Part> b = parts(right);
    const qsizetype count = std::max(a.size(), b.size());
    // The first unequal pair decides. "1.2" and "1.2.0" end equal, since the extra 0 ties with
    // nothing; "2.0b1" is below "2.0", since its third part "b" meets nothing and gives -1.
    for (qsizetype i = 0; i < count; ++i) {
        int order = 0;
        if (i >= a.size())
            order = -compareToNothing(b[i]);
        else if (i >= b.size())
            order = compareToNothing(a[i]);
        else
            order = compareParts(a[i], b[i]);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

} // namespace Appcast
