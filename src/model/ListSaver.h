#pragma once

#include "model/Item.h"

#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Encodes and writes snapshots of the list on a worker of its own, so that a save costs the
// main thread only a shared copy of the list. Writes happen in order; a snapshot that is
// superseded before its turn is skipped, since the newer one holds everything it would.
class ListSaver {
public:
    // Called on the saver's worker after each write, with why it failed or none.
    using Written = std::function<void(const std::optional<QString> &error)>;

    explicit ListSaver(QString path, Written written = {});
    ~ListSaver(); // writes what is pending first

    ListSaver(const ListSaver &) = delete;
    ListSaver &operator=(const ListSaver &) = delete;

    // Before the first write replaces the file, keep it beside as path + ".rejected".
    void keepRejectedFileOnFirstWrite();
    void save(QList<Item> snapshot);
    void waitUntilWritten();

private:
    void work();

    const QString m_path;
    const Written m_written;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<QList<Item>> m_pending;
    bool m_writing = false;
    bool m_keepRejected = false;
    bool m_quit = false;
    std::thread m_worker;
};
