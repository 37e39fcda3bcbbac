/*
 * Turns the JSON that describes a link into an Analysis, taking a playlist and a single item along
 * separate paths. Title and uploader are read first for both; a playlist then gets a picture and a
 * count and returns early, without heights or a duration, while a single item goes on to its
 * formats. Only malformed JSON or a root that is no object gives no result: a field that is absent
 * or of the wrong type falls back to a default or stays unset.
 */
#include "model/Analysis.h"

#include "engine/OutsideText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <set>

namespace {

// A JSON number that is a whole number.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 9.0e15 lies just under 2^53 (about 9.007e15), up to which a double holds every whole number
    // exactly; the bound also keeps the cast to qint64 in range.
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(number);
}

bool isListOfObjects(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    // One element that is no object rejects the whole list, while an empty array passes, so
    // callers still have to check for emptiness before taking an element.
    return std::all_of(array.begin(), array.end(),
                       [](const QJsonValue &v) { return v.isObject(); });
}

std::optional<QUrl> urlFrom(const QJsonValue &value)
{
    constexpr qsizetype maxLength = 4096; // longer is no picture's address
    if (!value.isString() || value.toString().size() > maxLength)
        return std::nullopt;
    const QUrl url(value.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<Analysis> Analysis::parse(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();

    Analysis analysis;
    const QJsonValue title = root.value(QLatin1String("title"));
    // What a page calls itself may be of any length, and hold anything.
    analysis.title = title.isString() ? OutsideText::line(title.toString()) : QString();
    if (analysis.title.isEmpty())
        analysis.title = QStringLiteral("Untitled");

    // The channel is consulted only when the uploader key is absent; a null uploader counts as
    // present and leaves the field unset.
    const QJsonValue uploader = root.contains(QLatin1String("uploader"))
                                    ? root.value(QLatin1String("uploader"))
                                    : root.value(QLatin1String("channel"));
    if (uploader.isString()) {
        if (QString name = OutsideText::line(uploader.toString()); !name.isEmpty())
            analysis.uploader = std::move(name);
    }

    if (root.value(QLatin1String("_type")) == QLatin1String("playlist")) {
        const QJsonValue entriesValue = root.value(QLatin1String("entries"));
        const QJsonArray entries =
            isListOfObjects(entriesValue) ? entriesValue.toArray() : QJsonArray();

        QJsonArray images;
        const QJsonObject first = entries.isEmpty() ? QJsonObject() : entries.first().toObject();
        if (!first.isEmpty() && isListOfObjects(first.value(QLatin1String("thumbnails"))))
            images = first.value(QLatin1String("thumbnails")).toArray();
        else if (isListOfObjects(root.value(QLatin1String("thumbnails"))))
            images = root.value(QLatin1String("thumbnails")).toArray();
        if (!images.isEmpty())
            analysis.thumbnail = urlFrom(images.last().toObject().value(QLatin1String("url")));

        // The stated total wins over the entries present: a playlist_count of 120 with 50 entries
        // gives 120, a null one gives 50.
        analysis.count =
            wholeNumber(root.value(QLatin1String("playlist_count"))).value_or(entries.size());
        analysis.isPlaylist = true;
        return analysis;
    }

    const QJsonValue formatsValue = root.value(QLatin1String("formats"));
    // A set, because several formats may share a height: it drops duplicates and hands the heights
    // back in ascending order.
    std::set<qint64> heights;
    if (isListOfObjects(formatsValue)) {
        for (const QJsonValue &value : formatsValue.toArray()) {
            const QJsonObject format = value.toObject();
            const QJsonValue codec = format.value(QLatin1String("vcodec"));
            if (!codec.isString() || codec.toString() == QLatin1String("none"))
                continue; // sound only, or no codec stated
            // Without a height the smaller side can't exceed 0 and the format is skipped; without
            // a width the height stands in, so 720 alone counts as 720.
            const qint64 h = wholeNumber(format.value(QLatin1String("height"))).value_or(0);
            const qint64 w = wholeNumber(format.value(QLatin1String("width"))).value_or(h);
            // The smaller side, so a portrait 1080 × 1920 counts as 1080.
            if (const qint64 side = std::min(h, w); side > 0)
                heights.insert(side);
        }
    }
    for (qint64 height : heights) {
        // A height beyond int is no real video's; dropping it keeps the list ascending.
        if (height > std::numeric_limits<int>::max())
            break;
        analysis.heights.append(static_cast<int>(height));
    }
    analysis.thumbnail = urlFrom(root.value(QLatin1String("thumbnail")));
    const QJsonValue duration = root.value(QLatin1String("duration"));
    if (duration.isDouble())
        analysis.duration = duration.toDouble();
    analysis.count = 1;
    analysis.isPlaylist = false;
    return analysis;
}
