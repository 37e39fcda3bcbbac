// The user's commands on list entries; they hold for downloads and conversions alike.
#include "model/Store.h"

#include "platform/Ports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void Store::pause(const QUuid &id)
{
    if (!update(id, [](Item &entry) {
            entry.state = Item::State::paused;
            entry.detail = QStringLiteral("Paused");
        }))
        return;
    // The run's completion finds the entry already paused and only runs the queue.
    if (const auto job = m_jobs.value(id))
        job->stop();
    save();
}

void Store::resume(const QUuid &id)
{
    if (!update(id, [](Item &entry) {
            entry.state = Item::State::queued;
            entry.retries = 0;
            entry.detail = QStringLiteral("Waiting…");
        }))
        return;
    pump();
}

void Store::remove(const QUuid &id)
{
    const auto row = index(id);
    if (!row)
        return;
    const Item &entry = m_items.at(*row);
    if (entry.state != Item::State::done && entry.tmpPath) {
        const QString partial = entry.tmpPath->startsWith(QLatin1Char('/'))
                                    ? *entry.tmpPath
                                    : QDir(entry.folder).filePath(*entry.tmpPath);
        if (partial.endsWith(QLatin1String(".part"))) {
            // A stopped process may still be writing: its files go once it has ended.
            if (m_jobs.contains(id))
                m_deleteWhenEnded.insert(id, partial);
            else
                deletePartialFiles(partial);
        }
    }
    if (const auto job = m_jobs.value(id))
        job->stop(); // a conversion's run deletes its own output once ffmpeg has ended
    else if (entry.isLocal())
        m_leftovers.deleteFor(id, m_items);
    removeItem(*row);
    pump();
}

void Store::deletePartialFiles(const QString &partial)
{
    const QFileInfo info(partial);
    const QString name = info.fileName();
    QDir folder = info.dir();
    // Failures leave a file behind; there is nothing else to do about them.
    QFile::remove(partial);
    QFile::remove(folder.filePath(name.chopped(5) + QStringLiteral(".ytdl")));
    // Fragments: name-Frag1, and name-Frag1.part while one is being written. The name may
    // hold wildcard characters, so the folder is read whole rather than filtered.
    static const QRegularExpression fragment(QStringLiteral("^-Frag\\d+(\\.part)?$"));
    for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.startsWith(name) && fragment.match(QStringView(file).mid(name.size())).hasMatch())
            QFile::remove(folder.filePath(file));
    }
}

void Store::clearFinished()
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

void Store::stopAll()
{
    for (const auto &job : std::as_const(m_jobs))
        job->stop();
}

void Store::reveal(const Item &item)
{
    if (!m_context.workspace)
        return;
    if (item.filePath && QFileInfo::exists(*item.filePath))
        m_context.workspace->showInFolder(*item.filePath);
    else
        m_context.workspace->open(QUrl::fromLocalFile(item.folder));
}

void Store::open(const Item &item)
{
    if (!m_context.workspace)
        return;
    if (item.filePath && QFileInfo::exists(*item.filePath))
        m_context.workspace->open(QUrl::fromLocalFile(*item.filePath));
    else
        reveal(item);
}
