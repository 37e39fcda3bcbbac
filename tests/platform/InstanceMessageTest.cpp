// The message a later launch hands the running instance, and the folder its socket lives in.
#include "Fixtures.h"

#include "platform/InstanceMessage.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using Status = InstanceMessage::Reading::Status;

TEST(InstanceMessage, WhatIsWrittenReadsBackInOrderAndPiecemeal)
{
    // The entries cover what could break a format of one entry per line: a newline in a file name,
    // which the file URL carries as %0A, and spaces, non-ASCII letters and escapes such as %41,
    // which must come back as %41 and not as "A".
    const QStringList entries{
        QStringLiteral(
            "nubito://download?url=https%3A%2F%2Fexample.com%2Fv%3Fa%3D1%26b%3D2&start=1"),
        // Links stay the text they were: no URL parser gets to rewrite them on the way.
        QStringLiteral("nubito://https://www.youtube.com/watch?v=a&start=1"),
        QStringLiteral("https://example.com/a b/é?q=%41#top"),
        QUrl::fromLocalFile(QStringLiteral("/home/me/Music/a song, “live”.m4a"))
            .toString(QUrl::FullyEncoded),
        QUrl::fromLocalFile(QStringLiteral("/tmp/line\nbreak #1?.mp3"))
            .toString(QUrl::FullyEncoded),
    };
    const QByteArray message = InstanceMessage::encode(entries);
    // encode reports a refused list as an empty array, so this must hold before decode can say
    // anything useful.
    ASSERT_FALSE(message.isEmpty());
    const auto whole = InstanceMessage::decode(message);
    ASSERT_EQ(whole.status, Status::complete);
    EXPECT_EQ(whole.entries, entries);
    EXPECT_EQ(QUrl(whole.entries[4]).toLocalFile(), QStringLiteral("/tmp/line\nbreak #1?.mp3"));
    // Every prefix is still incomplete: a message may arrive in any pieces.
    for (qsizetype size = 0; size < message.size(); ++size)
        ASSERT_EQ(InstanceMessage::decode(QByteArrayView(message).first(size)).status,
                  Status::incomplete)
            << size;
    // An empty list still makes a complete message. It can't be confused with an empty array,
    // which decode calls incomplete.
    EXPECT_EQ(InstanceMessage::decode(InstanceMessage::encode({})).status, Status::complete);
}

TEST(InstanceMessage, AnythingElseIsRefused)
{
    // The prefix comes on top of maxEntrySize letters, so the entry is over the limit by the
    // prefix's 22 bytes.
    const QByteArray longEntry =
        "nubito://download?url=" + QByteArray(InstanceMessage::maxEntrySize, 'a');
    // The loop below counts from 0 through maxEntries and so adds maxEntries + 1 entries, one too
    // many. The closing blank line is added in the table.
    QByteArray tooMany = "NUBITO 2\n";
    for (int i = 0; i <= InstanceMessage::maxEntries; ++i)
        tooMany += "nubito://x\n";
    // Invalid is final, where incomplete asks for more bytes. An unfinished entry that is already
    // too long must therefore be invalid at once, or a reader would go on collecting it. The NUL
    // case passes its length, 22, because a plain C string would end at the NUL.
    const struct {
        const char *name;
        QByteArray data;
    } cases[] = {
        {"another header", "HELLO\n\n"},
        {"the earlier version", "NUBITO 1\nnubito://x\n\n"},
        {"a later version", "NUBITO 4\nnubito://x\n\n"},
        {"a web link without a host", "NUBITO 2\nhttps:/example.com/\n\n"},
        {"a link that only looks like one", "NUBITO 2\nhttps//example.com/\n\n"},
        {"another scheme", "NUBITO 2\nftp://example.com/\n\n"},
        {"a relative file", "NUBITO 2\nfile:a.mp3\n\n"},
        {"a remote file", "NUBITO 2\nfile://elsewhere/a.mp3\n\n"},
        {"a file with a fragment", "NUBITO 2\nfile:///a.mp3%23x\n\n"},
        {"raw spaces", "NUBITO 2\nfile:///a b.mp3\n\n"},
        {"raw non-ASCII", "NUBITO 2\nfile:///\xc3\xa9.mp3\n\n"},
        {"not the writer's form", "NUBITO 2\nhttps://example.com/%7e\n\n"},
        {"broken UTF-8", "NUBITO 2\nhttps://example.com/%C3\n\n"},
        {"a NUL byte", QByteArray("NUBITO 2\nnubito://x\0\n\n", 22)},
        {"bytes after the end", "NUBITO 2\nnubito://x\n\nmore"},
        {"an entry too long", "NUBITO 2\n" + longEntry + "\n\n"},
        {"an unfinished entry already too long", "NUBITO 2\n" + longEntry},
        {"too many entries", tooMany + "\n"},
        {"too much altogether", QByteArray(InstanceMessage::maxSize + 1, 'N')},
    };
    for (const auto &[name, data] : cases)
        EXPECT_EQ(InstanceMessage::decode(data).status, Status::invalid) << name;
    // The writer refuses such entries too, and an empty string with them, by returning no message
    // at all.
    for (const char *entry : {"ftp://example.com", "https//example.com", "file:a.mp3", ""})
        EXPECT_TRUE(InstanceMessage::encode({QString::fromUtf8(entry)}).isEmpty()) << entry;
}

