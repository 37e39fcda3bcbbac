// downloads.json: the writer and the strict reader of the list file.
#include "model/ListFile.h"

#include "platform/RegularFile.h"

#include <QSet>

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

namespace ListFile {

namespace {

// The writer: compact JSON, the same bytes for the same list.
class Writer {
public:
    explicit Writer(qsizetype expectedSize) { m_out.reserve(expectedSize); }

    void key(std::string_view name)
    {
        separate();
        m_out += '"';
        m_out.append(name.data(), static_cast<qsizetype>(name.size()));
        m_out += "\":";
        m_separator = '\0';
    }
    // As UTF-8 straight from the UTF-16, escaped as JSON needs and no further.
    void string(const QString &text)
    {
        separate();
        const qsizetype start = m_out.size();
        m_out.resize(start + text.size() * 6 + 2); // the most one UTF-16 unit can take
        char *out = m_out.data() + start;
        *out++ = '"';
        const auto *in = reinterpret_cast<const char16_t *>(text.constData());
        const char16_t *const end = in + text.size();
        while (in < end) {
            const char16_t c = *in++;
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                *out++ = static_cast<char>(c);
            } else if (c < 0x80) {
                out = escape(c, out);
            } else if (c < 0x800) {
                *out++ = static_cast<char>(0xC0 | (c >> 6));
                *out++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in)) {
                const char32_t u = QChar::surrogateToUcs4(c, *in++);
                *out++ = static_cast<char>(0xF0 | (u >> 18));
                *out++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
                *out++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (u & 0x3F));
            } else {
                // A lone surrogate has no UTF-8 form: the replacement character stands for it.
                const char16_t unit = QChar::isSurrogate(c) ? char16_t(0xFFFD) : c;
                *out++ = static_cast<char>(0xE0 | (unit >> 12));
                *out++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (unit & 0x3F));
            }
        }
        *out++ = '"';
        m_out.truncate(out - m_out.constData());
    }
    void boolean(bool value)
    {
        separate();
        m_out += value ? "true" : "false";
    }
    void integer(qint64 value)
    {
        separate();
        char text[24];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        m_out.append(text, end - text);
    }
    // The shortest text that reads back as the same double; a non-finite value, which JSON
    // can't hold, is written as 0. A whole number keeps a fractional part, so that it reads
    // back as a double even beyond the range of the integers.
    void number(double value)
    {
        separate();
        if (!std::isfinite(value))
            value = 0;
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        m_out.append(text, end - text);
        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e'; }) == end)
            m_out += ".0";
    }
    void beginObject() { begin('{'); }
    void endObject() { end('}'); }
    void beginArray() { begin('['); }
    void endArray() { end(']'); }

    QByteArray take() { return std::move(m_out); }

private:
    static char *escape(char16_t c, char *out)
    {
        static constexpr char hex[] = "0123456789ABCDEF";
        *out++ = '\\';
        switch (c) {
        case '"': *out++ = '"'; break;
        case '\\': *out++ = '\\'; break;
        case '\b': *out++ = 'b'; break;
        case '\f': *out++ = 'f'; break;
        case '\n': *out++ = 'n'; break;
        case '\r': *out++ = 'r'; break;
        case '\t': *out++ = 't'; break;
        default:
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = hex[c >> 4];
            *out++ = hex[c & 0xF];
        }
        return out;
    }
    // A comma before every value but the first of its object or array, and none after a key.
    void separate()
    {
        if (m_separator)
            m_out += m_separator;
        m_separator = ',';
    }
    void begin(char bracket)
    {
        separate();
        m_out += bracket;
        m_separator = '\0';
    }
    void end(char bracket)
    {
        m_out += bracket;
        m_separator = ',';
    }

    QByteArray m_out;
    char m_separator = '\0';
};

// The language-free form of an entry's status line, beside the line itself.
void writeStatus(Writer &writer, const ItemStatus &status)
{
    writer.key("status");
    writer.beginObject();
    writer.key("kind");
    writer.string(ItemStatus::kindName(status.kind));
    if (status.kind == ItemStatus::Kind::retrying) {
        writer.key("attempt");
        writer.integer(status.attempt);
    }
    if (status.bytes) {
        writer.key("bytes");
        writer.integer(*status.bytes);
    }
    if (status.originalBytes) {
        writer.key("originalBytes");
        writer.integer(*status.originalBytes);
    }
    if (!status.format.isEmpty()) {
        writer.key("format");
        writer.string(status.format);
    }
    if (status.videos) {
        writer.key("videos");
        writer.integer(*status.videos);
    }
    if (status.someUnavailable) {
        writer.key("someUnavailable");
        writer.boolean(true);
    }
    if (status.unchecked) {
        writer.key("unchecked");
        writer.boolean(true);
    }
    writer.endObject();
}

} // namespace

