#pragma once

#include <QString>

#include <optional>

// What Nubito itself says in an entry's status line (waiting, paused, finished with its size),
// kept apart from the words: the list remembers it beside the text, so that a list saved in
// one language reads in the language Nubito runs in now. A tool's own line has none.
struct ItemStatus {
    enum class Kind {
        waiting,
        starting,
        retrying,
        paused,
        pausedAtQuit,
        stopped,
        finished,
        // A paused stretch of a video can't go on where it stopped: resuming starts it again.
        stretchPaused,
        stretchPausedAtQuit,
    };

    Kind kind = Kind::waiting;
    // retrying: which attempt this is.
    int attempt = 0;
    // finished: the saved file's size, and a smaller copy's original size.
    std::optional<qint64> bytes;
    std::optional<qint64> originalBytes;
    // finished conversion: the new file's type, such as "mp3".
    QString format;
    // finished: the result is kept, but its check couldn't finish.
    bool unchecked = false;
    // finished playlist: how many videos were saved, and whether some could not be.
    std::optional<int> videos;
    bool someUnavailable = false;

    static ItemStatus of(Kind kind)
    {
        ItemStatus status;
        status.kind = kind;
        return status;
    }
    static ItemStatus retrying(int attempt);
    static ItemStatus finishedDownload(std::optional<qint64> bytes);
    static ItemStatus finishedPlaylist(int videos, bool someUnavailable);
    static ItemStatus finishedConversion(const QString &format, std::optional<qint64> bytes,
                                         std::optional<qint64> originalBytes);

    // The status line in the running program's language, its numbers in the locale's form.
    QString text() const;

    // A share of the work done, such as "45%", in the locale's form; also for the running
    // lines, which say how far along an entry is.
    static QString percent(qint64 wholePercent);

    // The name of a kind as downloads.json keeps it.
    static QString kindName(Kind kind);
    static std::optional<Kind> kindFromName(QStringView name);

    bool operator==(const ItemStatus &) const = default;
};
