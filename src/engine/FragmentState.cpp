#include "engine/FragmentState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <map>
#include <optional>

namespace {

struct Fragments {
    std::map<qint64, QString> whole;   // by number: fetched completely
    std::map<qint64, QString> partial; // by number: cut short in its fetch
};

Fragments fragmentsOf(const QFileInfo &part)
{
    // The name may hold wildcard characters ("Song [Live]"), so the folder is read whole
    // rather than filtered by it.
    static const QRegularExpression suffix(QStringLiteral("^-Frag(\\d+)(\\.part)?$"));
    const QString name = part.fileName();
    const QDir dir = part.dir();
    Fragments fragments;
    for (const QString &file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!file.startsWith(name))
            continue;
        const auto match = suffix.match(QStringView(file).mid(name.size()));
        bool ok = false;
        const qint64 number = match.captured(1).toLongLong(&ok);
        if (!match.hasMatch() || !ok)
            continue;
        (match.hasCaptured(2) ? fragments.partial : fragments.whole)
            .emplace(number, dir.filePath(file));
    }
    return fragments;
}

QString recordOf(const QString &partial)
{
    return partial.chopped(5) + QStringLiteral(".ytdl");
}

// Whether the partial file ends with exactly the fragment's bytes: the fragment was joined.
bool endsWith(const QString &partial, const QString &fragment)
{
    QFile whole(partial);
    QFile piece(fragment);
    if (!whole.open(QIODevice::ReadOnly) || !piece.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = piece.size();
    if (size == 0 || size > whole.size() || !whole.seek(whole.size() - size))
        return false;
    constexpr qint64 chunk = qint64(1) << 20;
    while (!piece.atEnd()) {
        const QByteArray expected = piece.read(chunk);
        if (expected.isEmpty() || whole.read(expected.size()) != expected)
            return false;
    }
    return true;
}

std::optional<QJsonObject> readState(const QString &file)
{
    QFile state(file);
    if (!state.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(state.readAll());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<qint64> joinedCount(const QJsonObject &state)
{
    const QJsonValue index = state.value(QLatin1String("downloader"))
                                 .toObject()
                                 .value(QLatin1String("current_fragment"))
                                 .toObject()
                                 .value(QLatin1String("index"));
    const qint64 count = index.toInteger(-1); // -1 too for a count that isn't whole
    if (count < 0)
        return std::nullopt;
    return count;
}

bool writeJoinedCount(const QString &file, QJsonObject state, qint64 count)
{
    QJsonObject downloader = state.value(QLatin1String("downloader")).toObject();
    QJsonObject current = downloader.value(QLatin1String("current_fragment")).toObject();
    current.insert(QLatin1String("index"), count);
    downloader.insert(QLatin1String("current_fragment"), current);
    state.insert(QLatin1String("downloader"), downloader);
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly)
           && out.write(QJsonDocument(state).toJson(QJsonDocument::Compact)) >= 0 && out.commit();
}

} // namespace

FragmentState::Outcome FragmentState::prepareToContinue(const QString &partial)
{
    if (!partial.endsWith(QLatin1String(".part")) || !QFileInfo::exists(partial))
        return Outcome::notFragmented;
    const QString stateFile = recordOf(partial);
    const Fragments fragments = fragmentsOf(QFileInfo(partial));
    if (!QFileInfo::exists(stateFile) && fragments.whole.empty() && fragments.partial.empty())
        return Outcome::notFragmented;

    const auto restart = [&] {
        // Without its record yt-dlp would append to the partial file from the first fragment.
        QFile::remove(partial);
        QFile::remove(stateFile);
        return Outcome::restarted;
    };
    const std::optional<QJsonObject> state = readState(stateFile);
    const std::optional<qint64> recorded = state ? joinedCount(*state) : std::nullopt;
    if (!recorded)
        return restart();

    // Each fragment's file goes just after its join is recorded, so a fragment's file that the
    // partial file ends with is the last one joined, whatever the record says. The record is
    // never behind the partial file by more than that one fragment.
    std::optional<qint64> joined;
    for (auto it = fragments.whole.crbegin(); it != fragments.whole.crend(); ++it) {
        if (it->first <= *recorded + 1 && endsWith(partial, it->second)) {
            joined = it->first;
            break;
        }
    }
    if (!joined) {
        // Every fragment still on disk is past the last one joined; one at or below the
        // recorded count shows the record ran ahead, by an amount that can't be told.
        qint64 first = -1;
        for (const auto *set : {&fragments.whole, &fragments.partial}) {
            if (!set->empty() && (first < 0 || set->begin()->first < first))
                first = set->begin()->first;
        }
        if (first >= 0 && first <= *recorded)
            return restart();
        joined = recorded;
    }

    if (*joined != *recorded && !writeJoinedCount(stateFile, *state, *joined))
        return restart();
    // yt-dlp skips the joined fragments and would leave their files behind for good.
    for (const auto *set : {&fragments.whole, &fragments.partial}) {
        for (auto it = set->cbegin(); it != set->cend() && it->first <= *joined; ++it)
            QFile::remove(it->second);
    }
    return *joined == *recorded ? Outcome::inStep : Outcome::mended;
}

void FragmentState::remove(const QString &partial)
{
    // Failures leave a file behind; there is nothing else to do about them.
    const Fragments fragments = fragmentsOf(QFileInfo(partial));
    QFile::remove(partial);
    QFile::remove(recordOf(partial));
    for (const auto *set : {&fragments.whole, &fragments.partial}) {
        for (const auto &[number, file] : *set)
            QFile::remove(file);
    }
}
