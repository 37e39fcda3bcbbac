#pragma once

#include "engine/Job.h"
#include "model/Item.h"
#include "model/ListFile.h"
#include "model/ListSaver.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class BadgePort;
class WorkspacePort;

// The list, newest first, and its queue: the entries and their positions, saving and
// restoring them, the run slots, the user's commands on entries and the launcher badge.
// Every change is announced for its row, so that a list model repaints one row for one change.
class ItemList : public QObject {
    Q_OBJECT

public:
    // Entries that run at once unless the list is told otherwise.
    static constexpr int maxConcurrent = 2;
    // Begins the run of an entry that the queue has given a slot.
    using Starter = std::function<void(const QUuid &id)>;
    // How many entries may run at once, asked afresh every time the queue runs.
    using SlotCount = std::function<int()>;

    // What a paused entry's row says; a stretch can't go on where it stopped, so its row says
    // that resuming starts it again. The second is for entries paused until the next start.
    static ItemStatus pausedStatus(const Item &entry);
    static ItemStatus pausedAtQuitStatus(const Item &entry);

    // When the list is read from its file: before the constructor returns, or on a worker
    // while the window is built, the entries handed over to the main thread when decoded.
    enum class Restore { now, inBackground };

    // Restores the list from file, a JSON file in a folder that is made when missing.
    ItemList(const QString &file, BadgePort *badge, WorkspacePort *workspace,
             Restore restore = Restore::now, QObject *parent = nullptr);
    ~ItemList() override;

    void setStarter(Starter starter) { m_starter = std::move(starter); }
    void setSlotCount(SlotCount count) { m_slotCount = std::move(count); }

    const QList<Item> &items() const { return m_items; }
    // Whether the file's entries are in the list. Until then no save writes the file, so that
    // the user's list is never written over before it was read; the saves asked for meanwhile
    // happen once it is in. Entries added meanwhile stay in front of the restored ones.
    bool isRestored() const { return m_restored; }
    // Takes the entries of a background restore now, waiting for its worker if need be.
    void waitForRestore();
    // While held, a background restore that has ended keeps its entries until let go, until a
    // save is asked for, or until something waits for them: the window's first picture need
    // not wait for a long list.
    void holdRestoredEntries(bool hold);
    std::optional<int> index(const QUuid &id) const;
    const Item *item(const QUuid &id) const;
    int activeCount() const;
    QString saveURL() const { return m_file; }
    WorkspacePort *workspace() const { return m_workspace; }

    void insertItem(int row, Item item);
    // Applies change to the entry with id and announces it; false when the entry is gone.
    bool update(const QUuid &id, const std::function<void(Item &)> &change);

    void save();
    // Blocks until every save asked for so far is on disk, or has failed.
    void waitForSaves();
    // Why the last save failed, as a sentence for the window; none once a save succeeds.
    // While it fails, every change of the list saves again.
    const std::optional<QString> &saveError() const { return m_saveError; }
    // Starts waiting entries while run slots are free, then saves. Fewer slots than entries
    // running stops none of them: the queue waits until enough have ended.
    void pump();

    // Every child process of an entry is tracked from its start until it has ended, stopped
    // or not: one that is still ending keeps its run slot, and its entry starts no other.
    void trackJob(const QUuid &id, std::shared_ptr<Job> job);
    // The entry's process has ended: its slot is free for pump, and the partial files of an
    // entry removed while it ran can go.
    void untrackJob(const QUuid &id, const Job &job);
    bool isRunning(const QUuid &id) const { return m_jobs.contains(id); }

    // The user's commands; they hold for downloads and conversions alike.
    void pause(const QUuid &id);
    void resume(const QUuid &id);
    void remove(const QUuid &id);
    void clearFinished();
    void stopAll();
    void reveal(const Item &item);
    void open(const Item &item);

    // Quitting: whether any entry is running (downloads and conversions alike), and what
    // quitting does to them: every run stopped, every running entry paused, the list saved.
    bool hasRunning() const;
    void pauseForQuit();
    // Whether every stopped process has ended and its run tidied up after it.
    bool runsEnded() const { return m_jobs.isEmpty(); }

Q_SIGNALS:
    void itemInserted(int row);
    void itemRemoved(int row);
    void itemChanged(int row);
    void itemsReset();
    void saveErrorChanged();
    // An entry left the list by the user's removal.
    void removed(const QUuid &id);

private:
    // Takes the outcome of the last write that has ended.
    void takeSaveOutcome();
    // A change of the list: while saving fails, it is a reason to try again.
    void changed();
    // Puts what was read into the list, on the main thread.
    void takeRestored(ListFile::Read read);
    void takeBackgroundRestore();
    void removeItem(int row);
    void updateBadge();
    // Entries that hold a run slot: those downloading, and those whose process is ending.
    qsizetype slotsTaken() const;

    const QString m_file;
    BadgePort *const m_badge;
    WorkspacePort *const m_workspace;
    Starter m_starter;
    SlotCount m_slotCount;

    QList<Item> m_items;
    mutable QHash<QUuid, int> m_positions;
    mutable bool m_positionsValid = false;

    QHash<QUuid, std::shared_ptr<Job>> m_jobs; // the live process of each entry, if any
    QHash<QUuid, QString> m_deleteWhenEnded;   // partial files of removed entries still running

    bool m_restored = true;
    bool m_saveWhenRestored = false;
    bool m_holdRestored = false;
    std::mutex m_restoreMutex; // the restorer hands its result over to the main thread
    std::optional<ListFile::Read> m_readList;
    std::thread m_restorer;

    std::optional<QString> m_saveError;
    std::mutex m_outcomeMutex; // the saver's worker writes the outcome, the main thread reads it
    std::optional<QString> m_lastWriteError;
    bool m_outcomePending = false;

    ListSaver m_saver; // last: its worker ends before what it reports to goes
};
