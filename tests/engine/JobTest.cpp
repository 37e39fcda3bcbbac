/*
 * Runs real programs, mostly small /bin/sh scripts, and checks what a Job tells of them: the lines
 * given to its handler while the program runs, and the status, output and error text that come
 * back at the end. The two groups at the top need no process and give bytes straight to
 * LineSplitter and Job::errorLine. Simple runs go through runShell and runJob, while cases that
 * stop a job, use it twice or watch it with a timer hold the Job themselves. Either way
 * QCoro::waitFor turns Qt's event loop until the run is over, so handlers and timers fire inside
 * that call. The signal disposition and PATH belong to the whole test process, so a case that
 * changes one sets it again before its checks.
 */
#include "Fixtures.h"

#include "engine/Job.h"
#include "engine/LineSplitter.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

namespace {

// What one run left behind: the result returned at its end, and the lines its handler got on the
// way.
struct Outcome {
    JobResult result;
    QStringList lines;
};

// Blocks until the run is over, so the handler may hold a reference to a local. Lines are gathered
// whether or not collect is set; that flag only decides if the raw output is kept in the result as
// well.
Outcome runJob(const QString &program, const QStringList &arguments, bool collect = true)
{
    // Declared before the job, so it outlives the job whose handler writes into it.
    Outcome run;
    Job job;
    run.result = QCoro::waitFor(
        job.run(program, arguments, collect, [&](const QString &line) { run.lines.append(line); }));
    return run;
}

// The script travels as one argument after -c, so only the shell itself interprets its quotes and
// escapes. The program's name in error messages is then "sh".
Outcome runShell(const QString &script, bool collect = true)
{
    return runJob(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, collect);
}

} // namespace

// Both characters end a line and empty lines are dropped, which is why "\r\n" gives one break and
// "\n\n\r\r" gives nothing. Text with no line end after it, such as "done", isn't handed out.
TEST(LineSplitter, SplitsAtEveryCarriageReturnAndLineFeed)
{
    // In the last case the two bytes of "é" would fill places maxLineBytes and maxLineBytes + 1.
    // Only the first fits, so the whole character is left out and maxLineBytes - 1 letters remain.
    // Bytes that are no UTF-8 become one U+FFFD each.
    const struct {
        QByteArray input;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"10%\r20%\r30%\n", {QStringLiteral("10%"), QStringLiteral("20%"), QStringLiteral("30%")}},
        {"\n\n\r\r", {}},
        {"done", {}},
        {"caf\xc3\xa9\n\xff\xfe ok\n", {QStringLiteral("café"), QStringLiteral("\uFFFD\uFFFD ok")}},
        // A line past the bound is cut there, between two characters, and the next is whole.
        {QByteArray(LineSplitter::maxLineBytes - 1, 'x') + "\xc3\xa9tail\nnext\n",
         {QString(LineSplitter::maxLineBytes - 1, u'x'), QStringLiteral("next")}},
    };
    for (const auto &[input, expected] : cases) {
        // Fed whole and fed a byte at a time, the lines are the same.
        for (qsizetype step : {input.size(), qsizetype(1)}) {
            // A splitter carries an unfinished line from one feed to the next, so each way of
            // feeding starts with a new one.
            LineSplitter splitter;
            QStringList lines;
            for (qsizetype i = 0; i < input.size(); i += step)
                splitter.feed(input.constData() + i, std::min(step, input.size() - i), lines);
            EXPECT_EQ(lines, expected) << input.toStdString() << " in steps of " << step;
        }
    }
}

