#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// What a later launch hands the running instance: the links and files it was given, in order,
// and what lets the instance's window come forward. A link travels as the very text it was
// given: parsing it as a URL on the way would rewrite "nubito://https://…" before anyone reads
// it.
//
// On the wire: the line "NUBITO 3\n"; then at most one line "activation TOKEN\n" and one line
// "startup-id ID\n"; then one line per entry (its text in UTF-8, percent-encoded so that every
// byte is printable ASCII), then an empty line. Version 2, without the two activation lines, is
// still read. Small and bounded so that a peer can neither make the reader hold much nor keep
// it guessing; a launch with more entries than one message holds sends several.
namespace InstanceMessage {

inline constexpr qsizetype maxSize = 256 * 1024;
inline constexpr qsizetype maxEntries = 256;
inline constexpr qsizetype maxEntrySize = 16 * 1024;
inline constexpr qsizetype maxTokenSize = 1024;
// The running instance's answer once it has taken the message.
inline constexpr char acknowledgement[] = "OK\n";
// Its answer, before reading anything, when it has no room for another launch now.
inline constexpr char busy[] = "BUSY\n";

// What the desktop gave a launch so that its window may take the focus: an xdg-activation
// token on Wayland, a startup notification id on X11. Empty when it gave none.
struct Activation {
    QString token;
    QString startupId;
    bool isEmpty() const { return token.isEmpty() && startupId.isEmpty(); }
    bool operator==(const Activation &) const = default;
};
// A token as it may travel and be used: short, and nothing but printable text.
bool isToken(const QString &token);
// XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID as this process was started with them; one that
// is too long or holds a control character is no token.
Activation activationFromEnvironment();

// A link, which goes to the link field as given: one with the scheme "nubito:", in any case,
// or a web address.
bool isLink(const QString &text);
// A NUL, a line break or another control character, in the text or in the address a nubito:
// link carries: nothing a link may hold.
bool holdsControlCharacter(const QString &link);
// Only these reach the running instance: nubito: links and web addresses as text, and local
// files as the text of their file: URL ("file:///home/me/a%20song.m4a").
bool isAccepted(const QString &entry);
// Whether one entry fits in a message.
bool fits(const QString &entry);

// Empty when an entry is not accepted or the whole message would exceed the limits.
QByteArray encode(const QStringList &entries, const Activation &activation = {});
// The messages that carry all entries, in order, each within the limits; the first carries
// the activation. Empty when an entry is not accepted or does not fit in a message.
QList<QByteArray> encodeAll(const QStringList &entries, const Activation &activation = {});

struct Reading {
    enum class Status { incomplete, complete, invalid };
    Status status = Status::incomplete;
    QStringList entries; // when complete
    Activation activation;
};
// Reads what has arrived so far: complete once the closing empty line is in, invalid as soon as
// anything breaks the format or the limits (including bytes after the end).
Reading decode(QByteArrayView data);

// Turns a launch's arguments into what it hands over: nubito: links and web addresses as
// they were given, file URLs and paths (relative to workingDir) as local files. A name with a
// colon that is no address ("Track:01.m4a") is a file when it exists. A link with a control
// character and an entry too long to hand over are refused; everything else lands in ignored.
struct Refusal {
    enum class Reason { controlCharacter, linkTooLong, fileNameTooLong };
    QString argument;
    Reason reason;
    bool operator==(const Refusal &) const = default;
};
struct Arguments {
    QStringList entries;
    QStringList ignored;
    QList<Refusal> refused;
};
Arguments fromCommandLine(const QStringList &arguments, const QString &workingDir);

// The sentences a launch prints about what it did not take, in the installed language.
QString ignoredText(const QString &argument);
QString refusalText(const Refusal &refusal);

} // namespace InstanceMessage
