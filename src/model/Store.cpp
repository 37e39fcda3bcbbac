/*
 * Turns what the user entered into list entries and passes each entry the queue starts to the
 * matching runner. A link or a choice of files is checked, built into items, put into the list by
 * queue() and cleared from its field. The list then calls back into start() when an entry's turn
 * comes, and start() picks the conversion or download runner. Both paths may open a folder chooser
 * in between, so they check their input again afterwards.
 */
#include "model/Store.h"

#include "engine/ToolUpdates.h"
#include "platform/Folders.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"

#include <QFileInfo>

#include <utility>

namespace {

// Not owned: setShared() only stores the pointer, and the destructor clears it.
Store *sharedStore = nullptr;

// Runs while m_context is being initialised, because the list's path is built from dataDir right
// after. m_context therefore has to stay the first member declared.
StoreContext withDataDir(StoreContext context)
{
    if (context.dataDir.isEmpty())
        context.dataDir = Folders::dataRoot();
    return context;
}

} // namespace

Store::Store(StoreContext context, QObject *parent)
    : QObject(parent),
      m_context(withDataDir(std::move(context))),
      m_list(m_context.dataDir + QStringLiteral("/downloads.json"), m_context.badge,
             m_context.workspace,
             m_context.restoreInBackground ? ItemList::Restore::inBackground
                                           : ItemList::Restore::now),
      m_downloads(m_list, *m_context.preferences),
      m_conversions(m_list, *m_context.preferences),
      m_linkIntake(*m_context.preferences, m_context.clipboard),
      m_fileIntake(m_linkIntake, *m_context.preferences, m_context.clipboard, m_context.fileChooser,
                   m_context.clock),
      m_keepAwake(m_list, *m_context.preferences, m_context.awake)
{
    Q_ASSERT(m_context.preferences);
    m_list.setStarter([this](const QUuid &id) { start(id); });
    // A callable rather than a number, so the list reads the preference as it stands at the time
    // of the call.
    m_list.setSlotCount([this] { return preferences().concurrentEntries(); });
    // More slots start waiting entries at once; fewer let the running ones finish.
    connect(m_context.preferences, &Preferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(Preferences::Key::concurrentEntries))
            m_list.pump();
    });
    connect(&m_fileIntake, &FileIntake::activationRequested, this, &Store::activationRequested);
    m_conversions.setProbeTimeLimit(m_context.probeTimeLimit);
    m_downloads.setProbeTimeLimit(m_context.probeTimeLimit);
    m_fileIntake.setProbeTimeLimit(m_context.probeTimeLimit);
    if (m_context.autoUpdateEngine)
        autoUpdateEngine();
}

Store::~Store()
{
    // Another store that goes away leaves the shared one in place.
    if (sharedStore == this)
        sharedStore = nullptr;
}

Store *Store::shared()
{
    return sharedStore;
}

void Store::setShared(Store *store)
{
    sharedStore = store;
}

QString Store::folder() const
{
    return preferences().folder();
}

void Store::start(const QUuid &id)
{
    const Item *entry = m_list.item(id);
    if (!entry || m_list.isRunning(id)) // its previous process is still ending: it waits
        return;
    if (entry->isLocal())
        m_conversions.start(id);
    else
        m_downloads.start(id);
}

void Store::download(Quality quality, bool subtitles)
{
    if (!m_linkIntake.linkIsValid() || m_linkIntake.trim().problem)
        return;
    // Kept as a copy to compare with the field once the chooser has closed.
    const QString link = m_linkIntake.trimmedLink();
    QString destination = folder();
    if (preferences().askWhere()) {
        // Without a chooser the result is none, which ends the download just as a cancelled dialog
        // does; the link stays in the field.
        const auto chosen =
            m_context.folderChooser
                ? m_context.folderChooser->chooseFolder(destination, tr("Save Here"))
                : std::nullopt;
        if (!chosen || chosen->isEmpty())
            return;
        // The chooser runs an event loop of its own: the link may have changed meanwhile.
        if (m_linkIntake.trimmedLink() != link || m_linkIntake.trim().problem)
            return;
        destination = *chosen;
    }

    const std::optional<Analysis> &analysis = m_linkIntake.analysis();
    // Either the user's choice or the analysis makes this a playlist, and a playlist entry gets no
    // trim times.
    Item item = downloadItem(link, quality, subtitles,
                             m_linkIntake.wholePlaylist() || (analysis && analysis->isPlaylist),
                             destination, m_linkIntake.trim());
    if (analysis)
        item.title = analysis->title;
    if (analysis && analysis->thumbnail)
        item.thumbnail = analysis->thumbnail->toString(QUrl::FullyEncoded); // escapes kept
    // Uses item.url, so it has to come before the item is moved into the queue.
    m_linkIntake.setLastClipboard(item.url);
    m_linkIntake.setLink(QString());
    queue({std::move(item)});
}

