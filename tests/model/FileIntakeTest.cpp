/*
 * Feeds files to a Store's FileIntake by each way in, among them addFiles, setFiles, paste,
 * chooseFiles, openFromFinder and handleOpen, and reads back the resulting choice, link and probe
 * answer. The fixture holds one store over a fresh sandbox, and small sample files are copied or
 * written there as a test needs them. ffprobe runs as a separate process, so a test waits for
 * probed() before it looks at fileInfo or fileError. Tests that change the time limit, the clock
 * or the saved list set the value first and then make the store anew.
 */
#include "../convert/SampleMedia.h"
#include "Fixtures.h"
#include "model/ListFile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <csignal>

// Files coming in from the chooser, the clipboard and other programs, and the probe of the
// choice, over a store whose ffprobe is Debian's unless a test puts a stand-in in place.
class FileIntakeTest : public Sandbox {
protected:
    // A skip here leaves store null. GoogleTest then passes over the test body but still runs
    // TearDown, which copes because resetting an empty pointer does nothing.
    void SetUp() override
    {
        Sandbox::SetUp();
        if (!Engine::ffprobe() || !Engine::installedBySystem(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg and ffprobe are not installed on this machine";
        store = makeStore();
    }
    void TearDown() override
    {
        // The store goes first, so that it can start no further process while the children are
        // waited for. The sandbox is taken down last, after those that may still use its files.
        store.reset();
        waitForChildProcesses();
        Sandbox::TearDown();
    }

    // A copy of a sample file in the sandbox, under the given name.
    QUrl sample(SampleMedia::Kind kind, const QString &name)
    {
        // QFile::copy never overwrites and makes no folders. A name must therefore be new within
        // its test, and a subfolder in it, as in "music/song.m4a", has to exist beforehand.
        const QString file = path(name);
        QFile::copy(SampleMedia::path(kind), file);
        return QUrl::fromLocalFile(file);
    }
    // The content is the same plain words whatever the name, so when such a file is accepted, its
    // name alone can have been the reason.
    QUrl text(const QString &name)
    {
        writeFile(path(name), "just words\n");
        return QUrl::fromLocalFile(path(name));
    }
    // Either outcome counts as an answer. This works as a wait only because a new choice clears
    // the previous answer at once; a stale one would end the wait before the new probe had
    // finished.
    bool probed() const
    {
        return store->fileIntake().fileInfo() || store->fileIntake().fileError();
    }

    // Tests replace it by assigning a new store. The new one is built before the old one is
    // destroyed, so the two overlap for a moment on the same sandbox.
    std::unique_ptr<Store> store;
};

TEST_F(FileIntakeTest, KeepsOnlyMedia)
{
    // Counts requests to come to the front. Accepting the song raises one, and the count has to be
    // still at one after the three refused offers below.
    QSignalSpy activations(store.get(), &Store::activationRequested);
    const QUrl song = sample(SampleMedia::Kind::flac16, QStringLiteral("song.flac"));
    ASSERT_TRUE(store->fileIntake().addFiles({song}));
    EXPECT_EQ(activations.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return probed(); }));

