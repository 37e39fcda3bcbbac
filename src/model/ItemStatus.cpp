#include "model/ItemStatus.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace {

// In the order of ItemStatus::Kind.
constexpr std::array kindNames{"waiting",  "starting",      "retrying",
                               "paused",   "pausedAtQuit",  "stopped",
                               "finished", "stretchPaused", "stretchPausedAtQuit"};
static_assert(kindNames.size() == std::size_t(ItemStatus::Kind::stretchPausedAtQuit) + 1);

QString size(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString conversionText(const ItemStatus &status)
{
    //: %1 is the new file's type, such as MP3
    QString text = QCoreApplication::translate("ConversionRunner", "Finished · %1")
                       .arg(status.format.toUpper());
    if (status.bytes)
        text += QStringLiteral(" · ") + size(*status.bytes);
    if (status.originalBytes) {
        //: After the smaller copy's size: the original's size, such as " (was 80 MB)"
        const QString was = QCoreApplication::translate("ConversionRunner", " (was %1)");
        text += was.arg(size(*status.originalBytes));
    }
    if (status.unchecked) {
        //: After "Finished · MP3 · 8.4 MB": the result is kept, but it couldn't be checked
        const QString unchecked =
            QCoreApplication::translate("ConversionRunner", " · couldn't be checked");
        text += unchecked;
    }
    return text;
}

QString downloadText(const ItemStatus &status)
{
    if (status.videos) {
        // English says "1 video" but "2 videos"; other languages take their plural forms from
        // the translation of the second.
        QString text =
            *status.videos == 1
                ? QCoreApplication::translate("DownloadRunner", "Finished · %n video", nullptr, 1)
                : QCoreApplication::translate("DownloadRunner", "Finished · %n videos", nullptr,
                                              *status.videos);
        if (status.someUnavailable) {
            //: After "Finished · 5 videos": some videos of the playlist could not be saved
            const QString some =
                QCoreApplication::translate("DownloadRunner", " · some were unavailable");
            text += some;
        }
        return text;
    }
    QString text;
    if (status.bytes) {
        //: %1 is the saved file's size, such as 24.6 MB
        const QString sized = QCoreApplication::translate("DownloadRunner", "Finished · %1");
        text = sized.arg(size(*status.bytes));
    } else {
        //: Status line of a download that is done
        text = QCoreApplication::translate("DownloadRunner", "Finished");
    }
    if (status.unchecked) {
        //: After "Finished · 3.8 MB": the file is kept, but it couldn't be checked
        const QString unchecked =
            QCoreApplication::translate("DownloadRunner", " · couldn't be checked");
        text += unchecked;
    }
    return text;
}

} // namespace

ItemStatus ItemStatus::retrying(int attempt)
{
    ItemStatus status = of(Kind::retrying);
    status.attempt = attempt;
    return status;
}

ItemStatus ItemStatus::finishedDownload(std::optional<qint64> bytes)
{
    ItemStatus status = of(Kind::finished);
    status.bytes = bytes;
    return status;
}

ItemStatus ItemStatus::finishedPlaylist(int videos, bool someUnavailable)
{
    ItemStatus status = of(Kind::finished);
    status.videos = videos;
    status.someUnavailable = someUnavailable;
    return status;
}

ItemStatus ItemStatus::finishedConversion(const QString &format, std::optional<qint64> bytes,
                                          std::optional<qint64> originalBytes)
{
    ItemStatus status = of(Kind::finished);
    status.format = format.isEmpty() ? QStringLiteral("?") : format;
    status.bytes = bytes;
    status.originalBytes = originalBytes;
    return status;
}

QString ItemStatus::text() const
{
    switch (kind) {
    case Kind::waiting: return QCoreApplication::translate("ItemList", "Waiting…");
    case Kind::starting: return QCoreApplication::translate("DownloadRunner", "Starting…");
    case Kind::retrying: {
        //: An automatic new try after a failure: "Retrying (1 of 2)…"
        const QString text = QCoreApplication::translate("DownloadRunner", "Retrying (%1 of 2)…");
        return text.arg(QLocale().toString(attempt));
    }
    case Kind::paused:
        //: Status line of an entry the user paused
        return QCoreApplication::translate("ItemList", "Paused");
    case Kind::pausedAtQuit:
        //: Status line of an entry that was running when Nubito last quit
        return QCoreApplication::translate("ItemList", "Paused — press ▶︎ to resume");
    case Kind::stopped:
        //: A stopped conversion: it can't go on where it was, its row offers "Start again"
        return QCoreApplication::translate("ConversionRunner", "Stopped");
    case Kind::finished: return format.isEmpty() ? downloadText(*this) : conversionText(*this);
    case Kind::stretchPaused:
        //: Status line of a paused download of part of a video, which can't go on where it stopped
        return QCoreApplication::translate("ItemList",
                                           "Paused · resuming starts the stretch again");
    case Kind::stretchPausedAtQuit:
        return QCoreApplication::translate("ItemList",
                                           "Paused — press ▶︎ to start the stretch again");
    }
    return {};
}

QString ItemStatus::percent(qint64 wholePercent)
{
    //: How much of an entry is done, such as "45%"; the sign's place and spacing are the
    //: language's
    const QString text = QCoreApplication::translate("ItemStatus", "%1%");
    return text.arg(QLocale().toString(wholePercent));
}

QString ItemStatus::kindName(Kind kind)
{
    return QLatin1String(kindNames.at(static_cast<std::size_t>(kind)));
}

std::optional<ItemStatus::Kind> ItemStatus::kindFromName(QStringView name)
{
    for (std::size_t i = 0; i < kindNames.size(); ++i) {
        if (name == QLatin1String(kindNames[i]))
            return static_cast<Kind>(i);
    }
    return std::nullopt;
}