// The last line that starts with "ERROR:" in capitals wins, even when other lines follow it.
// Without one, the last line that isn't blank is taken, and empty input gives an empty string.
TEST(JobErrorLine, PrefersTheLastErrorLine)
{
    // An "ERROR:" with nothing after it takes its reason from the next line that isn't blank,
    // trimmed; if none follows, it stands as it is. U+0085 breaks a line too, so "x", U+0085, "y"
    // gives "y". The bound counts the prefix: 7 characters of "ERROR: " and 16384 - 7 letters make
    // 16384. The literal before "fourth" is split because its "f" would otherwise be read as a
    // further hex digit of the escape.
    const struct {
        QByteArray standardError;
        QString expected;
    } cases[] = {
        {"WARNING: slow\nERROR: first\nERROR: second\ntrailing note\n",
         QStringLiteral("ERROR: second")},
        {"one\ntwo\n\n", QStringLiteral("two")},
        {"", QString()},
        {"error: lower case\nlast\n", QStringLiteral("last")},
        {"ERROR: a\r\nnote\x0bthird\xe2\x80\xa8"
         "fourth",
         QStringLiteral("ERROR: a")},
        {"x\xc2\x85y", QStringLiteral("y")},
        // Lines of any length are kept only to a bound.
        {"ERROR: " + QByteArray(100000, 'e') + "\nnote",
         QStringLiteral("ERROR: ") + QString(16384 - 7, u'e')},
        // yt-dlp writes the reason of a broken transfer after "ERROR: " and a carriage return.
        {"ERROR: \r[download] Got error: [Errno 104] Connection reset by peer\n",
         QStringLiteral("ERROR: [download] Got error: [Errno 104] Connection reset by peer")},
        {"ERROR:\n   \n  the reason \nlater note\n", QStringLiteral("ERROR: the reason")},
        {"ERROR: \n", QStringLiteral("ERROR: ")},
        {"ERROR: \nreason\nERROR: last\n", QStringLiteral("ERROR: last")},
    };
    for (const auto &[standardError, expected] : cases)
        EXPECT_EQ(Job::errorLine(standardError), expected) << standardError.toStdString();
}

TEST(Job, DeliversLinesInOrderBeforeTheResult)
{
    // The doubled backslashes leave the escapes to the shell's printf. "done" has no line end, so
    // it never reaches the handler and shows only in the collected output.
    const Outcome run = runShell(QStringLiteral("printf 'a\\r\\nb\\n'; printf 'done'"));
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.lines, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(run.result.output.endsWith("done"));
}

TEST(Job, DeliversEveryLineBeforeTheResultWhenAHandlerRunsAnEventLoop)
{
    // A handler that opens a modal dialog spins an event loop of its own; the rest of the
    // lines and the end of the run arrive meanwhile.
    Job job;
    QStringList lines;
    QStringList linesAtResult;
    bool resultArrived = false;
    // Only the first line enters a nested loop. If the run could finish inside that loop,
    // resultArrived would already be true when it returns.
    auto handler = [&](const QString &line) {
        lines.append(line);
        if (line == QLatin1String("first")) {
            QEventLoop modal;
            // 600 ms is well past the script's 0.1 s sleep, so the other lines and the exit happen
            // while the first call of the handler is still on the stack.
            QTimer::singleShot(600, &modal, &QEventLoop::quit);
            modal.exec();
            EXPECT_FALSE(resultArrived) << "the result came while a line was in hand";
        }
    };
    const QStringList arguments{QStringLiteral("-c"),
                                QStringLiteral("echo first; sleep 0.1; echo second; echo third")};
    // The coroutine reaches its captures through this closure after it resumes, so the closure is
    // a named local that lives until waitFor returns.
    auto run = [&]() -> QCoro::Task<> {
        auto task = job.run(QStringLiteral("/bin/sh"), arguments, false, handler);
        const JobResult result = co_await task;
        resultArrived = true;
        // A copy taken at the moment the result arrives; a line delivered later would be missing
        // from it and fail the comparison below.
        linesAtResult = lines;
        EXPECT_EQ(result.status, 0);
    };
    QCoro::waitFor(run());
    EXPECT_EQ(linesAtResult, (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                                          QStringLiteral("third")}));
}

TEST(Job, ARunWhoseEndCannotBeLearnedFails)
{
    // With SIGCHLD ignored the system reaps children itself, so waiting for one fails.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGCHLD, &ignore, &previous), 0);
    // The disposition holds for the whole process, so the old one is put back right after the run,
    // before a check can end the test.
    const Outcome run = runShell(QStringLiteral("echo done"));
    ::sigaction(SIGCHLD, &previous, nullptr);
    // Output doesn't depend on learning the exit status, so the line still arrives although the
    // run counts as failed.
    EXPECT_EQ(run.lines, QStringList{QStringLiteral("done")});
    EXPECT_EQ(run.result.status, -1) << "never a success";
    EXPECT_TRUE(run.result.error.startsWith(QStringLiteral("Couldn't learn how sh ended")))
        << run.result.error.toStdString();
}