    // A text file is refused and the choice stays.
    QSignalSpy filesChanged(&store->fileIntake(), &FileIntake::filesChanged);
    EXPECT_FALSE(store->fileIntake().addFiles({text(QStringLiteral("notes.txt"))}));
    // The name ends in .mp3, but the address is not a local file, so the extension doesn't help
    // it.
    EXPECT_FALSE(store->fileIntake().addFiles({QUrl(QStringLiteral("https://example.com/a.mp3"))}));
    EXPECT_FALSE(store->fileIntake().addFiles({}));
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{song});
    EXPECT_EQ(filesChanged.count(), 0);
    EXPECT_EQ(activations.count(), 1);

    // Taken by extension whatever the content, in any letter case.
    const QUrl mkv = text(QStringLiteral("clip.MKV"));
    // Both files hold only words, which no look at the content would take for video. The capitals
    // in .MKV cover the letter case.
    const QUrl vob = text(QStringLiteral("dvd.vob"));
    EXPECT_TRUE(store->fileIntake().addFiles({mkv, vob}));
    EXPECT_EQ(store->fileIntake().files(), (QList<QUrl>{mkv, vob}));

    // By content type, from the name or else the content.
    const QUrl mp3 = sample(SampleMedia::Kind::mp3WithCover, QStringLiteral("tune.mp3"));
    // With no extension to go by, this one can be recognised only from its content.
    const QUrl nameless = sample(SampleMedia::Kind::flac16, QStringLiteral("no extension"));
    const QUrl two = sample(SampleMedia::Kind::aac, QStringLiteral("talk.m4a"));
    // A refused file is dropped by itself: of the four offered, a.txt goes and the other three
    // stay in the order given.
    EXPECT_TRUE(store->fileIntake().addFiles({mp3, text(QStringLiteral("a.txt")), nameless, two}));
    EXPECT_EQ(store->fileIntake().files(), (QList<QUrl>{mp3, nameless, two}));
    // ChooserAndClipboard counts on the same number when it checks the list handed to the chooser,
    // so a change to the extensions has to be made in both tests.
    EXPECT_EQ(FileIntake::videoExtensions().size(), 13);
}

TEST_F(FileIntakeTest, ProbesTheFirstFileOnly)
{
    const QUrl first = sample(SampleMedia::Kind::flac24, QStringLiteral("first.flac"));
    const QUrl second = sample(SampleMedia::Kind::mp3WithCover, QStringLiteral("second.mp3"));
    // The two media files differ in codec, and a text file stands between them. The answer flac
    // with 24 bits can therefore come only from the first one.
    ASSERT_TRUE(store->fileIntake().addFiles({first, text(QStringLiteral("c.txt")), second}));
    EXPECT_EQ(store->fileIntake().files(), (QList<QUrl>{first, second}));
    // No event has been handled since addFiles returned, so the probe can't have reported yet.
    EXPECT_FALSE(store->fileIntake().fileInfo());
    ASSERT_TRUE(waitUntil([&] { return probed(); }));
    ASSERT_TRUE(store->fileIntake().fileInfo());
    EXPECT_EQ(store->fileIntake().fileInfo()->audioCodec, QStringLiteral("flac"));
    EXPECT_EQ(store->fileIntake().fileInfo()->bits, 24);
    EXPECT_FALSE(store->fileIntake().fileError());

    // A file that isn't media, and one that vanished once chosen.
    store->fileIntake().addFiles(
        {sample(SampleMedia::Kind::textAsMp4, QStringLiteral("fake.mp4"))});
    // The answer about the FLAC file must be gone right away. Otherwise the wait on the next line
    // would end on it.
    EXPECT_FALSE(store->fileIntake().fileInfo());
    ASSERT_TRUE(waitUntil([&] { return probed(); }));
    EXPECT_EQ(store->fileIntake().fileError(),
              QStringLiteral("Couldn't read that file. It may not be video or audio."));
    const QUrl gone = sample(SampleMedia::Kind::aac, QStringLiteral("gone.m4a"));
    QFile::remove(gone.toLocalFile());
    // setFiles is used because addFiles would refuse a path that no longer exists. The file is
    // thus missed only when the probe tries to read it.
    store->fileIntake().setFiles({gone});
    EXPECT_FALSE(store->fileIntake().fileError());
    ASSERT_TRUE(waitUntil([&] { return probed(); }));
    EXPECT_EQ(store->fileIntake().fileError(),
              QStringLiteral("Couldn't read that file. It may not be video or audio."));

    // Without ffprobe the answer says why.
    hideSystemTools();
    // The vanished file was the choice until now, so this is a new choice and asks for a probe
    // again. Offering the same list would start none.
    store->fileIntake().addFiles({first});
    ASSERT_TRUE(waitUntil([&] { return probed(); }));
    EXPECT_EQ(store->fileIntake().fileError(),
              QStringLiteral("Nubito is still setting up. Try again in a moment."));
}

