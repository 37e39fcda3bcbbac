/*
 * Checks a download from the link field to its finished entry: the arguments yt-dlp is given, what
 * its output lines change in the entry, and how its end is judged. Most tests start a shell script
 * as yt-dlp, which notes its arguments in "calls" and then sources "next.sh", where a test puts
 * the output and exit status it wants. Others hand single lines to handle() or ask arguments() for
 * a command line without running anything. Runs go on beside the test, so results are read once
 * the list has no active entry or an awaited change has come.
 */
#include "Fixtures.h"
#include "model/ListFile.h"

#include "engine/LineSplitter.h"
#include "engine/OutsideText.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <array>
#include <functional>

// The output lines of yt-dlp, the error texts and the command line, with a store whose yt-dlp is
// a stand-in that records its arguments.
class DownloadRunnerTest : public Sandbox {
protected:
    // "for a" walks through the arguments, and "--end--" closes one run. next.sh is sourced, not
    // started, so an "exit 1" in it ends the whole run with that status and it can still look at
    // "$1". Without that file, or when it ends without an exit of its own, the run ends with
    // status 0.
    void SetUp() override
    {
        Sandbox::SetUp();
        // One argument per line, then the scripted output and status.
        installStandInYtdlp("#!/bin/sh\n"
                            "log='"
                            + path(QStringLiteral("calls")).toUtf8()
                            + "'\n"
                              "for a; do printf '%s\\n' \"$a\" >> \"$log\"; done\n"
                              "echo '--end--' >> \"$log\"\n"
                              "script='"
                            + path(QStringLiteral("next.sh")).toUtf8()
                            + "'\n"
                              "[ -e \"$script\" ] && . \"$script\"\n"
                              "exit 0\n");
    }

    // What the stand-in does on its next runs: shell lines, sourced.
    void script(const QByteArray &lines) const
    {
        // The file stays until it is written again, so retries and later downloads run the same
        // lines.
        writeScript(path(QStringLiteral("next.sh")), lines);
    }

    // Gives one list of arguments for each finished run. The lines "a", "", "b", "--end--" become
    // the single run {"a", "", "b"}: an empty argument is kept once its run has begun, while the
    // empty piece that split() leaves after the last line break is dropped. An argument with a
    // line break in it would show up as two.
    QList<QStringList> calls() const
    {
        // Starts with one empty list, so last() is valid from the first line on.
        QList<QStringList> all{{}};
        for (const QString &line :
             QString::fromUtf8(readFile(path(QStringLiteral("calls")))).split(QLatin1Char('\n'))) {
            if (line == QLatin1String("--end--"))
                all.append(QStringList());
            else if (!line.isEmpty() || !all.last().isEmpty())
                all.last().append(line);
        }
        // Each "--end--" opens a list for a run that may follow, so one too many is left at the
        // end. If nothing was recorded, this removes the starting list and the result is empty.
        all.removeLast();
        return all;
    }

