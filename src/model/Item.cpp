/*
 * Turns an entry's state into its stored name and back, and checks its paths and texts. Both
 * directions of the state conversion share one table, indexed by the enum's value. The folder
 * check resolves links on both sides before comparing, so it reads the disk, as the listing of
 * finished files does; their answers can change between calls.
 */
#include "model/Item.h"

#include "engine/OutsideText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

constexpr qint64 referenceDateUnixSeconds = 978307200; // 2001-01-01 00:00:00 UTC

// The order must match Item::State: stateName indexes by the enum value and stateFromRaw casts the
// index back, so "paused" at index 2 is State::paused.
constexpr std::array<std::string_view, stateCount> stateNames{"queued", "downloading", "paused",
                                                              "done", "failed"};

} // namespace

double secondsSinceReferenceDate()
{
    // Dividing by 1000.0 keeps the fraction: 978307201500 ms gives 1.5.
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0
           - static_cast<double>(referenceDateUnixSeconds);
}

std::string_view stateName(Item::State state)
{
    return stateNames[static_cast<std::size_t>(state)];
}

QString stateRawValue(Item::State state)
{
    const std::string_view name = stateName(state);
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
    // Strict parsing rejects a malformed address instead of repairing it into another path.
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

namespace {

// The path with its links followed as far as it exists: a file that doesn't exist yet is
// placed in its folder's real place.
QString realPath(const QString &path)
{
    const QFileInfo info(path);
    if (const QString real = info.canonicalFilePath(); !real.isEmpty())
        return real;
    // Only the direct parent is resolved; if that is missing too, the path is merely tidied and
    // its links stay unfollowed.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return folder + QLatin1Char('/') + info.fileName();
}

// A web address longer than this is no picture's.
constexpr qsizetype maxThumbnailLength = 4096;

} // namespace

bool Item::holds(const QString &path) const
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString full = QDir::isAbsolutePath(path) ? path : QDir(folder).filePath(path);
    QString root = realPath(folder);
    // Without the slash, /a/Down would also match /a/Downloads/x.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString inner = realPath(full);
    // The folder itself doesn't count as inside.
    return inner.size() > root.size() && inner.startsWith(root);
}

void Item::boundTexts()
{
    title = OutsideText::cut(title);
    detail = OutsideText::cut(detail);
    if (thumbnail && thumbnail->size() > maxThumbnailLength)
        thumbnail.reset();
}

QList<QUrl> Item::existingFiles() const
{
    if (state != State::done)
        return {};
    QStringList candidates;
    // A list that is set but empty still wins over filePath.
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