TEST_F(FileIntakeTest, OnlyFilesThatExistAreTaken)
{
    // Media by name only: a path that names nothing, and a folder with a media name.
    const QUrl song = sample(SampleMedia::Kind::flac16, QStringLiteral("song.flac"));
    ASSERT_TRUE(store->fileIntake().addFiles({song}));
    const QUrl missing = QUrl::fromLocalFile(path(QStringLiteral("missing.mp3")));
    const QUrl missingVideo = QUrl::fromLocalFile(path(QStringLiteral("missing.mkv")));
    // This makes a folder, not a file, whose name looks like a sound file.
    QDir().mkpath(path(QStringLiteral("album.mp3")));
    const QUrl folder = QUrl::fromLocalFile(path(QStringLiteral("album.mp3")));
    // The whole offer is refused, so the song chosen before stays, as it does when a text file is
    // offered.
    EXPECT_FALSE(store->fileIntake().addFiles({missing, missingVideo, folder}));
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{song});

    // Pasted, such a path is text for the link field; handed over from outside, nothing.
    clipboard.content = missing.toLocalFile();
    store->fileIntake().paste();
    EXPECT_EQ(store->linkIntake().link(), missing.toLocalFile());
    // The text that went to the link field also emptied the choice, because a link and files
    // exclude each other.
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
    // Both the link and the choice are empty from here on, so any file that shows up below was
    // brought by handleOpen.
    store->linkIntake().setLink(QString());
    store->handleOpen(missing.toString());
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
    store->handleOpen(song.toString());
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{song});
}

TEST_F(FileIntakeTest, AProbeThatHangsOrFloodsSaysSo)
{
    const QString pid = path(QStringLiteral("pid"));
    // The stand-in notes its process once it runs; under load the time limit may end it before.
    const auto ended = [&] {
        // Signal 0 delivers nothing and only asks whether the process exists. One that has ended
        // but not been reaped still exists, so this also waits for the reaping. While the file is
        // missing or empty the answer is no, since there is no process to ask about.
        const QByteArray id = readFile(pid).trimmed();
        return !id.isEmpty() && ::kill(id.toInt(), 0) != 0;
    };
    // exec turns the shell into sleep under the same process id, so the id written to the file is
    // the one of the process that has to be ended. Sixty seconds is far beyond the limit of 300
    // ms.
    writeScript(binDir() + QStringLiteral("/ffprobe"),
                "#!/bin/sh\necho $$ > '" + pid.toUtf8() + "'\nexec sleep 60\n");
    probeTimeLimit = std::chrono::milliseconds(300);
    // The limit is set before the store is made, so the new store starts out with it.
    store = makeStore();
    ASSERT_TRUE(
        store->fileIntake().addFiles({sample(SampleMedia::Kind::wav16, QStringLiteral("a.wav"))}));
    ASSERT_TRUE(waitUntil([&] { return probed(); }));
    EXPECT_EQ(store->fileIntake().fileError(),
              QStringLiteral("Reading that file took too long. It may be on "
                             "a drive that isn't answering."));
    // If the limit struck before the script wrote its id, there is no file and nothing to check.
    // Otherwise the noted process has to be gone within five seconds.
    EXPECT_TRUE(waitUntil(ended, 5000) || !QFile::exists(pid)) << "the probe lives on";

    // A new choice ends the probe of the one before.
    probeTimeLimit = std::chrono::milliseconds(0);
    // The sleeping probe must now be ended by the next choice and not by the limit. The flood
    // further down relies on the same setting, as it expects the message about size and not the
    // one about time.
    store = makeStore();
    // The id of the earlier probe has to go, or the wait below would be satisfied by it.
    QFile::remove(pid);
    ASSERT_TRUE(
        store->fileIntake().addFiles({sample(SampleMedia::Kind::wav16, QStringLiteral("b.wav"))}));
    ASSERT_TRUE(waitUntil([&] { return !readFile(pid).trimmed().isEmpty(); }));
    // Kept in a variable, because the probe of c.wav writes its own id to the same file.
    const int first = readFile(pid).trimmed().toInt();
    ASSERT_TRUE(
        store->fileIntake().addFiles({sample(SampleMedia::Kind::wav16, QStringLiteral("c.wav"))}));
    EXPECT_TRUE(waitUntil([&] { return ::kill(first, 0) != 0; }, 5000));

    // The script puts out 70,000,000 bytes of stream entries before the one audio stream. The
    // amount of output has to decide the answer, whatever stands at its end.
    writeScript(binDir() + QStringLiteral("/ffprobe"),
                "#!/bin/sh\nprintf '{\"streams\":['\nyes '{\"codec_type\":\"data\"},' | head -c "
                "70000000\nprintf '{\"codec_type\":\"audio\",\"codec_name\":\"flac\"}]}'\n");
    ASSERT_TRUE(
        store->fileIntake().addFiles({sample(SampleMedia::Kind::wav16, QStringLiteral("d.wav"))}));
    ASSERT_TRUE(waitUntil([&] { return probed(); }));
    EXPECT_EQ(store->fileIntake().fileError(),
              QStringLiteral("That file's description is too large to read. It may be damaged."));
}

