/*
 * Replaces a file through QSaveFile, where the target changes only at commit(), and clears up
 * copies that never got that far.
 */
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write counts as a failure. The reason is fetched before cancelling, and the old file
    // stays as it was.
    if (file.write(contents) != contents.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void removeLeftoversOfAtomicWrites(const QString &path)
{
    // QSaveFile writes beside the file under its name followed by "." and six random letters,
    // then renames that over the file.
    const QFileInfo file(path);
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = file.dir();
    const QString wildcard = file.fileName() + QStringLiteral(".??????");
    // The wildcard only narrows the listing; the expression decides. "downloads.json.a1B2c3" is
    // removed, while "downloads.json.my-old" fits the wildcard but is kept for its hyphen.
    for (const QString &name : folder.entryList({wildcard}, QDir::Files | QDir::Hidden)) {
        if (leftover.match(name).hasMatch())
            folder.remove(name);
    }
}
