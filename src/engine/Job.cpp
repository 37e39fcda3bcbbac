#include "engine/Job.h"

#include "engine/Box.h"
#include "engine/Engine.h"
#include "engine/LineSplitter.h"
#include "engine/OutsideText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// Receives the workers' posts on the main thread. It is never deleted, so that a worker that
// outlives every window still has a valid receiver.
QObject *mainThreadReceiver()
{
    static QObject *receiver = [] {
        auto *object = new QObject;
        if (auto *app = QCoreApplication::instance())
            object->moveToThread(app->thread());
        return object;
    }();
    return receiver;
}

// An argv or envp array that owns its strings.
class CStringArray {
public:
    explicit CStringArray(const QList<QByteArray> &strings) : m_strings(strings)
    {
        m_pointers.reserve(m_strings.size() + 1);
        for (QByteArray &s : m_strings)
            m_pointers.push_back(s.data());
        m_pointers.push_back(nullptr);
    }
    char **data() { return m_pointers.data(); }

private:
    QList<QByteArray> m_strings;
    std::vector<char *> m_pointers;
};

// Of a stream of standard error, what the error line needs: the last line that begins with
// "ERROR" and the last line, each cut at a length no message needs, so that a tool that prints
// without end costs no memory. Lines end at LF, CR, VT, FF, and the UTF-8 forms of U+0085,
// U+2028 and U+2029; empty ones don't count.
class ErrorLines {
public:
    static constexpr qsizetype maxLineBytes = 16384;

    void feed(const char *data, qsizetype size)
    {
        for (qsizetype i = 0; i < size; ++i) {
            const auto byte = static_cast<unsigned char>(data[i]);
            if (byte == '\n' || byte == '\r' || byte == 0x0B || byte == 0x0C) {
                endLine(0);
            } else if (byte == 0x85 && m_previous[0] == 0xC2) {
                endLine(1);
            } else if ((byte == 0xA8 || byte == 0xA9) && m_previous[0] == 0x80
                       && m_previous[1] == 0xE2) {
                endLine(2);
            } else {
                if (m_line.size() < maxLineBytes)
                    m_line.append(static_cast<char>(byte));
                ++m_lineBytes;
            }
            m_previous[1] = m_previous[0];
            m_previous[0] = byte;
        }
    }

    QString line()
    {
        endLine(0);
        return QString::fromUtf8(m_lastError.isEmpty() ? m_last : m_lastError);
    }

    // "ERROR:" and nothing else on its line: yt-dlp writes the reason on the next one.
    static bool isBareError(const QByteArray &line)
    {
        return line.startsWith("ERROR") && line.mid(5).replace(':', ' ').trimmed().isEmpty();
    }

    // The first and the last few lines, readable and cut: a tool's cause usually stands near
    // the top and its summary at the end.
    QStringList lines()
    {
        endLine(0);
        QStringList shown;
        for (const QList<QByteArray> *part : {&m_first, &m_lastFew}) {
            for (const QByteArray &line : *part) {
                if (QString text = OutsideText::line(QString::fromUtf8(line), 500); !text.isEmpty())
                    shown.append(std::move(text));
            }
        }
        return shown;
    }

private:
    // Ends the line, whose last `lead` bytes began the line break.
    void endLine(qsizetype lead)
    {
        m_line.truncate(std::min(m_line.size(), m_lineBytes - lead));
        if (!m_line.isEmpty()) {
            if (m_line.startsWith("ERROR")) {
                m_lastError = m_line;
                m_awaitingReason = isBareError(m_line);
            } else if (m_awaitingReason && !m_line.trimmed().isEmpty()) {
                m_lastError = "ERROR: " + m_line.trimmed();
                m_awaitingReason = false;
            }
            if (m_first.size() < keptLines) {
                m_first.append(m_line);
            } else {
                m_lastFew.append(m_line);
                if (m_lastFew.size() > keptLines)
                    m_lastFew.removeFirst();
            }
            m_last = std::exchange(m_line, QByteArray());
        }
        m_line.clear();
        m_lineBytes = 0;
    }

    QByteArray m_line;
    qsizetype m_lineBytes = 0; // of the line so far, with what was dropped
    QByteArray m_last;
    QByteArray m_lastError;
    bool m_awaitingReason = false; // the last error line said nothing yet
    static constexpr qsizetype keptLines = 16;
    QList<QByteArray> m_first;
    QList<QByteArray> m_lastFew;
    unsigned char m_previous[2] = {0, 0};
};

