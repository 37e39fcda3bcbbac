#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What a later launch hands the running instance: the links and files it was given, in order.
// A link travels as the very text it was given: parsing it as a URL on the way would rewrite
// "nubito://https://…" before anyone reads it.
//
// On the wire: the line "NUBITO 2\n", then one line per entry (its text in UTF-8,
// percent-encoded so that every byte is printable ASCII), then an empty line. Small and bounded
// so that a peer can neither make the reader hold much nor keep it guessing.
namespace InstanceMessage {

inline constexpr qsizetype maxSize = 256 * 1024;
inline constexpr qsizetype maxEntries = 256;
inline constexpr qsizetype maxEntrySize = 16 * 1024;
// The running instance's answer once it has taken the message.
inline constexpr char acknowledgement[] = "OK\n";
// Its answer, before reading anything, when it has no room for another launch now.
inline constexpr char busy[] = "BUSY\n";

// A link, which goes to the link field as given: one with the scheme "nubito:", in any case,
// or a web address.
bool isLink(const QString &text);
// Only these reach the running instance: nubito: links and web addresses as text, and local
// files as the text of their file: URL ("file:///home/me/a%20song.m4a").
bool isAccepted(const QString &entry);

// Empty when an entry is not accepted or the whole message would exceed the limits.
QByteArray encode(const QStringList &entries);

struct Reading {
    enum class Status { incomplete, complete, invalid };
    Status status = Status::incomplete;
    QStringList entries; // when complete
};
// Reads what has arrived so far: complete once the closing empty line is in, invalid as soon as
// anything breaks the format or the limits (including bytes after the end).
Reading decode(QByteArrayView data);

// Turns a launch's arguments into what it hands over: nubito: links and web addresses as
// they were given, file URLs and paths (relative to workingDir) as local files. A name with a
// colon that is no address ("Track:01.m4a") is a file when it exists. Everything else lands in
// ignored.
struct Arguments {
    QStringList entries;
    QStringList ignored;
};
Arguments fromCommandLine(const QStringList &arguments, const QString &workingDir);

} // namespace InstanceMessage
