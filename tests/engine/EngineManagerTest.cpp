/*
 * Runs whole installs through EngineManager against a local server and checks what a user and the
 * disk would see: the error, the step text, the progress, the tools folder and the work folder. A
 * test first shapes what the publishers serve or which options and preferences apply, then makes a
 * manager, starts it and waits until installing() is false before it looks at the results. The
 * failure tests share one body, FailsCleanly, and differ only in table rows that say how to break
 * the server and where the install must stop. Two more tests call unzip directly, and the last one
 * runs this same program again inside a tiny file system.
 */
#include "EngineFixtures.h"

#include "engine/Engine.h"

#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>

#include <functional>

#include <sys/stat.h>

namespace {

// These texts are compared letter for letter, both as signals and as the step a failed install
// stops at. They are defined above the case tables because those copy them during start-up, which
// goes from top to bottom within one source file.
const QString stepYtdlp = QStringLiteral("Downloading yt-dlp (1 of 4)…");
const QString stepDeno = QStringLiteral("Downloading the JavaScript runtime (2 of 4)…");
const QString stepFfmpeg = QStringLiteral("Downloading ffmpeg (3 of 4)…");
const QString stepFfprobe = QStringLiteral("Downloading ffprobe (4 of 4)…");
const QString stepFinishing = QStringLiteral("Finishing…");

// Files anywhere below root whose names mark a write that escaped an archive's target.
QStringList escapedFiles(const QString &root)
{
    // Links are listed but not entered, since FollowSymlinks isn't set; a planted link back to the
    // sandbox therefore can't send the walk in circles. Hidden brings in dot files, and System
    // also brings in links whose target doesn't exist.
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Only the last part of the path is compared, and only its beginning. A new hostile
        // archive entry needs a name such as escaped-up, or this search will not notice it.
        if (QFileInfo(file).fileName().startsWith(QLatin1String("escaped")))
            found.append(file);
    }
    return found;
}

} // namespace

