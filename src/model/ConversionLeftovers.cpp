#include "model/ConversionLeftovers.h"

#include <QFile>

#include <sys/stat.h>

namespace {

bool records(const Item &item, const QString &path)
{
    return item.filePath == path || (item.savedFiles && item.savedFiles->contains(path));
}

} // namespace

std::optional<ConversionLeftovers::Identity> ConversionLeftovers::identify(const QString &path)
{
    struct stat info {};
    // Not followed: a link put in the output's place is not the output.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Identity{path, static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino),
                    static_cast<qint64>(info.st_size),
                    static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000
                        + info.st_mtim.tv_nsec};
}

bool ConversionLeftovers::recordedByAnother(const QString &path, const QUuid &id,
                                            const QList<Item> &items)
{
    return std::any_of(items.cbegin(), items.cend(),
                       [&](const Item &item) { return item.id != id && records(item, path); });
}

QList<QUuid> ConversionLeftovers::restore(const QList<Item> &items)
{
    m_noted.clear();
    QList<QUuid> forget;
    for (const Item &item : items) {
        // Only a conversion that never ended keeps the name of its output without being done.
        if (!item.filePath || item.state == Item::State::done || !item.isLocal())
            continue;
        const auto identity = identify(*item.filePath);
        if (identity && !recordedByAnother(*item.filePath, item.id, items))
            m_noted.insert(item.id, *identity);
        else
            forget.append(item.id);
    }
    return forget;
}

void ConversionLeftovers::deleteFor(const QUuid &id, const QList<Item> &items)
{
    const auto noted = m_noted.take(id);
    // A file that failure leaves is left; there is nothing else to do about it.
    if (!noted.path.isEmpty() && identify(noted.path) == noted
        && !recordedByAnother(noted.path, id, items))
        QFile::remove(noted.path);
}
