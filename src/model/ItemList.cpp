#include "model/ItemList.h"

#include "engine/FragmentState.h"
#include "model/ListFile.h"
#include "platform/Ports.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString &inMadeFolder(const QString &file)
{
    // A failure only makes the writes that follow fail quietly.
    QDir().mkpath(QFileInfo(file).path());
    return file;
}

} // namespace

ItemList::ItemList(const QString &file, BadgePort *badge, WorkspacePort *workspace, Restore restore,
                   QObject *parent)
    : QObject(parent),
      m_file(file),
      m_badge(badge),
      m_workspace(workspace),
      m_saver(inMadeFolder(file), [this](const std::optional<QString> &error) {
          {
              const std::lock_guard lock(m_outcomeMutex);
              m_lastWriteError = error;
              m_outcomePending = true;
          }
          QMetaObject::invokeMethod(this, &ItemList::takeSaveOutcome, Qt::QueuedConnection);
      })
{
    // Without a file there is nothing to wait for: the first picture says the list is empty.
    if (restore == Restore::now || !QFileInfo::exists(m_file)) {
        takeRestored(ListFile::read(m_file));
        return;
    }
    m_restored = false;
    m_restorer = std::thread([this] {
        ListFile::Read list = ListFile::read(m_file);
        {
            const std::lock_guard lock(m_restoreMutex);
            m_readList = std::move(list);
        }
        // Dropped with the list if it is gone by then: its destructor waits for this thread.
        QMetaObject::invokeMethod(this, &ItemList::takeBackgroundRestore, Qt::QueuedConnection);
    });
}

ItemList::~ItemList()
{
    if (m_saveWhenRestored)
        waitForRestore(); // and writes what was asked for meanwhile
    if (m_restorer.joinable())
        m_restorer.join();
    // Runs still under way finish on their own; their completions find no runner and stop.
    stopAll();
}

ItemStatus ItemList::pausedStatus(const Item &entry)
{
    return ItemStatus::of(entry.isStretch() ? ItemStatus::Kind::stretchPaused
                                            : ItemStatus::Kind::paused);
}

ItemStatus ItemList::pausedAtQuitStatus(const Item &entry)
{
    return ItemStatus::of(entry.isStretch() ? ItemStatus::Kind::stretchPausedAtQuit
                                            : ItemStatus::Kind::pausedAtQuit);
}

void ItemList::takeRestored(ListFile::Read read)
{
    m_restored = true;
    if (read.found && !read.entries) {
        // The next save would overwrite the user's whole list: keep the rejected file aside.
        m_saver.keepRejectedFileOnFirstWrite();
    }
    if (read.entries && !read.entries->isEmpty()) {
        for (Item &item : *read.entries) {
            if (item.isActive()) {
                item.state = Item::State::paused;
                item.say(pausedAtQuitStatus(item));
            }
        }
        // Entries added while the file was read are newer: they stay in front.
        if (m_items.isEmpty())
            m_items = std::move(*read.entries);
        else
            m_items.append(std::move(*read.entries));
        m_positionsValid = false;
    }
    Q_EMIT itemsReset(); // also what waited for an empty list learns that it is in
    if (std::exchange(m_saveWhenRestored, false))
        save();
}

void ItemList::holdRestoredEntries(bool hold)
{
    m_holdRestored = hold;
    if (!hold)
        takeBackgroundRestore();
}

void ItemList::takeBackgroundRestore()
{
    // A change waiting to be saved doesn't wait for the hold: the file is written as soon as
    // it was read.
    if (m_holdRestored && !m_saveWhenRestored)
        return;
    std::optional<ListFile::Read> read;
    {
        const std::lock_guard lock(m_restoreMutex);
        read = std::exchange(m_readList, std::nullopt);
    }
    if (read && !m_restored)
        takeRestored(std::move(*read));
}

void ItemList::waitForRestore()
{
    if (m_restored)
        return;
    m_restorer.join();
    m_holdRestored = false;
    takeBackgroundRestore();
}

std::optional<int> ItemList::index(const QUuid &id) const
{
    if (!m_positionsValid) {
        m_positions.clear();
        m_positions.reserve(m_items.size());
        // Backwards, so that the first of two equal ids wins.
        for (qsizetype row = m_items.size() - 1; row >= 0; --row)
            m_positions.insert(m_items[row].id, static_cast<int>(row));
        m_positionsValid = true;
    }
    const auto it = m_positions.constFind(id);
    if (it == m_positions.cend())
        return std::nullopt;
    return *it;
}