TEST(Job, KeepsOutputOnlyWhenCollecting)
{
    // With collect off the handler still gets its lines; only the copy in the result stays empty.
    const Outcome run = runShell(QStringLiteral("echo hello"), false);
    EXPECT_TRUE(run.result.output.isEmpty());
    EXPECT_EQ(run.lines, QStringList{QStringLiteral("hello")});
}

TEST(Job, ReturnsStatusAndErrorLine)
{
    const Outcome run = runShell(QStringLiteral("echo 'ERROR: broken' >&2; echo note >&2; exit 3"));
    EXPECT_EQ(run.result.status, 3);
    EXPECT_EQ(run.result.error, QStringLiteral("ERROR: broken"));
}

// A program ended by a signal reports the bare signal number: SIGTERM gives 15, not the 143 a
// shell would show. The status alone therefore doesn't tell "exit 15" from a SIGTERM.
TEST(Job, TellsHowTheProgramEndedWhateverEndedIt)
{
    const struct {
        QString script;
        int status;
    } cases[] = {
        {QStringLiteral("exit 0"), 0},
        {QStringLiteral("exit 200"), 200},
        {QStringLiteral("kill -TERM $$"), SIGTERM},
        {QStringLiteral("kill -KILL $$"), SIGKILL},
        {QStringLiteral("kill -SEGV $$"), SIGSEGV},
    };
    for (const auto &c : cases)
        EXPECT_EQ(runShell(c.script).result.status, c.status) << c.script.toStdString();
}

TEST(Job, StopReachesWhatTheProgramStarted)
{
    // The program's own child writes its pid and outlives the program unless stopped with it.
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("child"));
    Job job;
    // The pid is written before "started" is printed. The handler stops the job on that line, so
    // the file is complete by then.
    const QStringList arguments{
        QStringLiteral("-c"),
        QStringLiteral("sleep 30 & echo $! > '%1'; echo started; wait").arg(pidFile)};
    const JobResult result = QCoro::waitFor(
        job.run(QStringLiteral("/bin/sh"), arguments, false, [&](const QString &) { job.stop(); }));
    EXPECT_EQ(result.status, SIGTERM);
    const pid_t child = QString::fromUtf8(readFile(pidFile)).trimmed().toInt();
    ASSERT_GT(child, 0);
    // Gone, or only waiting to be reaped.
    const auto gone = [&] {
        // The state letter follows the program name, which stands in parentheses and may itself
        // hold spaces or parentheses, hence the search for the last one. In "123 (sleep) Z 1" it
        // is at index 10, and two further on is "Z", a process that has ended but isn't reaped.
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(child));
        return stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
    };
    EXPECT_TRUE(waitUntil(gone, 5000)) << "the child lives on";
}

// A failed start gives status -1, a full sentence as the error and no call of the handler. One
// path doesn't exist, the other is a script without execute permission.
TEST(Job, ReportsAProgramThatCannotStart)
{

    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("not-executable"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho hi\n");
    // Closing writes the script out and leaves no handle open for writing, which could itself keep
    // the file from being started.
    file.close();
    for (const QString &program : {dir.filePath(QStringLiteral("missing")), plain}) {
        bool called = false;
        Job job;
        const JobResult result =
            QCoro::waitFor(job.run(program, {}, true, [&](const QString &) { called = true; }));
        EXPECT_EQ(result.status, -1) << program.toStdString();
        EXPECT_TRUE(result.output.isEmpty());
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(result.error.endsWith(QLatin1Char('.'))) << result.error.toStdString();
        EXPECT_FALSE(called);
    }
}

TEST(Job, StartsAToolThatIsBrieflyHeldOpenForWriting)
{
    // Another process still has the new tool open for writing, as one forked while it was
    // being written does until it execs: starting it waits for that rather than failing.
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("tool"));
    writeFile(tool, "#!/bin/sh\necho started\n");
    QFile::setPermissions(tool,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess holder;
    // The shell opens the tool for appending, which leaves its content alone, and its sleep
    // inherits descriptor 3, so the file is held for about 0.3 s. The "sh" fills $0 and makes the
    // tool's path $1.
    holder.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec 3>>\"$1\"; echo open; sleep 0.3"),
                  QStringLiteral("sh"), tool});
    // "open" is printed after the descriptor is taken, so from here on the file is known to be
    // held.
    ASSERT_TRUE(holder.waitForReadyRead(10000));

    const Outcome run = runJob(tool, {});
    EXPECT_EQ(run.result.status, 0) << run.result.error.toStdString();
    EXPECT_EQ(run.lines, QStringList{QStringLiteral("started")});
    holder.waitForFinished(10000);
}