QByteArray encode(const QList<Item> &items)
{
    Writer writer(items.size() * 480 + 2);
    writer.beginArray();
    for (const Item &item : items) {
        writer.beginObject();
        writer.key("id");
        writer.string(item.id.toString(QUuid::WithoutBraces).toUpper());
        writer.key("url");
        writer.string(item.url);
        writer.key("title");
        writer.string(item.title);
        if (item.thumbnail) {
            writer.key("thumbnail");
            writer.string(*item.thumbnail);
        }
        writer.key("quality");
        writer.string(Qualities::rawValue(item.quality));
        writer.key("subtitles");
        writer.boolean(item.subtitles);
        writer.key("wholePlaylist");
        writer.boolean(item.wholePlaylist);
        writer.key("folder");
        writer.string(item.folder);
        writer.key("state");
        writer.string(stateRawValue(item.state));
        writer.key("progress");
        writer.number(item.progress);
        writer.key("detail");
        writer.string(item.detail);
        if (item.filePath) {
            writer.key("filePath");
            writer.string(*item.filePath);
        }
        if (item.tmpPath) {
            writer.key("tmpPath");
            writer.string(*item.tmpPath);
        }
        writer.key("retries");
        writer.integer(item.retries);
        writer.key("added");
        writer.number(item.added);
        if (item.evenLoudness) {
            writer.key("evenLoudness");
            writer.boolean(*item.evenLoudness);
        }
        if (item.trimStart && std::isfinite(*item.trimStart)) {
            writer.key("trimStart");
            writer.number(*item.trimStart);
        }
        if (item.trimEnd && std::isfinite(*item.trimEnd)) {
            writer.key("trimEnd");
            writer.number(*item.trimEnd);
        }
        if (item.savedFiles) {
            writer.key("savedFiles");
            writer.beginArray();
            for (const QString &path : *item.savedFiles)
                writer.string(path);
            writer.endArray();
        }
        // Only while the line still says what the status does: a later line written over it
        // (a tool's, a failure's) is the one that counts.
        if (item.status && item.status->text() == item.detail)
            writeStatus(writer, *item.status);
        writer.endObject();
    }
    writer.endArray();
    return writer.take();
}

namespace {

using Element = simdjson::dom::element;
using Type = simdjson::dom::element_type;

// The keys of an entry, in the order in which they are written.
enum Key {
    idKey,
    urlKey,
    titleKey,
    thumbnailKey,
    qualityKey,
    subtitlesKey,
    wholePlaylistKey,
    folderKey,
    stateKey,
    progressKey,
    detailKey,
    filePathKey,
    tmpPathKey,
    retriesKey,
    addedKey,
    evenLoudnessKey,
    trimStartKey,
    trimEndKey,
    savedFilesKey,
    statusKey,
    keyCount
};
constexpr std::array<std::string_view, keyCount> keyNames{
    "id",     "url",          "title",     "thumbnail", "quality",    "subtitles", "wholePlaylist",
    "folder", "state",        "progress",  "detail",    "filePath",   "tmpPath",   "retries",
    "added",  "evenLoudness", "trimStart", "trimEnd",   "savedFiles", "status"};

// The members of one object by key; unknown keys are passed over, and of two members with
// one key the first counts. A file that Nubito wrote has its keys in the written order, so
// the key after the last one found is tried first.
class Members {
public:
    explicit Members(simdjson::dom::object object)
    {
        qsizetype next = 0;
        for (const auto field : object) {
            qsizetype key = next < keyCount && keyNames[next] == field.key ? next : -1;
            for (qsizetype i = 0; key < 0 && i < keyCount; ++i) {
                if (keyNames[i] == field.key)
                    key = i;
            }
            if (key < 0)
                continue;
            if (!m_values[key])
                m_values[key] = field.value;
            next = key + 1;
        }
    }