// Follows one successful install from the first signal to the last, then checks the files, their
// modes, the stored time and the number of requests.
TEST_F(InstallerTest, InstallsAllFourToolsInOrder)
{
    // An older yt-dlp already in place must stay untouched until everything has passed.
    writeScript(binDir() + QStringLiteral("/yt-dlp"), "#!/bin/sh\necho old\n");
    // One tool of four is in place here, which is not enough for ready().
    auto manager = makeManager();
    EXPECT_FALSE(manager->ready());
    // All four signals write into this one list, so their order relative to each other is checked
    // too, which separate spies could not show.
    QStringList changes;
    QMap<QString, QByteArray> binWhileVerifying;
    QObject::connect(manager.get(), &EngineManager::installingChanged,
                     [&](bool on) { changes.append(QStringLiteral("installing %1").arg(on)); });
    QObject::connect(manager.get(), &EngineManager::stepChanged,
                     [&](const QString &s) { changes.append(s); });
    // The lambda runs inside the emit, so binContents() sees the tools folder exactly as it is
    // when 0.95 is reported: four tools checked, none moved yet. If 0.95 were never reported, the
    // map would stay empty and the checks on it below would fail.
    QObject::connect(manager.get(), &EngineManager::progressChanged, [&](double p) {
        changes.append(QString::number(p));
        if (p == 0.95)
            binWhileVerifying = binContents();
    });
    QObject::connect(manager.get(), &EngineManager::readyChanged,
                     [&](bool r) { changes.append(QStringLiteral("ready %1").arg(r)); });
    QSignalSpy progressSpy(manager.get(), &EngineManager::progressChanged);
    QSignalSpy stepSpy(manager.get(), &EngineManager::stepChanged);

    ASSERT_TRUE(installAndWait(*manager));

    EXPECT_EQ(manager->error(), std::nullopt);
    EXPECT_TRUE(manager->ready());
    // arg() turns a bool into 1 or 0, and QString::number(1.0) gives "1". The order matters to
    // listeners: ready comes before installing ends, so whoever reacts to the end of the install
    // already finds the tools usable.
    EXPECT_EQ(changes,
              (QStringList{QStringLiteral("installing 1"), stepYtdlp, QStringLiteral("0.25"),
                           stepDeno, QStringLiteral("0.5"), stepFfmpeg, QStringLiteral("0.75"),
                           stepFfprobe, QStringLiteral("0.95"), stepFinishing, QStringLiteral("1"),
                           QStringLiteral("ready 1"), QStringLiteral("installing 0")}));
    // Five reports, 0.25, 0.5, 0.75, 0.95 and 1: a new manager already stands at 0 and doesn't
    // announce it. The reinstall test counts six because there the value has to go back to 0
    // first.
    ASSERT_EQ(progressSpy.count(), 5);
    EXPECT_EQ(progressSpy.at(4).at(0).toDouble(), 1.0);
    EXPECT_EQ(stepSpy.count(), 5);
    EXPECT_EQ(manager->step(), stepFinishing);
    EXPECT_EQ(manager->progress(), 1.0);

    EXPECT_EQ(binWhileVerifying.value(QStringLiteral("yt-dlp")),
              QByteArray("#!/bin/sh\necho old\n"));
    // One file means that no new tool had been put beside the old yt-dlp before all of them had
    // passed.
    EXPECT_EQ(binWhileVerifying.size(), 1);

    const QMap<QString, QByteArray> installed = binContents();
    EXPECT_EQ(installed.keys(), (QStringList{QStringLiteral("deno"), QStringLiteral("ffmpeg"),
                                             QStringLiteral("ffprobe"), QStringLiteral("yt-dlp")}));
    EXPECT_EQ(installed.value(QStringLiteral("yt-dlp")), publishers.ytdlp.program);
    EXPECT_EQ(installed.value(QStringLiteral("deno")), publishers.deno.program);
    EXPECT_EQ(installed.value(QStringLiteral("ffmpeg")), publishers.ffmpeg.program);
    EXPECT_EQ(installed.value(QStringLiteral("ffprobe")), publishers.ffprobe.program);
    for (const QString &tool : Engine::tools) {
        struct stat status {};
        // stat() is used for the full mode. The mask 07777 keeps the set-user, set-group and
        // sticky bits in the comparison, so exactly 0755 is demanded and not merely something
        // executable.
        ASSERT_EQ(
            ::stat(QFile::encodeName(binDir() + QLatin1Char('/') + tool).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0755u) << tool.toStdString();
    }
    EXPECT_TRUE(Engine::isInstalled());
    // An exact comparison of doubles works here because the fixture's time is a fixed number
    // ending in .5, which a double holds without rounding.
    EXPECT_EQ(preferences->number(Preferences::Key::lastEngineUpdate), installTime);
    EXPECT_EQ(workLeftovers(), QStringList());

    // Each publisher was reached under its own override.
    EXPECT_EQ(server->count(Publishers::ytdlpPath()), 1);
    // A count of 1 for a checksum file also shows that it was really fetched, not only that the
    // tool beside it was accepted.
    EXPECT_EQ(server->count(Publishers::ytdlpSumsPath()), 1);
    EXPECT_EQ(server->count(Publishers::denoPath()), 1);
    EXPECT_EQ(server->count(Publishers::denoSumPath()), 1);
    EXPECT_EQ(server->count(Publishers::ffmpegPath(QStringLiteral("ffmpeg"))), 1);
    EXPECT_EQ(server->count(Publishers::ffmpegPath(QStringLiteral("ffprobe"))), 1);
}

// A build without a trust anchor: yt-dlp and deno are installed, ffmpeg and ffprobe are the
// system's.
class InstallerWithoutAnchor : public InstallerTest {
protected:
    // The base set-up comes first because systemDir() lies inside the sandbox; the two Engine
    // settings are then laid over what the base has prepared.
    void SetUp() override
    {
        InstallerTest::SetUp();
        Engine::setInstallsFFmpegForTesting(false);
        Engine::setSystemDirsForTesting(QStringList{systemDir()});
    }
    // A folder of the test's own takes the place of the system's program folders, so an ffmpeg
    // installed on the machine running the tests can't change the result.
    QString systemDir() const { return path(QStringLiteral("system")); }
    void systemTool(const QString &name) const
    {
        writeScript(systemDir() + QLatin1Char('/') + name, "#!/bin/sh\n");
    }
    // This hides the base function rather than overriding it, as options() isn't virtual. Code
    // working through InstallerTest still gets the options with signing filled in.
    EngineManagerOptions options() const
    {
        EngineManagerOptions withoutAnchor = InstallerTest::options();
        withoutAnchor.signing = {};
        return withoutAnchor;
    }
    // Needed because the inherited makeManager() without arguments would call
    // InstallerTest::options() and so bring the signing settings back.
    std::unique_ptr<EngineManager> makeManager() { return InstallerTest::makeManager(options()); }
};

TEST_F(InstallerWithoutAnchor, InstallsYtdlpAndDenoAndUsesTheSystemsFFmpeg)
{
    systemTool(QStringLiteral("ffmpeg"));
    systemTool(QStringLiteral("ffprobe"));
    auto manager = makeManager();
    // The system's ffmpeg and ffprobe alone don't make it ready, as yt-dlp and deno are still to
    // come.
    EXPECT_FALSE(manager->ready());
    QStringList changes;
    QObject::connect(manager.get(), &EngineManager::installingChanged,
                     [&](bool on) { changes.append(QStringLiteral("installing %1").arg(on)); });
    QObject::connect(manager.get(), &EngineManager::stepChanged,
                     [&](const QString &s) { changes.append(s); });
    QObject::connect(manager.get(), &EngineManager::progressChanged,
                     [&](double p) { changes.append(QString::number(p)); });
    QObject::connect(manager.get(), &EngineManager::readyChanged,
                     [&](bool r) { changes.append(QStringLiteral("ready %1").arg(r)); });

    ASSERT_TRUE(installAndWait(*manager));
    EXPECT_EQ(manager->error(), std::nullopt);
    EXPECT_TRUE(manager->ready());
    // With two downloads the progress goes 0.25, 0.5 and straight to 1; there is no 0.75 or 0.95.
    // The step texts still count "of 4".
    EXPECT_EQ(changes,
              (QStringList{QStringLiteral("installing 1"), stepYtdlp, QStringLiteral("0.25"),
                           stepDeno, QStringLiteral("0.5"), stepFinishing, QStringLiteral("1"),
                           QStringLiteral("ready 1"), QStringLiteral("installing 0")}));
    const QMap<QString, QByteArray> installed = binContents();
    EXPECT_EQ(installed.keys(), (QStringList{QStringLiteral("deno"), QStringLiteral("yt-dlp")}));
    EXPECT_EQ(installed.value(QStringLiteral("yt-dlp")), publishers.ytdlp.program);
    EXPECT_EQ(installed.value(QStringLiteral("deno")), publishers.deno.program);
    EXPECT_EQ(server->count(Publishers::ytdlpSumsPath()), 1) << "yt-dlp is checked";
    EXPECT_EQ(server->count(Publishers::denoSumPath()), 1) << "deno is checked";
    for (const QString &tool : {QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")}) {
        // Both addresses must stay untouched: the one that is asked first and the .real one under
        // which the failure cases place an archive.
        EXPECT_EQ(server->count(Publishers::ffmpegPath(tool)), 0)
            << "nothing of " << tool.toStdString();
        EXPECT_EQ(server->count(Publishers::ffmpegPath(tool) + QStringLiteral(".real")), 0);
    }
    EXPECT_TRUE(Engine::isInstalled());
    EXPECT_EQ(Engine::ytdlp(), binDir() + QStringLiteral("/yt-dlp"));
    // The lookup is made for each tool: yt-dlp comes from the tools folder while ffmpeg comes from
    // the system folder, and ffmpegDir() follows ffmpeg.
    EXPECT_EQ(Engine::ffmpeg(), systemDir() + QStringLiteral("/ffmpeg"));
    EXPECT_EQ(Engine::ffmpegDir(), systemDir());
    EXPECT_EQ(preferences->number(Preferences::Key::lastEngineUpdate), installTime);
    EXPECT_EQ(workLeftovers(), QStringList());

    // The next start finds everything in place and fetches nothing.
    const qsizetype requests = server->requests().size();
    // A second manager plays the part of the next start. The number of requests was taken after
    // the install, so a single further fetch of anything would show.
    auto next = makeManager();
    EXPECT_TRUE(next->ready());
    next->ensureInstalled();
    EXPECT_FALSE(next->installing());
    EXPECT_EQ(server->requests().size(), requests);
}

// Tries no tool, only ffmpeg and only ffprobe. One of the two is as little use as none, and the
// user must hear so before anything is downloaded.
TEST_F(InstallerWithoutAnchor, WithoutTheSystemsFFmpegNothingIsDownloaded)
{
    const QString message = QStringLiteral(
        "Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your "
        "package manager, then try again.");
    for (const char *present : {"", "ffmpeg", "ffprobe"}) {
        SCOPED_TRACE(present);
        // Without this the round for ffprobe would still find the ffmpeg of the round before, and
        // both tools would be present.
        QDir(systemDir()).removeRecursively();
        // The empty string starts with its terminating zero, so the first round makes no tool at
        // all.
        if (*present)
            systemTool(QLatin1String(present));
        auto manager = makeManager();
        manager->ensureInstalled();
        ASSERT_TRUE(waitUntil([&] { return !manager->installing(); }));
        EXPECT_EQ(manager->error(), message);
        EXPECT_FALSE(manager->ready());
        // The server is shared by all three rounds, so an empty request list here covers the
        // earlier rounds as well.
        EXPECT_TRUE(server->requests().isEmpty());
        EXPECT_TRUE(binContents().isEmpty());
        EXPECT_EQ(workLeftovers(), QStringList());
    }
}

TEST_F(InstallerWithoutAnchor, YtdlpIsCheckedAsEver)
{
    systemTool(QStringLiteral("ffmpeg"));
    systemTool(QStringLiteral("ffprobe"));
    // Only the program's route is replaced. Calling publish() instead would also serve a list with
    // the new digest, and the install would pass.
    publishers.ytdlp.program = "#!/bin/sh\necho tampered\n";
    server->serve(Publishers::ytdlpPath(), publishers.ytdlp.program); // the list names the old one
    auto manager = makeManager();
    ASSERT_TRUE(installAndWait(*manager));
    EXPECT_EQ(manager->error(),
              QStringLiteral("yt-dlp failed its checksum, so it wasn't installed."));
    EXPECT_TRUE(binContents().isEmpty());
}

TEST_F(InstallerTest, AnAnswerWithoutAnHttpStatusIsABadDownload)
{
    // Overrides that lead to other schemes: what they give is never a download.
    const QString files = path(QStringLiteral("mirror"));
    // ytdlpPath() starts with ytdlpBase(), and mid() cuts that part off. What remains is the path
    // below a source override, so the first source really leads to a readable file with the right
    // bytes.
    writeFile(files + Publishers::ytdlpPath().mid(Publishers::ytdlpBase().size()),
              publishers.ytdlp.program);
    const QString badDownload =
        QStringLiteral("Couldn't download yt-dlp. Check your internet connection.");
    // The four sources are a file that exists, one that doesn't, a data URL and a scheme Qt has no
    // support for. The first is the telling one: its content would be right, yet without an HTTP
    // status it must end like the others.
    for (const QString &source :
         {QUrl::fromLocalFile(files).toString(),
          QUrl::fromLocalFile(path(QStringLiteral("missing"))).toString(),
          QStringLiteral("data:text/plain,x"), QStringLiteral("gopher://127.0.0.1:1")}) {
        SCOPED_TRACE(source.toStdString());
        preferences->setString(Preferences::Key::ytdlpSourceOverride, source);
        auto manager = makeManager();
        ASSERT_TRUE(installAndWait(*manager));
        EXPECT_EQ(manager->error(), badDownload);
        EXPECT_TRUE(binContents().isEmpty());
        EXPECT_EQ(workLeftovers(), QStringList());
    }
}

// Tests both sides of the limit: one byte more than downloadLimit is refused, exactly
// downloadLimit is taken.
TEST_F(InstallerTest, ADownloadPastTheSizeLimitIsABadDownload)
{
    EngineManagerOptions capped = options();
    capped.downloadLimit = 4096;
    const QByteArray head = "#!/bin/sh\necho 2099.12.31\nexit 0\n";
    // The larger size must go first. Its round expects an empty tools folder, which would no
    // longer be empty once the accepted size had been installed.
    for (const qsizetype size : {qsizetype(4097), qsizetype(4096)}) {
        SCOPED_TRACE(size);
        // The head is 33 bytes, so 4064 or 4063 signs are added to reach 4097 or 4096. They follow
        // exit 0 and form a shell comment, so the padded program is still a working script.
        publishers.ytdlp.program = head + QByteArray(size - head.size(), '#');
        // Publishing again brings the checksum list in line with the padded program, so that the
        // size is the only ground for refusal.
        publishers.publish(*server);
        auto manager = makeManager(capped);
        ASSERT_TRUE(installAndWait(*manager));
        if (size > capped.downloadLimit) {
            EXPECT_EQ(manager->error(),
                      QStringLiteral("Couldn't download yt-dlp. Check your internet connection."));
            EXPECT_TRUE(binContents().isEmpty());
        } else {
            EXPECT_EQ(manager->error(), std::nullopt) << "a tool of exactly the limit is taken";
            EXPECT_EQ(binContents().value(QStringLiteral("yt-dlp")), publishers.ytdlp.program);
        }
        EXPECT_EQ(workLeftovers(), QStringList());
    }
}

TEST_F(InstallerTest, ReinstallRunsTheWholePipelineWhileStayingReady)
{
    auto manager = makeManager();
    ASSERT_TRUE(installAndWait(*manager));
    ASSERT_TRUE(manager->ready());

    // A different program is needed to tell the second install from the first, since the tools
    // folder is already full.
    publishers.ytdlp.program = "#!/bin/sh\necho 2100.01.01\n";
    publishers.publish(*server);
    // The spies are made after the first install has ended, so they count the signals of the
    // second one alone.
    QSignalSpy readySpy(manager.get(), &EngineManager::readyChanged);
    QSignalSpy progressSpy(manager.get(), &EngineManager::progressChanged);
    ASSERT_TRUE(installAndWait(*manager));

    EXPECT_TRUE(manager->ready());
    EXPECT_EQ(readySpy.count(), 0);    // never went false
    EXPECT_EQ(progressSpy.count(), 6); // back to 0, then the five steps
    EXPECT_EQ(binContents().value(QStringLiteral("yt-dlp")), publishers.ytdlp.program);
    // The server's counts run on over both installs. ffprobe is the last download, so 2 shows that
    // the reinstall went through to the end instead of stopping at tools already present.
    EXPECT_EQ(server->count(Publishers::ffmpegPath(QStringLiteral("ffprobe"))), 2);
}

// A second install() while one is running must neither start another nor queue one up.
TEST_F(InstallerTest, InstallTwiceInARowRunsOnePipeline)
{
    auto manager = makeManager();
    QSignalSpy installingSpy(manager.get(), &EngineManager::installingChanged);
    manager->install();
    // No event loop runs between the two calls, so the first install is certain to be unfinished
    // when the second call comes.
    manager->install();
    ASSERT_TRUE(waitUntil([&] { return !manager->installing(); }, 60000));
    // One signal for the start and one for the end; a second pipeline would add its own.
    EXPECT_EQ(installingSpy.count(), 2);
    EXPECT_TRUE(manager->ready());
    for (const QString &path :
         {Publishers::ytdlpPath(), Publishers::ytdlpSumsPath(), Publishers::denoPath(),
          Publishers::denoSumPath(), Publishers::ffmpegPath(QStringLiteral("ffmpeg")),
          Publishers::ffmpegPath(QStringLiteral("ffprobe"))})
        EXPECT_EQ(server->count(path), 1) << path.toStdString();
}

// Files that are present are enough for ensureInstalled(); the scripts here do nothing and match
// no published program.
TEST_F(InstallerTest, EnsureInstalledWithAllToolsMakesNoRequest)
{
    auto manager = makeManager(); // made before the tools are there: not ready yet
    EXPECT_FALSE(manager->ready());
    for (const QString &tool : Engine::tools)
        writeScript(binDir() + QLatin1Char('/') + tool, "#!/bin/sh\n");
    QSignalSpy readySpy(manager.get(), &EngineManager::readyChanged);
    // This call looks at the folder again. The checks come straight after it, so ready must change
    // and be announced once before the call returns, with no install in between.
    manager->ensureInstalled();
    EXPECT_TRUE(manager->ready());
    EXPECT_FALSE(manager->installing());
    EXPECT_EQ(readySpy.count(), 1);
    EXPECT_TRUE(server->requests().isEmpty());

    // Made with the tools in place, it starts ready.
    EXPECT_TRUE(makeManager()->ready());
}

// With three of the four tools in place, the missing ffprobe alone must set off an install.
TEST_F(InstallerTest, EnsureInstalledWithAToolMissingInstalls)
{
    for (const QString &tool :
         {QStringLiteral("yt-dlp"), QStringLiteral("deno"), QStringLiteral("ffmpeg")})
        writeScript(binDir() + QLatin1Char('/') + tool, "#!/bin/sh\n");
    auto manager = makeManager();
    manager->ensureInstalled();
    // The install has to be visible as soon as ensureInstalled() returns, since the wait below
    // would otherwise end at once.
    EXPECT_TRUE(manager->installing());
    ASSERT_TRUE(waitUntil([&] { return !manager->installing(); }, 60000));
    EXPECT_TRUE(manager->ready());
    EXPECT_EQ(binContents().value(QStringLiteral("ffprobe")), publishers.ffprobe.program);
}

// A failed install must leave the manager able to start again, with the old message gone from the
// first moment.
TEST_F(InstallerTest, RetryAfterAFailureClearsTheError)
{
    // The checksum file is a download with a name of its own, so the message says "deno checksum"
    // rather than "deno".
    server->fail(Publishers::denoSumPath(), 500);
    auto manager = makeManager();
    ASSERT_TRUE(installAndWait(*manager));
    ASSERT_EQ(manager->error(),
              std::optional<QString>(QStringLiteral(
                  "Couldn't download deno checksum. Check your internet connection.")));

    // Puts the working answer back in place of the 500.
    publishers.publish(*server);
    // The recording starts after the failure, so the list must hold a single entry, the clearing.
    // A second entry would mean that the retry had run into an error or cleared it twice.
    QList<std::optional<QString>> errors;
    QObject::connect(manager.get(), &EngineManager::errorChanged,
                     [&](const std::optional<QString> &error) { errors.append(error); });
    manager->install();
    EXPECT_EQ(manager->error(), std::nullopt); // cleared as soon as the retry starts
    ASSERT_TRUE(waitUntil([&] { return !manager->installing(); }, 60000));
    EXPECT_EQ(errors, (QList<std::optional<QString>>{std::nullopt}));
    EXPECT_TRUE(manager->ready());
    EXPECT_TRUE(Engine::isInstalled());
}

TEST_F(InstallerTest, AWorkFolderThatCannotBeMadeEndsTheInstallAtOnce)
{
    EngineManagerOptions unmakeable = options();
    // No folder can be made in /proc, not even by root. Taking away the write permission of an
    // ordinary folder would not stop a test that runs as root.
    unmakeable.workRoot = QStringLiteral("/proc/nubito-no-such-place");
    auto manager = makeManager(unmakeable);
    ASSERT_TRUE(installAndWait(*manager));
    ASSERT_TRUE(manager->error().has_value());
    // The folder's name goes on after "nubito-engine-" with a part that isn't known here, so only
    // the beginning and the end of the message are compared.
    EXPECT_TRUE(manager->error()->startsWith(
        QStringLiteral("Couldn't make the folder /proc/nubito-no-such-place/nubito-engine-")))
        << manager->error()->toStdString();
    EXPECT_TRUE(manager->error()->endsWith(QStringLiteral(" for the install.")));
    // The step is still empty because the install ends before the first download is announced.
    EXPECT_EQ(manager->step(), QString());
    EXPECT_TRUE(server->requests().isEmpty());
}

// The downloads and checks all pass here; it is only the last stage, putting the tools in place,
// that can't succeed.
TEST_F(InstallerTest, AToolsFolderThatCannotTakeTheToolsFailsWhileMoving)
{
    const QString blocked = path(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)); // a file where the folder should be
    file.close();
    // This replaces the folder from the set-up and has to be done before the manager is made,
    // because a manager settles at its start whether it is ready.
    Engine::setBinDirForTesting(blocked);
    auto manager = makeManager();
    ASSERT_TRUE(installAndWait(*manager));
    ASSERT_TRUE(manager->error().has_value());
    // The reason after the colon comes from outside this test, so only the text before it and the
    // closing full stop are compared.
    EXPECT_TRUE(manager->error()->startsWith(QStringLiteral("Couldn't put yt-dlp in ") + blocked
                                             + QStringLiteral(": ")))
        << manager->error()->toStdString();
    EXPECT_TRUE(manager->error()->endsWith(QLatin1Char('.')));
    EXPECT_FALSE(manager->ready());
    EXPECT_EQ(manager->step(), stepFinishing);
    // 0.95 together with "Finishing…" says that all four tools were fetched and checked, and none
    // of the progress is taken back. The work folder must be cleared all the same.
    EXPECT_EQ(manager->progress(), 0.95);
    EXPECT_EQ(workLeftovers(), QStringList());
}

// A failure case: what it breaks on the publishers' side, the error it must end with, and
// where the install stood when it failed.
struct Breakage {
    // The members are references, so a case changes the fixture's own publishers, server and
    // preferences, which the install then uses. Only the sandbox path is a copy.
    Publishers &publishers;
    TestServer &server;
    Preferences &preferences;
    QString sandbox;
};

// A row gives the breakage and the exact end state. Progress is that of the last finished tool: 0
// during yt-dlp, 0.25 during deno, 0.5 during ffmpeg and 0.75 during ffprobe, so a row also proves
// that the tools before the broken one still passed.
struct FailureCase {
    const char *name;
    std::function<void(Breakage &)> breakIt;
    QString error;
    double progress;
    QString step;
    // Rows with a server that falls silent set 400 here so that they end quickly; the other rows
    // keep ten seconds, so that this time-out doesn't get ahead of the error they are after.
    int timeoutMs = 10000;
};

// GoogleTest finds this function through the parameter's type and prints the case's name with a
// failure, instead of the bytes of the struct.
void PrintTo(const FailureCase &failure, std::ostream *out)
{
    *out << failure.name;
}

class InstallerFailure : public InstallerTest, public ::testing::WithParamInterface<FailureCase> {};

// The order is fixed: place the old tools, note the folder's content, break something, and only
// then make the manager, so that it sees the changed preferences and options from the beginning.
TEST_P(InstallerFailure, FailsCleanly)
{
    const FailureCase &failure = GetParam();
    // What an earlier install left must survive a failed one.
    writeScript(binDir() + QStringLiteral("/yt-dlp"), "#!/bin/sh\necho old\n");
    // Two old tools of four keep ready() false before and after, so the signal must not fire at
    // all.
    writeScript(binDir() + QStringLiteral("/ffmpeg"), "#!/bin/sh\necho old ffmpeg\n");
    const QMap<QString, QByteArray> before = binContents();
    Breakage breakage{publishers, *server, *preferences, path(QStringLiteral("."))};
    failure.breakIt(breakage);

    // The this-> is needed: the new variable has the same name and would otherwise hide the
    // function in its own initializer.
    EngineManagerOptions options = this->options();
    options.transferTimeout = std::chrono::milliseconds(failure.timeoutMs);
    auto manager = makeManager(options);
    QSignalSpy readySpy(manager.get(), &EngineManager::readyChanged);
    ASSERT_TRUE(installAndWait(*manager));

    EXPECT_EQ(manager->error(), std::optional<QString>(failure.error));
    EXPECT_FALSE(manager->installing());
    EXPECT_FALSE(manager->ready());
    EXPECT_EQ(readySpy.count(), 0);
    EXPECT_EQ(manager->progress(), failure.progress);
    EXPECT_EQ(manager->step(), failure.step);
    // The whole map is compared, so a changed old tool, a lost one and a newly added one would
    // each show.
    EXPECT_EQ(binContents(), before);
    EXPECT_EQ(workLeftovers(), QStringList());
    // A failed install must not count as an update, so the time may not be written.
    EXPECT_FALSE(preferences->contains(Preferences::Key::lastEngineUpdate));
    // The search covers the whole sandbox, which holds the work folder too. It is made for every
    // row, though only some of the archives try to get out.
    EXPECT_EQ(escapedFiles(QDir(path(QStringLiteral("."))).absolutePath()), QStringList());
}

// GoogleTest builds the test's name from this, so the names in a table must be unique and made of
// letters and digits, without spaces or dashes.
std::string caseName(const ::testing::TestParamInfo<FailureCase> &info)
{
    return info.param.name;
}

namespace {

// The file name that the install looks for in yt-dlp's checksum list, as bytes so that it can be
// joined into a line.
QByteArray release()
{
    return QByteArray(EngineManager::ytdlpRelease);
}

// The place where the cases put a different archive or an error for ffmpeg or ffprobe. The route
// at ffmpegPath() stays as publish() left it.
QString realArchive(const QString &tool)
{
    return Publishers::ffmpegPath(tool) + QStringLiteral(".real");
}

const QString ytdlpChecksum = QStringLiteral("yt-dlp failed its checksum, so it wasn't installed.");
const QString denoChecksum = QStringLiteral("deno failed its checksum, so it wasn't installed.");
const QString ffmpegUnsigned =
    QStringLiteral("ffmpeg isn't signed by its developer, so it wasn't installed.");
const QString ffprobeUnsigned =
    QStringLiteral("ffprobe isn't signed by its developer, so it wasn't installed.");

// Serves path as a slow trickle, with limits small enough to see in a test: a total time of
// baseSeconds plus the announced size at minimumRate, and floor bytes in every second.
void trickle(Breakage &b, const QString &path, const QByteArray &body, int bytesPerSecond,
             double baseSeconds, double minimumRate, double floor)
{
    TestServer::Route route;
    route.body = body;
    route.bytesPerSecond = bytesPerSecond;
    // This takes the place of the route that publish() set; the other routes go on answering at
    // full speed.
    b.server.serve(path, route);
    using Key = Preferences::Key;
    b.preferences.setNumber(Key::transferBaseSeconds, baseSeconds);
    b.preferences.setNumber(Key::transferMinimumRate, minimumRate);
    // A window of one second lets the floor act after about a second instead of after the usual
    // span.
    b.preferences.setNumber(Key::transferWindowSeconds, 1);
    b.preferences.setNumber(Key::transferFloorBytes, floor);
}

// Re-signs ffmpeg with signer and publishes it.
void resignFfmpeg(Breakage &b, const std::shared_ptr<TestCertificate> &signer,
                  const QList<std::shared_ptr<TestCertificate>> &extra = {}, bool embed = false)
{
    // The program stays as it is and only its signature changes. publish() must follow, because
    // the signature travels inside the archive, which has to be built anew.
    b.publishers.ffmpeg.signature = signer->sign(b.publishers.ffmpeg.program, extra, embed);
    b.publishers.publish(b.server);
}

} // namespace

// In the first two rows the total time would be above 600 seconds, so it is the floor of 50 bytes
// against the single byte arriving each second that ends them, with "too slowly". The deno row is
// the reverse and ends with "too long".
const FailureCase downloadCases[] = {
    // A trickle keeps a per-read time-out alive forever; the floor and the total time end it.
    {"YtdlpAtOneByteASecond",
     [](Breakage &b) { trickle(b, Publishers::ytdlpPath(), QByteArray(3000, 'x'), 1, 600, 1, 50); },
     QStringLiteral("Couldn't download yt-dlp: it came too slowly, so it was stopped. Check "
                    "your internet connection."),
     0, stepYtdlp},
    {"ChecksumListAtOneByteASecond",
     [](Breakage &b) {
         // The list is a proper one. The 3000 line ends after it add no entry and only make the
         // body long enough to trickle.
         trickle(b, Publishers::ytdlpSumsPath(), b.publishers.ytdlpSums() + QByteArray(3000, '\n'),
                 1, 600, 1, 50);
     },
     QStringLiteral("Couldn't download yt-dlp checksums: it came too slowly, so it was "
                    "stopped. Check your internet connection."),
     0, stepYtdlp},
    {"DenoAboveTheFloorButPastItsTotalTime",
     [](Breakage &b) { trickle(b, Publishers::denoPath(), QByteArray(4000, 'z'), 40, 1, 1000, 1); },
     QStringLiteral("Couldn't download deno: it took too long, so it was stopped. Check your "
                    "internet connection."),
     0.25, stepDeno},
    {"NoChecksumLineForThisBuild",
     [](Breakage &b) {
         // The digest is right but stands beside a longer name. A name that merely begins with the
         // wanted one must not match.
         b.server.serve(Publishers::ytdlpSumsPath(), sha256Of(b.publishers.ytdlp.program).toLatin1()
                                                         + "  " + release() + ".zip\n");
     },
     ytdlpChecksum, 0, stepYtdlp},
    {"ChecksumLineWithAnotherDigest",
     [](Breakage &b) {
         // Here the name is right and the digest, though well formed, belongs to other bytes.
         b.server.serve(Publishers::ytdlpSumsPath(),
                        sha256Of("other").toLatin1() + "  " + release() + "\n");
     },
     ytdlpChecksum, 0, stepYtdlp},
    {"ChecksumLinesEndingInCarriageReturns",
     [](Breakage &b) {
         // In yt-dlp's list the carriage return counts as part of the file name, so the line names
         // no known build. Deno's checksum file is read differently: there the same line end is
         // taken as white space.
         b.server.serve(Publishers::ytdlpSumsPath(), sha256Of(b.publishers.ytdlp.program).toLatin1()
                                                         + "  " + release() + "\r\n");
     },
     ytdlpChecksum, 0, stepYtdlp},
    {"Status500ForTheChecksumList",
     [](Breakage &b) { b.server.fail(Publishers::ytdlpSumsPath(), 500); },
     QStringLiteral("Couldn't download yt-dlp checksums. Check your internet connection."), 0,
     stepYtdlp},
    {"Status404ForYtdlp", [](Breakage &b) { b.server.fail(Publishers::ytdlpPath(), 404); },
     QStringLiteral("Couldn't download yt-dlp. Check your internet connection."), 0, stepYtdlp},
    {"Status206IsNot200",
     [](Breakage &b) {
         // The body is the complete, correct program and its checksum is on the server, so the
         // status alone decides.
         TestServer::Route partial;
         partial.body = b.publishers.ytdlp.program;
         partial.status = 206;
         b.server.serve(Publishers::ytdlpPath(), partial);
     },
     QStringLiteral("Couldn't download yt-dlp. Check your internet connection."), 0, stepYtdlp},
    {"EmptyDenoChecksum",
     [](Breakage &b) { b.server.serve(Publishers::denoSumPath(), QByteArray()); }, denoChecksum,
     0.25, stepDeno},
    {"DenoChecksumOfWhiteSpaceOnly",
     [](Breakage &b) { b.server.serve(Publishers::denoSumPath(), " \t\r\n\n\xe2\x80\x83"); },
     denoChecksum, 0.25, stepDeno},
    {"DenoChecksumOfAnotherArchive",
     [](Breakage &b) {
         // A well-formed digest of something else, in contrast to the two rows before it, which
         // hold no digest at all.
         b.server.serve(Publishers::denoSumPath(), sha256Of("other").toLatin1() + "\n");
     },
     denoChecksum, 0.25, stepDeno},
    {"Status404ForTheDenoChecksum",
     [](Breakage &b) { b.server.fail(Publishers::denoSumPath(), 404); },
     QStringLiteral("Couldn't download deno checksum. Check your internet connection."), 0.25,
     stepDeno},
    {"Status503ForDeno", [](Breakage &b) { b.server.fail(Publishers::denoPath(), 503); },
     QStringLiteral("Couldn't download deno. Check your internet connection."), 0.25, stepDeno},
    {"DenoArchiveThatIsNoZip",
     [](Breakage &b) {
         // The checksum is made from the junk itself. The download thus passes its check and gets
         // as far as the unpacking, which is what this row is about.
         const QByteArray junk = "this is not a zip archive";
         b.server.serve(Publishers::denoPath(), junk);
         b.server.serve(Publishers::denoSumPath(), sha256Of(junk).toLatin1() + "\n");
     },
     QStringLiteral("Couldn't unpack deno."), 0.25, stepDeno},
    {"Status404ForFfprobeAfterFfmpegPassed",
     [](Breakage &b) { b.server.fail(realArchive(QStringLiteral("ffprobe")), 404); },
     QStringLiteral("Couldn't download ffprobe. Check your internet connection."), 0.75,
     stepFfprobe},
    {"FfmpegArchiveWithoutFfmpeg",
     [](Breakage &b) {
         // A missing program is a matter of unpacking, whereas a missing signature file, in the
         // next table, is reported as not signed.
         b.publishers.ffmpeg.includeProgram = false;
         b.publishers.publish(b.server);
     },
     QStringLiteral("Couldn't unpack ffmpeg."), 0.5, stepFfmpeg},
    {"FfprobeArchiveWhoseProgramIsAFolder",
     [](Breakage &b) {
         // The mode 040755 marks a folder. The folder has the wanted name and even holds a good
         // program of that name, but the entry at the top has to be a file itself.
         b.server.serve(realArchive(QStringLiteral("ffprobe")),
                        makeZip({{"ffprobe/", QByteArray(), 040755},
                                 {"ffprobe/ffprobe", b.publishers.ffprobe.program}}));
     },
     QStringLiteral("Couldn't unpack ffprobe."), 0.75, stepFfprobe},
};
INSTANTIATE_TEST_SUITE_P(Downloads, InstallerFailure, ::testing::ValuesIn(downloadCases), caseName);

// In these rows the archive downloads and unpacks; only the proof of origin is at fault. The row
// with another root sends that root along in the signature, which must not make it trusted. The
// row with the embedded program is signed by the right team and is refused for its form alone.
const FailureCase signatureCases[] = {
    {"SignedByAnotherTeam", [](Breakage &b) { resignFfmpeg(b, b.publishers.otherTeamLeaf); },
     ffmpegUnsigned, 0.5, stepFfmpeg},
    {"NoSignatureFile",
     [](Breakage &b) {
         b.publishers.ffprobe.includeSignature = false;
         b.publishers.publish(b.server);
     },
     ffprobeUnsigned, 0.75, stepFfprobe},
    {"OneByteChangedAfterSigning",
     [](Breakage &b) {
         // Flips a single bit after the signature was made. The signature isn't renewed, so it
         // still speaks for the earlier bytes.
         b.publishers.ffmpeg.program[12] = b.publishers.ffmpeg.program[12] ^ 0x20;
         b.publishers.publish(b.server);
     },
     ffmpegUnsigned, 0.5, stepFfmpeg},
    {"LeafWithoutCodeSigningUse", [](Breakage &b) { resignFfmpeg(b, b.publishers.emailLeaf); },
     ffmpegUnsigned, 0.5, stepFfmpeg},
    {"LeafWithoutAnyExtendedUse", [](Breakage &b) { resignFfmpeg(b, b.publishers.noUsageLeaf); },
     ffmpegUnsigned, 0.5, stepFfmpeg},
    {"ChainToAnotherRoot",
     [](Breakage &b) { resignFfmpeg(b, b.publishers.otherRootLeaf, {b.publishers.otherRoot}); },
     ffmpegUnsigned, 0.5, stepFfmpeg},
    {"SignatureWithTheProgramEmbedded",
     [](Breakage &b) { resignFfmpeg(b, b.publishers.teamLeaf, {}, true); }, ffmpegUnsigned, 0.5,
     stepFfmpeg},
    {"SignatureFileOfJunk",
     [](Breakage &b) {
         // Bytes that can't be read as a signature get the same message as a signature by somebody
         // else.
         b.publishers.ffprobe.signature = "not a signature";
         b.publishers.publish(b.server);
     },
     ffprobeUnsigned, 0.75, stepFfprobe},
};
INSTANTIATE_TEST_SUITE_P(Signatures, InstallerFailure, ::testing::ValuesIn(signatureCases),
                         caseName);

// Input that is hostile or oversized and servers that stop midway. Beyond the message, the shared
// test body looks for files that got out of their folder.
const FailureCase badInputCases[] = {
    {"DenoArchiveClimbingOut",
     [](Breakage &b) {
         // The first entry climbs three levels. The second goes down one and up four, which comes
         // to the same three, and checks that dots after an innocent folder name are noticed too.
         b.publishers.extraDenoEntries = {{"../../../escaped-up", "x"},
                                          {"bin/../../../../escaped-deep", "x"}};
         // publish() also renews deno's checksum, so the archive is turned down for its entries
         // and not for its digest.
         b.publishers.publish(b.server);
     },
     QStringLiteral("Couldn't unpack deno."), 0.25, stepDeno},
    {"DenoArchiveWithAnAbsoluteEntry",
     [](Breakage &b) {
         // The absolute path points into the sandbox on purpose: had the entry been written there,
         // escapedFiles() would find it, and nothing outside the sandbox would be touched.
         b.publishers.extraDenoEntries = {
             {QDir(b.sandbox).absoluteFilePath(QStringLiteral("escaped-absolute")).toUtf8(), "x"}};
         b.publishers.publish(b.server);
     },
     QStringLiteral("Couldn't unpack deno."), 0.25, stepDeno},
    {"FfmpegThatIsASymbolicLink",
     [](Breakage &b) {
         // The mode 0120777 makes the entry a link whose content is its target. The name is the
         // wanted one, but following it would install whatever /bin/sh is on this machine.
         b.server.serve(realArchive(QStringLiteral("ffmpeg")),
                        makeZip({{"ffmpeg", "/bin/sh", 0120777}, {"ffmpeg.sig", "x", 0100644}}));
     },
     QStringLiteral("Couldn't unpack ffmpeg."), 0.5, stepFfmpeg},
    {"FfmpegArchiveWritingThroughALink",
     [](Breakage &b) {
         // The order of the entries is the point: the first plants a link to a folder outside, the
         // second writes through it. A good program and its signature follow, so nothing but the
         // link can be the ground for refusal.
         const QByteArray outside = QDir(b.sandbox).absolutePath().toUtf8();
         b.server.serve(realArchive(QStringLiteral("ffmpeg")),
                        makeZip({{"escaped-link", outside, 0120777},
                                 {"escaped-link/escaped-through", "x"},
                                 {"ffmpeg", b.publishers.ffmpeg.program},
                                 {"ffmpeg.sig", b.publishers.ffmpeg.signature}}));
     },
     QStringLiteral("Couldn't unpack ffmpeg."), 0.5, stepFfmpeg},
    {"ChecksumListOfSeveralMegabytes",
     [](Breakage &b) {
         // A line has 64 digits, two blanks, a 14-letter name and a line end, 81 bytes in all, so
         // the loop stops after 64727 lines. The list is still accepted as a download and ends as
         // a checksum failure because no line has the right name.
         QByteArray list;
         while (list.size() < qsizetype(5) * 1024 * 1024)
             list += sha256Of(QByteArray::number(list.size())).toLatin1() + "  something-else\n";
         b.server.serve(Publishers::ytdlpSumsPath(), list);
     },
     ytdlpChecksum, 0, stepYtdlp},
    {"ChecksumListOfBinaryBytes",
     [](Breakage &b) {
         // 7919 is odd, so 256 steps in a row give each byte value once. The list therefore holds
         // zero bytes, line ends and broken UTF-8 alike, in the same order on every run.
         QByteArray bytes;
         for (int i = 0; i < 70000; ++i)
             bytes.append(char((i * 7919) % 256));
         b.server.serve(Publishers::ytdlpSumsPath(), bytes);
     },
     ytdlpChecksum, 0, stepYtdlp},
    {"DenoChecksumOfBinaryBytes",
     [](Breakage &b) {
         // The length has to be given because the text begins with a zero byte, at which it would
         // otherwise end.
         QByteArray bytes("\x00\xff\xfe\x80", 4);
         bytes += b.publishers.ytdlpSums(); // even with a digest-like text after it
         b.server.serve(Publishers::denoSumPath(), bytes);
     },
     denoChecksum, 0.25, stepDeno},
    {"ChecksumListLargerThanAnyChecksumFile",
     [](Breakage &b) {
         // 17 MiB is more than a checksum download may bring, so this is told as a failed
         // download. The list of 5 MiB above is read in full and fails its check instead.
         b.server.serve(Publishers::ytdlpSumsPath(), QByteArray(qsizetype(17) * 1024 * 1024, 'a'));
     },
     QStringLiteral("Couldn't download yt-dlp checksums. Check your internet connection."), 0,
     stepYtdlp},
    {"ServerStallingMidDownload",
     [](Breakage &b) {
         // 1000 of 262144 bytes arrive and then nothing, with the connection left open. The 400 ms
         // of this row end it, and the message is that of a time-out, not the one for a slow
         // download.
         TestServer::Route stalling;
         stalling.body = QByteArray(qsizetype(256) * 1024, 'y');
         stalling.stallAfter = 1000;
         b.server.serve(Publishers::ytdlpPath(), stalling);
     },
     QStringLiteral("The request timed out."), 0, stepYtdlp, 400},
    {"ServerStallingMidChecksum",
     [](Breakage &b) {
         // What the body says is of no account, as only its first 10 bytes are sent; it merely has
         // to be longer than that.
         TestServer::Route stalling;
         stalling.body = b.publishers.ytdlpSums();
         stalling.stallAfter = 10;
         b.server.serve(Publishers::denoSumPath(), stalling);
     },
     QStringLiteral("The request timed out."), 0.25, stepDeno, 400},
    {"ServerBreakingOffMidDownload",
     [](Breakage &b) {
         // The server closes the connection after 5000 bytes of the 262144. The half file must not
         // go on to the checksum, which would give another message.
         TestServer::Route broken;
         broken.body = QByteArray(qsizetype(256) * 1024, 'd');
         broken.breakAfter = 5000;
         b.server.serve(Publishers::denoPath(), broken);
     },
     QStringLiteral("Connection closed."), 0.25, stepDeno},
    {"ConnectionRefused",
     [](Breakage &b) {
         // Only the source for ffmpeg is turned away, so yt-dlp and deno still come from the test
         // server and the progress reaches 0.5. Port 1 on this machine is expected to have no
         // listener.
         b.preferences.setString(Preferences::Key::ffmpegSourceOverride,
                                 QStringLiteral("http://127.0.0.1:1"));
     },
     QStringLiteral("Connection refused."), 0.5, stepFfmpeg},
};
INSTANTIATE_TEST_SUITE_P(BadInput, InstallerFailure, ::testing::ValuesIn(badInputCases), caseName);

// Calls unzip without an install around it, to fix the layout that its callers get: the
// destination, one folder with a unique name, and the wanted file in it.
TEST_F(InstallerTest, UnzipAnswersWhereTheWantedFileIs)
{
    auto manager = makeManager();
    const QString archive = path(QStringLiteral("deno.zip"));
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(makeZip({{"deno", "the program"}, {"docs/README", "read me", 0100644}}));
    file.close();
    const QString destination = path(QStringLiteral("unpacked"));
    ASSERT_TRUE(QDir().mkpath(destination));

    const Expected<QString> unpacked =
        waitForResult(manager->unzip(archive, destination, QStringLiteral("deno")));
    ASSERT_TRUE(unpacked) << unpacked.failure().description().toStdString();
    const QFileInfo info(*unpacked);
    EXPECT_EQ(info.fileName(), QStringLiteral("deno"));
    // Going up twice from the file must lead back to the destination, so there is exactly one
    // folder in between.
    EXPECT_EQ(QFileInfo(info.path()).path(), destination);
    // The folder's name is a UUID in capitals and without braces, so two archives unpacked to the
    // same destination don't mix.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(uuid.match(QFileInfo(info.path()).fileName()).hasMatch())
        << info.path().toStdString();
    QFile program(*unpacked);
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    EXPECT_EQ(program.readAll(), QByteArray("the program"));
}

TEST_F(InstallerTest, UnzipRefusesArchivesThatReachOutsideTheirFolder)
{
    auto manager = makeManager();
    // The destination lies directly in the sandbox and the unpack folder one level deeper. From
    // there ../../escaped-up leads to the sandbox itself, where the search below would find it.
    const QString sandbox = QDir(path(QStringLiteral("."))).absolutePath();
    const QString destination = path(QStringLiteral("unpacked"));
    const struct {
        const char *name;
        QList<ZipEntry> entries;
        // Tells whether the destination must be found empty afterwards. It is false only for the
        // archive that does no harm but lacks the wanted file: neither the longer name denoo nor a
        // deno inside a folder counts as deno.
        bool refusedBeforeUnpacking;
    } cases[] = {
        {"climbing out", {{"deno", "p"}, {"../../escaped-up", "x"}}, true},
        {"climbing out from a folder", {{"deno", "p"}, {"lib/../../../escaped-deep", "x"}}, true},
        {"climbing out with backslashes", {{"deno", "p"}, {"..\\..\\escaped-back", "x"}}, true},
        {"an absolute entry",
         {{"deno", "p"}, {(sandbox + QStringLiteral("/escaped-absolute")).toUtf8(), "x"}},
         true},
        {"a link to a folder outside",
         {{"escaped-link", sandbox.toUtf8(), 0120777},
          {"escaped-link/escaped-through", "x"},
          {"deno", "p"}},
         true},
        {"the wanted file as a link", {{"deno", "/bin/sh", 0120777}}, true},
        {"the wanted file missing", {{"denoo", "p"}, {"bin/deno", "p"}}, false},
        {"an empty archive", {}, true},
    };
    for (const auto &[name, entries, refusedBeforeUnpacking] : cases) {
        // Each round starts with an empty destination, so that what is found there can only come
        // from its own archive.
        QDir(destination).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(destination));
        const QString archive = path(QStringLiteral("bad.zip"));
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(makeZip(entries));
        file.close();

        const Expected<QString> unpacked =
            waitForResult(manager->unzip(archive, destination, QStringLiteral("deno")));
        // The test has to stop here if unzip succeeded, because the next check reads the failure.
        ASSERT_FALSE(unpacked) << name;
        EXPECT_EQ(unpacked.failure().description(), QStringLiteral("Couldn't unpack deno."))
            << name;
        EXPECT_EQ(escapedFiles(sandbox), QStringList()) << name;
        if (refusedBeforeUnpacking) {
            // Not even the uniquely named folder may be left behind.
            EXPECT_EQ(QDir(destination).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                      QStringList())
                << name;
        }
    }
    // Nothing but its own files was written, not even next to the destination.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escaped-up"))));
}

