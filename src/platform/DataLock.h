#pragma once

#include <QString>

// An exclusive hold on Nubito's data folder, kept for as long as this object lives, so that
// only one process of a user ever writes the list. The system lets go of it however the
// process ends, and child processes never inherit it. Taking it writes nothing to the disk.
class DataLock {
public:
    // The lock file in folder: "instance.lock" unless named otherwise.
    explicit DataLock(QString folder, const QString &name = QStringLiteral("instance.lock"));
    ~DataLock();
    DataLock(const DataLock &) = delete;
    DataLock &operator=(const DataLock &) = delete;

    enum class Result {
        taken,
        held,        // another process holds it
        unavailable, // the lock file can't be opened: the folder can't be written either
    };
    // Takes the lock if it is free; never waits.
    Result tryLock();
    // Takes the lock, waiting at most timeout milliseconds for another process to let go.
    Result lock(int timeout);

private:
    QString m_path;
    int m_fd = -1;
};
