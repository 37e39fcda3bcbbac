#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::Result RegularFile::read(const QString &path, qint64 limit)
{
    Result result;
    // Without O_NONBLOCK, open() of a FIFO waits for a writer.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        result.outcome = errno == ENOENT ? Outcome::absent : Outcome::unreadable;
        return result;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        ::close(descriptor);
        result.outcome = Outcome::unreadable;
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        result.outcome = Outcome::notRegular;
        return result;
    }
    if (status.st_size > limit) {
        ::close(descriptor);
        result.outcome = Outcome::tooLarge;
        return result;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        result.outcome = Outcome::unreadable;
        return result;
    }
    // A file that grows while it is read stops at the limit and one past it is refused.
    result.bytes = file.read(limit + 1);
    if (result.bytes.size() > limit) {
        result.outcome = Outcome::tooLarge;
        result.bytes.clear();
    } else if (file.error() != QFileDevice::NoError) {
        result.outcome = Outcome::unreadable;
        result.bytes.clear();
    } else {
        result.outcome = Outcome::read;
    }
    return result;
}