// The two checksum files are laid out unusually but validly, and the install must still accept
// them.
TEST_F(InstallerTest, DigestsAreTheFirstFieldsOfTheirLines)
{
    const QByteArray release(EngineManager::ytdlpRelease);
    // The digest is taken from an archive built anew, so denoArchive() has to give the same bytes
    // here as it gave for the one on the server.
    const QByteArray archive = publishers.denoArchive();
    // Leading blanks before the digest, and other white space in deno's file, are only
    // separators.
    server->serve(Publishers::ytdlpSumsPath(),
                  "  " + sha256Of(publishers.ytdlp.program).toLatin1() + "   " + release + "\n");
    // Deno's digest may stand after a line end and a tab, may be in capitals and may be followed
    // by U+2003, a wide blank outside ASCII. The first field is all that is used, so the name and
    // the carriage return after it don't matter.
    server->serve(Publishers::denoSumPath(),
                  "\n\t " + sha256Of(archive).toUpper().toLatin1() + "\u2003"
                      + EngineManager::denoArchiveName().toLatin1() + "\r\n");
    auto manager = makeManager();
    ASSERT_TRUE(installAndWait(*manager));
    EXPECT_EQ(manager->error(), std::nullopt);
    EXPECT_TRUE(Engine::isInstalled());
}