    // A store whose list holds just this entry, as if restored.
    std::unique_ptr<Store> storeWith(const Item &item)
    {
        // Written before the store is made, because the store takes its list from this file when
        // it is created.
        QFile file(dataDir() + QStringLiteral("/downloads.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ListFile::encode({item}));
        file.close();
        return makeStore();
    }

    // Uses EXPECT because gtest's ASSERT can't be used in a function that returns a value. An
    // empty list therefore still reaches first(), which needs an entry. Callers read the entry at
    // once and don't keep the reference.
    const Item &only(const Store &store)
    {
        EXPECT_EQ(store.list().items().size(), 1);
        return store.list().items().first();
    }

    // Returns when the entry has left the queue, so calls() is complete by then. It doesn't say
    // that the download succeeded: a script that saves no file leaves a failed entry, which
    // doesn't matter to tests of the command line.
    std::unique_ptr<Store> downloadOne(const QString &link, Quality quality = Quality::p720,
                                       bool subtitles = false)
    {
        auto store = makeStore();
        store->linkIntake().setLink(link);
        store->download(quality, subtitles);
        EXPECT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
        return store;
    }
};

namespace {

// The options that give the titles their fields for file names, as fields names them.
QStringList nameFields(const QString &fields)
{
    // The doubled backslashes put the escapes themselves into the argument, where yt-dlp's regular
    // expressions read them. The set holds the marks that control the direction of text.
    const QString bidi = QStringLiteral("[\\u200e\\u200f\\u061c\\u202a-\\u202e\\u2066-\\u2069]");
    // Skips leading dots, white space and direction marks, so "..Clip" gives "Clip". The "*+"
    // never gives back what it took, so a title of nothing but dots doesn't match, the field stays
    // unset and the name template falls back to the id. "(?s:.+)" lets a title run over line
    // breaks.
    QStringList arguments{QStringLiteral("--parse-metadata"),
                          QStringLiteral("title:^[.\\s\\u200e\\u200f\\u061c\\u202a-\\u202e\\u2066-"
                                         "\\u2069]*+(?P<nubito_title>(?s:.+))")};
    // The playlist's field is taken from its title only when the caller names it among the fields.
    if (fields.contains(QLatin1String("nubito_playlist")))
        arguments << QStringLiteral("--parse-metadata")
                  << QStringLiteral("playlist_title:^[.\\s\\u200e\\u200f\\u061c\\u202a-"
                                    "\\u202e\\u2066-\\u2069]*+(?P<nubito_playlist>(?s:.+))");
    // Replacing with an empty string removes the direction marks that stand further inside the
    // title.
    arguments << QStringLiteral("--replace-in-metadata") << fields << bidi << QString();
    // Characters that part a path or that Windows refuses in names, each with a wide look-alike:
    // "AC/DC: Live" becomes "AC⧸DC： Live". The left side is a regular expression, so the
    // backslash, "*", "?" and "|" are escaped.
    const char16_t *pairs[][2] = {{u"/", u"⧸"},    {u"\\\\", u"⧹"}, {u"\"", u"＂"},
                                  {u"\\*", u"＊"}, {u":", u"："},   {u"<", u"＜"},
                                  {u">", u"＞"},   {u"\\?", u"？"}, {u"\\|", u"｜"}};
    for (const auto &[from, to] : pairs)
        arguments << QStringLiteral("--replace-in-metadata") << fields << QString::fromUtf16(from)
                  << QString::fromUtf16(to);
    return arguments;
}

} // namespace

TEST_F(DownloadRunnerTest, BuildsTheCommandLineInItsOrder)
{
    preferences->setString(Preferences::Key::browser, QStringLiteral("firefox"));
    // The spaces and tabs around the languages must not reach yt-dlp: the argument expected below
    // is "en,de".
    preferences->setString(Preferences::Key::subLang, QStringLiteral(" \ten,de\t "));
    const QString link = QStringLiteral("https://example.com/watch?v=1");
    // The link goes in with spaces before it and a line break after it, and has to come out bare,
    // both as the last argument and as the entry's url.
    auto store =
        downloadOne(QStringLiteral("  ") + link + QStringLiteral("\n"), Quality::p1080, true);
    // Compared as a whole, so an added, missing or moved option fails the test. The progress
    // template has six fields after "PROG", which handle() counts on; the temporary file comes
    // last because its name may itself hold a "|".
    QStringList expected{
        QStringLiteral("--newline"),
        QStringLiteral("--progress"),
        QStringLiteral("--no-colors"),
        QStringLiteral("--no-mtime"),
        QStringLiteral("--continue"),
        QStringLiteral("--no-warnings"),
        QStringLiteral("--progress-template"),
        QStringLiteral("download:PROG|%(progress._percent_str)s|%(progress._speed_str)s|"
                       "%(progress._eta_str)s|%(info.playlist_index)s|%(info.n_entries)s|"
                       "%(progress.tmpfilename)s"),
        QStringLiteral("--print"),
        QStringLiteral("after_move:FILE|%(filepath)s"),
        QStringLiteral("--print"),
        QStringLiteral("video:TITLE|%(title)j|%(thumbnail)j|%(playlist_title)j"),
        QStringLiteral("-P"),
        downloadsDir(),
        QStringLiteral("--ffmpeg-location"),
        binDir(),
        QStringLiteral("-S"),
        QStringLiteral("res:1080,fps,vcodec:h264,acodec:aac"),
        QStringLiteral("--merge-output-format"),
        QStringLiteral("mp4"),
        QStringLiteral("--cookies-from-browser"),
        QStringLiteral("firefox"),
        QStringLiteral("--write-subs"),
        QStringLiteral("--write-auto-subs"),
        QStringLiteral("--sub-langs"),
        QStringLiteral("en,de"),
        QStringLiteral("--sub-format"),
        QStringLiteral("vtt/best"),
        QStringLiteral("--no-playlist")};
    // The height label is text made by yt-dlp and matched again: a height of 1080 gives "
    // (1080p)", which fits the pattern. A missing height gives " (NAp)", which has no digits, so
    // the label stays unset and "%(height_label|)s" adds nothing. ".200B" cuts the title to 200
    // bytes, not characters.
    expected << nameFields(QStringLiteral("nubito_title"))
             << QStringList{QStringLiteral("--parse-metadata"),
                            QStringLiteral("video: (%(height)sp):(?P<height_label> \\(\\d+p\\))"),
                            QStringLiteral("-o"),
                            QStringLiteral("%(nubito_title,id).200B%(height_label|)s.%(ext)s"),
                            QStringLiteral("--concurrent-fragments"),
                            QStringLiteral("4"),
                            link};
    // Asserted before calls()[0] is read. One run also shows that a run ending without a file, but
    // without a passing error either, is not retried.
    ASSERT_EQ(calls().size(), 1);
    EXPECT_EQ(calls()[0], expected);
    EXPECT_EQ(only(*store).url, link);
    EXPECT_EQ(only(*store).title, link) << "without an analysis the title is the link";
    EXPECT_TRUE(store->linkIntake().link().isEmpty());
    EXPECT_EQ(store->linkIntake().lastClipboard(), link);
}

TEST_F(DownloadRunnerTest, TheSpeedPreferencesEndTheOptionsBeforeTheLink)
{
    struct Case {
        const char *name;
        // Changes the preferences just before the run, after those of the case before have been
        // removed.
        std::function<void(Preferences &)> set;
        QStringList tail; // the arguments after the name template, the link last
    };
    const QString link = QStringLiteral("https://example.com/watch?v=2");
    const auto fragments = [](const char *count) {
        return QStringList{QStringLiteral("--concurrent-fragments"), QLatin1String(count)};
    };
    // A limit in force sets the fragments to one, whatever count is stored; the rate follows as
    // the next argument.
    const QStringList limited{QStringLiteral("--concurrent-fragments"), QStringLiteral("1"),
                              QStringLiteral("--limit-rate")};
    // The tails show the rules: without settings four fragments are used, and a stored 40 is
    // brought down to 8. A rate gets "M" unless kilobytes are chosen, so 2.5 becomes "2.5M" and
    // 750 becomes "750K". A stored rate of 0 is treated as no limit at all, so the four fragments
    // come back too.
    const std::array cases{
        Case{"defaults", [](Preferences &) {}, fragments("4") << link},
        Case{"eight fragments", [](Preferences &p) { p.setConcurrentFragments(8); },
             fragments("8") << link},
        Case{"a stored count out of range",
             [](Preferences &p) {
                 // Written as raw text past the setter, so the value out of range is met when the
                 // preferences are read.
                 p.setString(Preferences::Key::concurrentFragments, QStringLiteral("40"));
             },
             fragments("8") << link},
        Case{"a limit in MB/s",
             [](Preferences &p) {
                 // Stored only to be overruled: the expected tail has one fragment, not six.
                 p.setConcurrentFragments(6);
                 p.setSpeedLimit(true);
                 p.setSpeedLimitRate(2.5);
             },
             QStringList(limited) << QStringLiteral("2.5M") << link},
        Case{"a limit in KB/s",
             [](Preferences &p) {
                 p.setSpeedLimit(true);
                 p.setSpeedLimitRate(750);
                 p.setSpeedLimitUnit(SpeedLimit::Unit::kilobytes);
             },
             QStringList(limited) << QStringLiteral("750K") << link},
        Case{"a limit switched off",
             [](Preferences &p) {
                 p.setSpeedLimit(false);
                 p.setSpeedLimitRate(1);
             },
             fragments("4") << link},
        Case{"a stored limit yt-dlp would refuse",
             [](Preferences &p) {
                 p.setSpeedLimit(true);
                 p.setString(Preferences::Key::speedLimitRate, QStringLiteral("0"));
             },
             fragments("4") << link},
    };
    for (const auto &[name, set, tail] : cases) {
        SCOPED_TRACE(name);
        // Settings left from an earlier case would change the tail of the next; the defaults are
        // expected again further down the table.
        for (const char *key : {Preferences::Key::concurrentFragments, Preferences::Key::speedLimit,
                                Preferences::Key::speedLimitRate, Preferences::Key::speedLimitUnit})
            preferences->remove(key);
        set(*preferences);
        // The script appends to this file, so the runs of earlier cases would be counted as well.
        QFile::remove(path(QStringLiteral("calls")));
        QFile::remove(dataDir() + QStringLiteral("/downloads.json")); // one entry each time
        auto store = downloadOne(link);
        ASSERT_EQ(calls().size(), 1);
        const QStringList call = calls()[0];
        // The name template is the landmark: what stands after it is the speed options and the
        // link. If it weren't found, at would be -1 and mid() would return the whole command line.
        const qsizetype at =
            call.indexOf(QStringLiteral("%(nubito_title,id).200B%(height_label|)s.%(ext)s"));
        ASSERT_GT(at, 0);
        EXPECT_EQ(call.mid(at + 1), tail);
        // Asks again for the finished entry and has to get the same list, so the arguments depend
        // on the entry and the preferences, not on having been run.
        EXPECT_EQ(store->downloads().arguments(only(*store)), call)
            << "the runner gives the command line it runs";
        // The next round deletes the list's file; a save still under way could write it again and
        // bring back this entry.
        store->list().waitForSaves();
    }
}

TEST_F(DownloadRunnerTest, AudioPresetsDropSubtitlesAndAPlaylistGetsItsFolder)
{
    // Nothing but white space, together with a request for subtitles on a sound preset.
    preferences->setString(Preferences::Key::subLang, QStringLiteral("  "));
    auto store = makeStore();
    store->linkIntake().setLink(QStringLiteral("https://example.com/playlist?list=PL1"));
    // Nobody switched this on: the link alone makes it a playlist.
    EXPECT_TRUE(store->linkIntake().wholePlaylist());
    store->download(Quality::mp3, true);
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    EXPECT_FALSE(only(*store).subtitles);
    // value(0) gives an empty list if nothing ran, so the checks below fail instead of reading
    // past the end.
    const QStringList call = calls().value(0);
    EXPECT_FALSE(call.contains(QStringLiteral("--write-subs")));
    EXPECT_FALSE(call.contains(QStringLiteral("--cookies-from-browser")));
    EXPECT_FALSE(
        call.contains(QStringLiteral("video: (%(height)sp):(?P<height_label> \\(\\d+p\\))")))
        << "no height in a sound's name";
    // Titles and playlist names go through the same replacements, named together in one field
    // list. The "/" in the template makes the folder, and "%(playlist_index)03d" pads the number,
    // so the seventh video starts with "007 - ".
    const QStringList tail =
        QStringList{QStringLiteral("--yes-playlist"), QStringLiteral("--ignore-errors")}
        + nameFields(QStringLiteral("nubito_title,nubito_playlist"))
        + QStringList{QStringLiteral("-o"),
                      QStringLiteral("%(nubito_playlist,playlist_id).200B/"
                                     "%(playlist_index)03d - %(nubito_title,id).200B.%(ext)s"),
                      QStringLiteral("--concurrent-fragments"), QStringLiteral("4"),
                      QStringLiteral("https://example.com/playlist?list=PL1")};
    // From "--yes-playlist" to the end, so nothing may follow the link either.
    EXPECT_EQ(call.mid(call.indexOf(QStringLiteral("--yes-playlist"))), tail);
}

TEST_F(DownloadRunnerTest, AStretchCutsItsSectionRightBeforeTheLink)
{
    const QString link = QStringLiteral("https://example.com/watch?v=3");
    // Marks an open side in the table only. The entry gets std::nullopt in its place, never -1.
    constexpr double open = -1;
    struct Case {
        const char *name;
        Quality quality;
        double start;
        double end;
        QStringList tail; // after the speed options, the link last
        const char *nameTemplate;
    };
    // Expected for the video presets only; the two sound presets are cut without it.
    const QString keyframes = QStringLiteral("--force-keyframes-at-cuts");
    const auto section = [](const char *range) {
        return QStringList{QStringLiteral("--download-sections"), QLatin1String(range)};
    };
    // With "-progress pipe:1" ffmpeg writes its progress to standard output, while "-nostats"
    // turns off its usual status line. The PART line names the file before the download begins.
    const QStringList progress{
        QStringLiteral("--downloader-args"), QStringLiteral("ffmpeg_o:-progress pipe:1 -nostats"),
        QStringLiteral("--print"), QStringLiteral("before_dl:PART|%(_filename)s")};
    // The section is in seconds and the name in hours, minutes and seconds: 3723 = 1 * 3600 + 2 *
    // 60 + 3 gives "1h02m03s", and 90.25 gives "1m30.25s". An open start counts as 0 in both
    // places. An open end is 1000000000 in the section but "end" in the name.
    const std::array cases{
        Case{"a video preset", Quality::p1080, 30, 60, section("*30-60") << keyframes << progress,
             "%(nubito_title,id).200B%(height_label|)s (0m30s–1m00s).%(ext)s"},
        Case{"a sound preset cuts without new keyframes", Quality::mp3, 30.5, 90.25,
             section("*30.5-90.25") << progress,
             "%(nubito_title,id).200B (0m30.5s–1m30.25s).%(ext)s"},
        Case{"an open end runs past the end of any video", Quality::m4a, 3723, open,
             section("*3723-1000000000") << progress,
             "%(nubito_title,id).200B (1h02m03s–end).%(ext)s"},
        Case{"an open start begins at the beginning", Quality::best, open, 45,
             section("*0-45") << keyframes << progress,
             "%(nubito_title,id).200B%(height_label|)s (0m00s–0m45s).%(ext)s"},
    };
    auto store = makeStore();
    for (const auto &[name, quality, start, end, tail, nameTemplate] : cases) {
        SCOPED_TRACE(name);
        Item entry;
        entry.url = link;
        entry.quality = quality;
        entry.folder = downloadsDir();
        entry.trimStart = start == open ? std::nullopt : std::optional(start);
        entry.trimEnd = end == open ? std::nullopt : std::optional(end);
        // Were a row no stretch, both command lines below would be those of a whole video and the
        // comparison would say little.
        ASSERT_TRUE(entry.isStretch());
        // The same entry is asked for twice, first with its times and then without, so the two
        // lists can differ only by what the stretch brings.
        const QStringList stretch = store->downloads().arguments(entry);
        entry.trimStart = entry.trimEnd = std::nullopt;
        QStringList whole = store->downloads().arguments(entry);
        // Everything else keeps its place: the name carries the stretch, the cut comes last.
        const qsizetype named = whole.indexOf(QStringLiteral("-o")) + 1;
        // indexOf() gives -1 when "-o" is missing, which makes named 0, so this catches that case
        // as well.
        ASSERT_GT(named, 0);
        // The expected list is built from the whole video's: its name template is exchanged, its
        // link taken off the end, then the cut's options and the link are added.
        whole[named] = QString::fromUtf8(nameTemplate);
        whole.removeLast();
        EXPECT_EQ(stretch, whole + tail + QStringList{link});
    }

    // A whole playlist is never cut, whatever times its entry holds.
    Item playlist;
    // Has a start time of 30, yet being a whole playlist outweighs it.
    playlist.url = link;
    playlist.wholePlaylist = true;
    playlist.trimStart = 30;
    EXPECT_FALSE(playlist.isStretch());
    EXPECT_FALSE(
        store->downloads().arguments(playlist).contains(QStringLiteral("--download-sections")));
}

TEST_F(DownloadRunnerTest, TheLinkFieldsStretchGoesIntoTheEntryAndItsRun)
{
    auto store = makeStore();
    LinkIntake &field = store->linkIntake();
    const QString link = QStringLiteral("https://example.com/watch?v=4");
    field.setLink(link);
    // The end lies before the start, but as long as the switch is off the times aren't even
    // judged.
    field.setTrimStart(QStringLiteral("1:00"));
    field.setTrimEnd(QStringLiteral("0:30"));
    EXPECT_EQ(field.trim(), Trim()) << "nothing is trimmed while the switch is off";
    // The same texts now count, and the problem shows without their being typed again.
    field.setTrimming(true);
    EXPECT_EQ(field.trim().problem, QStringLiteral("The end has to be after the start."));
    store->download(Quality::p720, false);
    EXPECT_TRUE(store->list().items().isEmpty()) << "times that can't be used queue nothing";
    // The link stays in the field, so the times can be corrected and the download asked for again.
    EXPECT_EQ(field.link(), link);

    field.setTrimStart(QStringLiteral("0:30"));
    field.setTrimEnd(QStringLiteral("1:00"));
    store->download(Quality::p720, false);
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    // "0:30" and "1:00" have become 30 and 60 seconds in the entry, and the same numbers make the
    // section "*30-60".
    EXPECT_EQ(only(*store).trimStart, 30);
    EXPECT_EQ(only(*store).trimEnd, 60);
    EXPECT_TRUE(calls().value(0).contains(QStringLiteral("*30-60")));
    EXPECT_FALSE(field.trimming()) << "the emptied link field leaves no stretch behind";
    EXPECT_TRUE(field.trimStart().isEmpty());

    // A new link starts without the times typed for the one before.
    field.setLink(link);
    field.setTrimming(true);
    field.setTrimEnd(QStringLiteral("0:10"));
    // A different link clears both the switch and the times.
    field.setLink(QStringLiteral("https://example.com/watch?v=5"));
    EXPECT_FALSE(field.trimming());
    EXPECT_TRUE(field.trimEnd().isEmpty());
    // A playlist link offers no stretch, and its entry gets none.
    field.setLink(QStringLiteral("https://example.com/playlist?list=PL1"));
    // Both setters may be called for a playlist link, but trim() still gives an empty stretch.
    field.setTrimming(true);
    field.setTrimEnd(QStringLiteral("0:10"));
    EXPECT_FALSE(field.offersStretch());
    EXPECT_EQ(field.trim(), Trim());
}

TEST_F(DownloadRunnerTest, IgnoresAnInvalidLinkAndACancelledFolderChoice)
{
    auto store = makeStore();
    // Another scheme, no scheme, nothing at all and only blanks: none of them makes an entry.
    for (const char *text : {"ftp://example.com/a", "example.com/a", "", "   "}) {
        store->linkIntake().setLink(QLatin1String(text));
        store->download(Quality::p720, false);
    }
    EXPECT_TRUE(store->list().items().isEmpty());

    // The chooser has no answer yet, which stands for a cancelled dialog: nothing is queued and
    // the link stays where it was.
    preferences->setBoolean(Preferences::Key::askWhere, true);
    store->linkIntake().setLink(QStringLiteral("https://example.com/a"));
    store->download(Quality::p720, false);
    EXPECT_TRUE(store->list().items().isEmpty());
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://example.com/a"));
    // Asked once, starting from the preferred folder. The size is asserted because asked[0] is
    // read next.
    ASSERT_EQ(folderChooser.asked.size(), 1);
    EXPECT_EQ(folderChooser.asked[0], std::make_pair(downloadsDir(), QStringLiteral("Save Here")));

    folderChooser.answer = path(QStringLiteral("chosen"));
    store->download(Quality::p720, false);
    ASSERT_EQ(store->list().items().size(), 1);
    EXPECT_EQ(store->list().items()[0].folder, path(QStringLiteral("chosen")));
    // The chosen folder belongs to this entry alone; the preference keeps the old one.
    EXPECT_EQ(preferences->string(Preferences::Key::folder), downloadsDir()) << "a one-off choice";
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));