TEST(Job, PassesArgumentsUnchangedWithoutAShell)
{
    // A shell that evaluated these would turn "$(echo no)" into "no" and split "two words". The
    // null string at the end must arrive as an empty argument rather than vanish.
    const QStringList awkward{QStringLiteral("two words"),     QStringLiteral("\"quoted\""),
                              QStringLiteral("-leading-dash"), QStringLiteral("$(echo no)"),
                              QStringLiteral("ünïcødé"),       QString()};
    // The script prints each argument on its own line between angle brackets. Without them the
    // empty argument would make an empty line, which the splitter drops.
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"<$a>\"; done"),
                          QStringLiteral("sh")};
    arguments << awkward;
    const Outcome run = runJob(QStringLiteral("/bin/sh"), arguments);
    QStringList expected;
    for (const QString &a : awkward)
        expected << QLatin1Char('<') + a + QLatin1Char('>');
    EXPECT_EQ(run.lines, expected);
}

TEST(Job, GivesTheChildItsOwnSearchPathAndUnbufferedPython)
{
    // A path that leads nowhere shows that the child doesn't inherit PATH from this process. The
    // program is named by its full path, so it can be started all the same.
    qputenv("PATH", "/nowhere");
    const Outcome run = runJob(QStringLiteral("/usr/bin/env"), {});
    qputenv("PATH", "/usr/local/bin:/usr/bin:/bin");
    EXPECT_TRUE(run.lines.contains(QStringLiteral("PYTHONUNBUFFERED=1")));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("PATH=") + Engine::path()));
    EXPECT_TRUE(Engine::path().startsWith(Engine::binDir() + QLatin1Char(':')));
}

TEST(Job, ReadsStandardInputAsEmpty)
{
    // cat ends only at the end of its input; with an input that stayed open, "end" would never be
    // printed.
    const Outcome run = runShell(QStringLiteral("cat; echo end"));
    EXPECT_EQ(run.lines, QStringList{QStringLiteral("end")});
}

TEST(Job, StopTerminatesARunningProcess)
{
    Job job;
    const QStringList arguments{QStringLiteral("-c"), QStringLiteral("echo started; sleep 30")};
    // The first line stops the job; sleep must end with its shell.
    const JobResult result = QCoro::waitFor(
        job.run(QStringLiteral("/bin/sh"), arguments, false, [&](const QString &) { job.stop(); }));
    EXPECT_TRUE(job.stoppedByUser());
    EXPECT_NE(result.status, 0);
}

// A late stop leaves the finished result at status 0, yet stoppedByUser turns true.
TEST(Job, StopAfterTheEndOnlyMarksTheJob)
{
    Job job;
    const JobResult result = QCoro::waitFor(job.run(QStringLiteral("/bin/true"), {}));
    job.stop();
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(job.stoppedByUser());
}

TEST(Job, HandlesHugeLinesAndInvalidUtf8)
{
    // One line of eight megabytes, cut to the bound, then a line of bytes that are no UTF-8.
    const Outcome run = runShell(
        QStringLiteral("head -c 8388608 /dev/zero | tr '\\0' x; printf '\\n\\377\\376\\n'"), false);
    // The rest of the cut line is discarded up to its line end; if it came back as further lines,
    // there would be more than two. The check also guards the indexing below.
    ASSERT_EQ(run.lines.size(), 2);
    EXPECT_EQ(run.lines[0], QString(LineSplitter::maxLineBytes, u'x'));
    EXPECT_EQ(run.lines[1], QStringLiteral("\uFFFD\uFFFD"));
}