// A disk without room says so rather than blaming the network or the archive. The test runs
// itself again in a namespace of its own, with a tiny tmpfs as the work folder, at each step of
// the install; it is skipped where such namespaces are not allowed.
TEST_F(InstallerTest, AFullDiskIsToldAsOne)
{
    // The variable decides which part this process plays: unset, it is the outer one that starts
    // the others; set, it is the inner one that does the install in the folder named there.
    const QString root = qEnvironmentVariable("NUBITO_FULL_WORK_ROOT");
    if (root.isEmpty()) {
        // The sizes double from one round to the next so that the room runs out at different
        // points of the install.
        for (const char *size : {"4k", "8k", "16k", "32k"}) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            const QString mount = path(QStringLiteral("small"));
            QDir().mkpath(mount);
            env.insert(QStringLiteral("NUBITO_FULL_WORK_ROOT"), mount);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            // The options -Urm give the child its own user and mount namespaces and make it root
            // in them, so it may mount a tmpfs that no other process sees. The path after the
            // script becomes $0 for sh, and exec puts the test program in the shell's place, so
            // its exit code is the one read below. 77 is kept for a mount that was refused.
            child.start(
                QStringLiteral("unshare"),
                {QStringLiteral("-Urm"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$NUBITO_FULL_WORK_ROOT\" "
                                "|| exit 77; exec \"$0\" --gtest_filter=%2")
                     .arg(QLatin1String(size), QLatin1String("InstallerTest.AFullDiskIsToldAsOne")),
                 QCoreApplication::applicationFilePath()});
            if (!child.waitForFinished(60000) || child.exitCode() == 77
                || child.error() == QProcess::FailedToStart)
                GTEST_SKIP() << "no mount namespace here: " << child.readAll().toStdString();
            // Failures inside the child reach this process only as an exit code, so the child's
            // merged output is printed with the size it ran with.
            EXPECT_EQ(child.exitCode(), 0) << size << ": " << child.readAll().toStdString();
        }
        // The outer process must stop here; the part below needs the small folder.
        return;
    }
    EngineManagerOptions full = options();
    full.workRoot = root;
    auto manager = makeManager(full);
    ASSERT_TRUE(installAndWait(*manager));
    ASSERT_TRUE(manager->error().has_value());
    // The message goes on with what was being installed, which depends on the size of the disk, so
    // the comparison ends before it.
    EXPECT_TRUE(manager->error()->startsWith(QStringLiteral("There isn't enough free space in ")
                                             + root + QStringLiteral(" to install ")))
        << manager->error()->toStdString();
    EXPECT_FALSE(manager->ready());
}
