#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a later launch hands the running instance: the links and files it was given, in order.
//
// On the wire: the line "NUBITO 1\n", then one line per entry (UTF-8, percent-encoded URL text
// without line breaks), then an empty line. Small and bounded so that a peer can neither make
// the reader hold much nor keep it guessing.
namespace InstanceMessage {

inline constexpr qsizetype maxSize = 256 * 1024;
inline constexpr qsizetype maxEntries = 256;
inline constexpr qsizetype maxEntrySize = 16 * 1024;
// The running instance's answer once it has taken the message.
inline constexpr char acknowledgement[] = "OK\n";
// Its answer, before reading anything, when it has no room for another launch now.
inline constexpr char busy[] = "BUSY\n";

// Only these reach the running instance: nubito: links and local files.
bool isAccepted(const QUrl &url);

// Empty when an entry is not accepted or the whole message would exceed the limits.
QByteArray encode(const QList<QUrl> &urls);

struct Reading {
    enum class Status { incomplete, complete, invalid };
    Status status = Status::incomplete;
    QList<QUrl> urls; // when complete
};
// Reads what has arrived so far: complete once the closing empty line is in, invalid as soon as
// anything breaks the format or the limits (including bytes after the end).
Reading decode(QByteArrayView data);

// Turns a launch's arguments into what it hands over: nubito: links as they are, file URLs
// and paths (relative to workingDir) as local files. Everything else lands in ignored.
struct Arguments {
    QList<QUrl> urls;
    QStringList ignored;
};
Arguments fromCommandLine(const QStringList &arguments, const QString &workingDir);

} // namespace InstanceMessage