const Item *ItemList::item(const QUuid &id) const
{
    const auto row = index(id);
    return row ? &m_items[*row] : nullptr;
}

int ItemList::activeCount() const
{
    return static_cast<int>(std::count_if(m_items.cbegin(), m_items.cend(),
                                          [](const Item &i) { return i.isActive(); }));
}

void ItemList::insertItem(int row, Item item)
{
    item.boundTexts();
    m_items.insert(row, std::move(item));
    m_positionsValid = false;
    Q_EMIT itemInserted(row);
    changed();
}

void ItemList::removeItem(int row)
{
    m_items.removeAt(row);
    m_positionsValid = false;
    Q_EMIT itemRemoved(row);
    changed();
}

bool ItemList::update(const QUuid &id, const std::function<void(Item &)> &change)
{
    const auto row = index(id);
    if (!row)
        return false;
    Item &entry = m_items[*row];
    const QString before = entry.detail;
    change(entry);
    entry.boundTexts(); // what a runner writes may come from a tool
    // A line written over Nubito's own (a tool's, a failure's reason) leaves no status behind.
    if (entry.status && entry.detail != before && entry.status->text() != entry.detail)
        entry.status.reset();
    Q_EMIT itemChanged(*row);
    changed();
    return true;
}

void ItemList::save()
{
    if (!m_restored) {
        m_saveWhenRestored = true;
        updateBadge();
        takeBackgroundRestore(); // if it has been read already
        return;
    }
    m_saver.save(m_items); // a shared copy: encoding and writing happen on the saver's worker
    updateBadge();
}

void ItemList::waitForSaves()
{
    waitForRestore(); // a save asked for meanwhile is written now
    m_saver.waitUntilWritten();
    takeSaveOutcome();
}

void ItemList::takeSaveOutcome()
{
    std::optional<QString> error;
    {
        const std::lock_guard lock(m_outcomeMutex);
        if (!std::exchange(m_outcomePending, false))
            return;
        error = m_lastWriteError;
    }
    std::optional<QString> sentence;
    if (error) {
        QString reason = error->trimmed();
        if (reason.isEmpty())
            //: Why the list was not saved, when the system gives no reason; it goes in the
            //: parentheses of "Nubito couldn't save the list (%1)."
            reason = tr("the file couldn't be written");
        //: %1 is why, in the system's words, such as "No space left on device"
        sentence =
            tr("Nubito couldn't save the list (%1). It tries again with every change.").arg(reason);
    }
    if (sentence == m_saveError)
        return;
    m_saveError = std::move(sentence);
    Q_EMIT saveErrorChanged();
}

void ItemList::changed()
{
    if (m_saveError)
        save();
}

void ItemList::updateBadge()
{
    if (!m_badge)
        return;
    const int active = activeCount();
    m_badge->setCount(active > 0 ? std::optional<int>(active) : std::nullopt);
}

void ItemList::trackJob(const QUuid &id, std::shared_ptr<Job> job)
{
    Q_ASSERT(!m_jobs.contains(id)); // pump never starts an entry whose process is ending
    m_jobs.insert(id, std::move(job));
}

void ItemList::untrackJob(const QUuid &id, const Job &job)
{
    const auto it = m_jobs.constFind(id);
    if (it == m_jobs.cend() || it->get() != &job)
        return;
    m_jobs.erase(it);
    if (const QString partial = m_deleteWhenEnded.take(id); !partial.isEmpty())
        FragmentState::remove(partial);
}

qsizetype ItemList::slotsTaken() const
{
    qsizetype taken = std::count_if(m_items.cbegin(), m_items.cend(), [](const Item &i) {
        return i.state == Item::State::downloading;
    });
    // A stopped process may still be writing: it counts until it has ended.
    for (auto it = m_jobs.cbegin(); it != m_jobs.cend(); ++it) {
        const Item *entry = item(it.key());
        if (!entry || entry->state != Item::State::downloading)
            ++taken;
    }
    return taken;
}

