/*
 * Builds a list of made-up entries from a random generator with a fixed seed and from each entry's
 * index. The generator picks the ids, the title words and the sizes, while the index decides
 * state, quality and date.
 */
#include "LongList.h"

#include <QString>
#include <QStringList>

#include <random>

namespace LongList {

QList<Item> items(qsizetype count)
{
    std::mt19937 random(20240611);
    const QStringList words{QStringLiteral("Live"),    QStringLiteral("Session"),
                            QStringLiteral("Guide"),   QStringLiteral("Episode"),
                            QStringLiteral("Über"),    QStringLiteral("Highlights"),
                            QStringLiteral("Concert"), QStringLiteral("Review")};
    QList<Item> items;
    items.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        QString id;
        // The alphabet has 26 + 26 + 10 + 2 = 64 characters, so % 64 reaches each of them and
        // never the terminating null.
        for (int c = 0; c < 11; ++c)
            id += QLatin1Char(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"[random() % 64]);
        Item item;
        item.url = QStringLiteral("https://youtu.be/") + id;
        item.title = words[random() % 8] + QLatin1Char(' ') + words[random() % 8]
                     + QStringLiteral(" — part ") + QString::number(i);
        item.thumbnail =
            QStringLiteral("https://i.ytimg.com/vi/") + id + QStringLiteral("/hqdefault.jpg");
        item.quality = i % 7 == 0 ? Quality::mp3 : Quality::p1080;
        item.folder = QStringLiteral("/home/ana/Videos");
        // Failed wins where both rules match. Of the first hundred entries, 3 and 53 are failed
        // and 5 is paused.
        item.state = i % 50 == 3   ? Item::State::failed
                     : i % 97 == 5 ? Item::State::paused
                                   : Item::State::done;
        item.progress = item.state == Item::State::done ? 1 : 0.4;
        // A failed entry draws no number here, so changing which entries fail also changes the ids
        // and titles of those after it.
        item.detail = item.state == Item::State::failed
                          ? QStringLiteral("This video is private.")
                          : QStringLiteral("Finished · %1 MB").arg(10 + random() % 900);
        item.filePath = item.folder + QLatin1Char('/') + item.title + QStringLiteral(".mp4");
        item.savedFiles = QStringList{*item.filePath};
        item.added = 740'000'000.0 + static_cast<double>(i) * 37.25 + 0.123456;
        items.append(std::move(item));
    }
    return items;
}

} // namespace LongList