// How long a tool's pipes are read after the tool has ended: what it wrote last is still
// taken, but a program beyond the guard's reach that holds a pipe open doesn't hold the run.
constexpr std::chrono::milliseconds outputGrace{2000};

// One read of a tool's pipe: some bytes, 0 at its end, or 0 once the guard (pidfd, when
// there is one) has been gone for the grace; below 0 on an error. gone notes when that was.
ssize_t readPipe(int fd, int pidfd, char *buffer, size_t size,
                 std::optional<std::chrono::steady_clock::time_point> &gone)
{
    using Clock = std::chrono::steady_clock;
    for (;;) {
        if (pidfd >= 0) {
            int timeout = -1;
            if (gone) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*gone + outputGrace
                                                                               - Clock::now());
                if (left.count() <= 0)
                    return 0;
                timeout = static_cast<int>(left.count());
            }
            struct pollfd watched[2] = {{fd, POLLIN, 0}, {pidfd, POLLIN, 0}};
            const int ready = ::poll(watched, gone ? 1 : 2, timeout);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0)
                return -1;
            if (ready == 0)
                return 0; // the grace is over
            if (!gone && (watched[1].revents & POLLIN))
                gone = Clock::now();
            if (!(watched[0].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
        }
        const ssize_t n = ::read(fd, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

struct StandardError {
    QString line;
    QStringList lines;
};

// Reads standard error to its end.
StandardError readStandardError(int fd, int pidfd)
{
    ErrorLines lines;
    char buffer[65536];
    std::optional<std::chrono::steady_clock::time_point> gone;
    for (;;) {
        const ssize_t n = readPipe(fd, pidfd, buffer, sizeof buffer, gone);
        if (n <= 0)
            break;
        lines.feed(buffer, n);
    }
    QString line = lines.line();
    return {std::move(line), lines.lines()};
}

// What a caller shows of a tool's error line: readable text of a bounded length, or, for
// bytes that are no text, a sentence that says so.
QString shownError(const QString &line, const QString &executable)
{
    if (line.isEmpty())
        return line;
    // Longer than a row shows, so that the callers still find the markers they look for.
    constexpr qsizetype maxErrorLength = 1000;
    const QString readable = OutsideText::line(line, maxErrorLength);
    if (!readable.isEmpty())
        return readable;
    return QCoreApplication::translate("Job", "%1 ended with a message that can't be read.")
        .arg(QFileInfo(executable).fileName());
}

} // namespace

// What the main thread and the workers share for one run.
struct Job::Control {
    std::mutex mutex;
    pid_t pid = 0;
    bool exited = false;
    bool stopRequested = false;

    // Signals the process group while its leader has not been reaped, so the number cannot
    // belong to someone else yet. Called with the mutex held.
    void terminateLocked()
    {
        if (pid > 0 && !exited)
            ::kill(-pid, SIGTERM);
    }
};

Job::Job() : m_control(std::make_shared<Control>())
{
}

Job::~Job() = default;

void Job::stop()
{
    m_stoppedByUser = true;
    const std::lock_guard lock(m_control->mutex);
    m_control->stopRequested = true;
    m_control->terminateLocked();
}

void Job::terminate()
{
    const std::lock_guard lock(m_control->mutex);
    m_control->terminateLocked();
}

QString Job::errorLine(const QByteArray &standardError)
{
    ErrorLines lines;
    lines.feed(standardError.constData(), standardError.size());
    return lines.line();
}

namespace {

struct RunState {
    QString executable;
    QStringList arguments;
    QList<QByteArray> environment;
    bool collect = false;
    qsizetype outputLimit = -1; // none when negative
    Job::LineHandler onLine;
    // Bytes read but not yet handed on: the reader waits while there are too many, so that a
    // tool that prints faster than the lines are handled fills its pipe, not the memory.
    std::mutex flowMutex;
    std::condition_variable flowRoom;
    qsizetype inFlight = 0;
    // Used on the main thread only.
    LineSplitter splitter;
    QList<QByteArray> chunks; // read but not yet cut into lines
    bool delivering = false;
    bool ended = false; // the result came while lines were still being handed on
    JobResult result;
    std::coroutine_handle<> waiter;
};

// Hands the lines of one read to onLine, on the main thread. A handler that spins an event
// loop of its own would get the next read in the middle of this one; it waits instead, so that
// the order holds and the line in hand is not overwritten.
void deliver(RunState &state, QByteArray bytes)
{
    state.chunks.append(std::move(bytes));
    if (state.delivering)
        return;
    state.delivering = true;
    while (!state.chunks.isEmpty()) {
        const QByteArray chunk = state.chunks.takeFirst();
        state.splitter.feed(chunk.constData(), chunk.size(), state.onLine);
        {
            const std::lock_guard lock(state.flowMutex);
            state.inFlight -= chunk.size();
        }
        state.flowRoom.notify_one();
    }
    state.delivering = false;
    if (std::exchange(state.ended, false))
        state.waiter.resume(); // every line is out: now the result
}

// Hands the result back on the main thread, after every line.
void resumeWithResult(const std::shared_ptr<RunState> &state)
{
    if (state->delivering)
        state->ended = true; // deliver resumes once the lines in hand are out
    else
        state->waiter.resume();
}

JobResult failedToStart(const QString &why)
{
    JobResult result;
    result.error = why;
    result.errorLines = {why};
    return result;
}

// What runs between fork and exec may only make async-signal-safe calls.

void setDisposition(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigaction(signal, &action, nullptr);
}

[[noreturn]] void reportAndExit(int report)
{
    const int error = errno;
    (void)!::write(report, &error, sizeof error);
    ::_exit(127);
}

// The signal the guard gets when Nubito's thread that started it ends, however it ends.
constexpr int parentGone = SIGUSR2;

// The guard's tool, once started; written before SIGTERM is let through to the guard.
volatile sig_atomic_t guardedTool = 0;

// Ends every process the guard has left below it. As their subreaper the guard inherits what
// the tool started, the programs that left its process group included, once their parents are
// gone; so it ends its children until it has none, and the orphans of each come up to it in
// turn.
void endDescendants()
{
    for (;;) {
        const int list = ::open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
        if (list < 0)
            return; // nothing can be found without it; the readers' grace covers the rest
        {
            char text[4096];
            ssize_t n = 0;
            while ((n = ::read(list, text, sizeof text)) > 0) {
                pid_t child = 0;
                for (ssize_t i = 0; i < n; ++i) {
                    if (text[i] >= '0' && text[i] <= '9') {
                        child = child * 10 + (text[i] - '0');
                    } else {
                        if (child > 0)
                            ::kill(child, SIGKILL);
                        child = 0;
                    }
                }
                if (child > 0) // cut at the end of the read; signalled whole with the next
                    ::kill(child, SIGKILL);
            }
            ::close(list);
        }
        if (::waitpid(-1, nullptr, 0) < 0 && errno == ECHILD)
            return;
    }
}

void endTheGroup(int)
{
    if (guardedTool > 0)
        ::kill(guardedTool, SIGKILL);
    endDescendants();
    ::kill(0, SIGKILL); // the guard and whatever else is left in its group
}

// A stop that reached the guard before the tool was there is passed on to it.
void passOnStop(int)
{
    if (guardedTool > 0)
        ::kill(guardedTool, SIGTERM);
}

// The tool itself, in the guard's group.
[[noreturn]] void startTool(pid_t guard, int report, const char *path, char **argv, char **envp)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != guard)
        ::_exit(127);
    for (int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD, parentGone})
        setDisposition(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // A tool that was just written can be busy for a moment: a process forked elsewhere while
    // the file was open for writing holds it until that process execs or closes its files
    // (the installer's downloads, a guard that hasn't yet closed what it inherited).
    constexpr int busyTries = 200;
    constexpr struct timespec busyWait {
        0, 10'000'000
    };
    ::execve(path, argv, envp);
    for (int attempt = 1; errno == ETXTBSY && attempt < busyTries; ++attempt) {
        ::nanosleep(&busyWait, nullptr);
        ::execve(path, argv, envp);
    }
    reportAndExit(report);
}