    const Element *operator()(Key key) const { return m_values[key] ? &*m_values[key] : nullptr; }

private:
    std::array<std::optional<Element>, keyCount> m_values;
};

bool isString(const Element *value)
{
    return value && value->type() == Type::STRING;
}

std::string_view bytesOf(const Element &string)
{
    return std::string_view(string);
}

QString toQString(const Element &string)
{
    const std::string_view bytes = bytesOf(string);
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // fromUtf8 drops a byte-order mark at the start, but in a value it is a character like any
    // other: a path may begin with one.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        text.prepend(QChar(0xFEFF));
    return text;
}

bool isNumber(const Element &value)
{
    const Type type = value.type();
    return type == Type::INT64 || type == Type::UINT64 || type == Type::DOUBLE;
}

// A number's value as a double; the parser admits only finite ones.
double toDouble(const Element &value)
{
    switch (value.type()) {
    case Type::INT64: return static_cast<double>(int64_t(value));
    case Type::UINT64: return static_cast<double>(uint64_t(value));
    default: return double(value);
    }
}

std::optional<QString> readString(const Element *value)
{
    if (!isString(value))
        return std::nullopt;
    return toQString(*value);
}

bool readBool(const Element *value, bool &field)
{
    if (!value || value->type() != Type::BOOL)
        return false;
    field = bool(*value);
    return true;
}

bool readNumber(const Element *value, double &field)
{
    if (!value || !isNumber(*value) || !std::isfinite(toDouble(*value)))
        return false;
    field = toDouble(*value);
    return true;
}

// The optional keys may be missing or null; any other type rejects the file.
template <typename T, typename Read>
bool readOptional(const Element *value, std::optional<T> &field, Read read)
{
    if (!value || value->type() == Type::NULL_VALUE) {
        field.reset();
        return true;
    }
    return read(*value, field);
}

const auto optionalString = [](const Element &value, std::optional<QString> &field) {
    if (value.type() != Type::STRING)
        return false;
    field = toQString(value);
    return true;
};

const auto optionalNumber = [](const Element &value, std::optional<double> &field) {
    if (!isNumber(value) || !std::isfinite(toDouble(value)))
        return false;
    field = toDouble(value);
    return true;
};

const auto optionalBool = [](const Element &value, std::optional<bool> &field) {
    if (value.type() != Type::BOOL)
        return false;
    field = bool(value);
    return true;
};

std::optional<Quality> readQuality(const Element *value)
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> raw;
        for (Quality quality : Qualities::allCases())
            raw.append(Qualities::rawValue(quality).toLatin1());
        return raw;
    }();
    if (!isString(value))
        return std::nullopt;
    const std::string_view text = bytesOf(*value);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (text == std::string_view(names[i].constData(), names[i].size()))
            return Qualities::allCases()[i];
    }
    return std::nullopt;
}

std::optional<Item::State> readState(const Element *value)
{
    if (!isString(value))
        return std::nullopt;
    const std::string_view text = bytesOf(*value);
    for (std::size_t i = 0; i < stateCount; ++i) {
        if (text == stateName(static_cast<Item::State>(i)))
            return static_cast<Item::State>(i);
    }
    return std::nullopt;
}

// Reads the entries of one file. Texts that recur from entry to entry (the folder, and a
// saved file that is also the file path) share one string, which spares an allocation and
// the memory of a copy for each entry of a long list.
// The status beside an entry's line, when it is one this version knows.
std::optional<ItemStatus> readStatus(const Element *value)
{
    if (!value || value->type() != Type::OBJECT)
        return std::nullopt;
    ItemStatus status;
    std::optional<ItemStatus::Kind> kind;
    const auto count = [](const Element &field) -> std::optional<qint64> {
        if (field.type() != Type::INT64 || int64_t(field) < 0)
            return std::nullopt;
        return int64_t(field);
    };
    for (const auto field : simdjson::dom::object(*value)) {
        const Element &v = field.value;
        if (field.key == "kind" && v.type() == Type::STRING)
            kind = ItemStatus::kindFromName(toQString(v));
        else if (field.key == "attempt" && count(v) && *count(v) <= INT_MAX)
            status.attempt = static_cast<int>(*count(v));
        else if (field.key == "bytes")
            status.bytes = count(v);
        else if (field.key == "originalBytes")
            status.originalBytes = count(v);
        else if (field.key == "format" && v.type() == Type::STRING)
            status.format = toQString(v).left(16); // a file type, never long
        else if (field.key == "videos" && count(v) && *count(v) <= INT_MAX)
            status.videos = static_cast<int>(*count(v));
        else if (field.key == "someUnavailable" && v.type() == Type::BOOL)
            status.someUnavailable = bool(v);
        else if (field.key == "unchecked" && v.type() == Type::BOOL)
            status.unchecked = bool(v);
    }
    if (!kind)
        return std::nullopt;
    status.kind = *kind;
    return status;
}

class ItemReader {
public:
    bool read(const Element &object, Item &item);

private:
    std::string_view m_lastFolder;
    bool m_hasFolder = false;
    QString m_lastFolderText;
};

