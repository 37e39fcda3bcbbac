#include "model/ListSaver.h"
#include "model/ListFile.h"

#include "platform/AtomicFile.h"

#include <QFile>

#include <utility>

ListSaver::ListSaver(QString path, Written written)
    : m_path(std::move(path)), m_written(std::move(written)), m_worker([this] { work(); })
{
    // Copies that a save of an earlier run left when it was cut short; nothing is saved yet.
    removeLeftoversOfAtomicWrites(m_path);
}

ListSaver::~ListSaver()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

void ListSaver::keepRejectedFileOnFirstWrite()
{
    const std::lock_guard lock(m_mutex);
    m_keepRejected = true;
}

void ListSaver::save(QList<Item> snapshot)
{
    std::optional<QList<Item>> superseded;
    {
        const std::lock_guard lock(m_mutex);
        superseded = std::exchange(m_pending, std::move(snapshot));
    }
    m_wake.notify_one();
    // superseded is dropped here, outside the lock, so that the worker isn't kept waiting.
}

void ListSaver::waitUntilWritten()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
}

void ListSaver::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_quit; });
        if (!m_pending)
            return; // quitting with nothing left to write
        QList<Item> snapshot = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        const bool keepRejected = std::exchange(m_keepRejected, false);
        lock.unlock();

        // A copy of its own first, which takes a fraction of the encoding's time: the main
        // thread's list is then no longer shared, and its next change doesn't copy it there.
        if (!snapshot.isDetached())
            snapshot = QList<Item>(snapshot.cbegin(), snapshot.cend());

        if (keepRejected) {
            const QString aside = m_path + QStringLiteral(".rejected");
            QFile::remove(aside);
            QFile::rename(m_path, aside);
        }
        // The list in memory stays authoritative; a failure is told, and the next save tries
        // again.
        const std::optional<QString> error =
            writeFileAtomically(m_path, ListFile::encode(snapshot));
        if (m_written)
            m_written(error);
        snapshot = {}; // freed now rather than when the next snapshot arrives

        lock.lock();
        m_writing = false;
        m_idle.notify_all();
    }
}
