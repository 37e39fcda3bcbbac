#include "model/Item.h"

#include <QDateTime>
#include <QFileInfo>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr qint64 referenceDateUnixSeconds = 978307200; // 2001-01-01 00:00:00 UTC

constexpr std::array<std::string_view, 5> stateNames{"queued", "downloading", "paused", "done",
                                                     "failed"};

} // namespace

double secondsSinceReferenceDate()
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0
           - static_cast<double>(referenceDateUnixSeconds);
}

QString stateRawValue(Item::State state)
{
    const std::string_view name = stateNames[static_cast<std::size_t>(state)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<Item::State> stateFromRaw(const QString &raw)
{
    for (std::size_t i = 0; i < stateNames.size(); ++i) {
        if (raw
            == QLatin1String(stateNames[i].data(), static_cast<qsizetype>(stateNames[i].size())))
            return static_cast<Item::State>(i);
    }
    return std::nullopt;
}

bool Item::isLocal() const
{
    return url.startsWith(QLatin1String("file://"));
}

std::optional<QUrl> Item::sourceURL() const
{
    if (!isLocal())
        return std::nullopt;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

QList<QUrl> Item::existingFiles() const
{
    if (state != State::done)
        return {};
    QStringList candidates;
    if (savedFiles)
        candidates = *savedFiles;
    else if (filePath)
        candidates = {*filePath};
    QList<QUrl> files;
    for (const QString &path : std::as_const(candidates)) {
        if (QFileInfo::exists(path))
            files.append(QUrl::fromLocalFile(path));
    }
    return files;
}

namespace ItemList {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeString(Writer &writer, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    writer.String(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()));
}

void writeKey(Writer &writer, const char *key)
{
    writer.Key(key);
}

} // namespace

QByteArray encode(const QList<Item> &items)
{
    rapidjson::StringBuffer buffer;
    buffer.Reserve(static_cast<std::size_t>(items.size()) * 480 + 2);
    Writer writer(buffer);
    writer.StartArray();
    for (const Item &item : items) {
        writer.StartObject();
        writeKey(writer, "id");
        writeString(writer, item.id.toString(QUuid::WithoutBraces).toUpper());
        writeKey(writer, "url");
        writeString(writer, item.url);
        writeKey(writer, "title");
        writeString(writer, item.title);
        if (item.thumbnail) {
            writeKey(writer, "thumbnail");
            writeString(writer, *item.thumbnail);
        }
        writeKey(writer, "quality");
        writeString(writer, Qualities::rawValue(item.quality));
        writeKey(writer, "subtitles");
        writer.Bool(item.subtitles);
        writeKey(writer, "wholePlaylist");
        writer.Bool(item.wholePlaylist);
        writeKey(writer, "folder");
        writeString(writer, item.folder);
        writeKey(writer, "state");
        writeString(writer, stateRawValue(item.state));
        writeKey(writer, "progress");
        writer.Double(std::isfinite(item.progress) ? item.progress : 0.0);
        writeKey(writer, "detail");
        writeString(writer, item.detail);
        if (item.filePath) {
            writeKey(writer, "filePath");
            writeString(writer, *item.filePath);
        }
        if (item.tmpPath) {
            writeKey(writer, "tmpPath");
            writeString(writer, *item.tmpPath);
        }
        writeKey(writer, "retries");
        writer.Int64(item.retries);
        writeKey(writer, "added");
        writer.Double(item.added);
        if (item.evenLoudness) {
            writeKey(writer, "evenLoudness");
            writer.Bool(*item.evenLoudness);
        }
        if (item.trimStart && std::isfinite(*item.trimStart)) {
            writeKey(writer, "trimStart");
            writer.Double(*item.trimStart);
        }
        if (item.trimEnd && std::isfinite(*item.trimEnd)) {
            writeKey(writer, "trimEnd");
            writer.Double(*item.trimEnd);
        }
        if (item.savedFiles) {
            writeKey(writer, "savedFiles");
            writer.StartArray();
            for (const QString &path : *item.savedFiles)
                writeString(writer, path);
            writer.EndArray();
        }
        writer.EndObject();
    }
    writer.EndArray();
    return QByteArray(buffer.GetString(), static_cast<qsizetype>(buffer.GetSize()));
}

namespace {

using Value = rapidjson::Value;

std::string_view bytesOf(const Value &string)
{
    return {string.GetString(), string.GetStringLength()};
}

QString toQString(const Value &value)
{
    return QString::fromUtf8(value.GetString(), value.GetStringLength());
}

// The members of one object, looked up by key. A file that Nubito wrote has its keys in the
// order in which they are asked for, so the member after the last one found is tried first;
// any other order falls back to a search. Members before that one were found under other
// keys, so the one tried first is always the first member of its name, as the search's is.
class Members {
public:
    explicit Members(const Value &object) : m_object(object), m_next(object.MemberBegin()) {}

    const Value *operator()(std::string_view key)
    {
        if (m_next != m_object.MemberEnd() && bytesOf(m_next->name) == key)
            return &(m_next++)->value;
        const auto it = m_object.FindMember(
            Value(rapidjson::StringRef(key.data(), static_cast<rapidjson::SizeType>(key.size()))));
        return it == m_object.MemberEnd() ? nullptr : &it->value;
    }

private:
    const Value &m_object;
    Value::ConstMemberIterator m_next;
};

// Reads the entries of one file. Texts that recur from entry to entry (the folder, and a
// saved file that is also the file path) share one string, which spares an allocation and
// the memory of a copy for each entry of a long list.
class ItemReader {
public:
    bool read(const Value &object, Item &item);

private:
    const Value *m_lastFolder = nullptr;
    QString m_lastFolderText;
};

std::optional<QString> readString(const Value *value)
{
    if (!value || !value->IsString())
        return std::nullopt;
    return toQString(*value);
}

bool readBool(const Value *value, bool &field)
{
    if (!value || !value->IsBool())
        return false;
    field = value->GetBool();
    return true;
}

bool readNumber(const Value *value, double &field)
{
    if (!value || !value->IsNumber())
        return false;
    field = value->GetDouble();
    return true;
}

// The optional keys may be missing or null; any other type rejects the file.
template <typename T, typename Read>
bool readOptional(const Value *value, std::optional<T> &field, Read read)
{
    if (!value || value->IsNull()) {
        field.reset();
        return true;
    }
    return read(*value, field);
}

const auto optionalString = [](const Value &value, std::optional<QString> &field) {
    if (!value.IsString())
        return false;
    field = toQString(value);
    return true;
};

const auto optionalNumber = [](const Value &value, std::optional<double> &field) {
    if (!value.IsNumber())
        return false;
    field = value.GetDouble();
    return true;
};

const auto optionalBool = [](const Value &value, std::optional<bool> &field) {
    if (!value.IsBool())
        return false;
    field = value.GetBool();
    return true;
};

std::optional<Quality> readQuality(const Value *value)
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> raw;
        for (Quality quality : Qualities::allCases())
            raw.append(Qualities::rawValue(quality).toLatin1());
        return raw;
    }();
    if (!value || !value->IsString())
        return std::nullopt;
    const std::string_view text = bytesOf(*value);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (text == std::string_view(names[i].constData(), names[i].size()))
            return Qualities::allCases()[i];
    }
    return std::nullopt;
}

