/*
 * Runs the update and version logic for yt-dlp against small shell scripts put where the tools
 * would be. The usual script appends its arguments to one record file, so a test can tell from
 * that file what was run and in which order, and from the preferences whether the time of an
 * update was stored. Updates and version questions run as processes beside the test, so the tests
 * wait for a stored value, a changed state or a finished task before they compare. The last test
 * goes through a whole install, after which the version shown has to change.
 */
#include "EngineFixtures.h"

#include "engine/EngineSettings.h"
#include "engine/ToolUpdates.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>

// Keeps the record file's path and the helpers that write the scripts. Managed copies go into
// binDir(); a system copy goes into a directory that a test names through
// Engine::setSystemDirsForTesting().
class ToolUpdatesTest : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        hideSystemTools();
        record = path(QStringLiteral("record"));
    }

    // A stand-in yt-dlp that notes its arguments, one a line, and prints a version.
    QString writeYtdlp(const QString &file, const QByteArray &version = "2025.01.15\n")
    {
        // The version becomes printf's format string, so a C++ "\\377" reaches the shell as \377
        // and is printed as that one byte. For the same reason a version must hold no percent sign
        // and no single quote. The arguments are appended with ">>", so two runs leave their lines
        // one after the other.
        return writeScript(file, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record.toUtf8()
                                     + "'\nprintf '" + version + "'\n");
    }
    // Only yt-dlp records and prints something. The other three are scripts without a command,
    // there because a managed yt-dlp counts for the version only when they stand beside it.
    void installAllFour(const QByteArray &version = "2025.01.15\n")
    {
        writeYtdlp(binDir() + QStringLiteral("/yt-dlp"), version);
        for (const QString &tool :
             {QStringLiteral("deno"), QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")})
            writeScript(binDir() + QLatin1Char('/') + tool, "#!/bin/sh\n");
    }

    // The file appears when a script first runs, so its absence proves that no recording yt-dlp
    // was started.
    QString record;
};

TEST_F(ToolUpdatesTest, WeeklyUpdateRunsOnlyAfterMoreThanAWeek)
{
    constexpr double now = 1'750'000'000;
    // Differs from now, so the stored time shows which of the two clock readings was used.
    constexpr double after = now + 42; // the time read once the run has ended
    // A week is 7 * 24 * 3600 = 604800 seconds and has to be exceeded: an update at now - 604800
    // is not yet due, one at now - 604801 is. A stored time that can't be read counts as no
    // update, and a stored switch that is neither "true" nor "false" leaves updates on.
    const struct {
        const char *name;
        std::optional<QString> autoUpdate; // as stored; none: absent
        std::optional<QString> last;       // as stored; none: absent
        bool managed;
        bool runs;
    } cases[] = {
        {"exactly a week", std::nullopt, QString::number(now - 604800, 'f', 0), true, false},
        {"a week and a second", std::nullopt, QString::number(now - 604801, 'f', 0), true, true},
        {"never updated", std::nullopt, std::nullopt, true, true},
        {"a time that isn't a number", std::nullopt, QStringLiteral("soon"), true, true},
        {"updated a minute ago", std::nullopt, QString::number(now - 60, 'f', 0), true, false},
        {"automatic updates off", QStringLiteral("false"), std::nullopt, true, false},
        {"automatic updates on", QStringLiteral("true"), std::nullopt, true, true},
        {"a setting that isn't a boolean", QStringLiteral("no"), std::nullopt, true, true},
        {"only a system yt-dlp", std::nullopt, std::nullopt, false, false},
    };
    for (const auto &[name, autoUpdate, last, managed, runs] : cases) {
        SCOPED_TRACE(name);
        // The cases share one sandbox and one set of preferences, so the record, the managed copy
        // and both keys of the case before have to go first.
        QFile::remove(record);
        QFile::remove(binDir() + QStringLiteral("/yt-dlp"));
        for (const char *key : {Preferences::Key::autoUpdate, Preferences::Key::lastEngineUpdate})
            preferences->remove(key);
        if (autoUpdate)
            preferences->setString(Preferences::Key::autoUpdate, *autoUpdate);
        if (last)
            preferences->setString(Preferences::Key::lastEngineUpdate, *last);
        // The system copy is there in every case and writes to the same record. In the case
        // without a managed copy, the missing record therefore shows that the system's yt-dlp was
        // not told to update itself.
        const QString systemDir = path(QStringLiteral("system"));
        writeYtdlp(systemDir + QStringLiteral("/yt-dlp"));
        Engine::setSystemDirsForTesting(QStringList{systemDir});
        if (managed)
            writeYtdlp(binDir() + QStringLiteral("/yt-dlp")); // alone: the other tools don't matter
        // Taken as raw text, so an absent key and a malformed time are compared exactly as they
        // were.
        const std::optional<QString> before =
            preferences->string(Preferences::Key::lastEngineUpdate);

        // The clock follows the script: it gives now until the record exists and after from then
        // on. A time read before the run and stored at its end would be 42 seconds short and fail
        // the wait below.
        const bool started = ToolUpdates::autoUpdateEngine(
            *preferences, [this] { return QFile::exists(record) ? after : now; });

        EXPECT_EQ(started, runs);
        if (!runs) {
            // A skipped update must leave the old time alone; storing a new one would put off the
            // next update by another week.
            EXPECT_EQ(preferences->string(Preferences::Key::lastEngineUpdate), before);
            EXPECT_FALSE(QFile::exists(record));
            continue;
        }
        // The call returns while the script may still run. Waiting for the stored time, not for
        // the record, covers the whole run, because the script writes the record at its start.
        ASSERT_TRUE(waitUntil(
            [&] { return preferences->number(Preferences::Key::lastEngineUpdate) == after; }));
        EXPECT_EQ(readFile(record), QByteArray("-U\n")); // the managed copy, once, with "-U" only
    }
}

TEST_F(ToolUpdatesTest, StoreCreationRunsTheWeeklyUpdate)
{
    writeYtdlp(binDir() + QStringLiteral("/yt-dlp"));
    // Set before the store is made, since the update starts with the store and its time is
    // compared with this value.
    clockValue = 1'750'000'000;
    // Nothing here asks for an update: making the store has to be enough. The variable also keeps
    // the store alive while the script runs.
    auto store = makeStore(true);
    ASSERT_TRUE(
        waitUntil([&] { return preferences->contains(Preferences::Key::lastEngineUpdate); }));
    EXPECT_EQ(readFile(record), QByteArray("-U\n"));
    EXPECT_EQ(preferences->number(Preferences::Key::lastEngineUpdate), clockValue);
}

TEST_F(ToolUpdatesTest, UpdateNowRunsEvenWithAutomaticUpdatesOff)
{
    installAllFour();
    preferences->setBoolean(Preferences::Key::autoUpdate, false);
    // The weekly update refuses and starts nothing, so the record read below holds only what the
    // button caused.
    EXPECT_FALSE(ToolUpdates::autoUpdateEngine(*preferences));

    EngineSettings settings(*preferences, nullptr, [] { return 1'760'000'000.0; });
    EXPECT_EQ(settings.version(), QStringLiteral("…"));
    EXPECT_TRUE(settings.canUpdate());
    QSignalSpy updatingSpy(&settings, &EngineSettings::updatingChanged);
    settings.update();
    EXPECT_TRUE(settings.updating());
    EXPECT_FALSE(settings.canUpdate());
    settings.update(); // the button is disabled meanwhile; a second press does nothing
    ASSERT_TRUE(waitUntil([&] { return !settings.updating(); }));

    // One update, then one version question, in this order, so the version shown is that of the
    // updated tool. A second press that got through would have added another "-U".
    EXPECT_EQ(readFile(record), QByteArray("-U\n--version\n"));
    EXPECT_EQ(preferences->number(Preferences::Key::lastEngineUpdate), 1'760'000'000.0);
    EXPECT_EQ(settings.version(), QStringLiteral("2025.01.15"));
    // One signal for the start and one for the end; the press in between sends none. The count is
    // asserted because at(1) needs a second entry.
    ASSERT_EQ(updatingSpy.count(), 2);
    EXPECT_TRUE(updatingSpy.at(0).at(0).toBool());
    EXPECT_FALSE(updatingSpy.at(1).at(0).toBool());
    EXPECT_TRUE(settings.canUpdate());
}

TEST_F(ToolUpdatesTest, UpdateNowIsRecordedWhenTheSettingsGoAwayMeanwhile)
{
    installAllFour();
    // Touched by the script's last line, so it exists only if the script ran to its end and was
    // not stopped along with the settings.
    const QString ended = path(QStringLiteral("ended"));
    // Takes the place of the recording script. The 0.3 seconds leave time to destroy the settings
    // while the process still runs.
    writeScript(binDir() + QStringLiteral("/yt-dlp"),
                "#!/bin/sh\nsleep 0.3\ntouch '" + ended.toUtf8() + "'\n");
    auto settings =
        std::make_unique<EngineSettings>(*preferences, nullptr, [] { return 1'760'000'000.0; });
    settings->update();
    // Without a running update the reset below would prove nothing.
    ASSERT_TRUE(settings->updating());
    settings.reset(); // the settings window closes while yt-dlp updates itself
    ASSERT_TRUE(waitUntil(
        [&] { return preferences->number(Preferences::Key::lastEngineUpdate).has_value(); }, 5000));
    EXPECT_TRUE(QFile::exists(ended));
    EXPECT_EQ(preferences->number(Preferences::Key::lastEngineUpdate), 1'760'000'000.0);
}

TEST_F(ToolUpdatesTest, UpdateNowNeedsNubitosOwnYtdlp)
{
    const QString systemDir = path(QStringLiteral("system"));
    writeYtdlp(systemDir + QStringLiteral("/yt-dlp"));
    Engine::setSystemDirsForTesting(QStringList{systemDir});
    EngineSettings settings(*preferences);
    EXPECT_FALSE(settings.canUpdate());
    QSignalSpy updatingSpy(&settings, &EngineSettings::updatingChanged);
    // Called although canUpdate() is false: update() has to check for itself and not count on a
    // disabled button.
    settings.update();
    EXPECT_FALSE(settings.updating());
    EXPECT_EQ(updatingSpy.count(), 0);
    EXPECT_FALSE(QFile::exists(record));
    EXPECT_FALSE(preferences->contains(Preferences::Key::lastEngineUpdate));
}

TEST_F(ToolUpdatesTest, VersionTellsWhichYtdlpIsInUse)
{
    const QString systemDir = path(QStringLiteral("system"));
    // The first row has a system copy too, which shows that a complete managed set goes before it.
    // A managed yt-dlp without its companions is passed over for the system's. Escapes such as \\r
    // and \\377 are turned into bytes by the script's printf; byte 377 (octal) is not valid UTF-8
    // and is read as U+FFFD.
    const struct {
        const char *name;
        QByteArray managedVersion; // empty: no managed yt-dlp
        // With this set, an empty managedVersion means a yt-dlp that prints nothing, not a missing
        // one.
        bool allFour;
        QByteArray systemVersion; // empty: no system yt-dlp
        QString expected;
    } cases[] = {
        {"the managed copy", "2025.01.15\n", true, "1999.01.01\n", QStringLiteral("2025.01.15")},
        {"white space around it", "  2025.01.15 \\r\\n\\n", true, "", QStringLiteral("2025.01.15")},
        {"bytes that aren't UTF-8", "2025\\377\n", true, "", QStringLiteral("2025\uFFFD")},
        {"a yt-dlp that prints nothing", "", true, "", QString()},
        {"a managed copy without the other tools", "2025.01.15\n", false, "2024.02.02\n",
         QStringLiteral("2024.02.02 (system)")},
        {"only a system copy", "", false, "2024.02.02\n", QStringLiteral("2024.02.02 (system)")},
        {"none at all", "", false, "", QStringLiteral("Not installed yet")},
    };
    for (const auto &[name, managedVersion, allFour, systemVersion, expected] : cases) {
        SCOPED_TRACE(name);
        // Whole directories go, not just yt-dlp: a deno or ffmpeg left from an earlier row would
        // make the incomplete set complete.
        QDir(binDir()).removeRecursively();
        QDir(systemDir).removeRecursively();
        QDir().mkpath(binDir());
        QDir().mkpath(systemDir);
        if (allFour)
            installAllFour(managedVersion);
        else if (!managedVersion.isEmpty())
            writeYtdlp(binDir() + QStringLiteral("/yt-dlp"), managedVersion);
        if (!systemVersion.isEmpty())
            writeYtdlp(systemDir + QStringLiteral("/yt-dlp"), systemVersion);
        Engine::setSystemDirsForTesting(QStringList{systemDir});

        EngineSettings settings(*preferences);
        // loadVersion() gives a task; waitFor() runs an event loop until it has ended, so the
        // version below is the final one.
        QCoro::waitFor(settings.loadVersion());
        EXPECT_EQ(settings.version(), expected);
    }
}

TEST_F(ToolUpdatesTest, AVersionAnswerIsReadOnlyToWhatAVersionCanBe)
{
    // Too much output gives a message in place of a version. Otherwise the first line with text
    // counts, so the leading blank line is skipped and "second line" ignored. A line of 5000
    // digits is cut to 99 and an ellipsis, 100 characters in all.
    const struct {
        const char *name;
        QByteArray prints; // shell lines
        QString expected;
    } cases[] = {
        {"ten megabytes", "head -c 10000000 /dev/zero | tr '\\0' 9\n",
         QStringLiteral(
             "yt-dlp answered with more than a version. Update it, or install it again.")},
        {"a version and more lines", "printf '\\n2025.01.15\\nsecond line\\n'\n",
         QStringLiteral("2025.01.15")},
        {"one long line", "head -c 5000 /dev/zero | tr '\\0' 9\n",
         QString(99, u'9') + QChar(0x2026)},
    };
    installAllFour();
    for (const auto &[name, prints, expected] : cases) {
        SCOPED_TRACE(name);
        // Replaces only yt-dlp; the other three tools stay as installed above the loop.
        writeScript(binDir() + QStringLiteral("/yt-dlp"), "#!/bin/sh\n" + prints);
        EngineSettings settings(*preferences);
        QCoro::waitFor(settings.loadVersion());
        EXPECT_EQ(settings.version(), expected);
    }
}

TEST_F(ToolUpdatesTest, VersionOfTheSystemsYtdlp)
{
    const QString debian = QStringLiteral("/usr/bin/yt-dlp");
    if (!Engine::isExecutableFile(debian))
        GTEST_SKIP() << "Debian's yt-dlp is not installed on this machine";
    Engine::setSystemDirsForTesting(QStringList{QStringLiteral("/usr/bin")});
    // Asks the same program directly, so the expected text follows whatever version the machine
    // has.
    QProcess process;
    process.start(debian, {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString own = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(own.isEmpty());

    EngineSettings settings(*preferences);
    QCoro::waitFor(settings.loadVersion());
    EXPECT_EQ(settings.version(), own + QStringLiteral(" (system)"));
    // Accepts a date with an optional further number, such as "2024.02.02 (system)" or
    // "2024.02.02.1 (system)".
    static const QRegularExpression shape(
        QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}(\\.\\d+)? \\(system\\)$"));
    EXPECT_TRUE(shape.match(settings.version()).hasMatch()) << settings.version().toStdString();
}

TEST_F(ToolUpdatesTest, TheLatestVersionQuestionWins)
{
    // The first question goes to a system yt-dlp that answers only when let go; meanwhile the
    // tools are installed and a second question is answered at once.
    const QString systemDir = path(QStringLiteral("system"));
    // The waiting script looks for this file every 0.02 seconds, so the test decides when the
    // first answer comes.
    const QString go = path(QStringLiteral("go"));
    writeScript(systemDir + QStringLiteral("/yt-dlp"),
                "#!/bin/sh\nwhile [ ! -e '" + go.toUtf8()
                    + "' ]; do sleep 0.02; done\necho 2000.01.01\n");
    Engine::setSystemDirsForTesting(QStringList{systemDir});
    EngineSettings settings(*preferences);
    // The task starts running at the call, while only the system copy exists, so this question
    // goes to the waiting script. It is kept in a variable to be awaited later.
    auto first = settings.loadVersion();

    installAllFour("2025.01.15\n");
    QCoro::waitFor(settings.loadVersion());
    EXPECT_EQ(settings.version(), QStringLiteral("2025.01.15"));

    // Opening for writing creates the file, which ends the script's loop.
    QFile(go).open(QIODevice::WriteOnly);
    // The late answer, 2000.01.01, has to have come in before the version is compared again;
    // without this wait the check would pass too early.
    QCoro::waitFor(first);
    EXPECT_EQ(settings.version(), QStringLiteral("2025.01.15"));
}

// Adds nothing to InstallerTest; it only gives the test below a name of its own.
class EngineSettingsWithInstaller : public InstallerTest {};

TEST_F(EngineSettingsWithInstaller, VersionFollowsAFinishedInstallAndReinstallStartsOne)
{
    auto manager = makeManager();
    // Made after the manager, so it is destroyed before it and its pointer stays valid throughout.
    EngineSettings settings(*preferences, manager.get());
    QCoro::waitFor(settings.loadVersion());
    EXPECT_EQ(settings.version(), QStringLiteral("Not installed yet"));
    EXPECT_TRUE(settings.canReinstall());

    settings.reinstall();
    EXPECT_TRUE(manager->installing());
    EXPECT_FALSE(settings.canReinstall());
    // The end of the install is not yet the new version, which comes from another process. The
    // test never calls loadVersion() again: the settings have to notice the finished install
    // themselves, and a further wait allows for the answer.
    ASSERT_TRUE(waitUntil([&] { return !manager->installing(); }, 60000));
    ASSERT_TRUE(manager->ready());
    // The served stand-in answers "--version" with its own version.
    ASSERT_TRUE(waitUntil([&] { return settings.version() == QStringLiteral("2099.12.31"); }))
        << settings.version().toStdString();
    EXPECT_TRUE(settings.canReinstall());
}
