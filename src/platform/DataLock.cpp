/*
 * Takes an flock lock through a descriptor that stays open for as long as the hold lasts; waiting
 * is done by repeating the non-blocking try.
 */
#include "platform/DataLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataLock::DataLock(QString folder, const QString &name) : m_path(QDir(folder).filePath(name))
{
}

DataLock::~DataLock()
{
    if (m_fd >= 0)
        close(m_fd); // lets go of the lock
}

DataLock::Result DataLock::tryLock()
{
    // A second open would count as another holder, and flock would answer held against this very
    // object.
    if (m_fd >= 0)
        return Result::taken;
    // O_CLOEXEC: a tool started by Nubito must not keep the folder locked after Nubito ends.
    const int fd = open(QFile::encodeName(m_path).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return Result::unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? Result::held : Result::unavailable;
    }
    m_fd = fd;
    return Result::taken;
}

DataLock::Result DataLock::lock(int timeout)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const Result result = tryLock();
        // Checked after a try, so a timeout of 0 still makes one.
        if (result != Result::held || clock.elapsed() >= timeout)
            return result;
        QThread::msleep(5);
    }
}