std::optional<Item::State> readState(const Value *value)
{
    if (!value || !value->IsString())
        return std::nullopt;
    const std::string_view text = bytesOf(*value);
    for (std::size_t i = 0; i < stateNames.size(); ++i) {
        if (text == stateNames[i])
            return static_cast<Item::State>(i);
    }
    return std::nullopt;
}

bool ItemReader::read(const Value &object, Item &item)
{
    if (!object.IsObject())
        return false;
    Members member(object);

    const Value *id = member("id");
    if (!id || !id->IsString() || id->GetStringLength() != 36)
        return false;
    item.id = QUuid::fromString(QLatin1String(id->GetString(), 36));
    if (item.id.isNull() && bytesOf(*id) != "00000000-0000-0000-0000-000000000000")
        return false;

    auto url = readString(member("url"));
    auto title = readString(member("title"));
    if (!url || !title)
        return false;
    item.url = std::move(*url);
    item.title = std::move(*title);
    if (!readOptional(member("thumbnail"), item.thumbnail, optionalString))
        return false;

    const auto quality = readQuality(member("quality"));
    if (!quality)
        return false;
    item.quality = *quality;

    if (!readBool(member("subtitles"), item.subtitles)
        || !readBool(member("wholePlaylist"), item.wholePlaylist))
        return false;

    const Value *folder = member("folder");
    if (!folder || !folder->IsString())
        return false;
    if (!m_lastFolder || bytesOf(*folder) != bytesOf(*m_lastFolder)) {
        m_lastFolder = folder;
        m_lastFolderText = toQString(*folder);
    }
    item.folder = m_lastFolderText;

    const auto state = readState(member("state"));
    if (!state)
        return false;
    item.state = *state;

    if (!readNumber(member("progress"), item.progress))
        return false;
    auto detail = readString(member("detail"));
    if (!detail)
        return false;
    item.detail = std::move(*detail);

    const Value *filePath = member("filePath");
    if (!readOptional(filePath, item.filePath, optionalString)
        || !readOptional(member("tmpPath"), item.tmpPath, optionalString))
        return false;

    const Value *retries = member("retries");
    if (!retries || !retries->IsInt64())
        return false;
    item.retries = retries->GetInt64();

    if (!readNumber(member("added"), item.added))
        return false;

    if (!readOptional(member("evenLoudness"), item.evenLoudness, optionalBool)
        || !readOptional(member("trimStart"), item.trimStart, optionalNumber)
        || !readOptional(member("trimEnd"), item.trimEnd, optionalNumber))
        return false;

    const auto stringList = [&](const Value &value, std::optional<QStringList> &field) {
        if (!value.IsArray())
            return false;
        QStringList paths;
        paths.reserve(value.Size());
        for (const Value &path : value.GetArray()) {
            if (!path.IsString())
                return false;
            if (item.filePath && bytesOf(path) == bytesOf(*filePath))
                paths.append(*item.filePath);
            else
                paths.append(toQString(path));
        }
        field = std::move(paths);
        return true;
    };
    return readOptional(member("savedFiles"), item.savedFiles, stringList);
}

} // namespace

std::optional<QList<Item>> decode(const QByteArray &json)
{
    // JSON text never holds a NUL byte, and the parser would stop at one: such a file is
    // damaged, whatever stands before it.
    if (json.contains('\0'))
        return std::nullopt;
    // Checked whole rather than string by string as the parser would: the same files fail,
    // since outside strings only ASCII can be valid, and the check runs far faster.
    if (!QByteArrayView(json).isValidUtf8())
        return std::nullopt;
    // Parsed in place, in a copy of its own, so that no string is copied a second time.
    QByteArray text = json;
    rapidjson::Document document;
    document.ParseInsitu<rapidjson::kParseFullPrecisionFlag>(text.data());
    if (document.HasParseError() || !document.IsArray())
        return std::nullopt;

    // Every field is read or reset below; copying one blank entry spares each a new random
    // id and a clock reading.
    const Item blank;
    ItemReader reader;
    QList<Item> items;
    items.reserve(document.Size());
    for (const Value &object : document.GetArray()) {
        if (!reader.read(object, items.emplaceBack(blank)))
            return std::nullopt;
    }
    return items;
}

} // namespace ItemList
