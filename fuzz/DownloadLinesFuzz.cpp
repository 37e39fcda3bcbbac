// What yt-dlp prints while it downloads, as the download runner takes it: standard output cut
// into lines and handed to the store for a single video and for a whole playlist, and
// standard error's line turned into a status. Nothing crashes, cutting the stream elsewhere
// gives the same lines, and what the lines leave in the list is written back readable.
#include "FuzzSupport.h"

#include "engine/Job.h"
#include "engine/LineSplitter.h"
#include "model/ListFile.h"
#include "model/Store.h"
#include "platform/AtomicFile.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Setting {
    QTemporaryDir folder;
    std::unique_ptr<Preferences> preferences;
    QList<Item> entries;

    Setting()
    {
        preferences = std::make_unique<Preferences>(folder.filePath(QStringLiteral("Nubito.conf")));
        Item single;
        single.url = QStringLiteral("https://example.com/watch?v=1");
        single.title = single.url;
        single.folder = folder.path();
        single.state = Item::State::done; // restored as it is, not paused
        Item playlist = single;
        playlist.id = QUuid::createUuid();
        playlist.url = QStringLiteral("https://example.com/playlist?list=2");
        playlist.title = playlist.url;
        playlist.wholePlaylist = true;
        entries = {single, playlist};
        QDir().mkpath(dataDir());
        (void)writeFileAtomically(dataDir() + QStringLiteral("/downloads.json"),
                                  ListFile::encode(entries));
    }
    QString dataDir() const { return folder.filePath(QStringLiteral("data")); }
};

QStringList linesOf(const QByteArray &output, qsizetype chunk)
{
    LineSplitter splitter;
    QStringList lines;
    for (qsizetype at = 0; at < output.size(); at += chunk)
        splitter.feed(output.constData() + at, std::min(chunk, output.size() - at), lines);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    makeFuzzApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Setting setting;
    const QByteArray output = fuzzInput(data, size);

    const QStringList lines = linesOf(output, std::max<qsizetype>(output.size(), 1));
    const qsizetype chunk = size > 0 ? 1 + data[0] % 23 : 1;
    FUZZ_CHECK(linesOf(output, chunk) == lines);

    StoreContext context;
    context.dataDir = setting.dataDir();
    context.preferences = setting.preferences.get();
    context.autoUpdateEngine = false;
    Store store(std::move(context));
    FUZZ_CHECK(store.list().items().size() == 2);

    // Only files inside an entry's folder count as its own.
    QHash<QUuid, qint64> files;
    for (const QString &line : lines) {
        for (const Item &entry : setting.entries) {
            if (line.startsWith(QLatin1String("FILE|")) && entry.holds(line.mid(5)))
                ++files[entry.id];
            store.downloads().handle(line, entry.id);
        }
    }
    for (const Item &entry : store.list().items()) {
        FUZZ_CHECK(store.downloads().fileCount(entry.id) == files.value(entry.id));
        if (entry.savedFiles) {
            const QStringList &saved = *entry.savedFiles;
            FUZZ_CHECK(QSet<QString>(saved.cbegin(), saved.cend()).size() == saved.size());
        }
    }
    const auto back = ListFile::decode(ListFile::encode(store.list().items()));
    FUZZ_CHECK(back && *back == store.list().items());

    const QString error = Job::errorLine(output);
    (void)DownloadRunner::clean(error);
    (void)DownloadRunner::isTransient(error);
    return 0;
}