    // The chooser runs an event loop: a link emptied or changed meanwhile is not queued.
    for (const char *meanwhile : {"", "https://example.com/other"}) {
        SCOPED_TRACE(meanwhile);
        store->linkIntake().setLink(QStringLiteral("https://example.com/b"));
        // Runs while the chooser is open and changes the field under the waiting download(), which
        // therefore has to look at the link again after the answer.
        folderChooser.whileOpen = [&] {
            store->linkIntake().setLink(QString::fromUtf8(meanwhile));
        };
        store->download(Quality::p720, false);
        // Still the one entry from before the loop: neither the old link nor the new one has been
        // queued, although the chooser gave a folder.
        EXPECT_EQ(store->list().items().size(), 1);
        EXPECT_EQ(store->linkIntake().link(), QString::fromUtf8(meanwhile));
    }
    // The callback refers to the loop variable, which is gone by now, so it must not be called
    // again.
    folderChooser.whileOpen = {};
}

TEST_F(DownloadRunnerTest, TakesTheTitleAndThumbnailOfTheAnalysisAsTheyAre)
{
    // Decoding would change this address: "%2F" would become a slash that parts the path, and
    // "%26" an ampersand.
    const QString thumbnail =
        QStringLiteral("https://i.example.com/vi/a%20b/max%2Fres%E2%9C%93.jpg?x=%26");
    // Answers only a run whose first argument is "-J", the analysis; the download's own run falls
    // through to the usual end. printf gets the JSON as an argument of '%s', so the percent signs
    // in the address are not read as directives.
    script("[ \"$1\" = -J ] && printf '%s' '{\"title\":\"Analysed\",\"thumbnail\":\""
           + thumbnail.toUtf8() + "\",\"formats\":[]}' && exit 0\n");
    auto store = makeStore();
    store->linkIntake().setLink(QStringLiteral("https://example.com/v"));
    store->linkIntake().analyze(0);
    ASSERT_TRUE(waitUntil([&] { return !store->linkIntake().analyzing(); }));
    // The download below takes its title and thumbnail from this result; without it the title
    // would be the link.
    ASSERT_TRUE(store->linkIntake().analysis());
    store->download(Quality::p720, false);
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    EXPECT_EQ(only(*store).title, QStringLiteral("Analysed"));
    EXPECT_EQ(only(*store).thumbnail, thumbnail) << "percent escapes kept";
}

