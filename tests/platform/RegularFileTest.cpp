/*
 * Checks that RegularFile::read gives the whole content of a regular file within a size limit, and
 * for anything else an outcome without bytes.
 */
#include "Fixtures.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

// Only a regular file within its limit is read; anything else is told apart without waiting.
TEST(RegularFile, ReadsOnlyARegularFileWithinItsLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("list"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    writeFile(file, QByteArray(3 << 20, 'x')); // more than one piece
    // Nobody opens the other end, so a plain blocking open for reading would hang the test here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // The limit is inclusive: 3 << 20 is 3145728 bytes, read under a limit of exactly that and too
    // large under 3145727.
    const struct {
        QString path;
        qint64 limit;
        RegularFile::Outcome outcome;
    } cases[] = {
        {file, 3 << 20, RegularFile::Outcome::read},
        {file, (3 << 20) - 1, RegularFile::Outcome::tooLarge},
        {fifo, 1 << 20, RegularFile::Outcome::notRegular},
        {dir.path(), 1 << 20, RegularFile::Outcome::notRegular},
        {dir.filePath(QStringLiteral("none")), 1 << 20, RegularFile::Outcome::absent},
    };
    for (const auto &c : cases) {
        const RegularFile::Result result = RegularFile::read(c.path, c.limit);
        EXPECT_EQ(result.outcome, c.outcome) << c.path.toStdString() << " " << c.limit;
        EXPECT_EQ(result.bytes.size(), c.outcome == RegularFile::Outcome::read ? 3 << 20 : 0);
    }
}