TEST(Job, AnErrorLineReadsAsTextOfABoundedLength)
{
    // Runs of blanks shrink to one: the bell and the space before "text" become a single space.
    // The long line ends at 1000 characters, made of 7 for "ERROR: ", 992 letters and the
    // ellipsis. For the random bytes, tr also removes octal 302 and 342, the lead bytes of U+0085
    // and U+2028, which would break the line.
    const struct {
        const char *why;
        QString script;
        QString error;
    } cases[] = {
        {"control characters become spaces",
         QStringLiteral("printf 'ERROR: \\033[31mred\\033[0m\\007 text\\000!\\n' >&2; exit 1"),
         QStringLiteral("ERROR: [31mred [0m text !")},
        {"a line of fifty megabytes",
         QStringLiteral(
             "{ printf 'ERROR: '; head -c 50000000 /dev/zero | tr '\\0' x; } >&2; exit 1"),
         QStringLiteral("ERROR: ") + QString(1000 - 8, u'x') + QChar(0x2026)},
        {"binary garbage", // One line of random bytes: no line break among them.
         QStringLiteral(
             "head -c 3000000 /dev/urandom | tr -d '\\n\\r\\013\\014\\302\\342' >&2; exit 1"),
         QStringLiteral("sh ended with a message that can't be read.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const Outcome run = runShell(c.script);
        EXPECT_EQ(run.result.status, 1);
        EXPECT_EQ(run.result.error, c.error);
    }
}

// If the two pipes were read one after the other, tr would block on a full standard error and the
// shell would never reach "echo ok". The bare echo ends the long line, so that "ERROR: end" starts
// one of its own.
TEST(Job, DrainsStandardErrorWhileReadingStandardOutput)
{
    // A child that fills standard error far past a pipe's capacity must not block.
    const Outcome run = runShell(QStringLiteral(
        "head -c 1048576 /dev/zero | tr '\\0' e >&2; echo >&2; echo ok; echo 'ERROR: end' >&2"));
    EXPECT_EQ(run.lines, QStringList{QStringLiteral("ok")});
    EXPECT_EQ(run.result.error, QStringLiteral("ERROR: end"));
}

// The outcome hangs on timing, so it is tried ten times.
TEST(Job, AStopAtOnceReachesTheProcessBeforeItHasItsGroup)
{
    // Stopped while its process is being made: the stop must not be lost in between.
    for (int i = 0; i < 10; ++i) {
        Job job;
        auto run =
            job.run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 30")});
        // The task began to run when it was created, but the event loop hasn't turned since, so
        // this stop comes before any event of the new process is handled.
        job.stop();
        const JobResult result = QCoro::waitFor(run);
        EXPECT_EQ(result.status, SIGTERM) << "run " << i;
    }
}

TEST(Job, ErrorLinesOutputLimitAndASecondRun)
{
    // The first and the last sixteen lines of standard error, each cut to a readable length.
    Job job;
    const JobResult lines = QCoro::waitFor(
        job.run(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("for i in $(seq 1 40); do echo \"line $i\" >&2; done; "
                                "head -c 600 /dev/zero | tr '\\0' y >&2; exit 3")}));
    ASSERT_EQ(lines.errorLines.size(), 32);
    EXPECT_EQ(lines.errorLines.first(), QStringLiteral("line 1"));
    EXPECT_EQ(lines.errorLines.at(15), QStringLiteral("line 16"));
    EXPECT_EQ(lines.errorLines.at(16), QStringLiteral("line 26"));
    EXPECT_EQ(lines.errorLines.last(), QString(499, u'y') + QChar(0x2026));

    // The same job runs again; collected output past the limit ends the process unread.
    job.setOutputLimit(1000);
    // Left alone, the script would sleep for 30 s after its output, so SIGTERM as the status shows
    // that passing the limit ended it.
    const JobResult cut = QCoro::waitFor(job.run(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("head -c 1000000 /dev/zero; exec sleep 30")}, true));
    EXPECT_TRUE(cut.outputCut);
    EXPECT_TRUE(cut.output.isEmpty());
    EXPECT_EQ(cut.status, SIGTERM);
    // Ending at the limit isn't a stop by the user, and outputCut is what tells the two apart.
    EXPECT_FALSE(job.stoppedByUser());
}

namespace {

// A process that has ended but isn't reaped still has its entry in /proc, with state "Z", and
// counts as dead here.
bool alivePid(pid_t pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.isEmpty() && stat.mid(stat.lastIndexOf(')') + 2, 1) != "Z";
}

// Gives 0 when the text isn't a number, as with an empty file. Callers must check for a value
// above 0 before kill, since kill with pid 0 signals the caller's whole process group.
pid_t pidIn(const QString &file)
{
    return static_cast<pid_t>(QString::fromUtf8(readFile(file)).trimmed().toInt());
}

} // namespace