TEST_F(DownloadRunnerTest, ReadsTheThreeKindsOfOutputLine)
{
    Item item;
    item.url = QStringLiteral("https://example.com/v");
    item.title = item.url;
    item.folder = downloadsDir();
    // The entry written to the list's file keeps this id, and handle() finds the entry by it.
    const QUuid id = item.id;

    struct Step {
        QString line;
        QString detail;
        double progress;
        std::optional<QString> tmpPath;
    };
    // Serves twice: the entry starts with this text, and a step that expects it says that the line
    // must change nothing.
    const QString unchanged = QStringLiteral("<unchanged>");
    const QString inside = downloadsDir() + QStringLiteral("/a.part");
    QDir().mkpath(downloadsDir());
    // The detail rounds down while the progress keeps the fraction: 7.5% gives "7%" and 0.075. In
    // a playlist the finished videos count as well: half of video 3 of 4 is (2 + 0.5) / 4 = 0.625.
    // With 0 entries there is nothing to divide by, so the count is left out. Percentages are held
    // between 0 and 100, and inf or nan count as 0. The long speed is cut so that the detail has
    // 300 characters: 5 for "5% · ", 294 and the ellipsis.
    const Step steps[] = {
        {QStringLiteral("PROG|  42.9%|1.20MiB/s|00:13|NA|NA|") + inside,
         QStringLiteral("42% · 1.20MiB/s · 00:13 left"), 0.429, inside},
        // A partial file outside the entry's folder is never taken as its own.
        {QStringLiteral("PROG|  42.9%|1.20MiB/s|00:13|NA|NA|/tmp/a.part"),
         QStringLiteral("42% · 1.20MiB/s · 00:13 left"), 0.429, QStringLiteral("x.part")},
        {QStringLiteral("PROG|1%|NA|NA|NA|NA|../../a.part"), QStringLiteral("1%"), 0.01,
         QStringLiteral("x.part")},
        {QStringLiteral("PROG| 50.0%|Unknown B/s|Unknown|3|4|x.part"),
         QStringLiteral("50% · video 3 of 4"), 0.625, QStringLiteral("x.part")},
        {QStringLiteral("PROG|abc|NA||2|0|NA"), QStringLiteral("0%"), 0.0,
         QStringLiteral("x.part")},
        {QStringLiteral("PROG|\t7.5%\t|  2KiB/s |NA|x|5|a|b.part"), QStringLiteral("7% · 2KiB/s"),
         0.075, QStringLiteral("a|b.part")},
        {QStringLiteral("PROG|9%|NA|NA|NA|NA|") + downloadsDir()
             + QStringLiteral("/Song | Official Video.mp4.part"),
         QStringLiteral("9%"), 0.09,
         downloadsDir() + QStringLiteral("/Song | Official Video.mp4.part")},
        // A status line of any length is cut to what a row shows.
        {QStringLiteral("PROG|5%|") + QString(100000, u's') + QStringLiteral("|NA|NA|NA|NA"),
         QStringLiteral("5% · ") + QString(294, u's') + QChar(0x2026), 0.05,
         QStringLiteral("x.part")},
        {QStringLiteral("PROG|1e300%|NA|NA|NA|NA|NA"), QStringLiteral("100%"), 1.0,
         QStringLiteral("x.part")},
        {QStringLiteral("PROG|-1e300%|NA|NA|2|4|NA"), QStringLiteral("0% · video 2 of 4"), 0.25,
         QStringLiteral("x.part")},
        {QStringLiteral("PROG|inf%|NA|NA|NA|NA|NA"), QStringLiteral("0%"), 0.0,
         QStringLiteral("x.part")},
        {QStringLiteral("PROG|nan|NA|NA|NA|NA|NA"), QStringLiteral("0%"), 0.0,
         QStringLiteral("x.part")},
        {QStringLiteral("PROG|1%|a|b|c|d"), unchanged, 0, std::nullopt}, // six pieces: ignored
        {QStringLiteral("prog|1%|a|b|c|d|e"), unchanged, 0, std::nullopt},
        {QStringLiteral("[download] 10% of 1MiB"), unchanged, 0, std::nullopt},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.line.toStdString());
        Item fresh = item;
        fresh.state = Item::State::failed;
        fresh.detail = unchanged;
        // Preset, so a refused or absent file name shows as the old one still standing.
        fresh.tmpPath = QStringLiteral("x.part");
        auto store = storeWith(fresh);
        // Called directly, with no process behind it: the line alone has to bring about the
        // change.
        store->downloads().handle(step.line, id);
        const Item &after = store->list().items()[0];
        if (step.detail == unchanged) {
            // Compares the whole entry, so an ignored line may not touch the other fields either.
            EXPECT_EQ(after, fresh);
            continue;
        }
        EXPECT_EQ(after.detail, step.detail);
        EXPECT_NEAR(after.progress, step.progress, 1e-9);
        EXPECT_EQ(after.tmpPath, step.tmpPath);
    }
}