TEST_F(FileIntakeTest, ANewChoiceCancelsThePendingProbe)
{
    // A stand-in ffprobe that is slow for one file and names the codec after the file.
    writeScript(binDir() + QStringLiteral("/ffprobe"),
                "#!/bin/sh\nfor last; do :; done\n"
                "case \"$last\" in *slow*) sleep 1; codec=slow;; *) codec=fast;; esac\n"
                "echo \"{\\\"streams\\\":[{\\\"codec_type\\\":\\\"audio\\\",\\\"codec_name\\\":"
                "\\\"$codec\\\"}]}\"\n");
    // Collects the codec of each answer shown, in order, so a late answer from the slow probe
    // would appear as a second entry.
    QStringList seen;
    QObject::connect(&store->fileIntake(), &FileIntake::fileInfoChanged, [&] {
        // The signal also comes when the information is cleared, and then there is no codec to
        // read.
        if (store->fileIntake().fileInfo())
            seen.append(*store->fileIntake().fileInfo()->audioCodec);
    });
    store->fileIntake().addFiles({sample(SampleMedia::Kind::wav16, QStringLiteral("slow.wav"))});
    // No event is handled between the two choices, so the slow file's probe can't have answered
    // before it is replaced.
    store->fileIntake().addFiles({sample(SampleMedia::Kind::wav16, QStringLiteral("fast.wav"))});
    ASSERT_TRUE(waitUntil([&] { return probed(); }));
    // The slow script sleeps for one second, so half a second is left over for a wrong answer to
    // arrive.
    QTest::qWait(1500); // the slow probe ends meanwhile
    EXPECT_EQ(seen, QStringList{QStringLiteral("fast")});
    EXPECT_EQ(store->fileIntake().fileInfo()->audioCodec, QStringLiteral("fast"));

    // The same choice again probes nothing and keeps the trim fields.
    store->fileIntake().setTrimming(true);
    store->fileIntake().setTrimStart(QStringLiteral("0:30"));
    // Hands the current choice back unchanged. A new probe would have cleared fileInfo at once, so
    // finding it still set on the next line shows that none was started.
    store->fileIntake().addFiles(store->fileIntake().files());
    EXPECT_TRUE(store->fileIntake().fileInfo());
    EXPECT_TRUE(store->fileIntake().trimming());
    EXPECT_EQ(store->fileIntake().trimStart(), QStringLiteral("0:30"));

    // A new choice resets them, and an emptied one stops the probe it started.
    QSignalSpy trimReset(&store->fileIntake(), &FileIntake::trimmingChanged);
    // The script's pattern looks for "slow" anywhere in the path, so this name also gets the
    // one-second sleep.
    store->fileIntake().addFiles({sample(SampleMedia::Kind::wav16, QStringLiteral("slow 2.wav"))});
    EXPECT_EQ(trimReset.count(), 1);
    EXPECT_FALSE(store->fileIntake().trimming());
    EXPECT_TRUE(store->fileIntake().trimStart().isEmpty());
    // setFiles empties the choice. addFiles with an empty list would be refused and leave it as it
    // was.
    store->fileIntake().setFiles({});
    QTest::qWait(1300);
    EXPECT_FALSE(store->fileIntake().fileInfo());
    EXPECT_FALSE(store->fileIntake().fileError());
}