bool ItemReader::read(const Element &element, Item &item)
{
    if (element.type() != Type::OBJECT)
        return false;
    const Members member{simdjson::dom::object(element)};

    const Element *id = member(idKey);
    if (!isString(id) || bytesOf(*id).size() != 36)
        return false;
    item.id = QUuid::fromString(QLatin1String(bytesOf(*id).data(), 36));
    if (item.id.isNull() && bytesOf(*id) != "00000000-0000-0000-0000-000000000000")
        return false;

    auto url = readString(member(urlKey));
    auto title = readString(member(titleKey));
    if (!url || !title)
        return false;
    item.url = std::move(*url);
    item.title = std::move(*title);
    if (!readOptional(member(thumbnailKey), item.thumbnail, optionalString))
        return false;

    const auto quality = readQuality(member(qualityKey));
    if (!quality)
        return false;
    item.quality = *quality;

    if (!readBool(member(subtitlesKey), item.subtitles)
        || !readBool(member(wholePlaylistKey), item.wholePlaylist))
        return false;

    const Element *folder = member(folderKey);
    if (!isString(folder))
        return false;
    if (!m_hasFolder || bytesOf(*folder) != m_lastFolder) {
        m_hasFolder = true;
        m_lastFolder = bytesOf(*folder);
        m_lastFolderText = toQString(*folder);
    }
    item.folder = m_lastFolderText;

    const auto state = readState(member(stateKey));
    if (!state)
        return false;
    item.state = *state;

    if (!readNumber(member(progressKey), item.progress))
        return false;
    auto detail = readString(member(detailKey));
    if (!detail)
        return false;
    item.detail = std::move(*detail);

    const Element *filePath = member(filePathKey);
    if (!readOptional(filePath, item.filePath, optionalString)
        || !readOptional(member(tmpPathKey), item.tmpPath, optionalString))
        return false;

    const Element *retries = member(retriesKey);
    if (!retries || retries->type() != Type::INT64)
        return false;
    item.retries = int64_t(*retries);

    if (!readNumber(member(addedKey), item.added))
        return false;

    if (!readOptional(member(evenLoudnessKey), item.evenLoudness, optionalBool)
        || !readOptional(member(trimStartKey), item.trimStart, optionalNumber)
        || !readOptional(member(trimEndKey), item.trimEnd, optionalNumber))
        return false;

    const auto stringList = [&](const Element &value, std::optional<QStringList> &field) {
        if (value.type() != Type::ARRAY)
            return false;
        const simdjson::dom::array array(value);
        QStringList paths;
        paths.reserve(static_cast<qsizetype>(array.size()));
        for (const Element path : array) {
            if (path.type() != Type::STRING)
                return false;
            if (item.filePath && bytesOf(path) == bytesOf(*filePath))
                paths.append(*item.filePath);
            else
                paths.append(toQString(path));
        }
        field = std::move(paths);
        return true;
    };
    if (!readOptional(member(savedFilesKey), item.savedFiles, stringList))
        return false;
    // A status this version doesn't understand leaves the line as it was written.
    item.status = readStatus(member(statusKey));
    if (item.status)
        item.detail = item.status->text();
    return true;
}

// Nesting deeper than this rejects the file (the list itself is three levels deep), so that a
// file of brackets can't take the reading's memory.
constexpr std::size_t maxDepth = 64;

} // namespace

std::optional<QList<Item>> decode(const QByteArray &json)
{
    // JSON text never holds a NUL byte: such a file is damaged, whatever stands around it.
    if (json.contains('\0'))
        return std::nullopt;
    // A byte-order mark, which some editors put first, is passed over as JSON readers may.
    QByteArrayView text(json);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (text.isEmpty())
        return std::nullopt; // no JSON at all, and no bytes to hand the parser

    // The parser checks the encoding, reads every number correctly rounded (one too large for
    // a double rejects the file; one too small to tell from zero reads as zero) and keeps to
    // the depth without recursing.
    simdjson::dom::parser parser;
    if (parser.allocate(static_cast<std::size_t>(text.size()), maxDepth) != simdjson::SUCCESS)
        return std::nullopt;
    Element root;
    if (parser.parse(text.data(), static_cast<std::size_t>(text.size())).get(root)
            != simdjson::SUCCESS
        || root.type() != Type::ARRAY)
        return std::nullopt;
    const simdjson::dom::array entries(root);

    // Every field is read or reset below; copying one blank entry spares each a new random
    // id and a clock reading.
    const Item blank;
    ItemReader reader;
    QList<Item> items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const Element entry : entries) {
        Item &item = items.emplaceBack(blank);
        if (!reader.read(entry, item))
            return std::nullopt;
        // An earlier version kept titles and errors of any length; a row shows a few hundred
        // characters.
        item.boundTexts();
    }
    // Commands find an entry by its id, so two entries must never share one: the later one
    // gets a fresh id, and nothing is dropped.
    QSet<QUuid> ids;
    ids.reserve(items.size());
    for (Item &item : items) {
        if (ids.contains(item.id))
            item.id = QUuid::createUuid();
        ids.insert(item.id);
    }
    return items;
}

Read read(const QString &path)
{
    // Far beyond the file of a list of a hundred thousand entries.
    constexpr qint64 limit = qint64(1) << 30;
    const RegularFile::Result file = RegularFile::read(path, limit);
    Read list;
    list.found = file.outcome != RegularFile::Outcome::absent;
    if (file.outcome == RegularFile::Outcome::read)
        list.entries = decode(file.bytes);
    return list;
}

} // namespace ListFile