TEST_F(DownloadRunnerTest, TitleThumbnailAndFileLines)
{
    // Uses a fresh store for each call and returns a copy of the entry, since the store ends with
    // the lambda. The file count comes from the runner, because it is not the same as the number
    // of saved files.
    const auto run = [&](const Item &item, const QStringList &lines) {
        auto store = storeWith(item);
        for (const QString &line : lines)
            store->downloads().handle(line, item.id);
        return std::make_pair(store->list().items()[0], store->downloads().fileCount(item.id));
    };
    Item unnamed;
    unnamed.url = QStringLiteral("https://example.com/v");
    unnamed.title = unnamed.url;
    unnamed.folder = downloadsDir();

    // The title is still the link, so the first line replaces it; by the second line it is a real
    // title and stays. The thumbnail, too, is taken only once.
    auto [a, filesA] = run(unnamed, {QStringLiteral(R"(TITLE|"Clip"|"https://i/t.jpg"|"NA")"),
                                     QStringLiteral(R"(TITLE|"Other"|"https://i/u.jpg"|"NA")")});
    EXPECT_EQ(a.title, QStringLiteral("Clip"));
    EXPECT_EQ(a.thumbnail, QStringLiteral("https://i/t.jpg"));

    // A "|" in a value is part of it; escapes are read, and absent values are "NA" or null.
    auto [bars, filesBars] =
        run(unnamed, {QStringLiteral(R"(TITLE|"Song | Official \"Video\" \u00e9\\"|)"
                                     R"("https://i/a|b.jpg?x=%20"|null)")});
    EXPECT_EQ(bars.title, QStringLiteral("Song | Official \"Video\" é\\"));
    EXPECT_EQ(bars.thumbnail, QStringLiteral("https://i/a|b.jpg?x=%20"));

    Item playlist = unnamed;
    playlist.wholePlaylist = true;
    // For a whole playlist the third value, the list's own title, goes before the video's. When it
    // is "NA" or empty, as in the next two runs, the video's title is used.
    auto [b, filesB] = run(playlist, {QStringLiteral(R"(TITLE|"Clip"|"NA"|"My | List")")});
    EXPECT_EQ(b.title, QStringLiteral("My | List"));
    EXPECT_FALSE(b.thumbnail) << "NA is no thumbnail";
    auto [b2, filesB2] = run(playlist, {QStringLiteral(R"(TITLE|"Clip"|null|"NA")")});
    EXPECT_EQ(b2.title, QStringLiteral("Clip"));
    EXPECT_FALSE(b2.thumbnail);
    auto [b3, filesB3] = run(playlist, {QStringLiteral(R"(TITLE|"Clip"|"NA"|"")")});
    EXPECT_EQ(b3.title, QStringLiteral("Clip"));

    // Lines that are not three JSON values change nothing.
    for (const char *broken :
         {"TITLE|Clip|https://i/t.jpg|NA", R"(TITLE|"Clip"|"t.jpg")", R"(TITLE|"Clip|"t"|"p")",
          R"(TITLE|"Clip"x|"t"|"p")", R"(TITLE|"unfinished)", "TITLE|"}) {
        // The lines fail in different ways: values without quotes, two values for three, text
        // after a closing quote, and a string that never ends. None of the values is used then,
        // not even one that could be read.
        auto [same, filesSame] = run(unnamed, {QString::fromUtf8(broken)});
        EXPECT_EQ(same.title, unnamed.title) << broken;
        EXPECT_EQ(same.thumbnail, std::nullopt) << broken;
    }

    // A title that differs from the link is taken as known and kept, while the missing thumbnail
    // is still filled in.
    Item analysed = unnamed;
    analysed.title = QStringLiteral("From the analysis");
    auto [c, filesC] = run(analysed, {QStringLiteral(R"(TITLE|"Clip"|"https://i/t.jpg"|"NA")")});
    EXPECT_EQ(c.title, QStringLiteral("From the analysis"));
    EXPECT_EQ(c.thumbnail, QStringLiteral("https://i/t.jpg"));

    analysed.thumbnail = QStringLiteral("https://i/kept.jpg");
    auto [d, filesD] = run(analysed, {QStringLiteral(R"(TITLE|"Clip"|"https://i/t.jpg"|"NA")")});
    EXPECT_EQ(d.title, QStringLiteral("From the analysis"));
    EXPECT_EQ(d.thumbnail, QStringLiteral("https://i/kept.jpg"));

    // A title from outside is read as text and cut to what a row shows; one with nothing
    // readable leaves the link.
    auto [long1, filesLong] = run(unnamed, {QStringLiteral("TITLE|\"") + QString(100000, u'T')
                                            + QStringLiteral("\\n\\u0007end\"|null|null")});
    // The cut leaves maxLength characters in all, the last being the ellipsis; the line break, the
    // control character and "end" lie beyond it.
    EXPECT_EQ(long1.title, QString(OutsideText::maxLength - 1, u'T') + QChar(0x2026));
    auto [controls, filesControls] =
        run(unnamed, {QStringLiteral(R"(TITLE|"Clip\r\nwith\u001b[1m breaks"|null|null)")});
    // A run of control characters becomes one space: so does the pair \r\n, and so does the escape
    // character before "[1m", which then stays as plain text.
    EXPECT_EQ(controls.title, QStringLiteral("Clip with [1m breaks"));
    auto [garbage, filesGarbage] =
        run(unnamed, {QStringLiteral(R"(TITLE|"\u0001\u0002\ufffd"|null|null)")});
    // Control characters and U+FFFD leave nothing to show, so the line brings no title.
    EXPECT_EQ(garbage.title, unnamed.url);

    // Files inside the entry's folder are its own; a path outside it, also through a link,
    // is never recorded.
    const QString here = downloadsDir();
    QDir().mkpath(here + QStringLiteral("/sub"));
    // A path through this link starts with the entry's folder but leads to /etc, so comparing the
    // beginnings of paths would not be enough.
    QFile::link(QStringLiteral("/etc"), here + QStringLiteral("/out"));
    auto [e, filesE] =
        run(unnamed, {QStringLiteral("FILE|") + here + QStringLiteral("/a b|c.mp4"),
                      QStringLiteral("FILE|") + here + QStringLiteral("/sub/x.mp4"),
                      QStringLiteral("FILE|/etc/passwd"),
                      QStringLiteral("FILE|") + here + QStringLiteral("/../x.mp4"),
                      QStringLiteral("FILE|") + here + QStringLiteral("/out/passwd"),
                      QStringLiteral("FILE|") + here,
                      QStringLiteral("FILE|") + here + QStringLiteral("/a b|c.mp4")});
    // The file accepted last. The refused paths before it left no trace.
    EXPECT_EQ(e.filePath, here + QStringLiteral("/a b|c.mp4"));
    // A file named twice is listed once, at its latest place: "/a b|c.mp4" came first and again at
    // the end, so it now follows "/sub/x.mp4".
    EXPECT_EQ(e.savedFiles, (QStringList{here + QStringLiteral("/sub/x.mp4"),
                                         here + QStringLiteral("/a b|c.mp4")}));
    // Counts accepted lines, not different files: two for "/a b|c.mp4" and one for "/sub/x.mp4".
    // The four refused lines, among them the folder itself, add nothing.
    EXPECT_EQ(filesE, 3);
}

TEST(DownloadErrors, CleanTurnsAnErrorIntoAStatusLine)
{
    const struct {
        const char *error;
        const char *cleaned;
    } cases[] = {
        {"ERROR: [site] abc-123: Sign in to confirm your age. Use --cookies for the "
         "authentication.",
         "Sign in to confirm your age. Try Settings → Sign-in."},
        {"ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found (caused by "
         "<HTTPError 404: 'Not Found'>); please report this issue on  https://x",
         "Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404: 'Not "
         "Found'>)"},
        {"ERROR: [youtube] dQw4w9WgXcQ: Video unavailable. See  https://x for more",
         "Video unavailable."},
        {"ERROR:   Private video. See https://x", "Private video."},
        {"ERROR: no tag here", "no tag here"},
        {"\t plain failure \t", "plain failure"},
        {"WARNING: [x] id: kept", "WARNING: [x] id: kept"},
        {"mentions --cookies-from-browser only",
         "mentions --cookies-from-browser only Try Settings → Sign-in."},
        {"ERROR: [download] Got error: [Errno 104] Connection reset by peer",
         "Connection reset by peer"},
        {"ERROR: [download] Got error: Downloaded 7541 bytes, expected 15082 bytes",
         "Downloaded 7541 bytes, expected 15082 bytes"},
    };
    for (const auto &[error, cleaned] : cases)
        EXPECT_EQ(DownloadRunner::clean(QString::fromUtf8(error)), QString::fromUtf8(cleaned))
            << error;
}

TEST(DownloadErrors, TransientErrorsAreRetried)
{
    // Failures of the connection or the server are worth another try, and so is a 403. A 404, an
    // unsupported address and an empty text are not, since a second run would hardly end
    // differently.
    const struct {
        const char *error;
        bool transient;
    } cases[] = {
        {"ERROR: unable to download video data: HTTP Error 503: Service Unavailable", true},
        {"HTTP Error 403: Forbidden", true},
        {"ERROR: Read timed out.", true},
        {"Connection refused", true},
        {"[Errno 104] Connection reset by peer", true},
        {"IncompleteRead(100 bytes read)", true},
        {"A network error has occurred", true},
        {"ERROR: [download] Got error: Downloaded 7541 bytes, expected 15082 bytes", true},
        {"Remote end closed connection without response", true},
        {"ERROR: The peer closed the stream", true},
        {"ERROR: Did not get any data blocks", true},
        {"ERROR: [site] 1: HTTP Error 404: Not Found", false},
        {"ERROR: Unsupported URL: https://x", false},
        {"", false},
    };
    for (const auto &[error, transient] : cases)
        EXPECT_EQ(DownloadRunner::isTransient(QString::fromUtf8(error)), transient) << error;
}

TEST_F(DownloadRunnerTest, RetriesATransientFailureTwiceWithTheExtractorArguments)
{
    // The script stays in place, so the retries fail in the same way and the limit is reached.
    script("echo 'ERROR: unable to download video data: HTTP Error 503: Service Unavailable' "
           ">&2\nexit 1\n");
    auto store = makeStore();
    QStringList details;
    // The retry texts are soon replaced by others, so they are collected as they appear. An entry
    // changes for other reasons, too, hence the check against the last text.
    QObject::connect(&store->list(), &ItemList::itemChanged, [&](int row) {
        const QString detail = store->list().items()[row].detail;
        if (details.isEmpty() || details.last() != detail)
            details.append(detail);
    });
    store->linkIntake().setLink(QStringLiteral("https://example.com/v"));
    store->download(Quality::p720, false);
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    EXPECT_TRUE(details.contains(QStringLiteral("Retrying (1 of 2)…")));
    EXPECT_TRUE(details.contains(QStringLiteral("Retrying (2 of 2)…")));
    const QList<QStringList> runs = calls();
    // The first attempt and two retries.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_FALSE(runs[0].contains(QStringLiteral("--extractor-args")));
    for (int i : {1, 2}) {
        const qsizetype at = runs[i].indexOf(QStringLiteral("--extractor-args"));
        // Without the option, at + 1 would be 0 and the value read next would be the wrong
        // argument.
        ASSERT_GE(at, 0);
        EXPECT_EQ(runs[i].value(at + 1), QStringLiteral("youtube:player_client=default,mweb"));
    }
    EXPECT_EQ(only(*store).state, Item::State::failed);
    EXPECT_EQ(only(*store).retries, 2);
    // Once the retries are used up, the entry shows the error itself, without "ERROR:", and no
    // longer the retry text.
    EXPECT_EQ(only(*store).detail,
              QStringLiteral("unable to download video data: HTTP Error 503: Service Unavailable"));
}

TEST_F(DownloadRunnerTest, EndsFailedDoneOrWithACount)
{
    const QByteArray d = downloadsDir().toUtf8();
    QDir().mkpath(downloadsDir());
    // A real file, so the case that names it can fail only because of where the file lies, not
    // because it is missing.
    writeFile(path(QStringLiteral("elsewhere.mp4")), "video");
    const QByteArray elsewhere = path(QStringLiteral("elsewhere.mp4")).toUtf8();
    // A single video needs a file that was reported, lies in the folder and exists; exit status 0
    // is not enough. A playlist with at least one file is done even at status 1, and its detail
    // then says that some videos were unavailable. A null detail stands for the size text, which
    // depends on the locale and is made in the loop. None of the errors is a passing one, so no
    // case waits for retries.
    const struct {
        const char *why;
        bool wholePlaylist;
        QByteArray script;
        Item::State state;
        const char *detail;
    } cases[] = {
        {"no error text", false, "exit 2\n", Item::State::failed, "Download failed."},
        {"an error line with nothing to say", false, "echo 'ERROR:  ' >&2; exit 1\n",
         Item::State::failed, "Download failed."},
        {"an error line", false, "echo 'ERROR: [site] x1: Video unavailable' >&2; exit 1\n",
         Item::State::failed, "Video unavailable"},
        {"a playlist without files", true, "echo 'ERROR: [site] x1: Gone' >&2; exit 1\n",
         Item::State::failed, "Gone"},
        {"a playlist of one", true, "printf v > '" + d + "/a.mp4'; echo 'FILE|" + d + "/a.mp4'\n",
         Item::State::done, "Finished · 1 video"},
        {"a playlist with gaps", true,
         "printf v > '" + d + "/a.mp4'; printf v > '" + d + "/b.mp4'\n" + "echo 'FILE|" + d
             + "/a.mp4'; echo 'FILE|" + d + "/b.mp4'; exit 1\n",
         Item::State::done, "Finished · 2 videos · some were unavailable"},
        {"a playlist that ends well without a file", true, "exit 0\n", Item::State::failed,
         "The download ended without saving a file."},
        // Status 0 alone is no download.
        {"nothing at all", false, "", Item::State::failed,
         "The download ended without saving a file."},
        {"a file that isn't there", false, "echo 'FILE|" + d + "/gone.mp4'\n", Item::State::failed,
         "The download ended, but its file isn't there."},
        {"a file outside the folder", false, "echo 'FILE|" + elsewhere + "'\n", Item::State::failed,
         "The download ended without saving a file."},
        {"a file of five bytes", false,
         "printf 12345 > '" + d + "/a.mp4'; echo 'FILE|" + d + "/a.mp4'\n", Item::State::done,
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The sandbox stays the same, so a.mp4 from an earlier case may still lie in the folder.
        // It doesn't count for a later one, whose own FILE lines decide.
        script(c.script);
        QFile::remove(dataDir() + QStringLiteral("/downloads.json")); // the last case's list
        auto store = makeStore();
        // The "list" in the query is what makes the download a whole playlist.
        store->linkIntake().setLink(c.wholePlaylist ? QStringLiteral("https://example.com/p?list=1")
                                                    : QStringLiteral("https://example.com/v"));
        store->download(Quality::p720, false);
        ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
        EXPECT_EQ(only(*store).state, c.state);
        // Formatted with the current locale, as the words around the number may differ between
        // machines; the file has five bytes.
        EXPECT_EQ(only(*store).detail,
                  c.detail ? QString::fromUtf8(c.detail)
                           : QStringLiteral("Finished · ")
                                 + QLocale().formattedDataSize(5, 1, QLocale::DataSizeSIFormat));
        if (c.state == Item::State::done) {
            // No case prints a PROG line, so the end itself has to set the progress to full.
            EXPECT_EQ(only(*store).progress, 1.0);
        }
    }
}

TEST_F(DownloadRunnerTest, ARemovedEntryOnlyRunsTheQueue)
{
    // The pause keeps the downloads from ending before the removal below; the appended lines let
    // the others end as done.
    script(QByteArray("sleep 0.3\n") + standInSavesAFile);
    auto store = makeStore();
    store->linkIntake().setLink(QStringLiteral("https://example.com/a"));
    store->download(Quality::p720, false);
    store->linkIntake().setLink(QStringLiteral("https://example.com/b"));
    store->download(Quality::p720, false);
    store->linkIntake().setLink(QStringLiteral("https://example.com/c"));
    store->download(Quality::p720, false);
    // New entries go to the top of the list, so the first of three is at index 2.
    const QUuid first = store->list().items()[2].id;
    store->list().remove(first);
    EXPECT_FALSE(store->list().item(first));
    // The two others have to reach their end although the entry before them vanished while it was
    // active; a queue that waited for its result would time out here.
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    EXPECT_EQ(store->list().items().size(), 2);
    for (const Item &item : store->list().items())
        EXPECT_EQ(item.state, Item::State::done);
}

TEST_F(DownloadRunnerTest, AFloodOfProgressIsAppliedAFewDozenTimesASecondTheLatestWinning)
{
    // Two hundred thousand progress lines at once, then a file, then a pause before the end.
    const QString part = downloadsDir() + QStringLiteral("/v.mp4.part");
    QDir().mkpath(downloadsDir());
    QByteArray flood;
    // 200001 lines from 0.000% to 200000 / 2000 = 100.000%. Only the last one names the partial
    // file, so that file in the entry proves that the last line was applied and not dropped with
    // the many before it.
    for (int i = 0; i <= 200000; ++i)
        flood += "PROG|" + QByteArray::number(i / 2000.0, 'f', 3) + "%|1KiB/s|00:01|NA|NA|"
                 + (i == 200000 ? part.toUtf8() : QByteArray("NA")) + '\n';
    // Written to a file beforehand, so that cat sends it in one go and not at the pace of a shell
    // loop.
    writeFile(path(QStringLiteral("flood.txt")), flood);
    // The title line follows the flood directly, and the half second after it leaves time to read
    // the progress before the end of the run replaces the detail.
    script("cat '" + path(QStringLiteral("flood.txt")).toUtf8() + "'\n"
           + "echo 'TITLE|\"After the flood\"|null|null'\nsleep 0.5\n" + standInSavesAFile);
    auto store = makeStore();
    store->linkIntake().setLink(QStringLiteral("https://example.com/v"));
    store->download(Quality::p720, false);
    int changes = 0;
    QObject::connect(&store->list(), &ItemList::itemChanged, [&] { ++changes; });
    // Until this line is read the title is the link, so the wait ends only after the flood has
    // gone through.
    ASSERT_TRUE(waitUntil([&] { return only(*store).title == QLatin1String("After the flood"); }));
    // The last progress line landed before the line that followed it.
    EXPECT_EQ(only(*store).detail, QStringLiteral("100% · 1KiB/s · 00:01 left"));
    EXPECT_EQ(only(*store).tmpPath, part);
    // Far below the 200001 lines sent, with room for a slow machine.
    EXPECT_LT(changes, 1000) << "a repaint per line";
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    EXPECT_EQ(only(*store).state, Item::State::done);
}

TEST_F(DownloadRunnerTest, ALineOfSeveralMegabytesIsHandled)
{
    // A title line past the reader's bound is cut and read as no title; one within it gives a
    // title of a row's length.
    for (const int size : {4000000, 200000}) {
        SCOPED_TRACE(size);
        // Builds the title line from zero bytes turned into "x", with sed adding the start and the
        // end; echo then supplies the line break. The progress line after it has bytes that are
        // not UTF-8, and "%%" is printf's way to print one percent sign.
        script("head -c " + QByteArray::number(size)
               + " /dev/zero | tr '\\0' x | sed 's/^/TITLE|\"/; s/$/\"|\"NA\"|\"NA\"/'; "
                 "echo\n"
                 "printf 'PROG|\\377\\376%%|\\377|NA|NA|NA|NA\\n'\n"
               + standInSavesAFile);
        QFile::remove(dataDir() + QStringLiteral("/downloads.json"));
        auto store = downloadOne(QStringLiteral("https://example.com/v"));
        // The line of 4000000 is over the bound, so the title stays the link. The one of 200000 is
        // read and cut to maxLength characters, the last an ellipsis.
        EXPECT_EQ(only(*store).title,
                  size > LineSplitter::maxLineBytes
                      ? QStringLiteral("https://example.com/v")
                      : QString(OutsideText::maxLength - 1, u'x') + QChar(0x2026));
        // The FILE line comes after the long one, so a finished entry shows that reading went on
        // at the next line.
        EXPECT_EQ(only(*store).state, Item::State::done);
    }
}