Item Store::downloadItem(const QString &link, Quality quality, bool subtitles, bool wholePlaylist,
                         const QString &folder, const Trim &stretch)
{
    Item item;
    item.url = link;
    // The link stands in as the title; download() replaces it when an analysis is there.
    item.title = link;
    item.quality = quality;
    item.subtitles = subtitles && !Qualities::isAudio(quality);
    item.wholePlaylist = wholePlaylist;
    if (!wholePlaylist) {
        item.trimStart = stretch.start;
        item.trimEnd = stretch.end;
    }
    item.folder = folder;
    return item;
}

Item Store::conversionItem(const QUrl &file, Quality quality, bool evenLoudness, const Trim &times,
                           const QString &folder)
{
    const QFileInfo source(file.toLocalFile());
    Item item;
    // Made absolute, so the entry doesn't depend on the working directory.
    item.url = QUrl::fromLocalFile(source.absoluteFilePath()).toString(QUrl::FullyEncoded);
    // Only the last suffix goes: "talk.part1.mov" becomes "talk.part1".
    item.title = source.completeBaseName();
    item.quality = quality;
    item.folder = folder;
    if (Qualities::isAudio(quality)) {
        item.evenLoudness = evenLoudness;
        item.trimStart = times.start;
        item.trimEnd = times.end;
    }
    return item;
}

// Each item goes in at the front, so A, B, C end up as C, B, A. Saving and pumping wait until all
// are in, so one save covers the batch.
void Store::queue(QList<Item> items)
{
    for (Item &item : items)
        m_list.insertItem(0, std::move(item));
    m_list.save();
    m_list.pump();
}

void Store::extract(Quality quality, bool evenLoudness)
{
    if (m_fileIntake.files().isEmpty() || m_fileIntake.trim().problem)
        return;
    std::optional<QString> chosenFolder;
    if (preferences().askWhere()) {
        // The dialog opens at the first file's save folder; the check above guarantees there is a
        // first file.
        const QString start = m_conversions.saveFolder(m_fileIntake.files().constFirst());
        chosenFolder = m_context.folderChooser
                           ? m_context.folderChooser->chooseFolder(start, tr("Save Here"))
                           : std::nullopt;
        if (!chosenFolder || chosenFolder->isEmpty())
            return;
    }
    // The folder chooser ran an event loop: read the choice and its times as they are now.
    const QList<QUrl> files = m_fileIntake.files();
    const Trim times = m_fileIntake.trim();
    if (files.isEmpty() || times.problem)
        return;

    QList<Item> items;
    // A chosen folder holds for all files; when none was asked for, each file gets its own save
    // folder.
    for (const QUrl &file : files)
        items.append(conversionItem(file, quality, evenLoudness, times,
                                    chosenFolder ? *chosenFolder : m_conversions.saveFolder(file)));
    m_fileIntake.setFiles({});
    queue(std::move(items));
}

void Store::extractAudio(const QUuid &id)
{
    const Item *entry = m_list.item(id);
    if (!entry)
        return;
    const QList<QUrl> files = entry->existingFiles();
    if (files.isEmpty())
        return;
    const Quality last = preferences().audioQuality();
    // These two presets give way to original, and the change is written to the preferences; any
    // other preset stays. With no files the method has already returned, leaving the preference
    // alone.
    if (last == Quality::small1080 || last == Quality::small720)
        preferences().setAudioQuality(Quality::original);
    m_fileIntake.addFiles(files);
}

void Store::handleOpen(const QString &address)
{
    const QUrl url(address);
    if (url.isLocalFile()) {
        // No activationRequested here: the intake has its own signal, which the constructor
        // forwards.
        m_fileIntake.openFromFinder({url});
        return;
    }
    const LinkIntake::OpenRequest request = LinkIntake::read(address);
    if (request.link)
        m_linkIntake.setLink(*request.link);
    // Comes before download(), which may open the folder chooser.
    Q_EMIT activationRequested();
    if (request.start)
        download(preferences().quality(), preferences().subtitles());
}

void Store::autoUpdateEngine()
{
    // The clock is captured by value, so the callable doesn't refer back to this store.
    ToolUpdates::autoUpdateEngine(preferences(), [clock = m_context.clock] {
        return clock ? clock() : ToolUpdates::systemClock();
    });
}