class LaunchArguments : public Sandbox {};

// fromCommandLine sorts each argument into entries or ignored, keeping the order within both
// lists: of the 14 given here, 9 are entries and 5 are ignored. Links keep their exact text,
// including the case of their scheme, while plain paths become file URLs resolved against the
// folder.
TEST_F(LaunchArguments, GiveLinksAndFilesInOrderAsGiven)
{
    const QString folder = path(QStringLiteral("Music"));
    QDir().mkpath(folder);
    // Only this name with a colon exists on disk. That makes "Track:01.m4a" a file, while
    // "Track:02.m4a" is ignored. A name without a colon, such as song.m4a, is taken without the
    // test creating it.
    writeFile(path(QStringLiteral("Music/Track:01.m4a")), "sound");
    // Builds the expected URL with the path fully encoded, so "up/b c.mp3" ends in "b%20c.mp3".
    const auto file = [&](const QString &relative) {
        return QUrl::fromLocalFile(path(relative)).toString(QUrl::FullyEncoded);
    };
    const auto given = InstanceMessage::fromCommandLine(
        {QStringLiteral("song.m4a"), QStringLiteral("nubito://download?url=x"),
         QStringLiteral("--verbose"), QStringLiteral("file:///srv/a.mp4"),
         QStringLiteral("https://example.com/v?x=1&start=1"), QStringLiteral("../up/b c.mp3"),
         QStringLiteral("NUBITO://https://example.com"),
         QStringLiteral("nubito://https://www.youtube.com/watch?v=…"),
         QStringLiteral("Track:01.m4a"), QStringLiteral("Track:02.m4a"),
         QStringLiteral("ftp://example.com/a.mp3"), QStringLiteral("https:/example.com"),
         QStringLiteral("HTTP://Example.com/A"), QString()},
        folder);
    EXPECT_EQ(
        given.entries,
        (QStringList{
            file(QStringLiteral("Music/song.m4a")), QStringLiteral("nubito://download?url=x"),
            QStringLiteral("file:///srv/a.mp4"),
            QStringLiteral("https://example.com/v?x=1&start=1"), file(QStringLiteral("up/b c.mp3")),
            QStringLiteral("NUBITO://https://example.com"),
            QStringLiteral("nubito://https://www.youtube.com/watch?v=…"),
            file(QStringLiteral("Music/Track:01.m4a")), QStringLiteral("HTTP://Example.com/A")}));
    EXPECT_EQ(given.ignored,
              (QStringList{QStringLiteral("--verbose"), QStringLiteral("Track:02.m4a"),
                           QStringLiteral("ftp://example.com/a.mp3"),
                           QStringLiteral("https:/example.com"), QString()}));
    EXPECT_EQ(QUrl(given.entries[7]).toLocalFile(), path(QStringLiteral("Music/Track:01.m4a")));
}

class SocketFolder : public Sandbox {
protected:
    // Creates the folder with its parents, then sets the mode with chmod, because the umask would
    // otherwise narrow it. Only the last folder gets the mode. An existing folder is kept and just
    // changes its mode, which lets a loop reuse one name.
    QString folder(const QString &name, mode_t mode) const
    {
        const QString made = path(name);
        EXPECT_TRUE(QDir().mkpath(made));
        chmod(QFile::encodeName(made).constData(), mode);
        return made;
    }
};