TEST_F(FileIntakeTest, ALinkAndFilesAreNeverChosenTogether)
{
    store->linkIntake().setLink(QStringLiteral("https://example.com/watch?v=1"));
    const QUrl song = sample(SampleMedia::Kind::aac, QStringLiteral("song.m4a"));
    ASSERT_TRUE(store->fileIntake().addFiles({song}));
    EXPECT_TRUE(store->linkIntake().link().isEmpty());
    // The exclusion works in both directions: files empty the link, and a link empties the files
    // together with what was read from them.
    store->linkIntake().setLink(QStringLiteral("https://example.com/watch?v=2"));
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
    EXPECT_FALSE(store->fileIntake().fileInfo());
}

// The chooser opens in the download folder, then in the folder of the last file chosen with it
// while that folder is there.
TEST_F(FileIntakeTest, TheChooserOpensWhereTheLastChosenFileWasElseInTheDownloadFolder)
{
    preferences->setFolder(downloadsDir());
    // The folder has to be there before sample() copies a file into it.
    QDir().mkpath(path(QStringLiteral("music")));
    fileChooser.answer = {sample(SampleMedia::Kind::aac, QStringLiteral("music/song.m4a"))};
    store->fileIntake().chooseFiles();
    fileChooser.answer.clear(); // cancelled: the folder stays
    store->fileIntake().chooseFiles();
    store->fileIntake().chooseFiles();
    // The remembered folder is gone now, so the last call has to fall back to the download folder.
    QDir(path(QStringLiteral("music"))).removeRecursively();
    store->fileIntake().chooseFiles();
    // One entry for each of the four calls: nothing remembered yet, the folder of song.m4a, the
    // same again after a cancelled chooser, and the fallback once it is removed.
    EXPECT_EQ(fileChooser.startFolders,
              (QStringList{downloadsDir(), path(QStringLiteral("music")),
                           path(QStringLiteral("music")), downloadsDir()}));
}

TEST_F(FileIntakeTest, ChooserAndClipboard)
{
    const QUrl song = sample(SampleMedia::Kind::flac16, QStringLiteral("song.flac"));
    store->fileIntake().chooseFiles(); // cancelled
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
    ASSERT_EQ(fileChooser.asked.size(), 1);
    EXPECT_EQ(fileChooser.asked[0].mid(0, 2),
              (QStringList{QStringLiteral("Choose video or audio files to convert"),
                           QStringLiteral("Choose")}));
    // Two texts, the title and the button, come first, and the 13 video extensions follow.
    EXPECT_EQ(fileChooser.asked[0].size(), 2 + 13);
    EXPECT_TRUE(fileChooser.asked[0].contains(QStringLiteral("mkv")));
    // What the chooser returns passes the same filter as other files, so the text file is dropped
    // even though the user picked it.
    fileChooser.answer = {song, text(QStringLiteral("x.txt"))};
    store->fileIntake().chooseFiles();
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{song});

    // Copied files first; a text file among them alone falls through to the text.
    const QUrl other = sample(SampleMedia::Kind::wav16, QStringLiteral("other.wav"));
    clipboard.urls = {other};
    // Files on the clipboard win over text, so this address must not reach the link field.
    clipboard.content = QStringLiteral("https://example.com/ignored");
    store->fileIntake().paste();
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{other});
    EXPECT_TRUE(store->linkIntake().link().isEmpty());

    // A pasted path of a sound file selects it.
    clipboard.urls = {text(QStringLiteral("y.txt"))};
    // The blanks and line breaks around the path have to be trimmed before it can be recognised as
    // a file.
    clipboard.content = QStringLiteral("  \n") + song.toLocalFile() + QStringLiteral("\n");
    store->fileIntake().paste();
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{song});

    // A path that is no media file, and a web address, go to the link field.
    clipboard.urls.clear();
    clipboard.content = QStringLiteral("/not a file");
    store->fileIntake().paste();
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("/not a file"));
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
    clipboard.content = QStringLiteral(" https://example.com/watch?list=PL1 \n");
    store->fileIntake().paste();
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://example.com/watch?list=PL1"));
    // The address has list= and no v=, which turns the whole-playlist setting on, just as if the
    // link had been typed.
    EXPECT_TRUE(store->linkIntake().wholePlaylist());

    // An empty clipboard does nothing.
    clipboard.content.clear();
    store->fileIntake().paste();
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://example.com/watch?list=PL1"));
}