void ItemList::pump()
{
    // An entry whose previous process is still ending waits; that process's end runs the
    // queue again.
    QList<QUuid> waiting;
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (it->state == Item::State::queued && !m_jobs.contains(it->id))
            waiting.append(it->id);
    }
    const int slotCount = m_slotCount ? m_slotCount() : maxConcurrent;
    const qsizetype freeSlots = std::max<qsizetype>(0, slotCount - slotsTaken());
    for (qsizetype i = 0; i < std::min(freeSlots, waiting.size()); ++i) {
        if (m_starter)
            m_starter(waiting[i]);
    }
    save();
}

void ItemList::pause(const QUuid &id)
{
    if (!update(id, [](Item &entry) {
            entry.state = Item::State::paused;
            entry.say(pausedStatus(entry));
        }))
        return;
    // The run's completion finds the entry already paused and only runs the queue.
    if (const auto job = m_jobs.value(id))
        job->stop();
    save();
}

void ItemList::resume(const QUuid &id)
{
    if (!update(id, [](Item &entry) {
            entry.state = Item::State::queued;
            entry.retries = 0;
            entry.say(ItemStatus::of(ItemStatus::Kind::waiting));
        }))
        return;
    pump();
}

void ItemList::remove(const QUuid &id)
{
    const auto row = index(id);
    if (!row)
        return;
    const Item &entry = m_items.at(*row);
    if (entry.state != Item::State::done && entry.tmpPath) {
        const QString partial = entry.tmpPath->startsWith(QLatin1Char('/'))
                                    ? *entry.tmpPath
                                    : QDir(entry.folder).filePath(*entry.tmpPath);
        // Only a partial file inside the entry's folder is this download's to delete.
        if (partial.endsWith(QLatin1String(".part")) && entry.holds(partial)) {
            // A stopped process may still be writing: its files go once it has ended.
            if (m_jobs.contains(id))
                m_deleteWhenEnded.insert(id, partial);
            else
                FragmentState::remove(partial);
        }
    }
    if (const auto job = m_jobs.value(id))
        job->stop();
    removeItem(*row);
    Q_EMIT removed(id);
    pump();
}

void ItemList::clearFinished()
{
    // A few rows go one by one; many go in one pass with one reset, since each removal
    // from the middle of a long list moves everything after it.
    constexpr qsizetype rowByRowLimit = 32;
    const auto finished = std::count_if(m_items.cbegin(), m_items.cend(),
                                        [](const Item &i) { return i.state == Item::State::done; });
    if (finished > rowByRowLimit) {
        m_items.removeIf([](const Item &i) { return i.state == Item::State::done; });
        m_positionsValid = false;
        Q_EMIT itemsReset();
    } else {
        for (qsizetype row = m_items.size() - 1; row >= 0 && finished > 0; --row) {
            if (m_items.at(row).state == Item::State::done)
                removeItem(static_cast<int>(row));
        }
    }
    save();
}

void ItemList::stopAll()
{
    for (const auto &job : std::as_const(m_jobs))
        job->stop();
}

void ItemList::reveal(const Item &item)
{
    if (!m_workspace)
        return;
    if (item.filePath && QFileInfo::exists(*item.filePath))
        m_workspace->showInFolder(*item.filePath);
    else
        m_workspace->open(QUrl::fromLocalFile(item.folder));
}

void ItemList::open(const Item &item)
{
    if (!m_workspace)
        return;
    if (item.filePath && QFileInfo::exists(*item.filePath))
        m_workspace->open(QUrl::fromLocalFile(*item.filePath));
    else
        reveal(item);
}

bool ItemList::hasRunning() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(),
                       [](const Item &i) { return i.state == Item::State::downloading; });
}

void ItemList::pauseForQuit()
{
    stopAll();
    // Ids first: changing an entry may detach the list from the saver's copy. Waiting entries
    // are paused too, as the next start would find them, so that the stopped runs' completions
    // start nothing new while the application ends.
    QList<QUuid> running;
    for (const Item &entry : std::as_const(m_items)) {
        if (entry.isActive())
            running.append(entry.id);
    }
    for (const QUuid &id : std::as_const(running)) {
        update(id, [](Item &entry) {
            entry.state = Item::State::paused;
            entry.say(pausedAtQuitStatus(entry));
        });
    }
    save();
}
