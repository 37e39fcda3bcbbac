#include "model/Item.h"

#include <QDateTime>
#include <QFileInfo>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>

namespace {

constexpr qint64 referenceDateUnixSeconds = 978307200; // 2001-01-01 00:00:00 UTC

constexpr std::array<const char *, 5> stateNames{"queued", "downloading", "paused", "done",
                                                 "failed"};

} // namespace

double secondsSinceReferenceDate()
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0
           - static_cast<double>(referenceDateUnixSeconds);
}

QString stateRawValue(Item::State state)
{
    return QString::fromLatin1(stateNames[static_cast<std::size_t>(state)]);
}

std::optional<Item::State> stateFromRaw(const QString &raw)
{
    for (std::size_t i = 0; i < stateNames.size(); ++i) {
        if (raw == QLatin1String(stateNames[i]))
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

QString toQString(const Value &value)
{
    return QString::fromUtf8(value.GetString(), value.GetStringLength());
}

const Value *member(const Value &object, const char *key)
{
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// The optional keys may be missing or null; any other type rejects the file.
template <typename T, typename Read>
bool readOptional(const Value &object, const char *key, std::optional<T> &field, Read read)
{
    const Value *value = member(object, key);
    if (!value || value->IsNull()) {
        field.reset();
        return true;
    }
    return read(*value, field);
}

bool readString(const Value &object, const char *key, QString &field)
{
    const Value *value = member(object, key);
    if (!value || !value->IsString())
        return false;
    field = toQString(*value);
    return true;
}

bool readBool(const Value &object, const char *key, bool &field)
{
    const Value *value = member(object, key);
    if (!value || !value->IsBool())
        return false;
    field = value->GetBool();
    return true;
}

bool readNumber(const Value &object, const char *key, double &field)
{
    const Value *value = member(object, key);
    if (!value || !value->IsNumber())
        return false;
    field = value->GetDouble();
    return true;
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

bool readItem(const Value &object, Item &item)
{
    if (!object.IsObject())
        return false;

    QString text;
    if (!readString(object, "id", text) || text.size() != 36)
        return false;
    item.id = QUuid::fromString(text);
    if (item.id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return false;

    if (!readString(object, "url", item.url) || !readString(object, "title", item.title))
        return false;
    if (!readOptional(object, "thumbnail", item.thumbnail, optionalString))
        return false;

    if (!readString(object, "quality", text))
        return false;
    const auto quality = Qualities::fromRaw(text);
    if (!quality)
        return false;
    item.quality = *quality;

    if (!readBool(object, "subtitles", item.subtitles)
        || !readBool(object, "wholePlaylist", item.wholePlaylist)
        || !readString(object, "folder", item.folder))
        return false;

    if (!readString(object, "state", text))
        return false;
    const auto state = stateFromRaw(text);
    if (!state)
        return false;
    item.state = *state;

    if (!readNumber(object, "progress", item.progress)
        || !readString(object, "detail", item.detail))
        return false;
    if (!readOptional(object, "filePath", item.filePath, optionalString)
        || !readOptional(object, "tmpPath", item.tmpPath, optionalString))
        return false;

    const Value *retries = member(object, "retries");
    if (!retries || !retries->IsInt64())
        return false;
    item.retries = retries->GetInt64();

    if (!readNumber(object, "added", item.added))
        return false;

    const auto optionalBool = [](const Value &value, std::optional<bool> &field) {
        if (!value.IsBool())
            return false;
        field = value.GetBool();
        return true;
    };
    if (!readOptional(object, "evenLoudness", item.evenLoudness, optionalBool)
        || !readOptional(object, "trimStart", item.trimStart, optionalNumber)
        || !readOptional(object, "trimEnd", item.trimEnd, optionalNumber))
        return false;

    const auto stringList = [](const Value &value, std::optional<QStringList> &field) {
        if (!value.IsArray())
            return false;
        QStringList paths;
        paths.reserve(value.Size());
        for (const Value &path : value.GetArray()) {
            if (!path.IsString())
                return false;
            paths.append(toQString(path));
        }
        field = std::move(paths);
        return true;
    };
    return readOptional(object, "savedFiles", item.savedFiles, stringList);
}

} // namespace

std::optional<QList<Item>> decode(const QByteArray &json)
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag>(
        json.constData(), static_cast<std::size_t>(json.size()));
    if (document.HasParseError() || !document.IsArray())
        return std::nullopt;

    QList<Item> items;
    items.reserve(document.Size());
    for (const Value &object : document.GetArray()) {
        Item item;
        if (!readItem(object, item))
            return std::nullopt;
        items.append(std::move(item));
    }
    return items;
}

} // namespace ItemList