TEST_F(FileIntakeTest, DeliveriesCloseTogetherJoin)
{
    // The clock is counted in seconds. Deliveries come at 1000, 1000.3, 1001.79, 1006.79 and
    // 1008.29, and one less than 1.5 seconds after the previous one adds to the choice, while a
    // later one replaces it.
    clockValue = 1000;
    store = makeStore();
    const QUrl a = sample(SampleMedia::Kind::wav16, QStringLiteral("a.wav"));
    const QUrl b = sample(SampleMedia::Kind::wav16, QStringLiteral("b.wav"));
    const QUrl c = sample(SampleMedia::Kind::wav16, QStringLiteral("c.wav"));
    store->fileIntake().addFiles({c}); // chosen before: the first delivery replaces it all the same
    store->fileIntake().openFromFinder({a, b});
    EXPECT_EQ(store->fileIntake().files(), (QList<QUrl>{a, b}));
    clockValue += 0.3;
    // b is in the choice already and is not added twice; c joins at the end.
    store->fileIntake().openFromFinder({b, c});
    EXPECT_EQ(store->fileIntake().files(), (QList<QUrl>{a, b, c}));
    clockValue += 1.49;
    // A text file within the time window adds nothing and takes nothing away.
    store->fileIntake().openFromFinder({text(QStringLiteral("t.txt"))});
    EXPECT_EQ(store->fileIntake().files(), (QList<QUrl>{a, b, c}));
    clockValue += 5;
    store->fileIntake().openFromFinder({b});
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{b});
    clockValue += 1.5; // 1.5 seconds exactly is a new delivery
    store->fileIntake().openFromFinder({c});
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{c});
}

TEST_F(FileIntakeTest, AFinishedEntryBecomesTheChoice)
{
    const QUrl song = sample(SampleMedia::Kind::aac, QStringLiteral("Song.m4a"));
    Item done;
    done.url = QStringLiteral("https://example.com/v");
    done.title = QStringLiteral("Song");
    done.folder = path(QString());
    done.state = Item::State::done;
    // The second path was never created. Only the saved file that still exists may become the
    // choice.
    done.savedFiles = QStringList{song.toLocalFile(), path(QStringLiteral("gone.mp4"))};
    Item failed = done;
    // The copy carries the id of the first entry, so it needs its own for extractAudio to tell the
    // two apart.
    failed.id = QUuid::createUuid();
    failed.state = Item::State::failed;
    // The list has to be on disk before the next line makes the store that reads it.
    writeFile(dataDir() + QStringLiteral("/downloads.json"), ListFile::encode({done, failed}));
    store = makeStore();
    preferences->setAudioQuality(Quality::small720);

    // An entry that failed gives no files even though its savedFiles name one that exists, and the
    // quality stays as it is.
    store->extractAudio(failed.id);
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
    EXPECT_EQ(preferences->audioQuality(), Quality::small720);
    store->extractAudio(done.id);
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{song});
    EXPECT_EQ(preferences->audioQuality(), Quality::original);
    // small720 gave way to original above, but flac is kept: the quality is replaced only when it
    // doesn't suit taking the sound out.
    preferences->setAudioQuality(Quality::flac);
    store->extractAudio(done.id);
    EXPECT_EQ(preferences->audioQuality(), Quality::flac);
}
