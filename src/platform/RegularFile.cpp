#include "platform/RegularFile.h"

#include <QFile>

#include <algorithm>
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
    // Read in pieces rather than into a buffer of the limit's size: a file that grows while it is
    // read stops one byte past the limit, and is refused.
    constexpr qint64 piece = qint64(1) << 20;
    result.bytes.reserve(static_cast<qsizetype>(std::min<qint64>(status.st_size, limit)));
    while (result.bytes.size() <= limit) {
        const QByteArray more = file.read(std::min(piece, limit + 1 - result.bytes.size()));
        if (more.isEmpty())
            break;
        result.bytes += more;
    }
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