TEST(Job, EndsWithItsToolWhateverTheToolsChildrenHoldOpen)
{
    // Each tool starts a program that outlives it and writes that program's pid. The run ends
    // with the tool, and the program with it, or the test ends the program itself after a
    // while and counts the run as held.
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    // setsid moves a program into a new session and process group, so a signal to the tool's group
    // doesn't reach it. In the last case the pid is written by an inner shell in the background,
    // and the 0.5 s sleep gives it time to do so before the tool ends.
    const struct {
        const char *why;
        QString script;
    } cases[] = {
        {"a child keeps standard output open", QStringLiteral("sleep 600 & echo $! > '%1'")},
        {"a child keeps standard error open",
         QStringLiteral("sleep 600 >/dev/null & echo $! > '%1'")},
        {"a child leaves the session and keeps both open",
         QStringLiteral("setsid sleep 600 & echo $! > '%1'")},
        {"a grandchild leaves the session, its parent waits for it",
         QStringLiteral("sh -c 'setsid sleep 600 & echo $! > \"%1\"; wait' & sleep 0.5")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Otherwise a case that failed to write its pid would read the one left by the case
        // before.
        QFile::remove(pidFile);
        Job job;
        bool held = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Killing the child closes the pipe it holds, so a run that waits for it ends and is
        // reported as held instead of lasting the full 600 s.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            held = true;
            if (const pid_t pid = pidIn(pidFile); pid > 0)
                ::kill(pid, SIGKILL);
        });
        watchdog.start(20000);
        const JobResult result = QCoro::waitFor(job.run(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), c.script.arg(pidFile) + QStringLiteral("; echo done")}, true));
        watchdog.stop();
        EXPECT_FALSE(held) << "the run waited for the tool's child";
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "done\n");
        const pid_t pid = pidIn(pidFile);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(waitUntil([&] { return !alivePid(pid); }, 5000)) << "the child lives on";
        // Clears away a child that survived the check above, so it doesn't sleep on after the
        // tests.
        if (alivePid(pid))
            ::kill(pid, SIGKILL);
    }
}

TEST(Job, EndsAGraceAfterItsToolWhenAProgramOutsideHoldsItsOutput)
{
    // The tool hands its standard output to a program that isn't below it, which the guard
    // can't end: the run ends a short while after the tool all the same.
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("holder"));
    QProcess holder;
    // Listens on a Unix socket, takes one descriptor from the first client and sleeps. The
    // received descriptor is a plain integer in Python, so nothing closes it before this process
    // ends.
    holder.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import socket, sys, time\n"
                                 "s = socket.socket(socket.AF_UNIX)\n"
                                 "s.bind(sys.argv[1]); s.listen(1)\n"
                                 "c, _ = s.accept()\n"
                                 "held = socket.recv_fds(c, 1, 1)\n"
                                 "time.sleep(600)\n"),
                  socket});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(socket); }, 10000));
    Job job;
    bool held = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        held = true;
        // With the holder gone its copy of the output closes too, which lets a stuck run finish
        // and fail the check on held.
        holder.kill();
    });
    watchdog.start(20000);
    // The tool sends its descriptors over the socket, standard output first, and then prints
    // "sent". The holder was started by the test and not by the tool, so it isn't among the tool's
    // descendants.
    const JobResult result =
        QCoro::waitFor(job.run(QStringLiteral("/usr/bin/python3"),
                               {QStringLiteral("-c"),
                                QStringLiteral("import socket, sys\n"
                                               "s = socket.socket(socket.AF_UNIX)\n"
                                               "s.connect(sys.argv[1])\n"
                                               "socket.send_fds(s, [b'x'], [1, 2])\n"
                                               "print('sent', flush=True)\n"),
                                socket},
                               true));
    watchdog.stop();
    EXPECT_FALSE(held) << "the run waited for the program outside";
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "sent\n");
    // The holder would sleep for ten minutes; it is killed and waited for so that its QProcess
    // isn't destroyed while it still runs.
    holder.kill();
    holder.waitForFinished();
}