TEST_F(SocketFolder, OnlyAFolderOfTheUsersOwnThatGrantsNothingToOthersIsUsed)
{
    EXPECT_EQ(SingleInstance::checkFolder(folder(QStringLiteral("own"), 0700)), QString());
    // One bit for group or others is enough to refuse a folder: 0701 merely lets others pass
    // through it.
    for (const mode_t mode : {0750, 0701, 0707, 0777, 01777})
        EXPECT_NE(SingleInstance::checkFolder(folder(QStringLiteral("wide"), mode)), QString())
            << std::oct << mode;
    // The target would pass by itself, so the refusal has to come from looking at the link and not
    // at what it points to.
    QFile::link(folder(QStringLiteral("target"), 0700), path(QStringLiteral("link")));
    EXPECT_NE(SingleInstance::checkFolder(path(QStringLiteral("link"))), QString())
        << "a link may point anywhere later";
    writeFile(path(QStringLiteral("file")), "x");
    EXPECT_NE(SingleInstance::checkFolder(path(QStringLiteral("file"))), QString());
    EXPECT_NE(SingleInstance::checkFolder(path(QStringLiteral("missing"))), QString());

    // Only root can give a folder away, so the checks above run for every user and the rest for
    // root alone.
    if (geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user needs root";
    // The mode is the accepted 0700, which leaves the owner as the only reason to refuse.
    const QString planted = folder(QStringLiteral("planted"), 0700);
    ASSERT_EQ(chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
    EXPECT_EQ(SingleInstance::checkFolder(planted),
              QStringLiteral("The folder %1 belongs to another user.").arg(planted));
}

TEST_F(SocketFolder, TheRuntimeFolderIsUsedOnlyWhenItIsTheUsersOwn)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temp = qgetenv("TMPDIR");
    const QString tmp = folder(QStringLiteral("tmp"), 01777);
    // Points the shared temporary folder into the sandbox, so the test can check at the end that
    // nothing was put there.
    qputenv("TMPDIR", tmp.toUtf8());
    const QString data = folder(QStringLiteral("data/Nubito"), 0755);
    const QString fallback = path(QStringLiteral("data/Nubito/run"));

    // The runtime folder is private, so place creates its own "nubito" folder inside it, with mode
    // 0700.
    qputenv("XDG_RUNTIME_DIR", folder(QStringLiteral("run"), 0700).toUtf8());
    auto place = SingleInstance::place(data);
    EXPECT_EQ(place.folder, path(QStringLiteral("run/nubito")));
    EXPECT_EQ(place.error, QString());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(place.folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A runtime folder open to others, none, or one whose own folder for Nubito was planted
    // or is a link: a folder of the user's own in the data folder, never one in the shared
    // temporary folder, where anyone may make a name first.
    const QString planted = folder(QStringLiteral("run2/nubito"), 0777);
    // folder set the mode of the inner folder only. With run2 itself private, the open "nubito"
    // inside is what rules it out.
    chmod(QFile::encodeName(path(QStringLiteral("run2"))).constData(), 0700);
    QDir().mkpath(path(QStringLiteral("run3")));
    chmod(QFile::encodeName(path(QStringLiteral("run3"))).constData(), 0700);
    QFile::link(folder(QStringLiteral("elsewhere"), 0700), path(QStringLiteral("run3/nubito")));
    // The empty string stands for no runtime folder. The first pass creates the fallback and the
    // later ones must accept it as it stands.
    for (const QString &unusable : {folder(QStringLiteral("open"), 0755), QString(),
                                    path(QStringLiteral("run2")), path(QStringLiteral("run3"))}) {
        qputenv("XDG_RUNTIME_DIR", unusable.toUtf8());
        place = SingleInstance::place(data);
        EXPECT_EQ(place.folder, fallback) << unusable.toStdString();
        EXPECT_EQ(place.error, QString());
    }
    ASSERT_EQ(stat(QFile::encodeName(fallback).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Being refused isn't enough: nothing may have been written to the temporary folder, the
    // planted folder or the link's target either.
    EXPECT_TRUE(QDir(tmp).isEmpty());
    EXPECT_TRUE(QDir(planted).isEmpty());
    EXPECT_TRUE(QDir(path(QStringLiteral("elsewhere"))).isEmpty());

    // A fallback folder that someone could reach is never used.
    chmod(QFile::encodeName(fallback).constData(), 0755);
    // XDG_RUNTIME_DIR still names run3 from the last pass, so place turns to the fallback, now
    // 0755. It must report an error with no folder rather than use it.
    place = SingleInstance::place(data);
    EXPECT_EQ(place.folder, QString());
    EXPECT_FALSE(place.error.isEmpty());

    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", temp);
    // qputenv with a null array would leave the variable set but empty, so one that was unset
    // before has to be removed.
    if (runtime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    if (temp.isNull())
        qunsetenv("TMPDIR");
}