// The child of Nubito: a guard that leads a process group of its own, starts the tool in it
// and ends as the tool ends. It is the subreaper of everything the tool starts: when the tool
// ends, and when Nubito ends, however it ends (kill -9 too, which the system signals to the
// guard), the guard ends every program below it, such as yt-dlp's ffmpeg, which would
// otherwise go on writing, and one that left the group or the session. A stop's SIGTERM to the
// group reaches the tool and those programs, and the guard passes on how the tool ended.
[[noreturn]] void startGuard(pid_t parent, int out, int err, int report, const char *path,
                             char **argv, char **envp)
{
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    ::sigprocmask(SIG_SETMASK, &stop, nullptr); // until the tool is there to pass it on to
    setDisposition(parentGone, endTheGroup);
    ::prctl(PR_SET_PDEATHSIG, parentGone);
    if (::getppid() != parent) // Nubito is already gone
        ::_exit(127);
    ::setpgid(0, 0);
    setDisposition(SIGTERM, passOnStop);
    for (int signal : {SIGPIPE, SIGINT, SIGHUP, SIGCHLD})
        setDisposition(signal, SIG_DFL);
    const int input = ::open("/dev/null", O_RDONLY);
    if (input < 0 || ::dup2(input, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
        reportAndExit(report);
    // Nubito's other files go before the tool is forked, so that the guard holds none of them
    // for the length of the run.
    if (report > 3)
        ::close_range(3, unsigned(report) - 1, 0);
    ::close_range(unsigned(std::max(report + 1, 3)), ~0U, 0);
    const pid_t guard = ::getpid();
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t tool = ::fork();
    if (tool < 0)
        reportAndExit(report);
    if (tool == 0)
        startTool(guard, report, path, argv, envp);
    guardedTool = tool;
    // Only the tool keeps the pipes and Nubito's files open: its end is seen at once.
    ::close_range(0, ~0U, 0);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int status = 0;
    for (;;) {
        int ended = 0;
        const pid_t reaped = ::waitpid(-1, &ended, 0);
        if (reaped == tool) {
            status = ended;
            break;
        }
        if (reaped < 0 && errno != EINTR)
            ::_exit(127);
        // else an orphan that came up to the guard and has ended
    }
    endDescendants();
    if (WIFEXITED(status))
        ::_exit(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const struct rlimit noCore {
        };
        ::setrlimit(RLIMIT_CORE, &noCore);
        setDisposition(signal, SIG_DFL);
        ::kill(guard, signal);
    }
    ::_exit(127);
}

// Waits until the main thread has taken enough of what was read; false when the job was
// stopped meanwhile and what was read may go.
bool waitForRoom(RunState &state, Job::Control &control)
{
    constexpr qsizetype maxInFlight = qsizetype(4) << 20;
    std::unique_lock lock(state.flowMutex);
    while (state.inFlight > maxInFlight) {
        if (state.flowRoom.wait_for(lock, std::chrono::milliseconds(100))
            == std::cv_status::timeout) {
            const std::lock_guard stopLock(control.mutex);
            if (control.stopRequested)
                return false;
        }
    }
    return true;
}

// Runs on the first worker: launches the process, reads standard output, waits for the rest.
void work(const std::shared_ptr<RunState> &state, const std::shared_ptr<Job::Control> &control)
{
    QObject *receiver = mainThreadReceiver();
    auto finish = [&] {
        QMetaObject::invokeMethod(
            receiver, [state] { resumeWithResult(state); }, Qt::QueuedConnection);
    };

    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        state->result = failedToStart(QString::fromLocal8Bit(std::strerror(errno)));
        return finish();
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        state->result = failedToStart(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(out[0]);
        ::close(out[1]);
        return finish();
    }

    QList<QByteArray> argvStrings{QFile::encodeName(state->executable)};
    for (const QString &argument : std::as_const(state->arguments))
        argvStrings.append(argument.toUtf8());
    CStringArray argv(argvStrings);
    CStringArray envp(state->environment);

    // Learns whether exec failed, and why: the child writes its errno here.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        state->result = failedToStart(QString::fromLocal8Bit(std::strerror(errno)));
        for (int fd : {out[0], out[1], err[0], err[1]})
            ::close(fd);
        return finish();
    }

    const pid_t parent = ::getpid();
    pid_t pid = 0;
    int spawnError = 0;
    {
        const std::lock_guard lock(control->mutex);
        pid = ::fork();
        if (pid == 0)
            startGuard(parent, out[1], err[1], report[1], argvStrings.first().constData(),
                       argv.data(), envp.data());
        if (pid < 0) {
            spawnError = errno;
        } else {
            // The child makes its group too; made here as well, a stop that comes at once
            // reaches it rather than a group that doesn't exist yet.
            ::setpgid(pid, pid);
            control->pid = pid;
            control->exited = false;    // a job may run again
            if (control->stopRequested) // stopped before it had started
                control->terminateLocked();
        }
    }
    ::close(report[1]);
    ::close(out[1]);
    ::close(err[1]);
    if (pid > 0) {
        int childError = 0;
        ssize_t n = 0;
        while ((n = ::read(report[0], &childError, sizeof childError)) < 0 && errno == EINTR) {
        }
        if (n == sizeof childError) {
            spawnError = childError;
            int ignored = 0;
            while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
            }
            const std::lock_guard lock(control->mutex);
            control->exited = true;
        }
    }
    ::close(report[0]);

    if (spawnError != 0) {
        ::close(out[0]);
        ::close(err[0]);
        state->result = failedToStart(QCoreApplication::translate("Job", "Couldn't start %1 (%2).")
                                          .arg(QFileInfo(state->executable).fileName(),
                                               QString::fromLocal8Bit(std::strerror(spawnError))));
        return finish();
    }

    // Tells the readers when the guard, and so the tool, has ended.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    Box<StandardError> standardError;
    std::thread errorReader([fd = err[0], pidfd, standardError] {
        standardError.value() = readStandardError(fd, pidfd);
    });

    // Each read goes to the main thread as it is, and is cut into lines there: one post per
    // read keeps the main thread's queue short, and no list of strings is built here only to
    // be freed there.
    constexpr qsizetype readSize = 65536;
    QByteArray buffer;
    std::optional<std::chrono::steady_clock::time_point> gone;
    for (;;) {
        if (buffer.isNull())
            buffer = QByteArray(readSize, Qt::Uninitialized);
        const ssize_t n = readPipe(out[0], pidfd, buffer.data(), readSize, gone);
        if (n <= 0)
            break;
        if (state->collect && !state->result.outputCut) {
            if (state->outputLimit >= 0 && state->result.output.size() + n > state->outputLimit) {
                // Read on to the end, so that the process isn't left blocked on a full pipe.
                state->result.outputCut = true;
                state->result.output.clear();
                const std::lock_guard lock(control->mutex);
                control->terminateLocked();
            } else {
                state->result.output.append(buffer.constData(), n);
            }
        }
        if (!state->onLine)
            continue;
        // A short read is copied, so that a trickle of single lines doesn't hold a whole
        // buffer each.
        QByteArray bytes;
        if (n < readSize / 4) {
            bytes = QByteArray(buffer.constData(), n);
        } else {
            buffer.resize(n);
            bytes = std::exchange(buffer, QByteArray());
        }
        if (!waitForRoom(*state, *control))
            continue; // stopped, and nobody takes the lines: they go, the process ends
        {
            const std::lock_guard lock(state->flowMutex);
            state->inFlight += bytes.size();
        }
        QMetaObject::invokeMethod(
            receiver,
            [state, bytes = std::move(bytes)]() mutable { deliver(*state, std::move(bytes)); },
            Qt::QueuedConnection);
    }
    ::close(out[0]);
    errorReader.join();
    ::close(err[0]);
    if (pidfd >= 0)
        ::close(pidfd);

    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0
           && errno == EINTR) {
    }
    {
        const std::lock_guard lock(control->mutex);
        control->exited = true;
    }
    int wstatus = 0;
    pid_t reaped = -1;
    while ((reaped = ::waitpid(pid, &wstatus, 0)) < 0 && errno == EINTR) {
    }
    const int waitError = reaped == pid ? 0 : errno;
    state->result.error = shownError(standardError.value().line, state->executable);
    state->result.errorLines = std::move(standardError.value().lines);
    if (waitError != 0) {
        // Without its exit status the run can't count as a success.
        state->result.status = -1;
        state->result.error =
            QCoreApplication::translate("Job", "Couldn't learn how %1 ended (%2).")
                .arg(QFileInfo(state->executable).fileName(),
                     QString::fromLocal8Bit(std::strerror(waitError)));
    } else if (WIFEXITED(wstatus)) {
        state->result.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        state->result.status = WTERMSIG(wstatus);
    } else {
        state->result.status = -1;
    }
    finish();
}

struct RunAwaiter {
    std::shared_ptr<RunState> state;
    std::shared_ptr<Job::Control> control;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        state->waiter = waiter;
        std::thread(work, state, control).detach();
    }
    void await_resume() const noexcept {}
};

QList<QByteArray> childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), Engine::path());
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    QList<QByteArray> entries;
    for (const QString &entry : environment.toStringList())
        entries.append(entry.toLocal8Bit());
    return entries;
}

} // namespace

QCoro::Task<JobResult> Job::run(QString executable, QStringList arguments, bool collect,
                                LineHandler onLine)
{
    mainThreadReceiver(); // made here, on the main thread
    auto state = std::make_shared<RunState>();
    state->executable = std::move(executable);
    state->arguments = std::move(arguments);
    state->environment = childEnvironment();
    state->collect = collect;
    state->outputLimit = m_outputLimit;
    state->onLine = std::move(onLine);
    RunAwaiter awaiter{state, m_control}; // named, as Job.h explains
    co_await awaiter;
    co_return std::move(state->result);
}
