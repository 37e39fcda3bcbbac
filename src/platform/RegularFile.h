#pragma once

#include <QByteArray>
#include <QString>

// Reads a file whole only when it is a regular one no larger than a limit. Opening a FIFO or a
// device for reading can wait for ever, and reading one can never end: such a path is told
// apart without blocking, before anything is read.
class RegularFile {
public:
    enum class Outcome { read, absent, notRegular, tooLarge, unreadable };
    struct Result {
        Outcome outcome = Outcome::absent;
        QByteArray bytes; // the file's bytes when read
    };

    static Result read(const QString &path, qint64 limit);
};
