#include "model/Store.h"

#include "engine/ToolUpdates.h"
#include "model/Delay.h"
#include "platform/Folders.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

Store *sharedStore = nullptr;

QString downloadsFile(const QString &dataDir)
{
    QDir().mkpath(dataDir); // a failure only makes the writes that follow fail quietly
    return dataDir + QStringLiteral("/downloads.json");
}

} // namespace

Store::Store(StoreContext context, QObject *parent)
    : QObject(parent),
      m_context(std::move(context)),
      m_saver(downloadsFile(m_context.dataDir.isEmpty() ? Folders::dataRoot() : m_context.dataDir))
{
    Q_ASSERT(m_context.preferences);
    if (m_context.dataDir.isEmpty())
        m_context.dataDir = Folders::dataRoot();
    restore();
    m_lastClipboard = m_context.clipboard ? m_context.clipboard->text() : QString();
    if (m_context.autoUpdateEngine)
        autoUpdateEngine();
}

Store::~Store()
{
    if (sharedStore == this)
        sharedStore = nullptr;
    // A waiting analysis ends now rather than outliving the store.
    ++m_analysisGeneration;
    if (const auto wait = std::exchange(m_analysisWait, nullptr))
        wait->cancel();
    ++m_probeGeneration;
    if (m_probeJob)
        m_probeJob->stop();
    // Runs still under way finish on their own; their completions find no store and stop.
    for (const auto &job : std::as_const(m_jobs))
        job->stop();
}

Store *Store::shared()
{
    return sharedStore;
}

void Store::setShared(Store *store)
{
    sharedStore = store;
}

QString Store::saveURL() const
{
    return m_context.dataDir + QStringLiteral("/downloads.json");
}

QString Store::folder() const
{
    return preferences().folder();
}

double Store::now() const
{
    if (m_context.clock)
        return m_context.clock();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void Store::restore()
{
    QFile file(saveURL());
    if (!file.exists())
        return;
    std::optional<QList<Item>> restored;
    if (file.open(QIODevice::ReadOnly))
        restored = ItemList::decode(file.readAll());
    if (!restored) {
        // The next save would overwrite the user's whole list: keep the rejected file aside.
        m_saver.keepRejectedFileOnFirstWrite();
        return;
    }
    for (Item &item : *restored) {
        if (item.isActive()) {
            item.state = Item::State::paused;
            item.detail = QStringLiteral("Paused — press ▶︎ to resume");
        }
    }
    m_leftovers.restore(*restored);
    m_items = std::move(*restored);
    m_positionsValid = false;
}

std::optional<int> Store::index(const QUuid &id) const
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

const Item *Store::item(const QUuid &id) const
{
    const auto row = index(id);
    return row ? &m_items[*row] : nullptr;
}

int Store::activeCount() const
{
    return static_cast<int>(std::count_if(m_items.cbegin(), m_items.cend(),
                                          [](const Item &i) { return i.isActive(); }));
}

void Store::insertItem(int row, Item item)
{
    m_items.insert(row, std::move(item));
    m_positionsValid = false;
    Q_EMIT itemInserted(row);
}

void Store::removeItem(int row)
{
    m_items.removeAt(row);
    m_positionsValid = false;
    Q_EMIT itemRemoved(row);
}

bool Store::update(const QUuid &id, const std::function<void(Item &)> &change)
{
    const auto row = index(id);
    if (!row)
        return false;
    change(m_items[*row]);
    Q_EMIT itemChanged(*row);
    return true;
}

void Store::save()
{
    m_saver.save(m_items); // a shared copy: encoding and writing happen on the saver's worker
    updateBadge();
}

void Store::waitForSaves()
{
    m_saver.waitUntilWritten();
}

void Store::updateBadge()
{
    if (!m_context.badge)
        return;
    const int active = activeCount();
    m_context.badge->setCount(active > 0 ? std::optional<int>(active) : std::nullopt);
}

void Store::trackJob(const QUuid &id, std::shared_ptr<Job> job)
{
    Q_ASSERT(!m_jobs.contains(id)); // pump never starts an entry whose process is ending
    m_jobs.insert(id, std::move(job));
}

void Store::untrackJob(const QUuid &id, const Job &job)
{
    const auto it = m_jobs.constFind(id);
    if (it == m_jobs.cend() || it->get() != &job)
        return;
    m_jobs.erase(it);
    if (const QString partial = m_deleteWhenEnded.take(id); !partial.isEmpty())
        deletePartialFiles(partial);
}

qsizetype Store::slotsTaken() const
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

void Store::pump()
{
    // An entry whose previous process is still ending waits; that process's end runs the
    // queue again.
    QList<QUuid> waiting;
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (it->state == Item::State::queued && !m_jobs.contains(it->id))
            waiting.append(it->id);
    }
    const qsizetype freeSlots = std::max<qsizetype>(0, maxConcurrent - slotsTaken());
    for (qsizetype i = 0; i < std::min(freeSlots, waiting.size()); ++i)
        start(waiting[i]);
    save();
}

void Store::autoUpdateEngine()
{
    ToolUpdates::autoUpdateEngine(preferences(), [clock = m_context.clock] {
        return clock ? clock() : ToolUpdates::systemClock();
    });
}
